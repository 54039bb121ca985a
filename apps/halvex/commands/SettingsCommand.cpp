// halvex settings: the local settings store and the parameters store of a user's data folder,
// read, changed, reset to the installation's defaults and compared with them, key by key.

#include <CLI/CLI.hpp>
#include <memory>

#include "Folders.h"
#include "Session.h"
#include "commands/Commands.h"
#include "commands/Report.h"
#include "commands/SettingsStores.h"
#include "halvex/application/settings/SettingsSchema.h"

namespace Halvex::Cli {
namespace {

using Terminal::Console;
using Terminal::Tone;

// One object serves all six subcommands, each reading only the fields it has options for. Only one
// subcommand runs, so they do not disturb each other.
struct SettingsOptions {
  FolderOptions folders;
  std::string store = "local";
  // For list and diff an optional prefix, empty when not given; for the others the required key.
  std::string key;
  std::string value;
  bool prefix = false;
  bool all = false;
  bool isNew = false;      // set: store a key the library does not know
  bool longList = false;   // list: each key's type and default too
};

// The common start of each subcommand: resolve the folders, set up the library on them, then load
// the chosen store. The library has to be set up before LoadStores. Callers that change the user's
// file ask for Access::Write.
StorePair Open(const SettingsOptions& options, Access access, const ScratchFolder& scratch) {
  const Folders folders = Resolve(options.folders, access, scratch);
  SetUpLibrary(folders, Application::RunModeFlags::Batch);
  return LoadStores(options.store);
}

// The quotes tell an empty value, shown as "", from a missing one, shown as (none).
std::string Shown(const std::optional<std::string>& value) { return value ? "\"" + *value + "\"" : "(none)"; }

// One line of `list`: the key, the value the library reads, whether the user's file sets it
// and, when asked for, the key's type and default.
std::string ListLine(const StorePair& stores, const std::string& key, const std::optional<std::string>& value,
                     bool own, bool longList) {
  std::string line = "  " + key + " = " + (value ? *value : std::string("(not set)"));
  if (own) line += Console::Paint(Tone::Information, "  (user)");
  if (longList) {
    // A key without a schema entry gets a note instead of a default. A family entry shows its type
    // but no default.
    const Application::SettingKey* schema = Application::SettingsSchema::Find(stores.Kind, key);
    std::string about = TypeDescription(schema, value);
    if (schema && !schema->IsFamily) about += ", default " + DefaultText(*schema);
    if (!schema) about += ", not a key the library reads";
    line += Console::Paint(Tone::Dim, "  [" + about + "]");
  }
  return line;
}

// Goes through the merged view of defaults and user's file, then, with --long, through the schema
// for keys that neither holds.
void List(const SettingsOptions& options) {
  ScratchFolder scratch("halvex-settings", false);
  const StorePair stores = Open(options, Access::Read, scratch);
  const Tools::SettingsProvider effective = stores.Effective();
  int shown = 0;
  for (const std::string& key : effective.Keys()) {
    // The last argument asks for prefix matching, whether or not the user typed a *.
    if (!KeyMatches(key, options.key, true)) continue;
    Console::Line(ListLine(stores, key, effective.Item(key), stores.User.ContainsKey(key), options.longList));
    ++shown;
  }
  if (options.longList) {
    // The keys that neither file holds: the library reads their defaults.
    for (const Application::SettingKey& schema : Application::SettingsSchema::Keys(stores.Kind)) {
      // Keys already printed above are skipped here, so none is listed twice.
      if (schema.IsFamily || effective.ContainsKey(schema.Key) || !KeyMatches(schema.Key, options.key, true))
        continue;
      Console::Line(ListLine(stores, schema.Key, std::nullopt, false, true));
      ++shown;
    }
  }
  // An empty result is an error only when a prefix was given; an empty store by itself is not.
  if (shown == 0 && !options.key.empty()) throw CommandError("no key begins with '" + options.key + "'");
}

// Prints the bare value without quotes or indentation, so a script can take it as it is. Schema
// defaults are not consulted: a key that neither file holds fails here, even if list --long shows
// a default for it.
void Get(const SettingsOptions& options) {
  ScratchFolder scratch("halvex-settings", false);
  const StorePair stores = Open(options, Access::Read, scratch);
  const std::optional<std::string> value = stores.Effective().Item(options.key);
  if (!value) throw CommandError("no such key in " + stores.Name + ": " + options.key);
  Console::Line(*value);
}

// The text to store for `set`, checked against what the key holds: the schema's type, range
// and choices for a key the library reads, else the type of the text stored for it now.
// Throws, naming the key's current value, when the value does not fit.
std::string CheckedValue(const StorePair& stores, const SettingsOptions& options) {
  const std::string& key = options.key;
  const Application::SettingKey* schema = Application::SettingsSchema::Find(stores.Kind, key);
  const std::optional<std::string> stored = stores.Effective().Item(key);
  // Builds the exception and leaves throwing to the caller, so both refusals below share one
  // wording with the key's type and current value.
  auto refuse = [&](const std::string& why) {
    return CommandError(key + " holds values of type " + TypeDescription(schema, stored) + " (now " +
                        CurrentValue(stores, key) + "): \"" + options.value + "\" " + why);
  };
  if (schema) {
    const Tools::ParsedSetting parsed = schema->Parse(options.value);
    if (!parsed.Value) throw refuse(parsed.Error);
    // As the library writes it: "True" for "true", a choice's number for its name.
    return Tools::FormatSettingValue(*parsed.Value);
  }
  // For a key outside the schema the stored text is the only guide to its type. The new text is
  // then kept exactly as typed, unlike the schema's case above.
  if (stored) {
    const std::string type = TypeOfText(*stored);
    if (!ReadsAs(options.value, type)) throw refuse("does not read as one");
    return options.value;
  }
  // Reached only when neither the schema nor the files know the key. This guards against a
  // mistyped name being stored as a new key.
  if (!options.isNew)
    throw CommandError("no such key in " + stores.Name + ": " + key +
                       " (the library does not read it; --new stores it all the same)");
  return options.value;
}

// Checks the value before changing anything: CheckedValue throws on a bad one, and the user's file
// is then left as it was.
void Set(const SettingsOptions& options) {
  ScratchFolder scratch("halvex-settings", false);
  StorePair stores = Open(options, Access::Write, scratch);
  // Has to be worked out before SetValue, after which the user's store would contain the key in
  // any case and nothing would count as new.
  const bool known = Application::SettingsSchema::Find(stores.Kind, options.key) ||
                     stores.Defaults.ContainsKey(options.key) || stores.User.ContainsKey(options.key);
  const std::string value = CheckedValue(stores, options);
  // Taken from the user's file alone, so a key that had only its default so far is shown as (none)
  // before the arrow.
  const std::optional<std::string> before = stores.User.Item(options.key);
  stores.User.SetValue(options.key, value);
  stores.SaveUser();
  Row(options.key, Shown(before) + " -> \"" + value + "\"" + (known ? "" : "  (a new key)"), 0, Tone::Good);
}

// Removes the matching keys from the user's file, so the defaults apply again.
void Unset(const SettingsOptions& options, const std::string& verb) {
  // Serves both unset and reset, which do the same work; the verb only changes the message when
  // nothing matches.
  ScratchFolder scratch("halvex-settings", false);
  StorePair stores = Open(options, Access::Write, scratch);
  int removed = 0;
  for (const std::string& key : stores.User.Keys()) {
    if (!KeyMatches(key, options.key, options.prefix)) continue;
    const std::optional<std::string> old = stores.User.Item(key);
    stores.User.Remove(key);
    ++removed;
    // Shows what applies from now on: the default file's value, or "removed" when that file has
    // none.
    const std::optional<std::string> fallback = stores.Defaults.Item(key);
    Row(key, Shown(old) + " -> " + (fallback ? "default " + Shown(fallback) : std::string("removed")), 0, Tone::Good);
  }
  // Finding nothing is not an error. The command ends normally and the user's file is not written.
  if (removed == 0) {
    Console::Line("  nothing to " + verb + ": the user's file has no such key (" + options.key + ")");
    return;
  }
  stores.SaveUser();
}

// Walks the user's keys only, so a default that the user has not overridden does not appear.
void Diff(const SettingsOptions& options) {
  ScratchFolder scratch("halvex-settings", false);
  const StorePair stores = Open(options, Access::Read, scratch);
  // Without a file there is nothing to compare, and the message says so instead of reporting 0
  // differing keys.
  if (!stores.UserFileExists) {
    Console::Line("  the user has no " + stores.Name + ": every value is the default");
    return;
  }
  int differing = 0;
  for (const std::string& key : stores.User.Keys()) {
    if (!KeyMatches(key, options.key, true)) continue;
    const std::optional<std::string> mine = stores.User.Item(key);
    const Application::SettingKey* schema = Application::SettingsSchema::Find(stores.Kind, key);
    // The default file comes first, then the schema. A key gets no fallback if it is in neither,
    // belongs to a family or has a default that follows another setting; its row then reads "only
    // the user's".
    std::optional<std::string> fallback = stores.Defaults.Item(key);
    // Without a default file entry the library's own default is the one to compare with.
    if (!fallback && schema && !schema->IsFamily && schema->DefaultFollows.empty())
      fallback = Tools::FormatSettingValue(schema->Default);
    // Compared as values of the key's type: "1.0" and "1" are the same decimal.
    if (SameSettingValue(schema, mine, fallback)) {
      // Equal keys are shown only with --all and are left out of the count at the end either way.
      if (options.all) Row(key, "same as the default " + Shown(mine), 0, Tone::Dim);
      continue;
    }
    ++differing;
    Row(key, fallback ? "default " + Shown(fallback) + ", user " + Shown(mine) : "only the user's: " + Shown(mine), 0,
        Tone::Warning);
  }
  Console::Line("  " + std::to_string(differing) + " key(s) of " + stores.UserPath + " differ from the defaults");
}

}  // namespace

// Registers six subcommands over one shared options object, of which exactly one must be given.
// The callbacks copy the shared pointer, which keeps the options alive until parsing has finished.
void AddSettingsCommand(CLI::App& app) {
  auto options = std::make_shared<SettingsOptions>();
  CLI::App* settings = app.add_subcommand("settings", "The local settings store and the parameters store");
  settings->require_subcommand(1);
  // The options all subcommands share. It captures by reference, which is fine because it is
  // called only inside this function. The check rejects any other store name before a callback
  // runs.
  auto common = [&](CLI::App* command) {
    AddFolderOptions(*command, options->folders);
    command->add_option("--store", options->store, "local (Settings.xml, the default) or parameters (Parameters.xml)")
        ->check(CLI::IsMember({"local", "parameters"}));
  };

  CLI::App* list = settings->add_subcommand("list", "Every key with the value the library reads; (user) marks the "
                                                    "user's own");
  common(list);
  list->add_option("prefix", options->key, "Only keys beginning with this");
  list->add_flag("--long", options->longList,
                 "Also each key's type and default, and the keys neither file holds");
  list->callback([options] { List(*options); });

  CLI::App* get = settings->add_subcommand("get", "The value of one key");
  common(get);
  get->add_option("key", options->key, "The key")->required();
  get->callback([options] { Get(*options); });

  CLI::App* set =
      settings->add_subcommand("set", "Sets a key in the user's file; the value must fit the key's type and range");
  common(set);
  set->add_option("key", options->key, "The key")->required();
  set->add_option("value", options->value, "The new value")->required();
  set->add_flag("--new", options->isNew, "Store a key the library does not read (refused otherwise)");
  set->callback([options] { Set(*options); });

  CLI::App* unset = settings->add_subcommand("unset", "Removes a key (or, with --prefix, keys) from the user's file");
  common(unset);
  // There are two ways to name several keys here, a trailing * or --prefix; KeyMatches is given
  // both the text and the flag.
  unset->add_option("key", options->key, "The key, or a prefix ending in *")->required();
  unset->add_flag("--prefix", options->prefix, "Every key that begins with the given text");
  unset->callback([options] { Unset(*options, "unset"); });

  CLI::App* reset = settings->add_subcommand("reset", "Restores a key or prefix to the installation's default");
  common(reset);
  reset->add_option("key", options->key, "The key, or a prefix ending in *")->required();
  reset->add_flag("--prefix", options->prefix, "Every key that begins with the given text");
  // The same function as for unset: dropping the user's entry is what brings the default back, so
  // no default value is copied into the user's file.
  reset->callback([options] { Unset(*options, "reset"); });

  CLI::App* diff = settings->add_subcommand("diff", "Where the user's file differs from the defaults, key by key");
  common(diff);
  diff->add_option("prefix", options->key, "Only keys beginning with this");
  diff->add_flag("--all", options->all, "Also the keys the user holds with the default value");
  // Reads both stores and writes neither, so it can be run before a reset to see what would
  // change.
  diff->callback([options] { Diff(*options); });
}

}  // namespace Halvex::Cli
