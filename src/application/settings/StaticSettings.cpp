/*
 * Moves a group of process-wide static settings between their fields and a key-value settings
 * store. Load fills the fields, with a fallback for each key, and Save writes them back under the
 * same keys. A reset callback, registered while static objects are initialised, puts the fields
 * back to zero values. The key strings are the only link between Load and Save, so a key changed
 * in one has to be changed in the other.
 */
#include "halvex/application/settings/StaticSettings.h"

#include "halvex/testing/ResetRegistry.h"

namespace Halvex::Application {
namespace {

using AlphaModes = Tools::ShadingSettings::AlphaModes;

// Pen colour numbers are stored as 32-bit integers; only the low 16 bits, read as a signed
// value, are kept.
int16_t ToPenNumber(int32_t stored) { return static_cast<int16_t>(static_cast<uint16_t>(stored & 0xFFFF)); }

// The variable exists for its initialiser: running it registers the callback before any code here
// is called. The callback captures nothing and writes static fields only, so it depends on no
// object's lifetime. A new static field needs a line here, or its value carries over from one
// reset to the next.
const bool registered = Halvex::Testing::RegisterReset([] {
  using S = StaticSettings;
  S::PerformZoomByScroll = false;
  S::TakeWheelMessage = false;
  // Reset values are zeros, not the fallbacks that Load uses. After a reset this count is 0, while
  // loading a store without the key gives 50; code that needs the usual defaults has to call Load.
  S::UndoMaxCount = 0;
  S::KeepDrawEntityCount = 0;
  S::EnabledAutoBackup = false;
  S::AutoBackupSpan = 0;
  S::RegistrationCheck = false;
  S::RegistrationCount = 0;
  S::EnabledAutoBackupOfOverwrite = false;
  S::EnabledAutoBackupOfOverwriteLowerVersion = false;
  S::EnabledDeleteBackup = false;
  S::DeleteBackupSpan = 0;
  S::MoveMouseCursorOnContextForm = false;
  S::ScrollRatio = 0;
  S::ZoomRatio = 0.0f;
  S::ShowScrollBar = false;
  S::ShowCrossCursor = false;
  S::CrossCursorGraduate = false;
  S::ShowShadingPosition = false;
  S::ShowTopArchiBalloon = false;
  S::ShowBottomArchiBalloon = false;
  S::ShowLeftArchiBalloon = false;
  S::ShowRightArchiBalloon = false;
  S::ShowViewportBarArchiBaseLine = false;
  S::DoubleSingleOfViewportBar = S::DoubleSingleFlags::None;
  S::OrbitModeOfViewportBar = false;
  S::IsUseNonSearchColor = false;
  S::NonSearchColor = 0;
  S::IsUseNonSearchColorExternal = false;
  S::NonSearchColorExternal = 0;
  S::IsLookupInViewportBar = false;
  S::IsLookupInShading = false;
  S::IsTrueIsometricView = false;
  S::ShowPrivateEntitiesInViewportBar = false;
  S::ShowCommonTopPlaneEntitiesInViewportBar = false;
  S::EntityTreeFolderLink = false;
  S::AlphaModeOfViewportBar = static_cast<AlphaModes>(0);
  S::SteelBasicWeight = 0.0;
  S::MeasureRubber = false;
  S::BasepointDisplay = false;
  // Load and Save below have no key for this switch or for ShowClipHideEntity, so a load leaves
  // both as they are.
  S::HiddenLineSimpleMode = false;
  S::ShowClipHideEntity = false;
});

}  // namespace

// Overwrites the fields one by one; the second argument of a getter is the value used when the
// store has no such key. Loading a store without these keys therefore gives the fallbacks, not the
// values held before. The order matters in one place: the automatic backup switch must be read
// before the overwrite switch that falls back on it.
void StaticSettings::Load(const Tools::SettingsProvider& settings) {
  PerformZoomByScroll = settings.GetBoolean("StaticSettings.PerformZoomByScroll", true);
  TakeWheelMessage = settings.GetBoolean("StaticSettings.TakeWheelMessage", true);
  UndoMaxCount = settings.GetInt32("StaticSettings.UndoMaxCount", 50);
  KeepDrawEntityCount = settings.GetInt32("StaticSettings.KeepDrawEntityCount", 20);
  // The stored key ends in 2, unlike the field's name. Reading it without the 2 would miss the
  // value that Save writes and give the fallback instead.
  EnabledAutoBackup = settings.GetBoolean("StaticSettings.EnabledAutoBackup2", true);
  AutoBackupSpan = settings.GetInt32("StaticSettings.AutoBackupSpan", 60);
  // This field and the count after it are stored under names quite unlike their own, TemporarySave
  // and TemporaryFileCount. Renaming the keys to match the fields would lose values already
  // stored.
  RegistrationCheck = settings.GetBoolean("StaticSettings.TemporarySave", true);
  RegistrationCount = settings.GetInt32("StaticSettings.TemporaryFileCount", 10);
  // A store written before the overwrite switch existed follows the automatic backup switch.
  EnabledAutoBackupOfOverwrite = settings.GetBoolean("StaticSettings.EnabledAutoBackupOfOverwrite", EnabledAutoBackup);
  // Unlike the switch before it, this one has a fixed fallback. With automatic backup stored as
  // false and neither overwrite key present, the overwrite switch becomes false and this one true.
  EnabledAutoBackupOfOverwriteLowerVersion =
      settings.GetBoolean("StaticSettings.EnabledAutoBackupOfOverwriteLowerVersion", true);
  EnabledDeleteBackup = settings.GetBoolean("StaticSettings.EnabledDeleteBackup", true);
  DeleteBackupSpan = settings.GetInt32("StaticSettings.DeleteBackupSpan", 30);
  MoveMouseCursorOnContextForm = settings.GetBoolean("StaticSettings.MoveMouseCursorOnContextForm", true);
  ScrollRatio = settings.GetInt32("StaticSettings.ScrollRatio", 5);
  ZoomRatio = settings.GetSingle("StaticSettings.ZoomRatio", 1.5f);
  ShowScrollBar = settings.GetBoolean("StaticSettings.ShowScrollBar", true);
  ShowCrossCursor = settings.GetBoolean("StaticSettings.ShowCrossCursor", false);
  CrossCursorGraduate = settings.GetBoolean("StaticSettings.CrossCursorGraduate", true);
  ShowShadingPosition = settings.GetBoolean("StaticSettings.ShowShadingPosition", false);
  ShowTopArchiBalloon = settings.GetBoolean("StaticSettings.ShowTopArchiBalloon", true);
  ShowBottomArchiBalloon = settings.GetBoolean("StaticSettings.ShowBottomArchiBalloon", false);
  ShowLeftArchiBalloon = settings.GetBoolean("StaticSettings.ShowLeftArchiBalloon", true);
  ShowRightArchiBalloon = settings.GetBoolean("StaticSettings.ShowRightArchiBalloon", false);
  ShowViewportBarArchiBaseLine = settings.GetBoolean("StaticSettings.ShowViewportBarArchiBaseLine", true);
  DoubleSingleOfViewportBar = settings.GetEnum("StaticSettings.DoubleSingleOfViewportBar", DoubleSingleFlags::None);
  OrbitModeOfViewportBar = settings.GetBoolean("StaticSettings.OrbitModeOfViewportBar", true);
  IsUseNonSearchColor = settings.GetBoolean("StaticSettings.IsNonSearchColor", true);
  // The store gives 32 bits and ToPenNumber keeps the low 16. The fallback 8 passes unchanged,
  // 65544 also becomes 8, and 65535 becomes -1 because the top bit of the 16 is read as a sign.
  NonSearchColor = ToPenNumber(settings.GetInt32("StaticSettings.NonSearchColor", 8));
  IsUseNonSearchColorExternal = settings.GetBoolean("StaticSettings.IsNonSearchColorExternal", true);
  NonSearchColorExternal = ToPenNumber(settings.GetInt32("StaticSettings.NonSearchColorExternal", 8));
  // From here on some keys carry a further group in their name, such as ViewportBarMenuPanel or
  // Shading. The two IsLookUp keys differ only in that group, so it must stay in the key to keep
  // the two switches apart.
  IsLookupInViewportBar = settings.GetBoolean("StaticSettings.ViewportBarMenuPanel.IsLookUp", false);
  IsLookupInShading = settings.GetBoolean("StaticSettings.Shading.IsLookUp", false);
  IsTrueIsometricView = settings.GetBoolean("StaticSettings.ViewportBarMenuPanel.Isometric", false);
  ShowPrivateEntitiesInViewportBar = settings.GetBoolean("StaticSettings.ViewportBar.ShowPrivateEntities", false);
  ShowCommonTopPlaneEntitiesInViewportBar =
      settings.GetBoolean("StaticSettings.ViewportBar.ShowCommonTopPlaneEntities", false);
  EntityTreeFolderLink = settings.GetBoolean("StaticSettings.EntityTreeFolderLink", true);
  // The fallback is the enumeration's zero value, the same one the reset callback assigns.
  AlphaModeOfViewportBar = settings.GetEnum("StaticSettings.AlphaModeOfViewportBar", static_cast<AlphaModes>(0));
  SteelBasicWeight = settings.GetDouble("StaticSettings.General.SteelBasicWeight", 0.785);
  MeasureRubber = settings.GetBoolean("StaticSettings.MeasureRubber", false);
  BasepointDisplay = settings.GetBoolean("StaticSettings.BasepointDisplay", true);
}

// Writes the fields under the keys that Load reads, using the setter that matches each getter. It
// changes only the store passed in and leaves the fields alone. Values are written even when they
// equal Load's fallbacks, so a later change of a fallback does not affect a store that has been
// saved once.
void StaticSettings::Save(Tools::SettingsProvider& settings) {
  settings.SetBoolean("StaticSettings.PerformZoomByScroll", PerformZoomByScroll);
  settings.SetBoolean("StaticSettings.TakeWheelMessage", TakeWheelMessage);
  settings.SetInt32("StaticSettings.UndoMaxCount", UndoMaxCount);
  settings.SetInt32("StaticSettings.KeepDrawEntityCount", KeepDrawEntityCount);
  settings.SetBoolean("StaticSettings.EnabledAutoBackup2", EnabledAutoBackup);
  settings.SetInt32("StaticSettings.AutoBackupSpan", AutoBackupSpan);
  settings.SetBoolean("StaticSettings.TemporarySave", RegistrationCheck);
  settings.SetInt32("StaticSettings.TemporaryFileCount", RegistrationCount);
  // Once this key is written, Load no longer falls back on the automatic backup switch, and the
  // two switches are independent from then on.
  settings.SetBoolean("StaticSettings.EnabledAutoBackupOfOverwrite", EnabledAutoBackupOfOverwrite);
  settings.SetBoolean("StaticSettings.EnabledAutoBackupOfOverwriteLowerVersion",
                      EnabledAutoBackupOfOverwriteLowerVersion);
  settings.SetBoolean("StaticSettings.EnabledDeleteBackup", EnabledDeleteBackup);
  settings.SetInt32("StaticSettings.DeleteBackupSpan", DeleteBackupSpan);
  settings.SetBoolean("StaticSettings.MoveMouseCursorOnContextForm", MoveMouseCursorOnContextForm);
  settings.SetInt32("StaticSettings.ScrollRatio", ScrollRatio);
  settings.SetSingle("StaticSettings.ZoomRatio", ZoomRatio);
  settings.SetBoolean("StaticSettings.ShowScrollBar", ShowScrollBar);
  settings.SetBoolean("StaticSettings.ShowCrossCursor", ShowCrossCursor);
  settings.SetBoolean("StaticSettings.CrossCursorGraduate", CrossCursorGraduate);
  settings.SetBoolean("StaticSettings.ShowShadingPosition", ShowShadingPosition);
  settings.SetBoolean("StaticSettings.ShowTopArchiBalloon", ShowTopArchiBalloon);
  settings.SetBoolean("StaticSettings.ShowBottomArchiBalloon", ShowBottomArchiBalloon);
  settings.SetBoolean("StaticSettings.ShowLeftArchiBalloon", ShowLeftArchiBalloon);
  settings.SetBoolean("StaticSettings.ShowRightArchiBalloon", ShowRightArchiBalloon);
  settings.SetBoolean("StaticSettings.ShowViewportBarArchiBaseLine", ShowViewportBarArchiBaseLine);
  // Enumerations go through SetValue and come back through GetEnum.
  settings.SetValue("StaticSettings.DoubleSingleOfViewportBar", DoubleSingleOfViewportBar);
  settings.SetBoolean("StaticSettings.OrbitModeOfViewportBar", OrbitModeOfViewportBar);
  settings.SetBoolean("StaticSettings.IsNonSearchColor", IsUseNonSearchColor);
  // Widening to 32 bits keeps the sign, and Load's mask undoes it: -1 is stored as -1, its low 16
  // bits are 65535, and these read back as -1. A stored 70000 does not survive a load and save; it
  // comes back as 4464.
  settings.SetInt32("StaticSettings.NonSearchColor", NonSearchColor);
  settings.SetBoolean("StaticSettings.IsNonSearchColorExternal", IsUseNonSearchColorExternal);
  settings.SetInt32("StaticSettings.NonSearchColorExternal", NonSearchColorExternal);
  settings.SetBoolean("StaticSettings.ViewportBarMenuPanel.IsLookUp", IsLookupInViewportBar);
  settings.SetBoolean("StaticSettings.Shading.IsLookUp", IsLookupInShading);
  settings.SetBoolean("StaticSettings.ViewportBarMenuPanel.Isometric", IsTrueIsometricView);
  settings.SetBoolean("StaticSettings.ViewportBar.ShowPrivateEntities", ShowPrivateEntitiesInViewportBar);
  settings.SetBoolean("StaticSettings.ViewportBar.ShowCommonTopPlaneEntities", ShowCommonTopPlaneEntitiesInViewportBar);
  settings.SetBoolean("StaticSettings.EntityTreeFolderLink", EntityTreeFolderLink);
  settings.SetValue("StaticSettings.AlphaModeOfViewportBar", AlphaModeOfViewportBar);
  settings.SetDouble("StaticSettings.General.SteelBasicWeight", SteelBasicWeight);
  settings.SetBoolean("StaticSettings.MeasureRubber", MeasureRubber);
  settings.SetBoolean("StaticSettings.BasepointDisplay", BasepointDisplay);
}

}  // namespace Halvex::Application
