#include "halvex/tools/documentdata/PressureLossCoefficientsSettingList.h"

#include "tools/documentdata/XmlValues.h"

namespace Halvex::Tools {

using namespace DocumentDataXml;

bool PressureLossCoefficientsSettingList::Load(const std::string& path, bool flag) {
  loadingInstallation_ = flag;
  const bool loaded = DataDocument::Load(path);
  loadingInstallation_ = false;
  return loaded;
}

bool PressureLossCoefficientsSettingList::ReadXml(const pugi::xml_node& root) {
  std::vector<PressureLossCoefficientsSetting> entries;
  for (pugi::xml_node node : root.children("Setting")) {
    PressureLossCoefficientsSetting entry;
    entry.Name = RequireString(node, "name");
    for (pugi::xml_node coefficientNode : node.children("Coefficient")) {
      PressureLossCoefficient coefficient;
      coefficient.Fitting = RequireString(coefficientNode, "fitting");
      coefficient.Zeta = ReadDouble(coefficientNode, "zeta", -1);
      if (coefficient.Zeta < 0) return false;
      entry.Coefficients.push_back(std::move(coefficient));
    }
    RequireUnique(entry.Coefficients, [](const PressureLossCoefficient& c) { return c.Fitting; }, "fitting");
    entries.push_back(std::move(entry));
  }
  RequireUnique(entries, [](const PressureLossCoefficientsSetting& e) { return e.Name; }, "setting name");
  Merge(std::move(entries), loadingInstallation_, ReadString(root, "current"));
  return true;
}

void PressureLossCoefficientsSettingList::WriteXml(pugi::xml_node& root) const {
  if (!CurrentName.empty()) WriteString(root, "current", CurrentName);
  for (const PressureLossCoefficientsSetting* entry : UserEntries()) {
    pugi::xml_node node = root.append_child("Setting");
    WriteString(node, "name", entry->Name);
    for (const PressureLossCoefficient& coefficient : entry->Coefficients) {
      pugi::xml_node coefficientNode = node.append_child("Coefficient");
      WriteString(coefficientNode, "fitting", coefficient.Fitting);
      WriteDouble(coefficientNode, "zeta", coefficient.Zeta);
    }
  }
}

}  // namespace Halvex::Tools
