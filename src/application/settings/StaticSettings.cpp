#include "halvex/application/settings/StaticSettings.h"

#include "halvex/testing/ResetRegistry.h"
#include "halvex/tools/usersettings/SettingsFields.h"

namespace Halvex::Application {
namespace {

std::vector<Tools::SettingChoice> AlphaModeChoices() {
  return Tools::ShadingSettings::Fields().Find("AlphaMode")->Choices;
}

const bool registered = Halvex::Testing::RegisterReset([] { Tools::ResetFields(StaticSettings::Fields()); });

}  // namespace

const Tools::SettingsTable& StaticSettings::Fields() {
  static const Tools::SettingsTable table = [] {
    using S = StaticSettings;
    return Tools::SettingsTable{
        .Class = "StaticSettings",
        .Fields = {
            HALVEX_STATIC_ROW(S, PerformZoomByScroll, "StaticSettings.PerformZoomByScroll", true, false),
            HALVEX_STATIC_ROW(S, TakeWheelMessage, "StaticSettings.TakeWheelMessage", true, false),
            HALVEX_STATIC_ROW(S, UndoMaxCount, "StaticSettings.UndoMaxCount", 50, 0),
            HALVEX_STATIC_ROW(S, KeepDrawEntityCount, "StaticSettings.KeepDrawEntityCount", 20, 0),
            HALVEX_STATIC_ROW(S, EnabledAutoBackup, "StaticSettings.EnabledAutoBackup2", true, false),
            HALVEX_STATIC_ROW(S, AutoBackupSpan, "StaticSettings.AutoBackupSpan", 60, 0),
            HALVEX_STATIC_ROW(S, RegistrationCheck, "StaticSettings.TemporarySave", true, false),
            HALVEX_STATIC_ROW(S, RegistrationCount, "StaticSettings.TemporaryFileCount", 10, 0),
            HALVEX_STATIC_ROW(S, EnabledAutoBackupOfOverwrite, "StaticSettings.EnabledAutoBackupOfOverwrite", true, false)
                // A store written before the overwrite switch existed follows the automatic
                // backup switch.
                .FollowingDefaultOf(4),
            HALVEX_STATIC_ROW(S, EnabledAutoBackupOfOverwriteLowerVersion,
                              "StaticSettings.EnabledAutoBackupOfOverwriteLowerVersion", true, false),
            HALVEX_STATIC_ROW(S, EnabledDeleteBackup, "StaticSettings.EnabledDeleteBackup", true, false),
            HALVEX_STATIC_ROW(S, DeleteBackupSpan, "StaticSettings.DeleteBackupSpan", 30, 0),
            HALVEX_STATIC_ROW(S, MoveMouseCursorOnContextForm, "StaticSettings.MoveMouseCursorOnContextForm", true, false),
            HALVEX_STATIC_ROW(S, ScrollRatio, "StaticSettings.ScrollRatio", 5, 0),
            HALVEX_STATIC_ROW(S, ZoomRatio, "StaticSettings.ZoomRatio", 1.5f, 0.0f),
            HALVEX_STATIC_ROW(S, ShowScrollBar, "StaticSettings.ShowScrollBar", true, false),
            HALVEX_STATIC_ROW(S, ShowCrossCursor, "StaticSettings.ShowCrossCursor", false, false),
            HALVEX_STATIC_ROW(S, CrossCursorGraduate, "StaticSettings.CrossCursorGraduate", true, false),
            HALVEX_STATIC_ROW(S, ShowShadingPosition, "StaticSettings.ShowShadingPosition", false, false),
            HALVEX_STATIC_ROW(S, ShowTopArchiBalloon, "StaticSettings.ShowTopArchiBalloon", true, false),
            HALVEX_STATIC_ROW(S, ShowBottomArchiBalloon, "StaticSettings.ShowBottomArchiBalloon", false, false),
            HALVEX_STATIC_ROW(S, ShowLeftArchiBalloon, "StaticSettings.ShowLeftArchiBalloon", true, false),
            HALVEX_STATIC_ROW(S, ShowRightArchiBalloon, "StaticSettings.ShowRightArchiBalloon", false, false),
            HALVEX_STATIC_ROW(S, ShowViewportBarArchiBaseLine, "StaticSettings.ShowViewportBarArchiBaseLine", true, false),
            HALVEX_STATIC_ROW(S, DoubleSingleOfViewportBar, "StaticSettings.DoubleSingleOfViewportBar", 0, 0)
                .WithChoices({{0, "None"}, {1, "Double"}, {2, "Single"}}),
            HALVEX_STATIC_ROW(S, OrbitModeOfViewportBar, "StaticSettings.OrbitModeOfViewportBar", true, false),
            HALVEX_STATIC_ROW(S, IsUseNonSearchColor, "StaticSettings.IsNonSearchColor", true, false),
            // Pen colour numbers are stored as 32-bit integers; only the low 16 bits, read as a
            // signed value, are kept.
            Tools::FieldRow<&S::NonSearchColor, Tools::PenNumberRule::LowBits>("StaticSettings.NonSearchColor", "NonSearchColor", 8, 0),
            HALVEX_STATIC_ROW(S, IsUseNonSearchColorExternal, "StaticSettings.IsNonSearchColorExternal", true, false),
            Tools::FieldRow<&S::NonSearchColorExternal, Tools::PenNumberRule::LowBits>("StaticSettings.NonSearchColorExternal", "NonSearchColorExternal", 8, 0),
            HALVEX_STATIC_ROW(S, IsLookupInViewportBar, "StaticSettings.ViewportBarMenuPanel.IsLookUp", false, false),
            HALVEX_STATIC_ROW(S, IsLookupInShading, "StaticSettings.Shading.IsLookUp", false, false),
            HALVEX_STATIC_ROW(S, IsTrueIsometricView, "StaticSettings.ViewportBarMenuPanel.Isometric", false, false),
            HALVEX_STATIC_ROW(S, ShowPrivateEntitiesInViewportBar, "StaticSettings.ViewportBar.ShowPrivateEntities", false, false),
            HALVEX_STATIC_ROW(S, ShowCommonTopPlaneEntitiesInViewportBar,
                              "StaticSettings.ViewportBar.ShowCommonTopPlaneEntities", false, false),
            HALVEX_STATIC_ROW(S, EntityTreeFolderLink, "StaticSettings.EntityTreeFolderLink", true, false),
            HALVEX_STATIC_ROW(S, AlphaModeOfViewportBar, "StaticSettings.AlphaModeOfViewportBar", 0, 0).WithChoices(AlphaModeChoices()),
            HALVEX_STATIC_ROW(S, SteelBasicWeight, "StaticSettings.General.SteelBasicWeight", 0.785, 0.0),
            HALVEX_STATIC_ROW(S, MeasureRubber, "StaticSettings.MeasureRubber", false, false),
            HALVEX_STATIC_ROW(S, BasepointDisplay, "StaticSettings.BasepointDisplay", true, false),
            // Never stored.
            HALVEX_STATIC_ROW(S, HiddenLineSimpleMode, "", false, false).NotStored(),
            HALVEX_STATIC_ROW(S, ShowClipHideEntity, "", false, false).NotStored(),
        },
    };
  }();
  return table;
}

void StaticSettings::Load(const Tools::SettingsProvider& settings) { Tools::LoadFields(Fields(), settings); }

void StaticSettings::Save(Tools::SettingsProvider& settings) { Tools::SaveFields(Fields(), settings); }

}  // namespace Halvex::Application
