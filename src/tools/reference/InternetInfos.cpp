/*
 * Loads key=value lines from a text file into a map, serves lookups and changes in memory, and
 * writes the map back on Save. Reload swaps the new map in after the whole text is parsed, so a
 * failed read keeps the earlier entries.
 */
#include "halvex/tools/reference/InternetInfos.h"

#include <string_view>
#include <system_error>

#include "halvex/math/StringConvert.h"
#include "halvex/os/FileSystem.h"

namespace Halvex::Tools {

InternetInfos::InternetInfos(const std::string& path) : path_(path) { Reload(); }

bool InternetInfos::Reload() {
  std::string text;
  try {
    text = OS::ReadFileContents(path_);
  } catch (const std::system_error&) {
    return false;
  }
  std::string_view rest(text);
  // A UTF-8 byte order mark would otherwise become part of the first key.
  if (rest.substr(0, 3) == "\xEF\xBB\xBF") rest.remove_prefix(3);
  std::map<std::string, std::string> items;
  while (!rest.empty()) {
    const size_t end = rest.find('\n');
    const std::string_view line = Math::StringConvert::Trim(rest.substr(0, end));
    // A last line without a newline consumes the rest; npos + 1 would wrap to 0 and the loop would
    // never end.
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    if (line.empty() || line.front() == '#') continue;
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    const std::string_view key = Math::StringConvert::Trim(line.substr(0, equals));
    if (key.empty()) continue;
    // Only the first '=' splits, so "a=b=c" gives key "a" and value "b=c". A repeated key keeps
    // its last value.
    items[std::string(key)] = std::string(Math::StringConvert::Trim(line.substr(equals + 1)));
  }
  items_ = std::move(items);
  loaded_ = true;
  return true;
}

bool InternetInfos::Save() const {
  std::string error;
  return Save(error);
}

bool InternetInfos::Save(std::string& error) const {
  error.clear();
  std::string text;
  // The text is built from the map alone, so comment lines of the file that was read are not
  // carried over.
  for (const auto& [key, value] : items_) text += key + "=" + value + "\n";
  try {
    OS::ReplaceFileContents(path_, text);
    return true;
  } catch (const std::system_error& failure) {
    error = failure.what();
    return false;
  }
}

std::optional<std::string> InternetInfos::Item(const std::string& key) const {
  const auto found = items_.find(key);
  if (found == items_.end()) return std::nullopt;
  return found->second;
}

bool InternetInfos::SetItem(const std::string& key, const std::string& value) {
  // Refuses what Reload would read differently: a key "#x" would become a comment, "a=b" would
  // split early, and a line break would start a new entry.
  if (key.empty() || Math::StringConvert::Trim(key) != key || key.front() == '#' ||
      key.find_first_of("=\r\n") != std::string::npos || value.find_first_of("\r\n") != std::string::npos)
    return false;
  items_[key] = std::string(Math::StringConvert::Trim(value));
  return true;
}

}  // namespace Halvex::Tools
