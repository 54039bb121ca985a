// Starting programs on Windows: an argument vector is never handed to a command interpreter,
// so batch files, which CreateProcessW would run through cmd.exe, are refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "halvex/os/Shell.h"
#include "support/TempDir.h"

namespace {

using Halvex::Testing::FileExists;
using Halvex::Testing::TempDir;

TEST(ShellWindows, BatchFilesAreNeverStarted) {
  TempDir temp;
  const auto shell = Halvex::OS::CreateNativeShell();
  for (const char* name : {"run.bat", "run.cmd", "RUN.BAT", "run.Cmd"}) {
    const std::string marker = temp.Path() + name + ".ran";
    const std::string script = temp.Write(name, "@echo off\r\necho ran > \"" + marker + "\"\r\n");
    // The argument would be cmd.exe syntax in the command line it got.
    EXPECT_FALSE(shell->StartProcess(script, {"a & echo injected > \"" + marker + "\""})) << name;
    EXPECT_FALSE(FileExists(marker)) << name;
  }
}

TEST(ShellWindows, AProgramThatIsNotThereIsReported) {
  TempDir temp;
  const auto shell = Halvex::OS::CreateNativeShell();
  EXPECT_FALSE(shell->StartProcess(temp.Path() + "missing.exe", {}));
  EXPECT_FALSE(shell->StartProcess(temp.Path() + "no folder\\missing.exe", {"x"}));
  EXPECT_FALSE(shell->OpenWithAssociatedProgram(temp.Path() + "missing.txt"));
}

}  // namespace
