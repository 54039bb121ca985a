#include "halvex/application/settings/SettingsSchema.h"

#include <set>

#include "application/settings/DirectKeys.h"
#include "halvex/application/core/Info.h"
#include "halvex/application/images/ColorSettings.h"
#include "halvex/application/settings/DrawingSettings.h"
#include "halvex/application/settings/LocalSettingsData.h"
#include "halvex/application/settings/PartsOptionSettings.h"
#include "halvex/application/settings/SelectEntitySettings.h"
#include "halvex/application/settings/SelectPointSettings.h"
#include "halvex/application/settings/StaticSettings.h"
#include "halvex/tools/reference/SpotPartsTreeLanguage.h"
#include "halvex/tools/usersettings/AutoHiddenLineSettings.h"
#include "halvex/tools/usersettings/HiddenLineSettings.h"
#include "halvex/tools/usersettings/InterferenceSettings.h"
#include "halvex/tools/usersettings/MeasureStyleSettings.h"
#include "halvex/tools/usersettings/OSnapSettings.h"
#include "halvex/tools/usersettings/PartsSearchSettings.h"
#include "halvex/tools/usersettings/ShadingSettings.h"
#include "halvex/tools/usersettings/SleeveOuterDiameterSettings.h"
#include "halvex/tools/usersettings/SleeveSettings.h"
#include "halvex/tools/usersettings/SteelSizeTable.h"
#include "halvex/tools/usersettings/TextFormatSettings.h"

