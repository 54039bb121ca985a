#include "commands/SettingsStores.h"

#include <filesystem>

#include "Utf8Path.h"
#include "commands/Commands.h"
#include "halvex/application/files/Directories.h"

namespace Halvex::Cli {
namespace fs = std::filesystem;

namespace {

// A missing file is no error: store stays as it was and exists reports false. Only a file that is
// present but fails to load throws.
void LoadOrThrow(Tools::SettingsProvider& store, const std::string& path, const std::string& whose, bool& exists) {
  std::error_code ec;
  exists = fs::exists(OS::PathFromUtf8(path), ec);
  if (exists && !store.Load(path))
    throw CommandError(whose + " " + OS::Utf8FromPath(OS::PathFromUtf8(path).filename()) +
                       " cannot be read (damaged or not a settings file): " + path);
}

}  // namespace

Tools::SettingsProvider StorePair::Effective() const {
  Tools::SettingsProvider effective = Defaults;
  // Copied last so that the user's values replace the defaults. The result is a separate provider;
  // changing it affects neither store.
  effective.Copy(User);
  return effective;
}

void StorePair::SaveUser() const {
  std::error_code ec;
  // The user's folder may not exist yet. The error code is not examined here: if the folder could
  // not be made, Save fails and supplies the reason.
  fs::create_directories(OS::PathFromUtf8(UserPath).parent_path(), ec);
  std::string error;
  if (!User.Save(UserPath, error)) throw CommandError("cannot write " + UserPath + ": " + error);
}

StorePair LoadStores(const std::string& store) {
  StorePair pair;
  if (store == "local") {
    pair.Name = "Settings.xml";
    pair.Kind = Application::SettingsStore::LocalSettings;
  } else if (store == "parameters") {
    pair.Name = "Parameters.xml";
    pair.Kind = Application::SettingsStore::Parameters;
  }
  else
    throw CommandError("unknown store '" + store + "' (local or parameters)");
  pair.DefaultsPath = Application::Directories::DefaultLocalDataFiles() + pair.Name;
  pair.UserPath = Application::Directories::LocalDataFiles() + pair.Name;
  bool defaultsExist = false;
  LoadOrThrow(pair.Defaults, pair.DefaultsPath, "the installation's", defaultsExist);
  LoadOrThrow(pair.User, pair.UserPath, "the user's", pair.UserFileExists);
  return pair;
}

// The tests run from narrow to wide: "16" would also read as a number, so integer is tried first.
std::string TypeOfText(const std::string& text) {
  Tools::SettingsProvider probe;
  probe.SetValue("v", text);
  std::string lower;
  for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower == "true" || lower == "false") return "boolean";
  // Two different fallbacks reveal whether the text was read: "0" gives 0 both times, while an
  // unreadable text gives back 0 and then 1.
  if (probe.GetInt32("v", 0) == probe.GetInt32("v", 1)) return "integer";
  if (text.find(',') != std::string::npos && !probe.Int32Array("v").empty()) return "integer list";
  if (probe.GetDouble("v", 0) == probe.GetDouble("v", 1)) return "number";
  return "text";
}

bool ReadsAs(const std::string& value, const std::string& type) {
  Tools::SettingsProvider probe;
  probe.SetValue("v", value);
  if (type == "boolean") return probe.GetBoolean("v", false) == probe.GetBoolean("v", true);
  if (type == "integer") return probe.GetInt32("v", 0) == probe.GetInt32("v", 1);
  if (type == "number") return probe.GetDouble("v", 0) == probe.GetDouble("v", 1);
  if (type == "integer list") return !probe.Int32Array("v").empty();
  // Reached for "text", which accepts any value.
  return true;
}

std::string TypeDescription(const Application::SettingKey* schema, const std::optional<std::string>& stored) {
  if (!schema) return stored ? TypeOfText(*stored) : std::string("text");
  std::string text(Tools::SettingTypeName(schema->Type));
  if (schema->Range) {
    const Tools::SettingType type = schema->Type;
    const bool whole = type != Tools::SettingType::Single && type != Tools::SettingType::Double;
    auto number = [&](double value) {
      return whole ? std::to_string(static_cast<int64_t>(value)) : Tools::FormatSettingValue(value);
    };
    text += " from " + number(schema->Range->Minimum) + " to " + number(schema->Range->Maximum);
  }
  if (!schema->Choices.empty()) {
    text += " of ";
    for (size_t i = 0; i < schema->Choices.size(); ++i)
      text += (i ? ", " : "") + std::to_string(schema->Choices[i].Value) + " (" +
              std::string(schema->Choices[i].Name) + ")";
  }
  return text;
}

std::string DefaultText(const Application::SettingKey& schema) {
  if (!schema.DefaultFollows.empty()) return "follows " + schema.DefaultFollows;
  return Tools::FormatSettingValue(schema.Default);
}

std::string CurrentValue(const StorePair& stores, const std::string& key) {
  if (const std::optional<std::string> mine = stores.User.Item(key)) return "\"" + *mine + "\" in the user's file";
  if (const std::optional<std::string> fallback = stores.Defaults.Item(key))
    return "\"" + *fallback + "\" from the defaults";
  const Application::SettingKey* schema = Application::SettingsSchema::Find(stores.Kind, key);
  if (schema && !schema->IsFamily) return "the built-in default " + DefaultText(*schema);
  return "(none)";
}

bool KeyMatches(const std::string& key, const std::string& pattern, bool prefix) {
  if (pattern.empty()) return true;
  // A trailing * wins over the prefix flag: "Grid.*" matches keys that begin with "Grid.", and "*"
  // alone matches every key.
  if (!pattern.empty() && pattern.back() == '*') return key.rfind(pattern.substr(0, pattern.size() - 1), 0) == 0;
  if (prefix) return key.rfind(pattern, 0) == 0;
  return key == pattern;
}

}  // namespace Halvex::Cli
