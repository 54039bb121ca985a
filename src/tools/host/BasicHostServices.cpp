#include "halvex/tools/host/BasicHostServices.h"

namespace Halvex::Tools {

Cursor BasicCursorHost::Current() const {
  std::lock_guard guard(lock_);
  return current_;
}

void BasicCursorHost::SetCurrent(const Cursor& cursor) {
  std::lock_guard guard(lock_);
  current_ = cursor;
}

uint32_t BasicClipboardHost::RegisterFormat(const std::string& name) {
  // Registered clipboard formats occupy 0xC000 to 0xFFFF on Windows.
  constexpr uint32_t First = 0xC000, Last = 0xFFFF;
  if (name.empty()) return 0;
  std::lock_guard guard(lock_);
  if (const auto found = formats_.find(name); found != formats_.end()) return found->second;
  const uint32_t number = First + static_cast<uint32_t>(formats_.size());
  if (number > Last) return 0;
  formats_.emplace(name, number);
  return number;
}

}  // namespace Halvex::Tools
