#pragma once
// Automatic hidden-line drawing: which kinds of parts hide others and how far apart in
// height they must be. Kept in a settings store under a prefix given by the caller
// (prefix + field name, e.g. "AutoHiddenLine.AroundViewSettings.Enabled"), so that one
// class serves several views. Load leaves a field whose key is missing or unreadable as it
// is, so defaults set before Load (SetDefaultForAroundView) survive a store without keys.

#include <string>

namespace Halvex::Tools {

class SettingsProvider;
struct SettingsTable;

struct AutoHiddenLineSettings {
  bool Enabled = false;
  bool TargetPipe = true;
  bool TargetDuct = true;
  bool TargetCableTray = true;
  bool HideLowerParts = true;     // the lower part is drawn hidden where two cross
  double MinimumGap = 0;          // mm of height difference below which nothing is hidden
  double Gap = 2.0;               // mm left open on each side of the crossing

  // The defaults of the around view (the small views around a plan): on, ducts only hide
  // lower parts, wider gaps.
  void SetDefaultForAroundView();

  // The stored fields, in the order Load reads and Save writes them.
  static const SettingsTable& Fields();
  // Reads each field from prefix + its name; a missing or unreadable key leaves the field as
  // it is.
  void Load(const SettingsProvider& store, const std::string& prefix);
  // Writes every field under prefix + its name.
  void Save(SettingsProvider& store, const std::string& prefix) const;

  friend bool operator==(const AutoHiddenLineSettings&, const AutoHiddenLineSettings&) = default;
};

}  // namespace Halvex::Tools
