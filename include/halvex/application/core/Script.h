#pragma once
// The steps of a running script. While it holds any step, Application::Parameters() and
// Application::TemporaryParameters() answer fresh copies of the defaults instead of the
// user's stores, and nothing written to those copies is kept.

#include <memory>
#include <string>

#include "halvex/tools/reference/ScriptInfos.h"

namespace Halvex::Application {

class Script {
 public:
  Script() = delete;

  // The steps; null until the first Load. The host reads and edits the list directly.
  static inline std::shared_ptr<Tools::ScriptInfos> ScriptInfos;

  // True while ScriptInfos holds at least one step.
  static bool Start();
  // Replaces the steps with those of the file (an unreadable file gives none), puts the
  // "layoutcreate" preparation step first, drops the script copies of the parameter stores
  // and shows the wait cursor.
  static void Load(const std::string& filePath);
  // Empties the steps, drops the script copies and shows the default cursor.
  static void ClearScriptInfos();
};

}  // namespace Halvex::Application
