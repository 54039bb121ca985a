/*
 * Joins two path parts by looking only at the end of the first; the second is appended as it is.
 */
#include "application/files/PathJoin.h"

#include "halvex/os/PathSeparator.h"

namespace Halvex::Application::Detail {

std::string JoinPath(const std::string& first, const std::string& second) {
  if (first.empty()) return second;
  if (OS::IsPathSeparator(first.back())) return first + second;
  return first + OS::PathSeparator + second;
}

}  // namespace Halvex::Application::Detail
