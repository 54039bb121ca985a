// halvex zip / unzip / zlib: archives and zlib texts with the library's Zip service, a
// progress bar on a terminal, and Ctrl+C that stops the work and leaves no partial output.

#include <CLI/CLI.hpp>
#include <chrono>
#include <filesystem>
#include <memory>
#include <stop_token>
#include <thread>

#include "Folders.h"
#include "Session.h"
#include "Utf8Path.h"
#include "commands/Commands.h"
#include "commands/Report.h"
#include "halvex/application/files/Zip.h"
#include "halvex/os/FileSystem.h"
#include "terminal/Interrupt.h"
#include "terminal/TerminalStatusBar.h"

namespace Halvex::Cli {
namespace fs = std::filesystem;

namespace {

using Terminal::Tone;

// One set of fields serves zip, unzip and both zlib commands. Each command binds only the fields
// it offers, and the others keep their defaults.
struct ZipOptions {
  std::string input;
  std::string output;
  std::string password;
  std::string passwordFile;
  bool zip64 = false;
  bool force = false;
  bool progressLines = false;
};

// The library's progress bar needs a main window, so the archive commands start it, in the
// Multiple run mode (nothing backed up or saved) on the sample installation and an empty
// user's folder of their own.
struct ProgressHost {
  explicit ProgressHost(bool progressLines) : scratch("halvex-zip", false) {
    fs::create_directories(OS::PathFromUtf8(scratch.Path() + "user"));
    FolderOptions options;
    options.User = scratch.Path() + "user";
    session = std::make_unique<Session>(Resolve(options, Access::Read, scratch), Application::RunModeFlags::Multiple);
    session->Window().Progress().SetReportEverySteps(progressLines);
  }
  ScratchFolder scratch;
  std::unique_ptr<Session> session;
  Terminal::InterruptScope interrupt;
  // Ctrl+C becomes a stop of the archive operation (a signal handler may only set a flag).
  std::stop_source stop;
  std::jthread watcher{[this](std::stop_token done) {
    while (!done.stop_requested()) {
      if (Terminal::InterruptScope::Requested()) {
        stop.request_stop();
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }};
};

// A password on the command line is visible to every user of the machine; from a file it is not.
void ReadPasswordFile(ZipOptions& options) {
  // Without --password-file, whatever --password set stays as it is.
  if (options.passwordFile.empty()) return;
  std::string text;
  try {
    text = OS::ReadFileContents(options.passwordFile);
  } catch (const std::exception&) {
    throw CommandError("cannot read the password file " + options.passwordFile);
  }
  // Only the first line counts, without its line end: "abc\r\nnote" gives "abc". With no line end
  // find_first_of returns npos, and substr then takes the whole text.
  const size_t end = text.find_first_of("\r\n");
  options.password = text.substr(0, end);
}

// Every command that writes a single output file calls this before its real work, so a refusal
// costs nothing and leaves the existing file untouched.
void RequireNew(const std::string& path, bool force) {
  std::error_code ec;
  // symlink_status looks at the link itself, so a link whose target is missing still counts as
  // existing.
  if (fs::exists(fs::symlink_status(OS::PathFromUtf8(path), ec)) && !force)
    throw CommandError(path + " exists; give --force to replace it");
}

void RunZip(const ZipOptions& options) {
  std::error_code ec;
  const bool folder = fs::is_directory(OS::PathFromUtf8(options.input), ec);
  if (!folder && !fs::is_regular_file(OS::PathFromUtf8(options.input), ec)) throw CommandError("not found: " + options.input);
  RequireNew(options.output, options.force);
  ProgressHost host(options.progressLines);
  try {
    if (folder)
      Application::Zip::Compress(AsFolder(options.input), options.output, options.password, "Compressing", 0, 100,
                                 false, options.zip64, host.stop.get_token());
    else
      Application::Zip::CompressFile(options.input, options.output, options.password, "Compressing", 0, 100, false,
                                     host.stop.get_token());
  } catch (const Application::Zip::CancelledError&) {
    throw Terminal::OperationCancelled();
  } catch (const Application::Zip::Zip64RequiredError& e) {
    throw CommandError(std::string(e.what()) + " (give --zip64)");
  }
  Row("archive", options.output + " (" + std::to_string(fs::file_size(OS::PathFromUtf8(options.output))) + " bytes)", 8, Tone::Path);
}

// Extracts into a new folder beside the target and moves it into place when complete, so an
// interrupted or failed extraction leaves nothing in the target.
void RunUnzip(const ZipOptions& options) {
  std::error_code ec;
  if (!fs::is_regular_file(OS::PathFromUtf8(options.input), ec)) throw CommandError("not found: " + options.input);
  const fs::path target = fs::absolute(OS::PathFromUtf8(options.output)).lexically_normal();
  const fs::path finalTarget = target.filename().empty() ? target.parent_path() : target;
  if (fs::exists(finalTarget, ec) && !(fs::is_directory(finalTarget, ec) && fs::is_empty(finalTarget, ec)))
    throw CommandError(OS::Utf8FromPath(finalTarget) + " exists and is not an empty folder");
  fs::create_directories(finalTarget.parent_path(), ec);
  std::string staging;
  try {
    staging = CreateUniqueFolder(OS::Utf8FromPath(finalTarget) + ".partial");
  } catch (const std::exception&) {
    throw CommandError("cannot create a folder beside " + OS::Utf8FromPath(finalTarget));
  }
  struct Cleanup {
    std::string path;
    ~Cleanup() {
      std::error_code ignored;
      if (!path.empty()) fs::remove_all(OS::PathFromUtf8(path), ignored);
    }
  } cleanup{staging};

  ProgressHost host(options.progressLines);
  try {
    Application::Zip::Decompress(options.input, AsFolder(staging), options.password, "Extracting", 0, 100,
                                 host.stop.get_token());
  } catch (const Application::Zip::CancelledError&) {
    throw Terminal::OperationCancelled();
  } catch (const Application::Zip::PasswordError& e) {
    throw CommandError(std::string(e.what()) + (options.password.empty() ? " (give --password)" : ""));
  }
  if (fs::exists(finalTarget, ec)) fs::remove(finalTarget, ec);  // the empty folder
  fs::rename(OS::PathFromUtf8(staging), finalTarget, ec);
  if (ec) throw CommandError("cannot move the extracted files to " + OS::Utf8FromPath(finalTarget) + ": " + ec.message());
  cleanup.path.clear();
  int files = 0;
  for (auto it = fs::recursive_directory_iterator(finalTarget, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    if (it->is_regular_file()) ++files;
  Row("extracted", std::to_string(files) + " files into " + OS::Utf8FromPath(finalTarget), 10, Tone::Path);
}

// Runs without a ProgressHost, so there is no progress bar and Ctrl+C keeps its usual effect. The
// line feed added to the file is not in the reported count: 12 characters of Base64 make a file of
// 13 bytes.
void RunZlibEncode(const ZipOptions& options) {
  RequireNew(options.output, options.force);
  std::string base64;
  if (!Application::Zip::CompressZlib(options.input, base64)) throw CommandError("cannot read " + options.input);
  OS::ReplaceFileContents(options.output, base64 + "\n");
  Row("zlib text", options.output + " (" + std::to_string(base64.size()) + " characters)", 10, Tone::Path);
}

// Undoes RunZlibEncode. Line ends and spaces are dropped from the end of the text only, so
// "abcd\r\n" is decoded as "abcd"; those further in reach the decoder.
void RunZlibDecode(const ZipOptions& options) {
  RequireNew(options.output, options.force);
  std::string text;
  try {
    text = OS::ReadFileContents(options.input);
  } catch (const std::exception&) {
    throw CommandError("cannot read " + options.input);
  }
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
  std::vector<uint8_t> bytes;
  try {
    bytes = Application::Zip::DecompressZlib(text);
  } catch (const Application::Zip::InvalidBase64Error& e) {
    throw CommandError(options.input + ": " + e.what());
  }
  // Written only after decoding has succeeded, so bad input leaves an existing output as it was.
  // The view carries its length, so zero bytes in the data do not cut it short.
  OS::ReplaceFileContents(options.output, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  Row("decoded", options.output + " (" + std::to_string(bytes.size()) + " bytes)", 10, Tone::Path);
}

// The parser refuses the two password options together, so ReadPasswordFile never overwrites a
// password that was typed. The fields are bound by reference and must outlive the parse.
void AddArchiveOptions(CLI::App& command, ZipOptions& options) {
  CLI::Option* password = command.add_option("--password", options.password, "Traditional ZIP encryption password");
  command.add_option("--password-file", options.passwordFile, "Read the password from the first line of this file")
      ->excludes(password);
  command.add_flag("--progress-lines", options.progressLines,
                   "Off a terminal, print each step of the progress bar as a line");
}

}  // namespace

void AddZipCommands(CLI::App& app) {
  // This function returns before anything is parsed. The callbacks hold copies of the pointer,
  // which keep the bound fields alive until then. Sharing one struct works because main requires
  // exactly one subcommand.
  auto options = std::make_shared<ZipOptions>();
  CLI::App* zip = app.add_subcommand("zip", "Archive a folder (its contents become the top-level entries) or a file");
  zip->add_option("source", options->input, "Folder or file to archive")->required();
  zip->add_option("-o,--output", options->output, "The archive to write")->required();
  AddArchiveOptions(*zip, *options);
  zip->add_flag("--zip64", options->zip64, "Write Zip64 records (needed for 4 GiB or 65,535 entries)");
  zip->add_flag("--force", options->force, "Replace an existing archive");
  // Runs inside app.parse, so what it throws reaches the handlers in main. The password file comes
  // first because RunZip reads only the password field.
  zip->callback([options] {
    ReadPasswordFile(*options);
    RunZip(*options);
  });

  CLI::App* unzip = app.add_subcommand("unzip", "Extract an archive into a new or empty folder");
  unzip->add_option("archive", options->input, "The archive")->required();
  unzip->add_option("-o,--output", options->output, "The folder to extract into")->required();
  AddArchiveOptions(*unzip, *options);
  unzip->add_flag("--zip64", options->zip64, "Accepted for symmetry: Zip64 archives are read as they come");
  unzip->callback([options] {
    ReadPasswordFile(*options);
    RunUnzip(*options);
  });

  CLI::App* zlib = app.add_subcommand("zlib", "A whole file as zlib-compressed Base64 text, and back");
  // Exactly one of encode and decode must be given, so both can bind the same fields below.
  zlib->require_subcommand(1);
  CLI::App* encode = zlib->add_subcommand("encode", "File to zlib Base64 text");
  CLI::App* decode = zlib->add_subcommand("decode", "zlib Base64 text to the file");
  for (CLI::App* command : {encode, decode}) {
    command->add_option("input", options->input, "The file to read")->required();
    command->add_option("-o,--output", options->output, "The file to write")->required();
    command->add_flag("--force", options->force, "Replace an existing output file");
  }
  encode->callback([options] { RunZlibEncode(*options); });
  decode->callback([options] { RunZlibDecode(*options); });
}

}  // namespace Halvex::Cli
