/*
 * Returns HALVEX_LIBRARY_VERSION as a std::string by value, new for each call.
 */
#include "halvex/application/LibraryVersion.h"

namespace Halvex::Application {
std::string LibraryVersion() { return HALVEX_LIBRARY_VERSION; }
}  // namespace Halvex::Application
