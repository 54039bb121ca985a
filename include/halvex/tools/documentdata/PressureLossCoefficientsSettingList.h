#pragma once
// The pressure loss coefficient sets offered to the user: the installation's list
// ("PressureLossCoefficientsSetting_EN.dat") and the user's own
// ("PressureLossCoefficientsSetting.dat") in one list, installation entries first. Save
// writes the user's entries and the current selection only.
// File format: docs/formats/document-data.md.

#include <memory>
#include <string>
#include <string_view>

#include "halvex/tools/documentdata/PressureLossCoefficientsSetting.h"
#include "halvex/tools/documentdata/SettingEntryList.h"
#include "halvex/tools/documents/DataDocument.h"

namespace Halvex::Tools {

class PressureLossCoefficientsSettingList : public Document<PressureLossCoefficientsSettingList>,
                                            public SettingEntryList<PressureLossCoefficientsSetting> {
 public:
  PressureLossCoefficientsSettingList() = default;

  // Adds the file's entries to the list: flag true for the installation's file, false for
  // the user's. Returns false, changing nothing, when the file is missing or malformed.
  bool Load(const std::string& path, bool flag);

  std::shared_ptr<PressureLossCoefficientsSetting> CurrentPressureLossCoefficientsSetting() const {
    return Current();
  }

  std::string_view RootElementName() const override { return "PressureLossCoefficientsSettingList"; }
  bool ReadXml(const pugi::xml_node& root);
  void WriteXml(pugi::xml_node& root) const override;

  friend bool operator==(const PressureLossCoefficientsSettingList& a, const PressureLossCoefficientsSettingList& b) {
    return a.SameEntries(b);
  }

 private:
  bool loadingInstallation_ = false;
};

}  // namespace Halvex::Tools