namespace Halvex::Application {
namespace {

using Tools::SettingType;
using Tools::SettingValue;

// The rows of a table as schema keys. `fresh` is an object as the application makes it, for
// tables whose Load keeps missing keys as they are (its values are the defaults).
void AddTable(std::vector<SettingKey>& keys, const Tools::SettingsTable& table, const void* fresh = nullptr,
              std::string_view prefix = {}) {
  auto keyOf = [&](const Tools::SettingField& row) {
    return table.CallerPrefix ? std::string(prefix) + row.Key : row.Key;
  };
  for (const Tools::SettingField& row : table.Fields) {
    if (!row.Stored) continue;
    SettingKey key;
    key.Key = keyOf(row);
    key.Class = table.Class;
    key.Member = std::string(row.Member);
    key.Type = row.Type;
    key.Default = fresh ? row.Get(fresh) : row.Default;
    key.Reset = fresh ? row.Get(fresh) : row.Reset;
    key.Range = row.Range;
    key.Choices = row.Choices;
    if (row.DefaultFollows >= 0) key.DefaultFollows = keyOf(table.Fields[static_cast<size_t>(row.DefaultFollows)]);
    keys.push_back(std::move(key));
  }
}

template <class Object>
void AddObject(std::vector<SettingKey>& keys, const Object& fresh) {
  AddTable(keys, Object::Fields(), &fresh);
}

SettingKey Direct(std::string key, std::string member, SettingType type, SettingValue defaultValue) {
  SettingKey entry;
  entry.Key = std::move(key);
  entry.Member = std::move(member);
  entry.Type = type;
  entry.Default = std::move(defaultValue);
  return entry;
}

SettingKey Family(std::string prefix, std::string member, SettingType type, SettingValue defaultValue) {
  SettingKey entry = Direct(std::move(prefix), std::move(member), type, std::move(defaultValue));
  entry.IsFamily = true;
  return entry;
}

std::vector<SettingKey> LocalSettingsKeys() {
  using namespace Detail::DirectKeys;
  std::vector<SettingKey> keys;
  // In the order ToStatic reads them.
  keys.push_back(Direct(PlanModeKey, "Application::PlanMode", SettingType::Boolean, false));
  keys.push_back(Direct(ElectricModeKey, "Application::ElectricMode", SettingType::Boolean, false));
  AddTable(keys, StaticSettings::Fields());
  AddTable(keys, DrawingSettings::Fields());
  AddTable(keys, SelectPointSettings::Fields());
  AddTable(keys, SelectEntitySettings::Fields());
  AddTable(keys, ColorSettings::Fields());
  keys.push_back(
      Direct(FloorHeightLookUpKey, "FloorHeightSetting::LookUp", SettingType::Boolean, FloorHeightLookUpDefault));
  keys.push_back(
      Direct(PartsSettingAngleKey, "Calc::PartsSettingAngle", SettingType::Double, PartsSettingAngleDefault));
  keys.push_back(Direct(BusductMakerTypeKey, "SizeTable::BusductMakerType", SettingType::Text,
                        std::string(BusductMakerTypeDefault)));
  AddObject(keys, Tools::SteelSizeTable());
  AddObject(keys, Tools::ShadingSettings());
  AddObject(keys, Tools::HiddenLineSettings());
  Tools::AutoHiddenLineSettings aroundView;
  aroundView.SetDefaultForAroundView();  // as Application::Load makes it
  AddTable(keys, Tools::AutoHiddenLineSettings::Fields(), &aroundView, AroundViewPrefix);
  AddObject(keys, Tools::InterferenceSettings());
  AddObject(keys, Tools::PartsSearchSettings());
  AddObject(keys, Tools::SleeveSettings());
  AddObject(keys, Tools::TextFormatSettings());
  AddObject(keys, Tools::MeasureStyleSettings());
  AddObject(keys, Tools::OSnapSettings());
  AddObject(keys, Tools::SleeveOuterDiameterSettings());

  // Read by Application::Load and written by Application::Terminate.
  SettingKey language = Direct("Application.SpotPartsTreeLanguage", "Application::SpotPartsTreeLanguage",
                               SettingType::Choice, static_cast<int32_t>(Tools::SpotPartsTreeLanguage::English));
  for (const Tools::SpotPartsTreeLanguage each :
       {Tools::SpotPartsTreeLanguage::Japanese, Tools::SpotPartsTreeLanguage::Chinese,
        Tools::SpotPartsTreeLanguage::English})
    language.Choices.push_back({static_cast<int32_t>(each), Tools::SpotPartsTreeLanguageName(each)});
  keys.push_back(std::move(language));
  // The document's version, for the migration; a missing key counts as 0.
  keys.push_back(Direct(VersionKey, "LocalSettingsData version", SettingType::UnsignedInteger, uint32_t{0}));
  // Settings snapshots: a request to drop the sub-set keys, and one mark per language.
  keys.push_back(Direct(SubSetRemoveKey, "LocalSettingsData::SetData", SettingType::Boolean, false));
  keys.push_back(Family(SubSetContainsPrefix, "LocalSettingsData::GetData", SettingType::Boolean, false));
  // The sharing configuration, read at start-up and written at shut-down.
  for (const char* mode : {"SharingModeDocument", "SharingModeLibrary", "SharingModeParts"}) {
    SettingKey key = Direct(std::string("SharingSettings.") + mode, mode, SettingType::Boolean, false);
    key.Class = "SharingSettings";
    keys.push_back(std::move(key));
  }
  for (const char* folder : {"DocumentDirectory", "LibraryDirectory", "PartsDirectory"}) {
    SettingKey key = Direct(std::string("SharingSettings.") + folder, folder, SettingType::Text, std::string());
    key.Class = "SharingSettings";
    keys.push_back(std::move(key));
  }
  return keys;
}

std::vector<SettingKey> ParametersKeys() {
  std::vector<SettingKey> keys;
  AddTable(keys, PartsOptionSettings::Fields());
  for (const char* addIn :
       {"ZodirazirAddin", "RevitAddin", "InfiPointsAddin", "RerararaVivuruzAddin", "DaikinIndustriesAddin",
        "SpiderPlusAddin", "CheXAddin", "MelBimAddin", "GyroEyeHoloAddin", "BIMcloudAddin", "BimXdAddin",
        "BLoopAddin", "CatendaHubAddin", "QrespoAddin", "ANDPADAddin"})
    keys.push_back(Direct(std::string("Application.Info.") + addIn, std::string("Info::") + addIn,
                          SettingType::Boolean, false));
  keys.push_back(Family("RecentFile.", "RecentFiles (position 0 to 19)", SettingType::Text, std::string()));
  keys.push_back(Family("RecentCommand.", "RecentCommands (position 0 to 19)", SettingType::Text, std::string()));
  keys.push_back(Family("ResetableWindowBounds$", "ModalDialog window bounds", SettingType::Text, std::string()));
  return keys;
}

// The value the library reads from a text: the text in the key's type (range and choices
// are not applied: the library reads any value of the type), or nothing.
std::optional<SettingValue> Read(const SettingKey& key, const std::string& text) {
  return Tools::ParseSettingValue(key.Type, text, std::nullopt, {}).Value;
}

}  // namespace

const std::vector<SettingKey>& SettingsSchema::Keys(SettingsStore store) {
  static const std::vector<SettingKey> local = LocalSettingsKeys();
  static const std::vector<SettingKey> parameters = ParametersKeys();
  return store == SettingsStore::Parameters ? parameters : local;
}

const SettingKey* SettingsSchema::Find(SettingsStore store, std::string_view key) {
  const SettingKey* family = nullptr;
  for (const SettingKey& entry : Keys(store)) {
    if (!entry.IsFamily && entry.Key == key) return &entry;
    if (entry.IsFamily && !family && key.size() > entry.Key.size() && key.substr(0, entry.Key.size()) == entry.Key)
      family = &entry;
  }
  return family;
}

SettingState DescribeKey(SettingsStore store, const std::string& key, const Tools::SettingsProvider& effective,
                         const Tools::SettingsProvider& user) {
  SettingState state;
  state.Key = key;
  state.Schema = SettingsSchema::Find(store, key);
  state.Text = effective.Item(key);
  state.SetByUser = user.ContainsKey(key);
  if (state.Schema) {
    if (state.Text) {
      state.Value = Read(*state.Schema, *state.Text);
      state.Readable = state.Value.has_value();
    }
    if (!state.Value) {
      // A key that follows another takes that key's value as its default.
      const SettingKey* followed =
          state.Schema->DefaultFollows.empty() ? nullptr : SettingsSchema::Find(store, state.Schema->DefaultFollows);
      const std::optional<std::string> followedText =
          followed ? effective.Item(followed->Key) : std::optional<std::string>();
      if (followed && followedText) state.Value = Read(*followed, *followedText);
      if (!state.Value) state.Value = state.Schema->Default;
    }
  }
  return state;
}

std::vector<SettingState> DescribeStore(SettingsStore store, const Tools::SettingsProvider& effective,
                                        const Tools::SettingsProvider& user) {
  std::vector<SettingState> states;
  std::set<std::string, std::less<>> listed;
  for (const SettingKey& entry : SettingsSchema::Keys(store)) {
    if (entry.IsFamily) continue;
    states.push_back(DescribeKey(store, entry.Key, effective, user));
    listed.insert(entry.Key);
  }
  for (const std::string& key : effective.Keys())
    if (!listed.count(key)) states.push_back(DescribeKey(store, key, effective, user));
  return states;
}

bool SameSettingValue(const SettingKey* schema, const std::optional<std::string>& a,
                      const std::optional<std::string>& b) {
  if (a == b) return true;
  if (!schema || !a || !b) return false;
  const std::optional<SettingValue> left = Read(*schema, *a);
  const std::optional<SettingValue> right = Read(*schema, *b);
  return left && right && *left == *right;
}

}  // namespace Halvex::Application
