#pragma once
// The most recently used file paths, newest first, kept in the parameters store
// (Application::Parameters()) under "RecentFile.0" to "RecentFile.19".
//
// Two paths are the same entry when they are equal after Unicode case folding (full
// folding: "STRASSE" and "straße" are one entry, as on a case-insensitive file system).

#include <string>
#include <vector>

namespace Halvex::Application {

class RecentFiles {
 public:
  RecentFiles() = delete;

  // The most entries kept.
  static constexpr int Capacity = 20;

  // Number of entries; 0 while the list was never loaded nor added to.
  static int Count();
  // A copy of the entries, newest first.
  static std::vector<std::string> GetNames();
  // Makes the path the newest entry, dropping every equal one; the oldest fall off past 20.
  static void Add(const std::string& fileName);
  // Removes every entry equal to the path.
  static void Remove(const std::string& fileName);
  // Appends the stored entries to the list, stopping at the first empty position.
  static void Load();
  // Writes all 20 positions (empty past the end), or only an empty "RecentFile.0" while the
  // list was never loaded nor added to.
  static void Save();
};

}  // namespace Halvex::Application
