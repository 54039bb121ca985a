#include "halvex/tools/io/WildcardMatch.h"

#include <string>
#include <vector>

#include "halvex/tools/common/CaseFold.h"

namespace Halvex::Tools {
namespace {

// Splits a UTF-8 text into one piece per character; a stray continuation byte is a piece.
std::vector<std::string_view> Characters(std::string_view text) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = start + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    pieces.push_back(text.substr(start, end - start));
    start = end;
  }
  return pieces;
}

}  // namespace

bool WildcardMatch(std::string_view pattern, std::string_view name) {
  if (pattern == "*.*" || pattern == "*") return true;
  const std::string foldedPattern = CaseFold(pattern);
  const std::string foldedName = CaseFold(name);
  const std::vector<std::string_view> p = Characters(foldedPattern);
  const std::vector<std::string_view> n = Characters(foldedName);

  // Greedy matching with one backtrack point, linear in practice and never exponential.
  std::size_t pi = 0, ni = 0;
  std::size_t starAt = std::string_view::npos, resumeAt = 0;
  while (ni < n.size()) {
    if (pi < p.size() && p[pi] == "*") {
      starAt = pi++;
      resumeAt = ni;
    } else if (pi < p.size() && (p[pi] == "?" || p[pi] == n[ni])) {
      ++pi;
      ++ni;
    } else if (starAt != std::string_view::npos) {
      pi = starAt + 1;
      ni = ++resumeAt;
    } else {
      return false;
    }
  }
  while (pi < p.size() && p[pi] == "*") ++pi;
  return pi == p.size();
}

}  // namespace Halvex::Tools
