#include "features/SettingKeys.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "halvex/application/settings/LocalSettingsData.h"
#include "halvex/tools/documentdata/LocalSettingsData.h"

namespace Halvex::Desktop {
namespace {

bool IsInteger(const std::string& text) {
  if (text.empty()) return false;
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

bool IsDecimal(const std::string& text) {
  if (text.empty()) return false;
  char* end = nullptr;
  std::strtod(text.c_str(), &end);
  return end == text.c_str() + text.size();
}

bool IsBoolean(const std::string& text) { return text == "True" || text == "False"; }

}  // namespace

SettingType TypeOfValues(const std::optional<std::string>& defaultValue, const std::string& value) {
  std::vector<std::string> seen;
  if (defaultValue) seen.push_back(*defaultValue);
  if (!value.empty()) seen.push_back(value);
  if (seen.empty()) return SettingType::Text;
  bool boolean = true, integer = true, decimal = true;
  for (const std::string& text : seen) {
    boolean = boolean && IsBoolean(text);
    integer = integer && IsInteger(text);
    decimal = decimal && IsDecimal(text);
  }
  if (boolean) return SettingType::Boolean;
  if (integer) return SettingType::Integer;
  if (decimal) return SettingType::Decimal;
  return SettingType::Text;
}

bool SameValue(SettingType type, const std::string& a, const std::string& b) {
  if (type == SettingType::Decimal && IsDecimal(a) && IsDecimal(b))
    return std::strtod(a.c_str(), nullptr) == std::strtod(b.c_str(), nullptr);
  if (type == SettingType::Integer && IsInteger(a) && IsInteger(b))
    return std::strtoll(a.c_str(), nullptr, 10) == std::strtoll(b.c_str(), nullptr, 10);
  return a == b;
}

bool SettingKey::Differs() const { return !Default || !SameValue(Type, *Default, Value); }

std::vector<SettingKey> CurrentSettingKeys() {
  const auto data = Application::LocalSettingsData::GetData(false);
  const auto defaults = Application::LocalSettingsData::GetDefaultData();
  std::vector<SettingKey> keys;
  if (!data || !data->LocalSettings) return keys;
  for (const std::string& key : data->LocalSettings->Keys()) {
    SettingKey entry;
    entry.Key = key;
    const size_t dot = key.find('.');
    entry.Class = dot == std::string::npos ? "(no class)" : key.substr(0, dot);
    entry.Value = data->LocalSettings->Item(key).value_or("");
    if (defaults && defaults->LocalSettings) entry.Default = defaults->LocalSettings->Item(key);
    entry.Type = TypeOfValues(entry.Default, entry.Value);
    keys.push_back(std::move(entry));
  }
  return keys;
}

void ApplySettingValues(const std::vector<SettingKey>& keys) {
  const auto data = Application::LocalSettingsData::GetData(false);
  if (!data || !data->LocalSettings) return;
  for (const SettingKey& key : keys) data->LocalSettings->SetItem(key.Key, key.Value);
  Application::LocalSettingsData::SetData(*data, false, false);
}

}  // namespace Halvex::Desktop
