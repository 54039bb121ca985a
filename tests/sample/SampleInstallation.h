#pragma once
// Where the bundled sample installation lies, and a copy of it in a test's own folder, so a
// test that starts the program on it (and so writes the user's files) never changes the
// committed files.

#include <filesystem>
#include <string>

#include "support/TempDir.h"

namespace Halvex::Testing::Sample {

// The committed sample ("data/sample/"), ending in the separator.
std::string Folder();
// Folder() + relative.
std::string Path(const std::string& relative);

// A std::filesystem path as the library's UTF-8 text and back: a narrow path string is in the
// ANSI code page on Windows, not UTF-8. Utf8 keeps the native separators; GenericUtf8 uses '/'.
std::string Utf8(const std::filesystem::path& path);
std::string GenericUtf8(const std::filesystem::path& path);
std::filesystem::path FsPath(const std::string& utf8);

// A copy of the whole sample in a fresh temporary folder.
class SampleCopy {
 public:
  SampleCopy();

  // The four roots of the copy, each ending in the separator.
  std::string Install() const { return temp_.Path() + "install/"; }
  std::string User() const { return temp_.Path() + "user/"; }
  std::string Common() const { return temp_.Path() + "common/"; }
  std::string Temp() const { return temp_.Path() + "temp/"; }
  const TempDir& Root() const { return temp_; }

 private:
  TempDir temp_;
};

}  // namespace Halvex::Testing::Sample
