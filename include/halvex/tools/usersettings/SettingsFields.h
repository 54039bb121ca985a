#pragma once
// A settings class's stored fields, described once as a table: each row holds the key, the
// member, the type, the value a missing key gives, the value before the first load, and the
// range or choices a value keeps to. Load, Save and the reset run over the table, so a key is
// listed in one place only; the settings schema (halvex/application/settings/SettingsSchema.h)
// publishes the same rows to hosts and support tools.
//
// A row reads and writes its field with the store call of the field's C++ type (GetBoolean,
// GetInt32, GetSingle, GetDouble, GetString, GetEnum and their setters), so what a table
// writes is what hand-written Load and Save code would write.

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "halvex/tools/settings/SettingsProvider.h"

#include "halvex/Win32MacrosSuspend.h"

namespace Halvex::Tools {

// The type a key is stored and read as.
enum class SettingType : uint8_t {
  Boolean,          // "True" / "False"
  Integer,          // 32-bit signed
  UnsignedInteger,  // 32-bit unsigned
  PenNumber,        // a 16-bit pen number held in a 32-bit integer
  Single,           // 32-bit float
  Double,           // 64-bit float
  Text,             // any text
  Choice,           // an enumeration, stored as its number
};

// "boolean", "integer", "unsigned integer", "pen number", "decimal", "text", "choice".
std::string_view SettingTypeName(SettingType type);

// A typed value: bool for Boolean, int32_t for Integer, PenNumber and Choice, uint32_t for
// UnsignedInteger, float for Single, double for Double, std::string for Text.
using SettingValue = std::variant<bool, int32_t, uint32_t, float, double, std::string>;

// The inclusive range a number keeps to.
struct SettingRange {
  double Minimum;
  double Maximum;
};

// One value an enumeration key may take, with the name it is shown by.
struct SettingChoice {
  int32_t Value;
  std::string_view Name;
};

// How Load treats a pen number outside the 16-bit range: the static settings keep its low 16
// bits as a signed value; the settings objects ignore it and keep the field as it is.
enum class PenNumberRule : uint8_t { LowBits, InRangeOnly };

// One row of a table: a key and the field it loads and saves. Made by FieldRow, PropertyRow
// or MemberRow and adjusted with the With... calls.
struct SettingField {
  std::string Key;            // the whole key; with a caller's prefix, the part after it
  std::string_view Member;    // the field or property of the class
  SettingType Type = SettingType::Text;
  SettingValue Default;       // what Load gives for a missing or unreadable key
  SettingValue Reset;         // the field's value before the first Load
  std::optional<SettingRange> Range;
  std::vector<SettingChoice> Choices;
  // Load keeps a stored number outside the choices out (the field stays as it is).
  bool ChoicesBindLoad = false;
  // Index of an earlier row whose just-loaded value is this row's default, or -1.
  int DefaultFollows = -1;
  // False for a field that is only reset: never loaded or saved.
  bool Stored = true;

  // Field access; owner is the object for a table of members and null for static fields.
  SettingValue (*Get)(const void* owner) = nullptr;
  void (*Assign)(void* owner, const SettingValue& value) = nullptr;  // plain write (reset)
  // Reads the key into the field; `fallback` is the value a missing or unreadable key gives.
  void (*Load)(const SettingField& row, const SettingsProvider& store, const std::string& key, void* owner,
               const SettingValue& fallback) = nullptr;
  void (*Save)(SettingsProvider& store, const std::string& key, const void* owner) = nullptr;

  // The row with the range its value keeps to.
  SettingField&& WithRange(double minimum, double maximum) && {
    Range = SettingRange{minimum, maximum};
    return std::move(*this);
  }
  // The row with the values it may take; bindLoad: Load keeps a stored number outside
  // them out.
  SettingField&& WithChoices(std::vector<SettingChoice> choices, bool bindLoad = false) && {
    Choices = std::move(choices);
    ChoicesBindLoad = bindLoad;
    return std::move(*this);
  }
  // The row whose default is the value just loaded for the earlier row at index `row`.
  SettingField&& FollowingDefaultOf(int row) && {
    DefaultFollows = row;
    return std::move(*this);
  }
  // The row for a field that is only reset: never loaded or saved.
  SettingField&& NotStored() && {
    Stored = false;
    return std::move(*this);
  }
};

// A settings class's rows, in the order Load, Save and the reset run over them.
struct SettingsTable {
  std::string Class;   // "StaticSettings", "ShadingSettings", ...
  // True: Load leaves a field whose key is missing or unreadable as it is (the class's
  // constructor gives the defaults). False: such a field takes the row's Default.
  bool KeepsCurrent = false;
  // True: the keys are the caller's prefix followed by each row's Key (Load and Save take
  // the prefix), so that one class serves several places in a store.
  bool CallerPrefix = false;
  std::vector<SettingField> Fields;

