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
  IfcEntityInfosDic(const IfcEntityInfosDic& other);
  IfcEntityInfosDic& operator=(const IfcEntityInfosDic& other);

  // The table of the version; null for a value outside the enumeration.
  std::shared_ptr<IfcEntityInfos> Item(Versions version) const;
  std::shared_ptr<IfcEntityInfos> Item(int32_t version) const { return Item(static_cast<Versions>(version)); }
  bool ContainsKey(Versions version) const { return tables_.count(version) != 0; }
  size_t Count() const { return tables_.size(); }

  std::shared_ptr<IfcEntityInfosDic> Clone() const { return std::make_shared<IfcEntityInfosDic>(*this); }
  void Copy(const IfcEntityInfosDic& source) { *this = source; }

 private:
  std::map<Versions, std::shared_ptr<IfcEntityInfos>> tables_;
};

}  // namespace Halvex::Tools
