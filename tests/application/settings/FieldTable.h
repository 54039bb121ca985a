#pragma once
// One row per stored settings field: its key, how to read and write the field, its default
// and a different value that survives the store. The settings classes' tests run the same
// checks over every row.

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "halvex/tools/settings/SettingsProvider.h"

namespace Halvex::Testing {

using FieldValue = std::variant<bool, int32_t, float, double, std::string>;

struct FieldCase {
  std::string key;
  std::function<FieldValue()> get;
  std::function<void(const FieldValue&)> set;
  FieldValue defaultValue;
  FieldValue otherValue;
};

struct SettingsClass {
  std::string name;
  std::vector<FieldCase> fields;  // in the order Load reads and Save writes
  std::function<void(const Tools::SettingsProvider&)> load;
  std::function<void(Tools::SettingsProvider&)> save;
};

inline std::ostream& operator<<(std::ostream& out, const SettingsClass& settingsClass) {
  return out << settingsClass.name;
}

// Writes the value with the store's typed setter of its type.
inline void PutTyped(Tools::SettingsProvider& store, const std::string& key, const FieldValue& value) {
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, bool>) store.SetBoolean(key, v);
        else if constexpr (std::is_same_v<T, int32_t>) store.SetInt32(key, v);
        else if constexpr (std::is_same_v<T, float>) store.SetSingle(key, v);
        else if constexpr (std::is_same_v<T, double>) store.SetDouble(key, v);
        else store.SetString(key, v);
      },
      value);
}

// Reads the key with the typed getter of the example's type; a missing key reads as the
// type's zero value.
inline FieldValue GetTyped(const Tools::SettingsProvider& store, const std::string& key, const FieldValue& example) {
  return std::visit(
      [&](const auto& v) -> FieldValue {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, bool>) return store.GetBoolean(key, false);
        else if constexpr (std::is_same_v<T, int32_t>) return store.GetInt32(key, 0);
        else if constexpr (std::is_same_v<T, float>) return store.GetSingle(key, 0.0f);
        else if constexpr (std::is_same_v<T, double>) return store.GetDouble(key, 0.0);
        else return store.GetString(key, std::string());
      },
      example);
}

inline FieldValue ZeroOf(const FieldValue& example) {
  return std::visit([](const auto& v) -> FieldValue { return std::decay_t<decltype(v)>{}; }, example);
}

}  // namespace Halvex::Testing

// Rows for plain fields (F), fields of an enumeration or a narrower integer held as int32 (E)
// and properties with a getter and a setter (P).
#define HALVEX_FIELD(Type, Class, Field, Key, Default, Other)                                      \
  ::Halvex::Testing::FieldCase {                                                                   \
    Key, [] { return ::Halvex::Testing::FieldValue(Type(Class::Field)); },                          \
        [](const ::Halvex::Testing::FieldValue& v) { Class::Field = std::get<Type>(v); },           \
        ::Halvex::Testing::FieldValue(Type(Default)), ::Halvex::Testing::FieldValue(Type(Other))    \
  }
#define HALVEX_CAST_FIELD(Class, Field, Key, Default, Other)                                                  \
  ::Halvex::Testing::FieldCase {                                                                            \
    Key, [] { return ::Halvex::Testing::FieldValue(static_cast<int32_t>(Class::Field)); },                   \
        [](const ::Halvex::Testing::FieldValue& v) {                                                         \
          Class::Field = static_cast<decltype(Class::Field)>(std::get<int32_t>(v));                          \
        },                                                                                                   \
        ::Halvex::Testing::FieldValue(int32_t(Default)), ::Halvex::Testing::FieldValue(int32_t(Other))       \
  }
#define HALVEX_PROPERTY(Type, Class, Property, Key, Default, Other)                                 \
  ::Halvex::Testing::FieldCase {                                                                   \
    Key, [] { return ::Halvex::Testing::FieldValue(Type(Class::Property())); },                     \
        [](const ::Halvex::Testing::FieldValue& v) { Class::Set##Property(std::get<Type>(v)); },    \
        ::Halvex::Testing::FieldValue(Type(Default)), ::Halvex::Testing::FieldValue(Type(Other))    \
  }
