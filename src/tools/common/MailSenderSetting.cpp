#include "halvex/tools/common/MailSenderSetting.h"

#include <string_view>

namespace Halvex::Tools {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

}  // namespace

std::vector<std::string> MailSenderSetting::Addresses() const {
  std::vector<std::string> result;
  const std::string_view text = Address;
  std::size_t from = 0;
  while (from <= text.size()) {
    std::size_t end = text.find_first_of(",;", from);
    if (end == std::string_view::npos) end = text.size();
    std::string_view piece = text.substr(from, end - from);
    while (!piece.empty() && IsSpace(piece.front())) piece.remove_prefix(1);
    while (!piece.empty() && IsSpace(piece.back())) piece.remove_suffix(1);
    if (!piece.empty()) result.emplace_back(piece);
    from = end + 1;
  }
  return result;
}

}  // namespace Halvex::Tools
