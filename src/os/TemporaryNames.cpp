// The name form of the temporary files written beside a target; shared by every platform's
// writers and the sweep, so they agree on what is theirs.

#include <random>
#include <string>
#include <string_view>

#include "halvex/os/FileSystem.h"
#include "os/TemporaryNames.h"

namespace Halvex::OS {

bool IsTemporaryName(std::string_view name) {
  constexpr std::string_view marker = ".tmp-";
  constexpr size_t randomLength = 8;
  if (name.size() < marker.size() + randomLength + 1) return false;
  const size_t markerAt = name.size() - randomLength - marker.size();
  if (name.substr(markerAt, marker.size()) != marker) return false;
  for (char c : name.substr(name.size() - randomLength))
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  // Something must precede the marker: the target's name or the short form's ".hx".
  return markerAt > 0;
}

std::string Detail::RandomNameSuffix(std::string_view kind) {
  static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device random;
  std::string suffix(kind);
  for (int i = 0; i < 8; ++i) suffix += letters[random() % 36];
  return suffix;
}

}  // namespace Halvex::OS
