// halvex paths: every directory the library derives from the four roots.

#include <CLI/CLI.hpp>
#include <memory>

#include "Folders.h"
#include "Session.h"
#include "commands/Commands.h"
#include "commands/Json.h"
#include "commands/PathList.h"
#include "commands/Report.h"

namespace Halvex::Cli {

// The option values are shared with the callback, which runs after this function has returned.
void AddPathsCommand(CLI::App& app) {
  auto options = std::make_shared<FolderOptions>();
  CLI::App* command = app.add_subcommand("paths", "Every directory getter, resolved for the given folders");
  AddFolderOptions(*command, *options);
  auto json = std::make_shared<bool>(false);
  command->add_flag("--json", *json,
                    "One JSON object: each getter's name (as in the text output) to its directory, in this order");
  command->callback([options, json] {
    // Has to outlive the printing, since Resolve is given it for the folders in use.
    ScratchFolder scratch("halvex-paths", false);
    const Folders folders = Resolve(*options, Access::Read, scratch);
    // The directory getters answer for the folders set up here, so the table is built only after
    // this call.
    SetUpLibrary(folders, Application::RunModeFlags::Batch);
    if (*json) {
      // Object keeps its members in the order added, so the JSON follows the order of
      // DirectoryTable, as the rows do.
      Json::Object document;
      for (const auto& [name, path] : DirectoryTable()) document.Add(name, Json::String(path));
      Terminal::Console::Line(document.Done().Text);
      return;
    }
    Rows(DirectoryTable(), Terminal::Tone::Path);
  });
}

}  // namespace Halvex::Cli
