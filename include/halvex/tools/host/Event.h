#pragma once
// A list of handlers the host raises when something happens to a window (paint, mouse,
// shown, closed). Handlers are called in the order they were added.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Halvex::Tools {

template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;
  using Token = std::uint64_t;

  // Adds a handler; the token removes it again. An empty handler is ignored (token 0).
  Token Add(Handler handler) {
    if (!handler) return 0;
    const Token token = ++lastToken_;
    handlers_.emplace_back(token, std::move(handler));
    return token;
  }

  // Removes the handler added with token; false when it is not (or no longer) there.
  bool Remove(Token token) {
    const auto it = std::find_if(handlers_.begin(), handlers_.end(),
                                 [token](const auto& entry) { return entry.first == token; });
    if (it == handlers_.end()) return false;
    handlers_.erase(it);
    return true;
  }

  // Calls every handler. The list is copied first so a handler may add or remove handlers
  // (its own included) without disturbing this round.
  void Raise(Args... args) const {
    const auto round = handlers_;
    for (const auto& entry : round) entry.second(args...);
  }

  // The number of handlers added and not yet removed.
  std::size_t Count() const { return handlers_.size(); }
  // Whether no handler is attached.
  bool Empty() const { return handlers_.empty(); }
  // Removes every handler; their tokens no longer remove anything (Remove answers false).
  void Clear() { handlers_.clear(); }

 private:
  Token lastToken_ = 0;
  std::vector<std::pair<Token, Handler>> handlers_;
};

}  // namespace Halvex::Tools
