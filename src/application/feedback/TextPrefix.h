#pragma once
// A prefix test that takes canonically equivalent texts as equal, case-sensitive.

#include <string>

namespace Halvex::Application::Detail {

// Both texts normalised to NFC (utf8proc); a match may not end inside a combining sequence
// of the longer text. Texts that are not valid UTF-8 are compared byte for byte.
class NormalizedPrefix {
 public:
  explicit NormalizedPrefix(const std::string& prefix);
  bool Begins(const std::string& text) const;

 private:
  std::string prefix_;
  bool valid_ = true;
};

// The NFC form of text; false (text unchanged) when it is not valid UTF-8.
bool NormalizeNfc(const std::string& text, std::string& normalized);

}  // namespace Halvex::Application::Detail
