#pragma once
// The entries of one folder, read with the platform's own calls (on Windows through the
// long-path form, which std::filesystem's folder iteration does not take), for the
// long-path file operations of Halvex.Tools.

#include <string>
#include <vector>

namespace Halvex::OS::Detail {

struct FolderEntry {
  std::string name;     // UTF-8, without the folder
  bool isLink = false;  // the entry itself is a link (a junction too): never descended into
  bool isFile = false;  // a plain file, links followed
  bool isFolder = false;  // a folder, links followed
};

// Every entry but "." and "..", in no particular order. Throws std::system_error when the
// folder cannot be read (missing, not a folder, refused).
std::vector<FolderEntry> ListFolder(const std::string& path);

}  // namespace Halvex::OS::Detail
