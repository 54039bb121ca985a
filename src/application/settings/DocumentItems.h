#pragma once
// The document-level items of the snapshots: read from the user's files, with the default
// directory's files as fallback where the item has one, and the conversion of older
// construction-division and article-mark files.

#include <memory>

#include "application/settings/FileNames.h"
#include "application/settings/LoadRules.h"
#include "halvex/application/platform/DpiHelper.h"
#include "halvex/tools/documentdata/ArticleMarkSetting.h"
#include "halvex/tools/documentdata/ConstructDivisionSetting.h"
#include "halvex/tools/documentdata/CustomPropertySettings.h"
#include "halvex/tools/documentdata/ElectricBoardTypeSetting.h"
#include "halvex/tools/documentdata/RefrigerantSizeSetting.h"
#include "halvex/tools/documentdata/SingleLineSetting.h"
#include "halvex/tools/documentdata/WiringHiddenLineSetting.h"
#include "halvex/tools/documentdata/WiringMarkSetting.h"
#include "halvex/tools/documentdata/ZoneSetting.h"
#include "halvex/tools/settings/SettingsProvider.h"

namespace Halvex::Application::Detail {

inline std::shared_ptr<Tools::SettingsProvider> NewStoreWithDeviceDpi() {
  return std::make_shared<Tools::SettingsProvider>(static_cast<int32_t>(DpiHelper::DeviceDpi()));
}

template <class T>
std::shared_ptr<T> ReadUser(const char* name) {
  auto object = std::make_shared<T>();
  LoadUser(*object, Directories::LocalDataFiles() + name);
  return object;
}

template <class T>
std::shared_ptr<T> ReadFallback(const char* name) {
  auto object = std::make_shared<T>();
  LoadFallback(*object, name);
  return object;
}

template <class T>
std::shared_ptr<T> ReadDefault(const char* name) {
  auto object = std::make_shared<T>();
  LoadDefault(*object, name);
  return object;
}

inline std::shared_ptr<Tools::SettingsProvider> ReadUserStore(const char* name) {
  auto store = NewStoreWithDeviceDpi();
  LoadUser(*store, Directories::LocalDataFiles() + name);
  return store;
}

inline std::shared_ptr<Tools::SettingsProvider> ReadDefaultStore(const char* name) {
  auto store = NewStoreWithDeviceDpi();
  LoadDefault(*store, name);
  return store;
}

// Fallback reading; a user file older than `limit` is brought up to date with the default
// file's object. A setting that came from the default file itself is taken as it is.
template <class T, class Convert>
std::shared_ptr<T> ReadConverted(const char* name, int limit, Convert convert) {
  auto object = std::make_shared<T>();
  if (!LoadFallback(*object, name)) return object;
  if (object->LoadVersion() < limit) {
    T defaultSetting;
    LoadDefault(defaultSetting, name);
    convert(*object, defaultSetting);
  }
  return object;
}

// The thirteen document-level items in their reading order; the construction divisions come
// before the article marks, whose conversion needs them. Target is a settings snapshot or
// new-document data (both have these fields).
template <class Target>
void ReadDocumentItems(Target& data) {
  namespace F = FileNames;
  data.DatabaseSettings = ReadUserStore(F::DatabaseSettings);
  data.DocumentSettings = ReadUserStore(F::DocumentSettings);
  data.SingleLineSetting = ReadUser<Tools::SingleLineSetting>(F::SingleLineSetting);
  data.RefrigerantSizeSetting = ReadFallback<Tools::RefrigerantSizeSetting>(F::RefrigerantSizeSetting);
  data.WiringMarkSetting = ReadFallback<Tools::WiringMarkSetting>(F::WiringMarkSetting);
  data.WiringHiddenLineSetting = ReadFallback<Tools::WiringHiddenLineSetting>(F::WiringHiddenLineSetting);
  data.ConstructDivisionSetting = ReadConverted<Tools::ConstructDivisionSetting>(
      F::ConstructDivisionSetting, 2,
      [](Tools::ConstructDivisionSetting& setting, const Tools::ConstructDivisionSetting& defaultSetting) {
        setting.Convert(defaultSetting);
      });
  data.CustomPropertySettings = ReadFallback<Tools::CustomPropertySettings>(F::CustomPropertySettings);
  data.DocumentInfoPropertySettings = ReadFallback<Tools::CustomPropertySettings>(F::DocumentInfoPropertySettings);
  data.DrawingInfoPropertySettings = ReadFallback<Tools::CustomPropertySettings>(F::DrawingInfoPropertySettings);
  const Tools::ConstructDivisionSetting& divisions = *data.ConstructDivisionSetting;
  data.ArticleMarkSetting = ReadConverted<Tools::ArticleMarkSetting>(
      F::ArticleMarkSetting, 5,
      [&divisions](Tools::ArticleMarkSetting& setting, const Tools::ArticleMarkSetting& defaultSetting) {
        setting.Convert(defaultSetting, divisions);
      });
  data.ZoneSetting = ReadUser<Tools::ZoneSetting>(F::ZoneSetting);
  data.ElectricBoardTypeSetting = ReadUser<Tools::ElectricBoardTypeSetting>(F::ElectricBoardTypeSetting);
}

}  // namespace Halvex::Application::Detail
