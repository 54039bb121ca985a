#pragma once
// The most recently used command identifiers, newest first, kept in the parameters store
// (Application::Parameters()) under "RecentCommand.0" to "RecentCommand.19". Identifiers
// are equal only when they are equal character for character.

#include <string>
#include <vector>

namespace Halvex::Application {

class RecentCommands {
 public:
  RecentCommands() = delete;

  static constexpr int Capacity = 20;

  // How many identifiers the list holds, at most Capacity; 0 before Load or Add.
  static int Count();
  // A copy of the identifiers, newest first.
  static std::vector<std::string> GetIDs();
  // Puts id first, dropping an equal one further down and the oldest beyond Capacity.
  static void Add(const std::string& id);
  // Appends the store's entries up to the first missing or empty one; no store, nothing.
  static void Load();
  // Writes the list to the store, entries that are not valid XML text left out, and empties
  // the remaining keys. Without a store: nothing.
  static void Save();
};

}  // namespace Halvex::Application
