// halvex demo: the library's whole life as a host lives it, on a scratch copy of the sample
// installation (or on the folders given), with what each step did printed as it goes.

#include <CLI/CLI.hpp>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "Folders.h"
#include "Session.h"
#include "Utf8Path.h"
#include "commands/Commands.h"
#include "commands/DemoTour.h"
#include "commands/FileSnapshot.h"
#include "commands/Report.h"
#include "halvex/application/core/RunModeFlags.h"

namespace Halvex::Cli {
namespace fs = std::filesystem;

namespace {

// Filled in by the parser and read by RunDemo. An empty string means the option was not given, and
// RunDemo chooses the default then, because some defaults lie inside the scratch folder, which
// does not exist before the run.
struct DemoOptions {
  FolderOptions folders;
  std::string scratch;
  bool batch = false;
};

// One line per folder: how many files are new and which changed.
void PrintChangesByFolder(const std::vector<std::pair<std::string, std::string>>& changes) {
  // Per folder, the number of new files and the names of changed ones, already joined. One new
  // file, then y and z changed, gives "1 new; changed: y, z". The map sorts the folders by name.
  std::map<std::string, std::pair<int, std::string>> folders;
  for (const auto& [path, what] : changes) {
    // The first file of a folder creates its entry with a count of 0 and an empty text, so both
    // branches can add to it without a check.
    auto& [added, changed] = folders[AsFolder(OS::Utf8FromPath(OS::PathFromUtf8(path).parent_path()))];
    if (what == "new") {
      ++added;
    } else {
      changed += (changed.empty() ? "" : ", ") + OS::Utf8FromPath(OS::PathFromUtf8(path).filename());
    }
  }
  for (const auto& [folder, counts] : folders) {
    std::string text = std::to_string(counts.first) + " new";
    if (!counts.second.empty()) text += "; changed: " + counts.second;
    Terminal::Console::Line("  " + Terminal::Console::Paint(Terminal::Tone::Path, folder) + "  " + text);
  }
  if (folders.empty()) Terminal::Console::Line("  nothing");
}

// Prepares the folders, photographs them, runs start-up, tour and shut-down, then photographs them
// again to report the differences. The order matters: whatever is written before the first
// snapshot or after the second is not reported.
void RunDemo(const DemoOptions& options) {
  using Terminal::Tone;
  // Everything the demo writes lands in one folder it keeps for the reader to look at.
  std::error_code ec;
  // A given scratch folder is refused unless it is new or empty, since the copy below overwrites
  // files of the same name. The error_code forms do not throw: a folder whose contents cannot be
  // listed does not count as empty and is refused too.
  const fs::path scratchPath = OS::PathFromUtf8(options.scratch);
  if (!options.scratch.empty() && fs::exists(scratchPath, ec) &&
      !(fs::is_directory(scratchPath, ec) && fs::is_empty(scratchPath, ec)))
    throw CommandError("the scratch folder must be new or empty: " + options.scratch);
  if (!options.scratch.empty()) fs::create_directories(scratchPath);
  const ScratchFolder scratch = options.scratch.empty() ? ScratchFolder("halvex-demo", true)
                                                        : ScratchFolder::Existing(options.scratch);
  // The names below are appended without a separator, so this path has to end in one.
  const std::string root = scratch.Path();
  // Only --user decides whether the sample is used. With --install alone the sample is still
  // copied, and its user, common and temporary folders serve beside the given installation.
  const bool ownFolders = !options.folders.User.empty();
  FolderOptions chosen = options.folders;
  if (!ownFolders) {
    // A fresh copy of the sample, so the shipped files are never written.
    fs::copy(FsFolder(SampleFolder()), OS::PathFromUtf8(root + "sample"),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    // A folder given on the command line wins over the copy's. The user's folder needs no such
    // test, because it is known to be empty in this branch.
    chosen.Install = chosen.Install.empty() ? root + "sample/install" : chosen.Install;
    chosen.User = root + "sample/user";
    chosen.Common = chosen.Common.empty() ? root + "sample/common" : chosen.Common;
    chosen.Temp = chosen.Temp.empty() ? root + "sample/temp" : chosen.Temp;
  } else if (chosen.Temp.empty()) {
    // With the user's own folder, temporary files still go below the scratch root unless --temp
    // names another place. Installation and common folders left empty are passed to Resolve as
    // they are.
    chosen.Temp = root + "temp";
    fs::create_directories(OS::PathFromUtf8(chosen.Temp));
  }
  const Folders folders = Resolve(chosen, Access::Write, scratch);
  const std::string out = root + "out/";
  fs::create_directories(OS::PathFromUtf8(out));

  const auto mode = options.batch ? Application::RunModeFlags::Batch : Application::RunModeFlags::Normal;
  Terminal::Console::Line(Tone::Heading, "halvex demo: the library's life in a host, step by step");
  Row("run mode", options.batch ? "Batch (messages and message boxes are silenced, settings not saved)" : "Normal");
  Row("installation", folders.Install, 26, Tone::Path);
  Row("user's data folder", folders.User, 26, Tone::Path);
  Row("common data", folders.Common, 26, Tone::Path);
  Row("temporary folder", folders.Temp, 26, Tone::Path);
  Row("demo output", out, 26, Tone::Path);

  // Taken before the session starts, so the default files that start-up copies into the user's
  // folder show up as new.
  const FileSnapshot userBefore = TakeSnapshot(folders.User);
  const FileSnapshot tempBefore = TakeSnapshot(folders.Temp);

  Heading("Start-up");
  Terminal::Console::Line("  Directories::Initialize, Info::Initialize, DpiHelper::Initialize,");
  Terminal::Console::Line("  SetCommandInfosResource, MachineInfo::Initialize, then Application::Initialize");
  // The lines naming the start-up steps are printed first, so they are already on the screen if
  // start-up throws. A result of 1 is reported as a restored backup, any other value as loaded.
  Session session(folders, mode);
  Row("Application::Initialize", std::to_string(session.Result()) +
                                     (session.Result() == 1 ? " (the user's folder was restored from its backup)"
                                                            : " (loaded)"));

  // The tour keeps a reference to the session's window, so the session must outlive it. Declared
  // later, the tour is destroyed first.
  DemoTour tour(session.Window(), out);
  tour.Paths();
  tour.Machine();
  tour.Settings();
  tour.Messages();
  tour.HostWindow();
  tour.ZipRoundTrip();
  tour.Icons();

  Heading("Shut-down");
  // Stopped explicitly rather than at the end of the scope, so that files written during shut-down
  // are on disk before the second snapshots are taken.
  session.Stop();
  Terminal::Console::Line("  Application::Terminate and MachineInfo::Terminate done");

  Heading("What was written where");
  // Three comparisons joined into one list, which PrintChangesByFolder sorts by folder. The output
  // folder is compared with an empty snapshot, so each file in it counts as new.
  auto written = Changes(userBefore, TakeSnapshot(folders.User));
  for (auto& change : Changes(tempBefore, TakeSnapshot(folders.Temp))) written.push_back(change);
  for (auto& change : Changes({}, TakeSnapshot(out))) written.push_back(change);
  PrintChangesByFolder(written);
  for (const std::string& line : tour.Summary()) Terminal::Console::Line("  " + line);
  Terminal::Console::Line("");
  Terminal::Console::Line(Tone::Good, "Demo finished. Everything it wrote is under " + root);
}

}  // namespace

// The parser keeps references to the option fields and runs the callback after this function has
// returned. The callback's copy of the shared pointer keeps the fields alive until then.
void AddDemoCommand(CLI::App& app) {
  auto options = std::make_shared<DemoOptions>();
  CLI::App* command = app.add_subcommand("demo", "Run the library's whole life as a host does, on a scratch copy of "
                                                 "the sample installation");
  command->add_option("--install", options->folders.Install, "Installation tree (default: the sample's, copied)");
  command->add_option("--user", options->folders.User,
                      "Run on this user's data folder instead of a copy of the sample's (it is written)");
  command->add_option("--common", options->folders.Common, "Common data folder");
  command->add_option("--temp", options->folders.Temp, "Temporary folder");
  command->add_option("--scratch", options->scratch, "Folder for the copy and the demo's output (default: a new one "
                                                     "in the system's temporary folder)");
  command->add_flag("--batch", options->batch,
                    "Run in the batch run mode: no messages, and the user's settings are not saved at shut-down; "
                    "start-up still copies the installation's default files the user's folder lacks into it");
  command->callback([options] { RunDemo(*options); });
}

}  // namespace Halvex::Cli
