/*
 * Reads os-release text line by line, strips the quoting from each value and picks the name to
 * show once the whole stream is read, so the order of the keys does not matter. When a key is
 * repeated, its last line counts.
 */
#include "os/posix/OsRelease.h"

namespace Halvex::OS::Posix {

std::string OsReleaseValue(std::string_view raw) {
  // Nothing is escaped inside single quotes. The size check keeps a lone quote character from
  // serving as both ends.
  if (raw.size() >= 2 && raw.front() == '\'' && raw.back() == '\'') return std::string(raw.substr(1, raw.size() - 2));
  if (raw.size() >= 2 && raw.front() == '"' && raw.back() == '"') {
    std::string value;
    raw = raw.substr(1, raw.size() - 2);
    for (size_t i = 0; i < raw.size(); ++i) {
      // Skips the backslash so that the character after it is added below; before any other
      // character, or at the end, the backslash stays.
      if (raw[i] == '\\' && i + 1 < raw.size() && std::string_view("$\"\\`").find(raw[i + 1]) != std::string_view::npos)
        ++i;
      value += raw[i];
    }
    return value;
  }
  return std::string(raw);
}

std::string DistributionNameOf(std::istream& osRelease) {
  std::string prettyName, name, version, line;
  while (std::getline(osRelease, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.front() == '#') continue;
    const auto equals = line.find('=');
    if (equals == std::string::npos) continue;
    const std::string key = line.substr(0, equals);
    const std::string value = OsReleaseValue(std::string_view(line).substr(equals + 1));
    if (key == "PRETTY_NAME") prettyName = value;
    else if (key == "NAME") name = value;
    else if (key == "VERSION") version = value;
  }
  if (!prettyName.empty()) return prettyName;
  if (name.empty()) return {};
  return version.empty() ? name : name + " " + version;
}

}  // namespace Halvex::OS::Posix
