// halvex settings: the local settings store and the parameters store of a user's data folder,
// read, changed, reset to the installation's defaults and compared with them, key by key.

#include <CLI/CLI.hpp>
#include <memory>

#include "Folders.h"
#include "Session.h"
#include "CommandLine.h"
#include "commands/Commands.h"
#include "commands/Json.h"
#include "commands/Report.h"
#include "commands/SettingsStores.h"

namespace Halvex::Cli {
namespace {

using Terminal::Console;
using Terminal::Tone;

struct SettingsOptions {
  FolderOptions folders;
  std::string store = "local";
  std::string key;
  std::string value;
  bool prefix = false;
  bool all = false;
  bool json = false;
  bool exitCode = false;
};

StorePair Open(const SettingsOptions& options, Access access, const ScratchFolder& scratch) {
  const Folders folders = Resolve(options.folders, access, scratch);
  SetUpLibrary(folders, Application::RunModeFlags::Batch);
  return LoadStores(options.store);
}

std::string Shown(const std::optional<std::string>& value) { return value ? "\"" + *value + "\"" : "(none)"; }

void List(const SettingsOptions& options) {
  ScratchFolder scratch("halvex-settings", false);
  const StorePair stores = Open(options, Access::Read, scratch);
  const Tools::SettingsProvider effective = stores.Effective();
  int shown = 0;
  Json::Array keys;
  for (const std::string& key : effective.Keys()) {
    if (!KeyMatches(key, options.key, true)) continue;
    const bool own = stores.User.ContainsKey(key);
    ++shown;
    if (options.json) {
      keys.Add(Json::Object()
                   .Add("key", Json::String(key))
                   .Add("value", Json::String(effective.Item(key).value_or("")))
                   .Add("user", Json::Bool(own))
                   .Done());
      continue;
    }
    Console::Line("  " + key + " = " + effective.Item(key).value_or("") +
                  (own ? Console::Paint(Tone::Information, "  (user)") : ""));
  }
  if (shown == 0 && !options.key.empty()) throw CommandError("no key begins with '" + options.key + "'");
  if (options.json)
    Console::Line(Json::Object()
                      .Add("store", Json::String(options.store))
                      .Add("file", Json::String(stores.UserPath))
                      .Add("keys", keys.Done())
                      .Done()
                      .Text);
}

void Get(const SettingsOptions& options) {
  ScratchFolder scratch("halvex-settings", false);
  const StorePair stores = Open(options, Access::Read, scratch);
  const std::optional<std::string> value = stores.Effective().Item(options.key);
  if (!value) throw CommandError("no such key in " + stores.Name + ": " + options.key);
  Console::Line(*value);
}

void Set(const SettingsOptions& options) {
  ScratchFolder scratch("halvex-settings", false);
  StorePair stores = Open(options, Access::Write, scratch);
  const std::optional<std::string> known = stores.Defaults.Item(options.key) ? stores.Defaults.Item(options.key)
                                                                            : stores.User.Item(options.key);
  if (known) {
    const std::string type = TypeOfText(*known);
    if (!ReadsAs(options.value, type))
      throw CommandError(options.key + " holds values of type " + type + " (now " + Shown(known) + "): \"" +
                         options.value + "\" does not read as one");
  }
  const std::optional<std::string> before = stores.User.Item(options.key);
  stores.User.SetValue(options.key, options.value);
  stores.SaveUser();
  Row(options.key, Shown(before) + " -> \"" + options.value + "\"" + (known ? "" : "  (a new key)"), 0, Tone::Good);
}

// Removes the matching keys from the user's file, so the defaults apply again.
void Unset(const SettingsOptions& options, const std::string& verb) {
  ScratchFolder scratch("halvex-settings", false);
  StorePair stores = Open(options, Access::Write, scratch);
  int removed = 0;
  for (const std::string& key : stores.User.Keys()) {
    if (!KeyMatches(key, options.key, options.prefix)) continue;
    const std::optional<std::string> old = stores.User.Item(key);
    stores.User.Remove(key);
    ++removed;
    const std::optional<std::string> fallback = stores.Defaults.Item(key);
    Row(key, Shown(old) + " -> " + (fallback ? "default " + Shown(fallback) : std::string("removed")), 0, Tone::Good);
  }
  if (removed == 0) {
    Console::Line("  nothing to " + verb + ": the user's file has no such key (" + options.key + ")");
    return;
  }
  stores.SaveUser();
}

void Diff(const SettingsOptions& options) {
  ScratchFolder scratch("halvex-settings", false);
  const StorePair stores = Open(options, Access::Read, scratch);
  if (!stores.UserFileExists && !options.json) {
    Console::Line("  the user has no " + stores.Name + ": every value is the default");
    return;
  }
  int differing = 0;
  Json::Array keys;
  for (const std::string& key : stores.User.Keys()) {
    if (!KeyMatches(key, options.key, true)) continue;
    const std::optional<std::string> mine = stores.User.Item(key);
    const std::optional<std::string> fallback = stores.Defaults.Item(key);
    if (mine != fallback) ++differing;
    if (options.json) {
      if (mine != fallback || options.all)
        keys.Add(Json::Object()
                     .Add("key", Json::String(key))
                     .Add("default", Json::String(fallback))
                     .Add("user", Json::String(mine))
                     .Add("differs", Json::Bool(mine != fallback))
                     .Done());
      continue;
    }
    if (mine == fallback) {
      if (options.all) Row(key, "same as the default " + Shown(mine), 0, Tone::Dim);
      continue;
    }
    Row(key, fallback ? "default " + Shown(fallback) + ", user " + Shown(mine) : "only the user's: " + Shown(mine), 0,
        Tone::Warning);
  }
  if (options.json) {
    Console::Line(Json::Object()
                      .Add("store", Json::String(options.store))
                      .Add("file", Json::String(stores.UserPath))
                      .Add("fileExists", Json::Bool(stores.UserFileExists))
                      .Add("differing", Json::Number(differing))
                      .Add("keys", keys.Done())
                      .Done()
                      .Text);
  } else {
    Console::Line("  " + std::to_string(differing) + " key(s) of " + stores.UserPath + " differ from the defaults");
  }
  if (options.exitCode && differing > 0) throw CommandError("", DiffersStatus);
}

}  // namespace

void AddSettingsCommand(CLI::App& app) {
  auto options = std::make_shared<SettingsOptions>();
  CLI::App* settings = app.add_subcommand("settings", "The local settings store and the parameters store");
  settings->require_subcommand(1);
  auto common = [&](CLI::App* command) {
    AddFolderOptions(*command, options->folders);
    command->add_option("--store", options->store, "local (Settings.xml, the default) or parameters (Parameters.xml)")
        ->check(CLI::IsMember({"local", "parameters"}));
  };

  CLI::App* list = settings->add_subcommand("list", "Every key with the value the library reads; (user) marks the "
                                                    "user's own");
  common(list);
  list->add_option("prefix", options->key, "Only keys beginning with this");
  list->add_flag("--json", options->json,
                 "One JSON object: store, file (the user's), keys: [{key, value (what the library reads), user "
                 "(true when the user's file holds it)}]");
  list->callback([options] { List(*options); });

  CLI::App* get = settings->add_subcommand("get", "The value of one key");
  common(get);
  get->add_option("key", options->key, "The key")->required();
  get->callback([options] { Get(*options); });

  CLI::App* set =
      settings->add_subcommand("set", "Sets a key in the user's file; the value must read as the key's type");
  common(set);
  set->add_option("key", options->key, "The key")->required();
  set->add_option("value", options->value, "The new value")->required();
  set->callback([options] { Set(*options); });

  CLI::App* unset = settings->add_subcommand("unset", "Removes a key (or, with --prefix, keys) from the user's file");
  common(unset);
  unset->add_option("key", options->key, "The key, or a prefix ending in *")->required();
  unset->add_flag("--prefix", options->prefix, "Every key that begins with the given text");
  unset->callback([options] { Unset(*options, "unset"); });

  CLI::App* reset = settings->add_subcommand("reset", "Restores a key or prefix to the installation's default");
  common(reset);
  reset->add_option("key", options->key, "The key, or a prefix ending in *")->required();
  reset->add_flag("--prefix", options->prefix, "Every key that begins with the given text");
  reset->callback([options] { Unset(*options, "reset"); });

  CLI::App* diff = settings->add_subcommand("diff", "Where the user's file differs from the defaults, key by key");
  common(diff);
  diff->add_option("prefix", options->key, "Only keys beginning with this");
  diff->add_flag("--all", options->all, "Also the keys the user holds with the default value");
  diff->add_flag("--json", options->json,
                 "One JSON object: store, file (the user's), fileExists, differing (a count), keys: [{key, default "
                 "(null when only the user's), user, differs}] (with --all also the keys equal to the default)");
  diff->add_flag("--exit-code", options->exitCode, "Exit with 1 when a key differs from the default, else 0");
  diff->callback([options] { Diff(*options); });
}

}  // namespace Halvex::Cli
