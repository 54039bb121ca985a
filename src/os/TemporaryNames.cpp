// The name form of the temporary files written beside a target; shared by every platform's
// writers and the sweep, so they agree on what is theirs.

#include <cstdint>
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
  // Seeded once per thread from the system: the names need only differ, not be unguessable
  // (every one is created exclusively, never through what is already there), and a read of
  // the system's source per name costs more than a small file's copy.
  thread_local std::mt19937_64 random{(static_cast<uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}()};
  std::string suffix(kind);
  uint64_t bits = random();
  for (int i = 0; i < 8; ++i, bits /= 36) suffix += letters[bits % 36];
  return suffix;
}

}  // namespace Halvex::OS
