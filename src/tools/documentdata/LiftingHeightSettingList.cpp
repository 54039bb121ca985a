#include "halvex/tools/documentdata/LiftingHeightSettingList.h"

#include "tools/documentdata/XmlValues.h"

namespace Halvex::Tools {

using namespace DocumentDataXml;

bool LiftingHeightSettingList::Load(const std::string& path, bool flag) {
  loadingInstallation_ = flag;
  const bool loaded = DataDocument::Load(path);
  loadingInstallation_ = false;
  return loaded;
}

bool LiftingHeightSettingList::ReadXml(const pugi::xml_node& root) {
  std::vector<LiftingHeightSetting> entries;
  for (pugi::xml_node node : root.children("Setting")) {
    LiftingHeightSetting entry;
    entry.Name = RequireString(node, "name");
    entry.MinimumTerminalPressure = ReadDouble(node, "minimumTerminalPressure", 30);
    entry.FittingAllowance = ReadDouble(node, "fittingAllowance", 0.3);
    entry.SafetyFactor = ReadDouble(node, "safetyFactor", 1.1);
    if (entry.MinimumTerminalPressure < 0 || entry.FittingAllowance < 0 || entry.SafetyFactor < 1) return false;
    entries.push_back(std::move(entry));
  }
  RequireUnique(entries, [](const LiftingHeightSetting& e) { return e.Name; }, "setting name");
  Merge(std::move(entries), loadingInstallation_, ReadString(root, "current"));
  return true;
}

void LiftingHeightSettingList::WriteXml(pugi::xml_node& root) const {
  if (!CurrentName.empty()) WriteString(root, "current", CurrentName);
  for (const LiftingHeightSetting* entry : UserEntries()) {
    pugi::xml_node node = root.append_child("Setting");
    WriteString(node, "name", entry->Name);
    WriteDouble(node, "minimumTerminalPressure", entry->MinimumTerminalPressure);
    WriteDouble(node, "fittingAllowance", entry->FittingAllowance);
    WriteDouble(node, "safetyFactor", entry->SafetyFactor);
  }
}

}  // namespace Halvex::Tools
