#pragma once
// The user's display name as the directory service knows it, with the logon name standing
// in whenever the lookup fails. Blocks for as long as the directory service takes; safe to
// run on a worker thread.

#include <string>

namespace Halvex::Application::Detail {

std::string LookUpAccountName();

}  // namespace Halvex::Application::Detail
