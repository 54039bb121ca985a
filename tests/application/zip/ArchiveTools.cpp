/*
 * Runs external programs through the shell and turns what they print into values a test can check.
 * RunShell starts the processes: HaveTool uses it to look a program up, and ListWithPython uses it
 * to run an embedded script whose lines it parses into a Listing. Paths and script text go through
 * Quote first, since the shell would otherwise split or expand them.
 */
#include "application/zip/ArchiveTools.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace Halvex::Application::ZipTesting {

// Within single quotes the shell takes all but the quote itself literally, so a quote closes the
// string, adds an escaped one and reopens it: it's becomes 'it'\''s'. An empty argument becomes ''
// and still counts as an argument.
std::string Quote(const std::string& argument) {
  std::string quoted = "'";
  for (char c : argument) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

RunResult RunShell(const std::string& commandLine) {
  RunResult result;
  FILE* pipe = ::popen((commandLine + " 2>&1").c_str(), "r");
  if (!pipe) return result;
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) result.output.append(buffer, n);
  // The pipe is read to its end first, because pclose waits for a process that could itself be
  // waiting for room in the pipe.
  const int status = ::pclose(pipe);
  // Death by a signal leaves no exit code and gives -1, as does a failed popen.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

bool HaveTool(const std::string& program) {
  if (RunShell("command -v " + Quote(program)).status == 0) return true;
  ADD_FAILURE() << "the archiver '" << program << "' is not installed (scripts/install-deps.sh installs it)";
  return false;
}

Listing ListWithPython(const std::string& archive) {
  Listing listing;
  if (!HaveTool("python3")) return listing;
  // One line per entry: flags, zip64 local, zip64 central, name (hex of UTF-8); then the end.
  static const char* script = R"PY(
import struct, sys, zipfile
path = sys.argv[1]
data = open(path, 'rb').read()
def has_zip64(extra):
    i = 0
    while i + 4 <= len(extra):
        tag, size = struct.unpack('<HH', extra[i:i+4])
        if tag == 1:
            return 1
        i += 4 + size
    return 0
with zipfile.ZipFile(path) as z:
    for info in z.infolist():
        off = info.header_offset
        n, m = struct.unpack('<HH', data[off+26:off+30])
        local = data[off+30+n:off+30+n+m]
        print('%d %d %d %s' % (info.flag_bits, has_zip64(local), has_zip64(info.extra), info.filename.encode('utf-8').hex()))
print('END %d' % (1 if b'PK\x06\x06' in data else 0))
)PY";
  const RunResult run = RunShell("python3 -c " + Quote(script) + " " + Quote(archive));
  if (run.status != 0) {
    ADD_FAILURE() << "python3 zipfile cannot read " << archive << ":\n" << run.output;
    return listing;
  }
  std::istringstream lines(run.output);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string first;
    fields >> first;
    // The script prints END last, so ok stays false when the listing stops early.
    if (first == "END") {
      int zip64End = 0;
      fields >> zip64End;
      listing.zip64End = zip64End != 0;
      listing.ok = true;
      continue;
    }
    ListedEntry entry;
    entry.flags = static_cast<unsigned>(std::stoul(first));
    int local = 0, central = 0;
    std::string hex;
    fields >> local >> central >> hex;
    entry.zip64Local = local != 0;
    entry.zip64Central = central != 0;
    // Two hex digits make one byte, so "612e" gives "a."; hex keeps a name with spaces in one
    // field.
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
      entry.name += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    listing.entries.push_back(entry);
  }
  return listing;
}

void WriteRawName(const std::string& folder, const std::string& rawName, const std::string& text) {
  std::ofstream out(folder + "/" + rawName, std::ios::binary);
  out << text;
}

}  // namespace Halvex::Application::ZipTesting
