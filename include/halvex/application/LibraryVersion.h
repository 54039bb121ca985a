#pragma once
#include <string>

namespace Halvex::Application {
// The version of this library build ("major.minor.patch"), not the host product's version.
std::string LibraryVersion();
}  // namespace Halvex::Application
