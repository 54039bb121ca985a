#pragma once
// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Halvex::Application::Detail {

std::string EncodeBase64(std::string_view bytes);
// Empty when the text is not Base64. Blanks (space, tab, CR, LF) anywhere are skipped, as
// the common decoders do; the padding must be complete.
std::optional<std::vector<uint8_t>> DecodeBase64(std::string_view text);

}  // namespace Halvex::Application::Detail
