#pragma once
// The name form of the temporaries written beside a target, made in one place so that every
// writer and the leftover sweep (IsTemporaryName) agree on it.

#include <string>
#include <string_view>

namespace Halvex::OS::Detail {

// `kind` (".tmp-" for temporaries) followed by eight random letters or digits.
std::string RandomNameSuffix(std::string_view kind);

}  // namespace Halvex::OS::Detail
