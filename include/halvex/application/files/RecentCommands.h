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

  static int Count();
  static std::vector<std::string> GetIDs();
  static void Add(const std::string& id);
  static void Load();
  static void Save();
};

}  // namespace Halvex::Application
