#pragma once
// The message bar of the host's main window: one entry point per message level.

#include <string>

namespace Halvex::Tools {

class IMainFormMessageBar {
 public:
  virtual ~IMainFormMessageBar() = default;
  virtual void Error(const std::string& text) = 0;
  virtual void Warning(const std::string& text) = 0;
  // showBar: bring the bar into view for this text.
  virtual void Information(const std::string& text, bool showBar) = 0;
  virtual void Normal(const std::string& text) = 0;
  virtual void Debug(const std::string& text) = 0;
};

}  // namespace Halvex::Tools
