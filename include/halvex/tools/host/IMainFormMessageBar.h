#pragma once
// The message bar of the host's main window: one entry point per message level.

#include <string>

namespace Halvex::Tools {

class IMainFormMessageBar {
 public:
  virtual ~IMainFormMessageBar() = default;
  // Shows text as an error (Message::Error and the other error reports end here).
  virtual void Error(const std::string& text) = 0;
  // Shows text as a warning.
  virtual void Warning(const std::string& text) = 0;
  // showBar: bring the bar into view for this text.
  virtual void Information(const std::string& text, bool showBar) = 0;
  // Shows text as an ordinary message, without a level.
  virtual void Normal(const std::string& text) = 0;
  // Shows text as a debug message; the library sends these only while debug output is on.
  virtual void Debug(const std::string& text) = 0;
};

}  // namespace Halvex::Tools
