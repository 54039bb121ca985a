#pragma once
// A second opinion on what the library writes: expat, a strict XML 1.0 parser, reads the
// whole text. The library's own readers are lenient in places a standard reader is not.

#include <string_view>

namespace Halvex::Fuzzing {

// Whether expat reads the text as one well-formed XML document (name characters past ASCII
// taken by the fifth edition of XML 1.0, which expat does not follow).
bool IsWellFormedXml(std::string_view text);

}  // namespace Halvex::Fuzzing
