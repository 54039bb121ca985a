#pragma once
// Joining two path parts the way the platform's path combine does: one separator between
// them unless the first already ends in one; an empty first part gives the second unchanged.

#include <string>

namespace Halvex::Application::Detail {

std::string JoinPath(const std::string& first, const std::string& second);

}  // namespace Halvex::Application::Detail
