#pragma once
// The keys of the user's local settings as the settings editor lists them: each with its
// class (the part before the first "."), its type, its default (the value a reset to the
// defaults gives) and the user's current value. The type is taken from the values: a key
// whose default or current value has a decimal point is a decimal, "True"/"False" a yes/no.

#include <optional>
#include <string>
#include <vector>

namespace Halvex::Desktop {

enum class SettingType { Boolean, Integer, Decimal, Text };

struct SettingKey {
  std::string Key;
  std::string Class;
  SettingType Type = SettingType::Text;
  std::optional<std::string> Default;
  std::string Value;
  // The user's value differs from the default (typed: "1.0" equals "1" for a decimal).
  bool Differs() const;
};

SettingType TypeOfValues(const std::optional<std::string>& defaultValue, const std::string& value);
// Equal as values of type.
bool SameValue(SettingType type, const std::string& a, const std::string& b);

// The local settings as they are now (a snapshot of the loaded store) with their defaults.
std::vector<SettingKey> CurrentSettingKeys();
// Writes the values back through a snapshot (the library hands them to the settings
// classes; Application::Terminate saves them to the user's Settings.xml).
void ApplySettingValues(const std::vector<SettingKey>& keys);

}  // namespace Halvex::Desktop
