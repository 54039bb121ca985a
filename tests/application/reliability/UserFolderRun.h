#pragma once
// A copy of the sample installation and the start a host makes on it, run in child
// processes so that a child can be killed or starved at any moment without harm to the test;
// and snapshots of folders to compare what a child left behind.

#include <map>
#include <string>
#include <vector>

#include "sample/SampleInstallation.h"

namespace Halvex::Testing::Reliability {

// Relative path -> contents of every plain file below a folder (empty when it is missing).
using FolderFiles = std::map<std::string, std::string>;
FolderFiles FilesBelow(const std::string& folder);
// Relative paths below a folder whose names have the temporary form of the atomic saves.
std::vector<std::string> TemporariesBelow(const std::string& folder);

// The roots of a sample copy, from its folder alone (as a child process is told it).
struct CopyRoots {
  std::string root;  // ends in "/"
  std::string Install() const { return root + "install/"; }
  std::string User() const { return root + "user/"; }
  std::string Common() const { return root + "common/"; }
  std::string Temp() const { return root + "temp/"; }
};
inline CopyRoots RootsOf(const Sample::SampleCopy& copy) { return {copy.Root().Path()}; }

// The set-up calls a host makes before Load, on a sample copy, in the normal run mode.
void StartOn(const Sample::SampleCopy& copy);
void StartOn(const CopyRoots& copy);
// StartOn, then Application::Load.
void StartAndLoad(const Sample::SampleCopy& copy);
void StartAndLoad(const CopyRoots& copy);

}  // namespace Halvex::Testing::Reliability
