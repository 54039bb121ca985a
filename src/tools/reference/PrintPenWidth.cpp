/*
 * Looks up the width of a pen number, giving nullopt when there is none.
 */
#include "halvex/tools/reference/PrintPenWidth.h"

namespace Halvex::Tools {

std::optional<double> PrintPenWidth::Width(int32_t pen) const {
  const auto found = widths_.find(pen);
  if (found == widths_.end()) return std::nullopt;
  return found->second;
}

}  // namespace Halvex::Tools
