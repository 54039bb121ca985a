/*
 * Maps a schema version to its table of entity infos, with tables for IFC2x3 and IFC4 made at
 * construction. Item hands out the shared table itself, or null for a version without one.
 */
#include "halvex/tools/reference/IfcEntityInfosDic.h"

namespace Halvex::Tools {

IfcEntityInfosDic::IfcEntityInfosDic() {
  for (Versions version : {Versions::IFC2x3, Versions::IFC4}) tables_[version] = std::make_shared<IfcEntityInfos>();
}

IfcEntityInfosDic::IfcEntityInfosDic(const IfcEntityInfosDic& other) {
  // Copying the pointers instead would leave both dictionaries changing the same tables.
  for (const auto& [version, table] : other.tables_) tables_[version] = table->Clone();
}

IfcEntityInfosDic& IfcEntityInfosDic::operator=(const IfcEntityInfosDic& other) {
  if (this != &other) {
    IfcEntityInfosDic copy(other);
    tables_ = std::move(copy.tables_);
  }
  return *this;
}

std::shared_ptr<IfcEntityInfos> IfcEntityInfosDic::Item(Versions version) const {
  const auto found = tables_.find(version);
  return found == tables_.end() ? nullptr : found->second;
}

}  // namespace Halvex::Tools
