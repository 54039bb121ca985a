/*
 * Compares the two names by their stored characters, so case counts.
 */
#include "platform/PathNames.h"

namespace Halvex::Platform {

bool SameName(const std::filesystem::path& a, const std::filesystem::path& b) { return a.native() == b.native(); }

}  // namespace Halvex::Platform
