/*
 * Reads named lifting-height settings from XML and merges them into the list, and writes the
 * user's entries back. Load passes its flag to ReadXml through loadingInstallation_, and ReadXml
 * hands it on to Merge with the entries and the current name.
 */
#include "halvex/tools/documentdata/LiftingHeightSettingList.h"

#include "tools/documentdata/ItemLists.h"
#include "tools/documents/XmlValues.h"

namespace Halvex::Tools {

using namespace XmlValues;
using namespace DocumentDataLists;

// ReadXml takes only the root node, so the flag has to be in the member before the base Load runs.
// It goes back to false afterwards, so that a later read does not inherit it.
bool LiftingHeightSettingList::Load(const std::string& path, bool flag) {
  loadingInstallation_ = flag;
  const bool loaded = DataDocument::Load(path);
  loadingInstallation_ = false;
  return loaded;
}

bool LiftingHeightSettingList::ReadXml(const pugi::xml_node& root) {
  // Entries gather in a local list, so a refused file never reaches Merge.
  std::vector<LiftingHeightSetting> entries;
  for (pugi::xml_node node : root.children("Setting")) {
    LiftingHeightSetting entry;
    entry.Name = RequiredNonEmpty(node, "name");
    entry.MinimumTerminalPressure = OptionalDouble(node, "minimumTerminalPressure", 30);
    entry.FittingAllowance = OptionalDouble(node, "fittingAllowance", 0.3);
    entry.SafetyFactor = OptionalDouble(node, "safetyFactor", 1.1);
    // A safety factor of 1 passes and 0.9 does not; the negated comparisons also refuse NaN.
    if (!(entry.MinimumTerminalPressure >= 0) || !(entry.FittingAllowance >= 0) || !(entry.SafetyFactor >= 1))
      return false;
    entries.push_back(std::move(entry));
  }
  RequireUnique(entries, [](const LiftingHeightSetting& e) { return e.Name; }, "setting name");
  Merge(std::move(entries), loadingInstallation_, OptionalText(root, "current"));
  return true;
}

void LiftingHeightSettingList::WriteXml(pugi::xml_node& root) const {
  if (!CurrentName.empty()) SetText(root, "current", CurrentName);
  // Only what UserEntries returns is saved, not the whole merged list.
  for (const LiftingHeightSetting* entry : UserEntries()) {
    pugi::xml_node node = root.append_child("Setting");
    SetText(node, "name", entry->Name);
    SetDouble(node, "minimumTerminalPressure", entry->MinimumTerminalPressure);
    SetDouble(node, "fittingAllowance", entry->FittingAllowance);
    SetDouble(node, "safetyFactor", entry->SafetyFactor);
  }
}

}  // namespace Halvex::Tools
