#pragma once
// The IFC mapping tables by schema version. A new dictionary already holds an empty table for
// every version of IfcSchemaVersionInfo::Versions.

#include <map>
#include <memory>

#include "halvex/tools/reference/IfcEntityInfos.h"
#include "halvex/tools/reference/IfcSchemaVersionInfo.h"

namespace Halvex::Tools {

class IfcEntityInfosDic {
 public:
  using Versions = IfcSchemaVersionInfo::Versions;
  IfcEntityInfosDic();
  // A deep copy: every table is cloned, none is shared with the other dictionary.
  IfcEntityInfosDic(const IfcEntityInfosDic& other);
  // Replaces the content with a deep copy of the other's.
  IfcEntityInfosDic& operator=(const IfcEntityInfosDic& other);

  // The table of the version; null for a value outside the enumeration.
  std::shared_ptr<IfcEntityInfos> Item(Versions version) const;
  // The same by the version's number; null for a number outside the enumeration.
  std::shared_ptr<IfcEntityInfos> Item(int32_t version) const { return Item(static_cast<Versions>(version)); }
  // Whether the dictionary has a table for the version (every enumerated version has one).
  bool ContainsKey(Versions version) const { return tables_.count(version) != 0; }
  // The number of tables, one per schema version.
  size_t Count() const { return tables_.size(); }

  // A deep copy, as a new object.
  std::shared_ptr<IfcEntityInfosDic> Clone() const { return std::make_shared<IfcEntityInfosDic>(*this); }
  // Replaces the tables with deep copies of the source's.
  void Copy(const IfcEntityInfosDic& source) { *this = source; }

 private:
  std::map<Versions, std::shared_ptr<IfcEntityInfos>> tables_;
};

}  // namespace Halvex::Tools
