#pragma once
// Application-wide switches and numbers that the host's views, backup and undo machinery
// read at any moment. The host reads and writes the fields directly; Load and Save move
// them to and from the local settings store.

#include <cstdint>

#include "halvex/tools/settings/SettingsProvider.h"
#include "halvex/tools/usersettings/ShadingSettings.h"

namespace Halvex::Tools {
struct SettingsTable;
}

namespace Halvex::Application {

class StaticSettings {
 public:
  StaticSettings() = delete;

  // The viewport bar's line representation.
  enum class DoubleSingleFlags : int32_t { None = 0, Double = 1, Single = 2 };

  // Every field is zero, false or the enumeration's value 0 until the first Load.
  static inline bool PerformZoomByScroll = false;
  static inline bool TakeWheelMessage = false;
  static inline int32_t UndoMaxCount = 0;
  static inline int32_t KeepDrawEntityCount = 0;
  static inline bool EnabledAutoBackup = false;
  static inline int32_t AutoBackupSpan = 0;
  static inline bool RegistrationCheck = false;
  static inline int32_t RegistrationCount = 0;
  static inline bool EnabledAutoBackupOfOverwrite = false;
  static inline bool EnabledAutoBackupOfOverwriteLowerVersion = false;
  static inline bool EnabledDeleteBackup = false;
  static inline int32_t DeleteBackupSpan = 0;
  static inline bool MoveMouseCursorOnContextForm = false;
  static inline int32_t ScrollRatio = 0;
  static inline float ZoomRatio = 0.0f;
  static inline bool ShowScrollBar = false;
  static inline bool ShowCrossCursor = false;
  static inline bool CrossCursorGraduate = false;
  static inline bool ShowShadingPosition = false;
  static inline bool ShowTopArchiBalloon = false;
  static inline bool ShowBottomArchiBalloon = false;
  static inline bool ShowLeftArchiBalloon = false;
  static inline bool ShowRightArchiBalloon = false;
  static inline bool ShowViewportBarArchiBaseLine = false;
  static inline DoubleSingleFlags DoubleSingleOfViewportBar = DoubleSingleFlags::None;
  static inline bool OrbitModeOfViewportBar = false;
  static inline bool IsUseNonSearchColor = false;
  // Pen colour numbers: signed 16-bit (0 by layer, 999 paper, 1000+ system, 10000+ custom).
  static inline int16_t NonSearchColor = 0;
  static inline bool IsUseNonSearchColorExternal = false;
  static inline int16_t NonSearchColorExternal = 0;
  static inline bool IsLookupInViewportBar = false;
  static inline bool IsLookupInShading = false;
  static inline bool IsTrueIsometricView = false;
  static inline bool ShowPrivateEntitiesInViewportBar = false;
  static inline bool ShowCommonTopPlaneEntitiesInViewportBar = false;
  static inline bool EntityTreeFolderLink = false;
  static inline Tools::ShadingSettings::AlphaModes AlphaModeOfViewportBar =
      static_cast<Tools::ShadingSettings::AlphaModes>(0);
  static inline double SteelBasicWeight = 0.0;
  static inline bool MeasureRubber = false;
  static inline bool BasepointDisplay = false;

  // Never stored: false at every start until the host sets them.
  static inline bool HiddenLineSimpleMode = false;
  static inline bool ShowClipHideEntity = false;

  // Every field: key, type, default and value before the first Load, in the order Load
  // reads and Save writes them (the fields that are never stored last).
  static const Tools::SettingsTable& Fields();

  // Sets every stored field from the store; a missing key gives the field's default.
  static void Load(const Tools::SettingsProvider& settings);
  // Writes every stored field into the store under its key.
  static void Save(Tools::SettingsProvider& settings);
};

}  // namespace Halvex::Application
