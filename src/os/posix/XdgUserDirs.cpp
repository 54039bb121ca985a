#include "os/posix/XdgUserDirs.h"

#include <string_view>

#include "halvex/math/StringConvert.h"
#include "halvex/os/PathSeparator.h"

namespace Halvex::OS::Posix {
namespace {

// Undoes the shell quoting of a value: the surrounding double quotes and backslash escapes.
std::optional<std::string> Unquote(std::string_view value) {
  if (value.size() < 2 || value.front() != '"') return std::nullopt;
  std::string result;
  for (size_t i = 1; i < value.size(); ++i) {
    const char c = value[i];
    if (c == '\\' && i + 1 < value.size()) {
      result += value[++i];
    } else if (c == '"') {
      // Only a comment may follow the closing quote.
      const auto rest = Math::StringConvert::Trim(value.substr(i + 1));
      if (!rest.empty() && rest.front() != '#') return std::nullopt;
      return result;
    } else {
      result += c;
    }
  }
  return std::nullopt;  // no closing quote
}

}  // namespace

std::optional<std::string> UserDirsEntry(const std::string& content, const std::string& key,
                                         const std::string& home) {
  std::optional<std::string> found;
  std::string_view rest = content;
  while (!rest.empty()) {
    const auto end = rest.find('\n');
    const std::string_view line = Math::StringConvert::Trim(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    if (line.empty() || line.front() == '#') continue;
    const auto equals = line.find('=');
    if (equals == std::string_view::npos || Math::StringConvert::Trim(line.substr(0, equals)) != key) continue;
    auto value = Unquote(Math::StringConvert::Trim(line.substr(equals + 1)));
    if (!value) continue;
    std::string path;
    if (value->rfind("$HOME", 0) == 0 && (value->size() == 5 || IsPathSeparator((*value)[5]))) {
      path = home + value->substr(5);
    } else if (!value->empty() && IsPathSeparator(value->front())) {
      path = *value;
    } else {
      continue;  // relative paths are not allowed in this file
    }
    found = WithoutTrailingSeparator(path);  // a later line overrides, as when sourced by a shell
  }
  return found;
}

std::string GecosFullName(const std::string& gecos) {
  return std::string(Math::StringConvert::Trim(std::string_view(gecos).substr(0, gecos.find(','))));
}

std::string WithoutTrailingSeparator(std::string path) {
  while (path.size() > 1 && IsPathSeparator(path.back())) path.pop_back();
  return path;
}

bool IsUsableBaseDirectory(const char* value) {
  return value != nullptr && IsPathSeparator(value[0]);
}

}  // namespace Halvex::OS::Posix
