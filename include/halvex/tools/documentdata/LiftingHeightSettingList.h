#pragma once
// The lifting height settings offered to the user: the installation's list
// ("LiftingHeightSetting_EN.dat") and the user's own ("LiftingHeightSetting.dat") in one
// list, installation entries first. Save writes the user's entries and the current
// selection only. File format: docs/formats/document-data.md.

#include <memory>
#include <string>
#include <string_view>

#include "halvex/tools/documentdata/LiftingHeightSetting.h"
#include "halvex/tools/documentdata/SettingEntryList.h"
#include "halvex/tools/documents/DataDocument.h"

namespace Halvex::Tools {

class LiftingHeightSettingList : public Document<LiftingHeightSettingList>,
                                 public SettingEntryList<LiftingHeightSetting> {
 public:
  LiftingHeightSettingList() = default;

  // Adds the file's entries to the list: flag true for the installation's file, false for
  // the user's. Returns false, changing nothing, when the file is missing or malformed.
  bool Load(const std::string& path, bool flag);

  std::shared_ptr<LiftingHeightSetting> CurrentLiftingHeightSetting() const { return Current(); }

  std::string_view RootElementName() const override { return "LiftingHeightSettingList"; }
  bool ReadXml(const pugi::xml_node& root);
  void WriteXml(pugi::xml_node& root) const override;

  friend bool operator==(const LiftingHeightSettingList& a, const LiftingHeightSettingList& b) {
    return a.SameEntries(b);
  }

 private:
  bool loadingInstallation_ = false;
};

}  // namespace Halvex::Tools
