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

  // The entry named CurrentName, else the first entry; null when the list is empty.
  std::shared_ptr<LiftingHeightSetting> CurrentLiftingHeightSetting() const { return Current(); }

  std::string_view RootElementName() const override { return "LiftingHeightSettingList"; }
  // Adds the entries of a file's root element to the list (see SettingEntryList), marked as
  // the installation's or the user's by the flag given to Load, and takes the file's current
  // entry when it names one. Missing values take the defaults of LiftingHeightSetting. False
  // for a negative terminal pressure or fitting allowance or a safety factor below 1; an entry
  // without a name or a name used twice in the file throws; either way the load fails and the
  // list stays as it was.
  bool ReadXml(const pugi::xml_node& root);
  // Writes the current entry's name (when set) and the user's entries only.
  void WriteXml(pugi::xml_node& root) const override;

  friend bool operator==(const LiftingHeightSettingList& a, const LiftingHeightSettingList& b) {
    return a.SameEntries(b);
  }

 private:
  bool loadingInstallation_ = false;
};

}  // namespace Halvex::Tools
