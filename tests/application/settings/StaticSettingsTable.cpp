/*
 * Describes the stored fields of StaticSettings as data, so that the parameterised checks in
 * StoredFields can run over them without naming one. A row ties a static member to its store key,
 * the default expected from an empty store and a second value. The table also carries two
 * callbacks, which the checks use to move all the fields from a store to the members and back.
 * Order matters: the keys of a saved store are compared with the rows from first to last, so a row
 * must stand where Save writes its key.
 */
#include "halvex/application/settings/StaticSettings.h"
#include "SettingsTables.h"

namespace Halvex::Testing {

// Builds a fresh table at each call; the rows refer to static members, so no StaticSettings object
// is needed. The second value of a row must differ from its default, or a field that is never read
// would pass for one that is. For UndoMaxCount an empty store must give 50 and a stored 7 must
// give 7. HALVEX_CAST_FIELD serves the two enumerations and the two pen numbers, whose values are
// listed as plain numbers; the pen values used here, such as 10005 and -12, fit in signed 16 bits
// and so come back unchanged.
SettingsClass StaticSettingsTable() {
  using S = Application::StaticSettings;
  // The name is used as the test suffix and to leave a class out when the keys of the others are
  // stored, so it must be unique among the tables. The key is spelled out in each row because it
  // can differ from the member: RegistrationCheck is kept under "StaticSettings.TemporarySave",
  // and EnabledAutoBackup under a key ending in 2. Changing a key here to match its member would
  // make the checks look for a key that Save does not write.
  return {
      "StaticSettings",
      {
          HALVEX_FIELD(bool, S, PerformZoomByScroll, "StaticSettings.PerformZoomByScroll", true, false),
          HALVEX_FIELD(bool, S, TakeWheelMessage, "StaticSettings.TakeWheelMessage", true, false),
          HALVEX_FIELD(int32_t, S, UndoMaxCount, "StaticSettings.UndoMaxCount", 50, 7),
          HALVEX_FIELD(int32_t, S, KeepDrawEntityCount, "StaticSettings.KeepDrawEntityCount", 20, -3),
          HALVEX_FIELD(bool, S, EnabledAutoBackup, "StaticSettings.EnabledAutoBackup2", true, false),
          HALVEX_FIELD(int32_t, S, AutoBackupSpan, "StaticSettings.AutoBackupSpan", 60, 2147483647),
          HALVEX_FIELD(bool, S, RegistrationCheck, "StaticSettings.TemporarySave", true, false),
          HALVEX_FIELD(int32_t, S, RegistrationCount, "StaticSettings.TemporaryFileCount", 10, 3),
          // Its default follows EnabledAutoBackup, which is true in an empty store.
          HALVEX_FIELD(bool, S, EnabledAutoBackupOfOverwrite, "StaticSettings.EnabledAutoBackupOfOverwrite", true,
                       false),
          HALVEX_FIELD(bool, S, EnabledAutoBackupOfOverwriteLowerVersion,
                       "StaticSettings.EnabledAutoBackupOfOverwriteLowerVersion", true, false),
          HALVEX_FIELD(bool, S, EnabledDeleteBackup, "StaticSettings.EnabledDeleteBackup", true, false),
          HALVEX_FIELD(int32_t, S, DeleteBackupSpan, "StaticSettings.DeleteBackupSpan", 30, 1),
          HALVEX_FIELD(bool, S, MoveMouseCursorOnContextForm, "StaticSettings.MoveMouseCursorOnContextForm", true,
                       false),
          HALVEX_FIELD(int32_t, S, ScrollRatio, "StaticSettings.ScrollRatio", 5, 12),
          HALVEX_FIELD(float, S, ZoomRatio, "StaticSettings.ZoomRatio", 1.5f, 2.2f),
          HALVEX_FIELD(bool, S, ShowScrollBar, "StaticSettings.ShowScrollBar", true, false),
          HALVEX_FIELD(bool, S, ShowCrossCursor, "StaticSettings.ShowCrossCursor", false, true),
          HALVEX_FIELD(bool, S, CrossCursorGraduate, "StaticSettings.CrossCursorGraduate", true, false),
          HALVEX_FIELD(bool, S, ShowShadingPosition, "StaticSettings.ShowShadingPosition", false, true),
          HALVEX_FIELD(bool, S, ShowTopArchiBalloon, "StaticSettings.ShowTopArchiBalloon", true, false),
          HALVEX_FIELD(bool, S, ShowBottomArchiBalloon, "StaticSettings.ShowBottomArchiBalloon", false, true),
          HALVEX_FIELD(bool, S, ShowLeftArchiBalloon, "StaticSettings.ShowLeftArchiBalloon", true, false),
          HALVEX_FIELD(bool, S, ShowRightArchiBalloon, "StaticSettings.ShowRightArchiBalloon", false, true),
          HALVEX_FIELD(bool, S, ShowViewportBarArchiBaseLine, "StaticSettings.ShowViewportBarArchiBaseLine", true,
                       false),
          HALVEX_CAST_FIELD(S, DoubleSingleOfViewportBar, "StaticSettings.DoubleSingleOfViewportBar", 0, 2),
          HALVEX_FIELD(bool, S, OrbitModeOfViewportBar, "StaticSettings.OrbitModeOfViewportBar", true, false),
          HALVEX_FIELD(bool, S, IsUseNonSearchColor, "StaticSettings.IsNonSearchColor", true, false),
          HALVEX_CAST_FIELD(S, NonSearchColor, "StaticSettings.NonSearchColor", 8, -12),
          HALVEX_FIELD(bool, S, IsUseNonSearchColorExternal, "StaticSettings.IsNonSearchColorExternal", true, false),
          HALVEX_CAST_FIELD(S, NonSearchColorExternal, "StaticSettings.NonSearchColorExternal", 8, 10005),
          HALVEX_FIELD(bool, S, IsLookupInViewportBar, "StaticSettings.ViewportBarMenuPanel.IsLookUp", false, true),
          HALVEX_FIELD(bool, S, IsLookupInShading, "StaticSettings.Shading.IsLookUp", false, true),
          HALVEX_FIELD(bool, S, IsTrueIsometricView, "StaticSettings.ViewportBarMenuPanel.Isometric", false, true),
          HALVEX_FIELD(bool, S, ShowPrivateEntitiesInViewportBar, "StaticSettings.ViewportBar.ShowPrivateEntities",
                       false, true),
          HALVEX_FIELD(bool, S, ShowCommonTopPlaneEntitiesInViewportBar,
                       "StaticSettings.ViewportBar.ShowCommonTopPlaneEntities", false, true),
          HALVEX_FIELD(bool, S, EntityTreeFolderLink, "StaticSettings.EntityTreeFolderLink", true, false),
          HALVEX_CAST_FIELD(S, AlphaModeOfViewportBar, "StaticSettings.AlphaModeOfViewportBar", 0, 2),
          HALVEX_FIELD(double, S, SteelBasicWeight, "StaticSettings.General.SteelBasicWeight", 0.785, 7.85),
          HALVEX_FIELD(bool, S, MeasureRubber, "StaticSettings.MeasureRubber", false, true),
          HALVEX_FIELD(bool, S, BasepointDisplay, "StaticSettings.BasepointDisplay", true, false),
      },
      [](const Tools::SettingsProvider& store) { S::Load(store); },
      [](Tools::SettingsProvider& store) { S::Save(store); },
  };
}

}  // namespace Halvex::Testing
