/*
 * Looks up the color of a pen number, giving nullopt when there is none.
 */
#include "halvex/tools/reference/PrintPenColor.h"

namespace Halvex::Tools {

std::optional<Color> PrintPenColor::Color(int32_t pen) const {
  const auto found = colors_.find(pen);
  if (found == colors_.end()) return std::nullopt;
  return found->second;
}

}  // namespace Halvex::Tools
