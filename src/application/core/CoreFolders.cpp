/*
 * Forwards each folder request to a function that InstallCoreFolders stored earlier, so core
 * reaches the layer above without calling it by name; the result is not cached here.
 */
#include "application/core/CoreFolders.h"

#include <atomic>
#include <stdexcept>

namespace Halvex::Application::Detail {
namespace {

using Folder = std::string (*)();

// Set once, while static objects are made; read from any thread.
std::atomic<Folder> localData{nullptr};
std::atomic<Folder> defaultLocalDataFiles{nullptr};

std::string Ask(const std::atomic<Folder>& folder, const char* name) {
  // Loaded once into a local, so the pointer checked for null is also the one called.
  const Folder installed = folder.load(std::memory_order_acquire);
  if (!installed) throw std::logic_error(std::string("No folder service installed for ") + name);
  return installed();
}

}  // namespace

void InstallCoreFolders(CoreFolders folders) {
  localData.store(folders.localData, std::memory_order_release);
  defaultLocalDataFiles.store(folders.defaultLocalDataFiles, std::memory_order_release);
}

std::string LocalDataFolder() { return Ask(localData, "the local data folder"); }
std::string DefaultLocalDataFilesFolder() { return Ask(defaultLocalDataFiles, "the default local data files"); }

}  // namespace Halvex::Application::Detail
