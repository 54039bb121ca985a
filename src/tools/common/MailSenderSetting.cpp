/*
 * Splits the Address text at commas and semicolons into trimmed entries and drops the empty ones,
 * so "a; ,b" gives "a" and "b".
 */
#include "halvex/tools/common/MailSenderSetting.h"

#include <string_view>

#include "halvex/math/StringConvert.h"

namespace Halvex::Tools {

std::vector<std::string> MailSenderSetting::Addresses() const {
  std::vector<std::string> result;
  const std::string_view text = Address;
  std::size_t from = 0;
  while (from <= text.size()) {
    std::size_t end = text.find_first_of(",;", from);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view piece = Math::StringConvert::Trim(text.substr(from, end - from));
    if (!piece.empty()) result.emplace_back(piece);
    // After the last piece end equals text.size(), so this steps past it and ends the loop.
    from = end + 1;
  }
  return result;
}

}  // namespace Halvex::Tools
