// halvex paths: every directory the library derives from the four roots.

#include <CLI/CLI.hpp>
#include <memory>

#include "Folders.h"
#include "Session.h"
#include "commands/Commands.h"
#include "commands/PathList.h"
#include "commands/Report.h"

namespace Halvex::Cli {

void AddPathsCommand(CLI::App& app) {
  auto options = std::make_shared<FolderOptions>();
  CLI::App* command = app.add_subcommand("paths", "Every directory getter, resolved for the given folders");
  AddFolderOptions(*command, *options);
  // Captures the shared pointer by value, since the callback runs during parsing, when this
  // function has already returned.
  command->callback([options] {
    ScratchFolder scratch("halvex-paths", false);
    const Folders folders = Resolve(*options, Access::Read, scratch);
    // Has to come before DirectoryTable, whose getters are called at once and answer for the
    // folders set up here.
    SetUpLibrary(folders, Application::RunModeFlags::Batch);
    Rows(DirectoryTable(), Terminal::Tone::Path);
  });
}

}  // namespace Halvex::Cli
