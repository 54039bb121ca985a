#pragma once
// Reading a store-backed settings field: a missing or unreadable key leaves the field as it
// is, so each class's constructor (or a defaults setter called before Load) gives the defaults.

#include <cstdint>
#include <limits>
#include <string>

#include "halvex/tools/settings/SettingsProvider.h"

namespace Halvex::Tools::UserSettingsStore {

inline void Read(const SettingsProvider& store, const std::string& key, bool& field) {
  field = store.GetBoolean(key, field);
}
inline void Read(const SettingsProvider& store, const std::string& key, int32_t& field) {
  field = store.GetInt32(key, field);
}
inline void Read(const SettingsProvider& store, const std::string& key, double& field) {
  field = store.GetDouble(key, field);
}
inline void Read(const SettingsProvider& store, const std::string& key, std::string& field) {
  field = store.GetString(key, field);
}
// Pen numbers are 16-bit; a stored value outside that range is not one.
inline void Read(const SettingsProvider& store, const std::string& key, int16_t& field) {
  const int32_t value = store.GetInt32(key, field);
  if (value >= std::numeric_limits<int16_t>::min() && value <= std::numeric_limits<int16_t>::max())
    field = static_cast<int16_t>(value);
}

inline void Write(SettingsProvider& store, const std::string& key, bool value) { store.SetBoolean(key, value); }
inline void Write(SettingsProvider& store, const std::string& key, int32_t value) { store.SetInt32(key, value); }
inline void Write(SettingsProvider& store, const std::string& key, int16_t value) {
  store.SetInt32(key, int32_t{value});
}
inline void Write(SettingsProvider& store, const std::string& key, double value) { store.SetDouble(key, value); }
inline void Write(SettingsProvider& store, const std::string& key, const std::string& value) {
  store.SetString(key, value);
}

}  // namespace Halvex::Tools::UserSettingsStore
