#pragma once
// Runs the same checks over every row of a settings table, through the class's own Load and
// Save: a missing key gives the row's default, a value other than the default survives Save
// and Load, and the reset puts the row's value back.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "halvex/tools/settings/SettingsProvider.h"
#include "halvex/tools/usersettings/SettingsFields.h"

namespace Halvex::Testing {

struct BoundTable {
  std::string name;
  std::function<const Tools::SettingsTable&()> table;
  // A fresh object as the class makes it, or null for a class of static fields.
  std::function<std::shared_ptr<void>()> make;
  std::function<void(const Tools::SettingsProvider&, void*)> load;  // the class's own Load
  std::function<void(Tools::SettingsProvider&, const void*)> save;  // the class's own Save
  // Puts a class of static fields back to its state before the first Load.
  std::function<void()> reset;
};

inline std::ostream& operator<<(std::ostream& out, const BoundTable& bound) { return out << bound.name; }

// A value of the row's type other than its default, within its range and choices. Rows whose
// text has a format of its own take theirs from `samples` (by key).
inline Tools::SettingValue OtherValue(const Tools::SettingField& row,
                                      const std::map<std::string, std::string>& samples = {}) {
  if (const auto sample = samples.find(row.Key); sample != samples.end()) return sample->second;
  if (!row.Choices.empty()) {
    for (const Tools::SettingChoice& choice : row.Choices)
      if (Tools::SettingValue(choice.Value) != row.Default) return choice.Value;
  }
  auto within = [&](double candidate, double current) {
    if (!row.Range) return candidate;
    if (candidate <= row.Range->Maximum && candidate >= row.Range->Minimum) return candidate;
    return current > row.Range->Minimum ? row.Range->Minimum : row.Range->Maximum;
  };
  return std::visit(
      [&](const auto& v) -> Tools::SettingValue {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, bool>) return !v;
        else if constexpr (std::is_same_v<T, std::string>) return v + "x";
        else if constexpr (std::is_floating_point_v<T>) return static_cast<T>(within(v + 0.25, v));
        else return static_cast<T>(within(static_cast<double>(v) + 1, static_cast<double>(v)));
      },
      row.Default);
}

inline std::string Shown(const Tools::SettingValue& value) { return Tools::FormatSettingValue(value); }

// Every stored row: an empty store gives the default (for a row that follows another, that
// row's default), a non-default value comes back after Save and a fresh Load, through the
// store's file as well, and the reset gives the row's reset value.
inline void WalkTable(const BoundTable& bound, const std::map<std::string, std::string>& samples = {}) {
  const Tools::SettingsTable& table = bound.table();
  const std::string prefix = table.CallerPrefix ? "Some.Prefix." : "";
  ASSERT_FALSE(table.Fields.empty()) << bound.name;
  for (const Tools::SettingField& row : table.Fields) {
    SCOPED_TRACE(bound.name + "." + std::string(row.Member));
    ASSERT_TRUE(row.Get && row.Assign && row.Load && row.Save);
    if (bound.reset) bound.reset();
    std::shared_ptr<void> object = bound.make ? bound.make() : nullptr;

    // The reset value, before any Load.
    if (bound.reset) {
      EXPECT_EQ(row.Get(object.get()), row.Reset) << Shown(row.Get(object.get()));
      row.Assign(object.get(), OtherValue(row, samples));
      bound.reset();
      EXPECT_EQ(row.Get(object.get()), row.Reset) << "reset gives " << Shown(row.Get(object.get()));
    }
    if (!row.Stored) continue;

    // An empty store gives the default.
    const Tools::SettingsProvider empty;
    bound.load(empty, object.get());
    const Tools::SettingValue expected =
        row.DefaultFollows >= 0 ? table.Fields[static_cast<size_t>(row.DefaultFollows)].Default : row.Default;
    EXPECT_EQ(row.Get(object.get()), expected) << Shown(row.Get(object.get()));

    // A value other than the default comes back.
    const Tools::SettingValue other = OtherValue(row, samples);
    ASSERT_NE(other, row.Default);
    row.Assign(object.get(), other);
    ASSERT_EQ(row.Get(object.get()), other) << "the test's value does not fit the field";
    Tools::SettingsProvider store;
    bound.save(store, object.get());
    ASSERT_TRUE(store.ContainsKey(prefix + row.Key)) << prefix + row.Key;
    const std::string xml = store.ToXml();
    if (bound.reset) bound.reset();
    std::shared_ptr<void> again = bound.make ? bound.make() : nullptr;
    Tools::SettingsProvider reread;
    ASSERT_TRUE(reread.MergeXml(xml));
    bound.load(reread, again.get());
    EXPECT_EQ(row.Get(again.get()), other) << "stored as " << store.Item(prefix + row.Key).value_or("(none)");
  }
}

}  // namespace Halvex::Testing
