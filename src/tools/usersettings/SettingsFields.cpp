/*
 * Runs the settings tables: walks their rows to load, save or reset an object given as an untyped
 * pointer, and turns single values to and from text. Each row carries its own functions for
 * reaching the member, so the loops need no knowledge of the class, but the caller must pass an
 * owner of the class the table was built for. Parsing reports a refusal as a message in the
 * result, whereas saving reports one by exception.
 */
#include "halvex/tools/usersettings/SettingsFields.h"

#include <cmath>
#include <optional>

#include "halvex/math/StringConvert.h"
#include "halvex/tools/documents/XmlText.h"

namespace Halvex::Tools {
namespace {

using Math::StringConvert;

std::string NumberText(double value) {
  // Whole bounds print without decimals, so 100.0 reads as "100". The 1e15 limit keeps the cast
  // within int64_t and also turns away infinity, which equals its own floor.
  if (value == std::floor(value) && std::fabs(value) < 1e15) return std::to_string(static_cast<int64_t>(value));
  return FormatSettingValue(value);
}

ParsedSetting Refused(std::string error) { return ParsedSetting{std::nullopt, std::move(error)}; }

template <class T>
ParsedSetting Number(std::optional<T> parsed, std::string_view typeName, const std::optional<SettingRange>& range) {
  if (!parsed) return Refused("does not read as " + std::string(typeName));
  if constexpr (std::is_floating_point_v<T>) {
    // NaN compares false with both bounds, so the range test below would let it through.
    if (!std::isfinite(*parsed)) return Refused("is not a finite number");
  }
  // Both ends are allowed: with 0 to 100, 100 passes and 101 is refused. Comparing as double is
  // exact for the 32-bit integers and floats parsed here.
  if (range && (static_cast<double>(*parsed) < range->Minimum || static_cast<double>(*parsed) > range->Maximum))
    return Refused("is outside " + NumberText(range->Minimum) + " to " + NumberText(range->Maximum));
  return ParsedSetting{SettingValue(*parsed), {}};
}

std::string ChoiceList(const std::vector<SettingChoice>& choices) {
  std::string list;
  for (const SettingChoice& choice : choices) {
    if (!list.empty()) list += ", ";
    list += std::to_string(choice.Value) + " (" + std::string(choice.Name) + ")";
  }
  return list;
}

}  // namespace

std::string_view SettingTypeName(SettingType type) {
  switch (type) {
    case SettingType::Boolean: return "boolean";
    case SettingType::Integer: return "integer";
    case SettingType::UnsignedInteger: return "unsigned integer";
    case SettingType::PenNumber: return "pen number";
    case SettingType::Single:
    case SettingType::Double: return "decimal";
    case SettingType::Text: return "text";
    case SettingType::Choice: return "choice";
  }
  return "text";
}

const SettingField* SettingsTable::Find(std::string_view member) const {
  for (const SettingField& row : Fields)
    if (row.Member == member) return &row;
  return nullptr;
}

void LoadFields(const SettingsTable& table, const SettingsProvider& store, void* owner, std::string_view prefix) {
  std::string prefixed;
  for (const SettingField& row : table.Fields) {
    if (!row.Stored) continue;
    const std::string* key = &row.Key;
    if (table.CallerPrefix) {
      prefixed.assign(prefix).append(row.Key);
      key = &prefixed;
    }
    // A kept value comes from the object itself. A followed default is read from another row's
    // member as it stands at this moment, so that row must come earlier in the table for its
    // loaded value to count.
    if (table.KeepsCurrent)
      row.Load(row, store, *key, owner, row.Get(owner));
    else if (row.DefaultFollows >= 0)
      row.Load(row, store, *key, owner, table.Fields[static_cast<size_t>(row.DefaultFollows)].Get(owner));
    else
      row.Load(row, store, *key, owner, row.Default);
  }
}

void SaveFields(const SettingsTable& table, SettingsProvider& store, const void* owner, std::string_view prefix) {
  std::string prefixed;
  // A text XML cannot carry leaves its key as it was; the rows after it are still written and
  // the first refusal is raised at the end.
  std::optional<InvalidXmlText> refused;
  for (const SettingField& row : table.Fields) {
    if (!row.Stored) continue;
    try {
      if (table.CallerPrefix) {
        prefixed.assign(prefix).append(row.Key);
        row.Save(store, prefixed, owner);
      } else {
        row.Save(store, row.Key, owner);
      }
    } catch (const InvalidXmlText& error) {
      // Other exception types are not caught and end the loop with the earlier rows already
      // written.
      if (!refused) refused = error;
    }
  }
  if (refused) throw *refused;
}

// Covers rows that are not stored as well, unlike loading and saving.
void ResetFields(const SettingsTable& table, void* owner) {
  for (const SettingField& row : table.Fields) row.Assign(owner, row.Reset);
}

ParsedSetting ParseSettingValue(SettingType type, std::string_view text, const std::optional<SettingRange>& range,
                                const std::vector<SettingChoice>& choices) {
  switch (type) {
    case SettingType::Boolean:
      if (const std::optional<bool> value = StringConvert::ParseBoolean(text)) return ParsedSetting{*value, {}};
      return Refused("does not read as a boolean (True or False)");
    case SettingType::PenNumber:
      return Number(StringConvert::ParseInt32(text), "an integer", range);
    case SettingType::UnsignedInteger:
      return Number(StringConvert::ParseUInt32(text), "an unsigned integer", range);
    case SettingType::Single:
      return Number(StringConvert::ParseSingle(text), "a decimal", range);
    case SettingType::Double:
      return Number(StringConvert::ParseDouble(text), "a decimal", range);
    case SettingType::Integer:
    case SettingType::Choice: {
      // The range applies only when there are no choices; otherwise the list alone decides.
      if (choices.empty()) return Number(StringConvert::ParseInt32(text), "an integer", range);
      // A choice is given by its number or its name.
      std::optional<int32_t> value = StringConvert::ParseInt32(text);
      // A number wins over a name, and names must match exactly. With 0 Arrow, 1 Dot and 2 Tick,
      // "Dot" becomes 1 and "2" stays 2, while "5" parses but meets no choice below and is
      // refused.
      for (const SettingChoice& choice : choices)
        if (!value && choice.Name == text) value = choice.Value;
      if (value)
        for (const SettingChoice& choice : choices)
        if (choice.Value == *value) return ParsedSetting{SettingValue(*value), {}};
      return Refused("is none of " + ChoiceList(choices));
    }
    case SettingType::Text:
      break;
  }
  return ParsedSetting{SettingValue(std::string(text)), {}};
}

std::string FormatSettingValue(const SettingValue& value) {
  // The store's own text of the value, so that a formatted value is what a Save writes.
  SettingsProvider probe;
  // The key serves just the scratch provider, so its name reaches no real store.
  const std::string key = "v";
  std::visit([&](const auto& v) { probe.SetValue(key, v); }, value);
  return probe.Item(key).value_or(std::string());
}

}  // namespace Halvex::Tools
