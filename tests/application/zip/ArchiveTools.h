#pragma once
// Runs the archivers a user would otherwise use (zip, unzip, 7z, Python's zipfile) on test
// archives, so interoperability is checked against the real tools. A missing tool fails the
// test with its name (scripts/install-deps.sh installs them).

#include <string>
#include <vector>

namespace Halvex::Application::ZipTesting {

struct RunResult {
  int status = -1;
  std::string output;  // standard output and error together
};

// Runs a shell command line; the arguments must already be quoted (Quote).
RunResult RunShell(const std::string& commandLine);
std::string Quote(const std::string& argument);

// Adds a test failure and returns false when the program is not on the PATH.
bool HaveTool(const std::string& program);

// What Python's zipfile reads from the central directory of an archive.
struct ListedEntry {
  std::string name;      // as Python decodes it (UTF-8 with bit 11, else code page 437)
  unsigned flags = 0;    // general-purpose bits
  bool zip64Local = false;    // Zip64 extra field in the local header
  bool zip64Central = false;  // ... in the central directory
};
struct Listing {
  bool ok = false;
  bool zip64End = false;  // a Zip64 end record is present
  std::vector<ListedEntry> entries;
};
Listing ListWithPython(const std::string& archive);

// Writes `text` to a new file under `folder` whose name is the given raw bytes.
void WriteRawName(const std::string& folder, const std::string& rawName, const std::string& text);

}  // namespace Halvex::Application::ZipTesting