  // The row of the named field or property, or null.
  const SettingField* Find(std::string_view member) const;
};

// The generic Load, Save and reset, in the table's order. The prefix is used by tables with
// CallerPrefix only. Owner is the object, or null for a table of static fields.
void LoadFields(const SettingsTable& table, const SettingsProvider& store, void* owner = nullptr,
                std::string_view prefix = {});
void SaveFields(const SettingsTable& table, SettingsProvider& store, const void* owner = nullptr,
                std::string_view prefix = {});
void ResetFields(const SettingsTable& table, void* owner = nullptr);

// A text read by the store's own rule for the type, then checked against the row's range and
// choices. On failure Value is empty and Error says why in a sentence fragment
// ("does not read as a decimal", "is outside 1 to 5").
struct ParsedSetting {
  std::optional<SettingValue> Value;
  std::string Error;
};
ParsedSetting ParseSettingValue(SettingType type, std::string_view text, const std::optional<SettingRange>& range,
                                const std::vector<SettingChoice>& choices);
inline ParsedSetting ParseSettingValue(const SettingField& row, std::string_view text) {
  return ParseSettingValue(row.Type, text, row.Range, row.Choices);
}
// The text the store writes for the value ("True", "1.25", "3").
std::string FormatSettingValue(const SettingValue& value);

namespace SettingFieldDetail {

template <class T>
struct Traits;  // the SettingType and SettingValue alternative of a field's C++ type

// Boolean, read and written as bool.
template <>
struct Traits<bool> {
  static constexpr SettingType type = SettingType::Boolean;
  using Value = bool;
};
// Integer, read and written as int32_t.
template <>
struct Traits<int32_t> {
  static constexpr SettingType type = SettingType::Integer;
  using Value = int32_t;
};
// UnsignedInteger, read and written as uint32_t.
template <>
struct Traits<uint32_t> {
  static constexpr SettingType type = SettingType::UnsignedInteger;
  using Value = uint32_t;
};
// A pen number: held as int32_t, stored with the 32-bit integer calls.
template <>
struct Traits<int16_t> {
  static constexpr SettingType type = SettingType::PenNumber;
  using Value = int32_t;
};
// Single, read and written as float.
template <>
struct Traits<float> {
  static constexpr SettingType type = SettingType::Single;
  using Value = float;
};
// Double, read and written as double.
template <>
struct Traits<double> {
  static constexpr SettingType type = SettingType::Double;
  using Value = double;
};
// Text, read and written as std::string.
template <>
struct Traits<std::string> {
  static constexpr SettingType type = SettingType::Text;
  using Value = std::string;
};
// An enumeration: Choice, held as its number.
template <class E>
  requires std::is_enum_v<E>
struct Traits<E> {
  static constexpr SettingType type = SettingType::Choice;
  using Value = int32_t;
};

template <class T>
using ValueOf = typename Traits<T>::Value;

template <class T>
ValueOf<T> ToValue(const T& field) {
  if constexpr (std::is_enum_v<T>)
    return static_cast<int32_t>(field);
  else
    return field;
}

template <class T>
T FromValue(const ValueOf<T>& value) {
  if constexpr (std::is_enum_v<T> || std::is_same_v<T, int16_t>)
    return static_cast<T>(value);
  else
    return value;
}

// Reads the key with the store call of T; the fallback is the value a missing key gives.
template <class T, PenNumberRule Pen>
std::optional<T> Read(const SettingField& row, const SettingsProvider& store, const std::string& key,
                      const SettingValue& fallback) {
  const ValueOf<T>& otherwise = std::get<ValueOf<T>>(fallback);
  if constexpr (std::is_same_v<T, bool>) {
    return store.GetBoolean(key, otherwise);
  } else if constexpr (std::is_same_v<T, int32_t>) {
    return store.GetInt32(key, otherwise);
  } else if constexpr (std::is_same_v<T, uint32_t>) {
    return store.GetUInt32(key, otherwise);
  } else if constexpr (std::is_same_v<T, float>) {
    return store.GetSingle(key, otherwise);
  } else if constexpr (std::is_same_v<T, double>) {
    return store.GetDouble(key, otherwise);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return store.GetString(key, otherwise);
  } else if constexpr (std::is_same_v<T, int16_t>) {
    const int32_t stored = store.GetInt32(key, otherwise);
    if constexpr (Pen == PenNumberRule::LowBits) {
      return static_cast<int16_t>(static_cast<uint16_t>(stored & 0xFFFF));
    } else {
      if (stored < std::numeric_limits<int16_t>::min() || stored > std::numeric_limits<int16_t>::max())
        return std::nullopt;
      return static_cast<int16_t>(stored);
    }
  } else {
    static_assert(std::is_enum_v<T>);
    const T value = store.GetEnum(key, static_cast<T>(otherwise));
    if (row.ChoicesBindLoad) {
      bool listed = false;
      for (const SettingChoice& choice : row.Choices) listed = listed || choice.Value == static_cast<int32_t>(value);
      if (!listed) return std::nullopt;
    }
    return value;
  }
}

template <class T>
void Write(SettingsProvider& store, const std::string& key, const T& value) {
  if constexpr (std::is_same_v<T, int16_t>)
    store.SetInt32(key, int32_t{value});
  else
    store.SetValue(key, value);
}

template <class P>
struct MemberOwner;
// The class of a pointer to a data member.
template <class C, class M>
struct MemberOwner<M C::*> {
  using type = C;
};

// The field behind a pointer to a static variable or to a data member.
template <auto Pointer>
decltype(auto) FieldOf(void* owner) {
  if constexpr (std::is_member_object_pointer_v<decltype(Pointer)>) {
    using Owner = typename MemberOwner<decltype(Pointer)>::type;
    return (static_cast<Owner*>(owner)->*Pointer);
  } else {
    (void)owner;
    return (*Pointer);
  }
}
template <auto Pointer>
decltype(auto) FieldOf(const void* owner) {
  return std::as_const(FieldOf<Pointer>(const_cast<void*>(owner)));
}

template <auto Pointer>
using FieldType = std::remove_cvref_t<decltype(FieldOf<Pointer>(static_cast<void*>(nullptr)))>;

}  // namespace SettingFieldDetail

// A row for a static variable (&Class::Field) or a data member (&Class::Field).
template <auto Pointer, PenNumberRule Pen = PenNumberRule::InRangeOnly>
SettingField FieldRow(std::string key, std::string_view member,
                      SettingFieldDetail::ValueOf<SettingFieldDetail::FieldType<Pointer>> defaultValue,
                      SettingFieldDetail::ValueOf<SettingFieldDetail::FieldType<Pointer>> resetValue) {
  using namespace SettingFieldDetail;
  using T = FieldType<Pointer>;
  SettingField row;
  row.Key = std::move(key);
  row.Member = member;
  row.Type = Traits<T>::type;
  row.Default = std::move(defaultValue);
  row.Reset = std::move(resetValue);
  if constexpr (std::is_same_v<T, int16_t>)
    row.Range = SettingRange{std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()};
  row.Get = [](const void* owner) -> SettingValue { return ToValue(FieldOf<Pointer>(owner)); };
  row.Assign = [](void* owner, const SettingValue& value) {
    FieldOf<Pointer>(owner) = FromValue<T>(std::get<ValueOf<T>>(value));
  };
  row.Load = [](const SettingField& self, const SettingsProvider& store, const std::string& key, void* owner,
                const SettingValue& fallback) {
    if (std::optional<T> value = Read<T, Pen>(self, store, key, fallback)) FieldOf<Pointer>(owner) = std::move(*value);
  };
  row.Save = [](SettingsProvider& store, const std::string& key, const void* owner) {
    Write(store, key, FieldOf<Pointer>(owner));
  };
  return row;
}

// A row for a property over a static variable: Load goes through the setter (which may do
// more than store the value), the reset writes the variable itself.
template <auto Variable, auto Setter>
SettingField PropertyRow(std::string key, std::string_view member,
                         SettingFieldDetail::ValueOf<SettingFieldDetail::FieldType<Variable>> defaultValue,
                         SettingFieldDetail::ValueOf<SettingFieldDetail::FieldType<Variable>> resetValue) {
  using namespace SettingFieldDetail;
  using T = FieldType<Variable>;
  SettingField row = FieldRow<Variable>(std::move(key), member, std::move(defaultValue), std::move(resetValue));
  row.Load = [](const SettingField& self, const SettingsProvider& store, const std::string& key, void*,
                const SettingValue& fallback) {
    if (std::optional<T> value = Read<T, PenNumberRule::InRangeOnly>(self, store, key, fallback)) Setter(*value);
  };
  return row;
}

// A row for a data member of a class whose Load keeps missing keys as they are: the key is
// the table's prefix followed by the member's name, the default and the reset value are the
// member's value in a default-made object.
template <auto Member>
SettingField MemberRow(std::string_view prefix, std::string_view member) {
  using Owner = typename SettingFieldDetail::MemberOwner<decltype(Member)>::type;
  const Owner fresh{};
  auto value = SettingFieldDetail::ToValue(fresh.*Member);
  return FieldRow<Member>(std::string(prefix) + std::string(member), member, value, value);
}

}  // namespace Halvex::Tools

// FieldRow for a static field with the member's name written once.
#define HALVEX_STATIC_ROW(Class, Member, Key, Default, Reset) \
  ::Halvex::Tools::FieldRow<&Class::Member>(Key, #Member, Default, Reset)
// MemberRow with the member's name written once.
#define HALVEX_MEMBER_ROW(Prefix, Class, Member) ::Halvex::Tools::MemberRow<&Class::Member>(Prefix, #Member)

#include "halvex/Win32MacrosRestore.h"
