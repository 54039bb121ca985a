#pragma once
// The keys of the two settings stores, read only, for hosts (a settings editor) and support
// tools (checking a user's files): for each key its type, the value a missing key gives, the
// value before the first load, the range or choices, and the class and member it belongs
// to. The rows of the settings classes come from the classes' own tables (the same tables
// their Load and Save run over); keys that the application reads from a store without a
// class are listed with the type the code reads them as.
//
// For a loaded store, DescribeStore gives each key's stored text, the value the library
// reads from it and whether the user's own file sets it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "halvex/tools/settings/SettingsProvider.h"
#include "halvex/tools/usersettings/SettingsFields.h"

#include "halvex/Win32MacrosSuspend.h"

namespace Halvex::Application {

enum class SettingsStore : uint8_t {
  LocalSettings,  // "Settings.xml": the static settings, colours, modes, settings objects
  Parameters,     // "Parameters.xml": parts options, recent lists, add-in switches, placements
};

// One key of a store as the schema describes it: its type, default, range and choices, and
// the settings class and member it belongs to.
struct SettingKey {
  // The key; for a family of keys (IsFamily) the text every key of the family begins with.
  std::string Key;
  bool IsFamily = false;
  std::string Class;   // the settings class, or empty for a key read without one
  std::string Member;  // the class's field or property, or what the key sets
  Tools::SettingType Type = Tools::SettingType::Text;
  Tools::SettingValue Default;               // what a missing or unreadable key gives
  std::optional<Tools::SettingValue> Reset;  // a class field's value before the first load
  std::optional<Tools::SettingRange> Range;
  std::vector<Tools::SettingChoice> Choices;
  // The key whose loaded value is the default instead, when there is one.
  std::string DefaultFollows;

  // The text read by the store's rule for the type and checked against range and choices.
  Tools::ParsedSetting Parse(std::string_view text) const {
    return Tools::ParseSettingValue(Type, text, Range, Choices);
  }
};

class SettingsSchema {
 public:
  SettingsSchema() = delete;

  // Every key of the store: the classes' rows in the order the application loads the
  // classes, then the keys read without a class.
  static const std::vector<SettingKey>& Keys(SettingsStore store);
  // The exact key, else the family the key belongs to, else null.
  static const SettingKey* Find(SettingsStore store, std::string_view key);
};

// One key as a loaded store holds it.
struct SettingState {
  std::string Key;
  const SettingKey* Schema = nullptr;  // null for a key the schema does not know
  std::optional<std::string> Text;     // the text the library reads (user's over the defaults)
  bool SetByUser = false;              // the user's own file holds the key
  // What the library reads: Text in the key's type, or the default when Text is missing or
  // does not read as the type. Empty for an unknown key.
  std::optional<Tools::SettingValue> Value;
  bool Readable = true;  // false: Text is there but does not read as the key's type
};

// Every exact key of the schema in schema order, then each other key of `effective` in its
// stored order (family members and unknown keys). `effective` is what the library reads
// (the defaults with the user's file over them), `user` the user's own file alone.
std::vector<SettingState> DescribeStore(SettingsStore store, const Tools::SettingsProvider& effective,
                                        const Tools::SettingsProvider& user);
SettingState DescribeKey(SettingsStore store, const std::string& key, const Tools::SettingsProvider& effective,
                         const Tools::SettingsProvider& user);

// Whether two stored texts of the key mean the same value: both read as the key's type and
// are equal there ("1.0" and "1" for a decimal, "true" and "True"), or the texts are equal.
bool SameSettingValue(const SettingKey* schema, const std::optional<std::string>& a,
                      const std::optional<std::string>& b);

}  // namespace Halvex::Application

#include "halvex/Win32MacrosRestore.h"
