#pragma once
// The size of the help icon shown on each settings page, from "Settings.xml" in the help
// folder (Directories::Helps): under the page's name, an array of two integers, width and
// height. Used from the user-interface thread.

#include <string>

#include "halvex/tools/drawing/Geometry.h"

namespace Halvex::Application {

class HelpIcon {
 public:
  HelpIcon() = delete;

  // Reads the file into a new store; a missing or unreadable file leaves it empty.
  static void Load();
  // The stored width and height, or 0 by 0 when the page has none or the array does not hold
  // exactly two numbers. With the debug flags enabled the file is read again first, so an
  // edited file shows at once.
  static Tools::Size Size(const std::string& pageName);
};

}  // namespace Halvex::Application
