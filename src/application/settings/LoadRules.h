#pragma once
// The reading and writing rules shared by the document's load and the snapshots: a user
// file (guarded against being replaced after a failed read), a user file with the default
// directory's file as fallback, a default file, and a save that leaves a protected file alone and records a failure.

#include <concepts>
#include <string>
#include <type_traits>

#include "application/core/UserFiles.h"
#include "halvex/application/files/Directories.h"
#include "halvex/tools/documents/DataDocument.h"

namespace Halvex::Application::Detail {

// Loads through the object's own Load(path); documents whose Load answers nothing are loaded
// through the document base, which does the same and tells whether the file was read.
template <class T>
bool LoadFile(T& object, const std::string& path) {
  if constexpr (std::is_void_v<decltype(object.Load(path))>) {
    return static_cast<Tools::DataDocument&>(object).Load(path);
  } else {
    return object.Load(path);
  }
}

// A file of the user's own. Objects that load from a file's bytes (the documents, the stores,
// the workbook; their Load(path) is a read and a LoadBytes) are handed the bytes read once
// by the guard, so that a missing file costs one failed open and nothing more.
template <class T>
bool LoadUser(T& object, const std::string& path) {
  if constexpr (requires(std::string& bytes) {
                  { object.LoadBytes(bytes) } -> std::convertible_to<bool>;
                }) {
    return LoadGuardedBytes(path, [&](std::string& bytes) { return object.LoadBytes(bytes); });
  } else {
    return LoadGuarded(path, [&] { return LoadFile(object, path); });
  }
}

// The user directory's file and, only when that load fails, the default directory's.
// Returns whether the user's file was read.
template <class T>
bool LoadFallback(T& object, const std::string& name) {
  if (LoadUser(object, Directories::LocalDataFiles() + name)) return true;
  (void)LoadFile(object, Directories::DefaultLocalDataFiles() + name);
  return false;
}

template <class T>
void LoadDefault(T& object, const std::string& name) {
  (void)LoadFile(object, Directories::DefaultLocalDataFiles() + name);
}

// Saves unless the file is one that could not be read nor set aside; a failure is recorded
// with its reason and the caller goes on with its other files (the save itself is atomic, so
// a failure leaves the old file whole).
template <class T>
void SaveTo(const T& object, const std::string& path) {
  SaveUserFile(object, path);
}

}  // namespace Halvex::Application::Detail
