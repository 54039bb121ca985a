/*
 * Reads named sets of pressure-loss coefficients, one zeta per fitting, and merges them into the
 * list; saving writes the user's entries and the current name. As ReadXml has no parameter for it,
 * the flag given to Load travels through loadingInstallation_ to Merge.
 */
#include "halvex/tools/documentdata/PressureLossCoefficientsSettingList.h"

#include "tools/documentdata/ItemLists.h"
#include "tools/documents/XmlValues.h"

namespace Halvex::Tools {

using namespace XmlValues;
using namespace DocumentDataLists;

bool PressureLossCoefficientsSettingList::Load(const std::string& path, bool flag) {
  loadingInstallation_ = flag;
  // The member must hold the flag during this call and is cleared after it, so it applies to this
  // load alone.
  const bool loaded = DataDocument::Load(path);
  loadingInstallation_ = false;
  return loaded;
}

bool PressureLossCoefficientsSettingList::ReadXml(const pugi::xml_node& root) {
  std::vector<PressureLossCoefficientsSetting> entries;
  for (pugi::xml_node node : root.children("Setting")) {
    PressureLossCoefficientsSetting entry;
    entry.Name = RequiredNonEmpty(node, "name");
    for (pugi::xml_node coefficientNode : node.children("Coefficient")) {
      PressureLossCoefficient coefficient;
      coefficient.Fitting = RequiredNonEmpty(coefficientNode, "fitting");
      // The fallback of -1 lies outside the accepted range, so a coefficient without a zeta is
      // refused by the next check instead of passing as 0. An explicit 0 is accepted.
      coefficient.Zeta = OptionalDouble(coefficientNode, "zeta", -1);
      if (!(coefficient.Zeta >= 0)) return false;
      entry.Coefficients.push_back(std::move(coefficient));
    }
    // A fitting may occur once per setting; different settings can each give it their own zeta.
    RequireUnique(entry.Coefficients, [](const PressureLossCoefficient& c) { return c.Fitting; }, "fitting");
    entries.push_back(std::move(entry));
  }
  RequireUnique(entries, [](const PressureLossCoefficientsSetting& e) { return e.Name; }, "setting name");
  // Runs after all checks, so entries from a refused file are not merged.
  Merge(std::move(entries), loadingInstallation_, OptionalText(root, "current"));
  return true;
}

void PressureLossCoefficientsSettingList::WriteXml(pugi::xml_node& root) const {
  // The attribute is left out when no setting is current.
  if (!CurrentName.empty()) SetText(root, "current", CurrentName);
  for (const PressureLossCoefficientsSetting* entry : UserEntries()) {
    pugi::xml_node node = root.append_child("Setting");
    SetText(node, "name", entry->Name);
    for (const PressureLossCoefficient& coefficient : entry->Coefficients) {
      pugi::xml_node coefficientNode = node.append_child("Coefficient");
      SetText(coefficientNode, "fitting", coefficient.Fitting);
      SetDouble(coefficientNode, "zeta", coefficient.Zeta);
    }
  }
}

}  // namespace Halvex::Tools
