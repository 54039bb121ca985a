#pragma once
// Fresh names, files and folders in the program's temporary directory
// (Directories::Temporary()), and their quiet removal.
//
// Items are created so that nothing already at a name is ever reused or followed: a name
// held by a file, a folder or a planted link counts as taken. Files are readable and
// writable by the owner only, folders accessible by the owner only.

#include <memory>
#include <stdexcept>
#include <string>

#include "halvex/application/files/TemporaryStream.h"

#include "halvex/Win32MacrosSuspend.h"

namespace Halvex::Application {

class Temporary {
 public:
  Temporary() = delete;

  // Raised when 100 fresh names in a row were all taken.
  class CreateFileNameError : public std::runtime_error {
   public:
    CreateFileNameError() : std::runtime_error("Temporary::CreateFileName error") {}
  };
  // Raised by CreateFolder when 100 attempts, a millisecond apart, all found the name taken.
  class CreateFolderError : public std::runtime_error {
   public:
    CreateFolderError() : std::runtime_error("Temporary::CreateFolder error") {}
  };

  // T + "TemporaryFile" + a new identifier + "." + ext, naming nothing that exists (the file
  // is not created). The extension is appended unchanged after the dot.
  static std::string CreateFileName(const std::string& ext);
  // Deletes the file; every error is ignored. Folders are left alone.
  static void DeleteFile(const std::string& filename);
  // Win32 spellings (halvex/Win32MacrosSuspend.h).
  static void DeleteFileA(const std::string& filename) { DeleteFile(filename); }
  // DeleteFile under its other Win32 spelling.
  static void DeleteFileW(const std::string& filename) { DeleteFile(filename); }

  // A newly created, empty file T + "TemporaryFile" + identifier + ".dat", open for reading
  // and writing. After 100 failed attempts the last std::system_error is passed on.
  static std::shared_ptr<TemporaryStream> CreateStream();
  // Closes the stream and deletes its file; every error is ignored.
  static void DeleteStream(const std::shared_ptr<TemporaryStream>& stream);

  // Creates T + "TemporaryFolder" + the local time of day in 100-ns ticks (upper-case hex)
  // and returns its path without a trailing separator. Missing parents, T included, are
  // created.
  static std::string CreateFolder();
  // Removes the folder with everything in it, read-only items included; every error is
  // ignored. Links inside are removed, never followed.
  static void DeleteFolder(const std::string& folderName);
};

}  // namespace Halvex::Application

#include "halvex/Win32MacrosRestore.h"
