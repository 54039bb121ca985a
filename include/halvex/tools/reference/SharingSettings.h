#pragma once
// Where a team shares documents, the shortcut library and the parts catalogue, and this
// program's locks on those shared folders.
//
// Keys in the local settings store: "SharingSettings.SharingModeDocument",
// "SharingSettings.SharingModeLibrary", "SharingSettings.SharingModeParts" (bool) and
// "SharingSettings.DocumentDirectory", "SharingSettings.LibraryDirectory",
// "SharingSettings.PartsDirectory" (folders).
//
// Locks: LockDocument/LockLibrary/LockParts create the lock file "SharingDocument.lock",
// "SharingLibrary.lock" or "SharingParts.lock" in the shared folder exclusively (the create
// fails when the file exists) and write this process's identity into it (user, and a token
// unique to the process). The Unlock functions remove a lock file only when this object took
// it and the file still holds this process's identity; a lock of another user is never
// removed. Reading the shared parts (ReadStartParts/ReadEndParts) takes no lock file: it is
// allowed whenever the parts folder is configured and readable; the reads nest.
//
// An object constructed with isCopy true (a copy edited by a settings dialog) reads and writes
// the same keys but never takes or releases a lock. Copies never take over held locks.

#include <cstdint>
#include <memory>
#include <string>

namespace Halvex::Tools {

class SettingsProvider;

class SharingSettings {
 public:
  explicit SharingSettings(bool isCopy = false);
  SharingSettings(const SharingSettings& other);
  SharingSettings& operator=(const SharingSettings& other);
  // Releases the locks this object still holds.
  ~SharingSettings();

  void Load(const SettingsProvider& store);
  void Save(SettingsProvider& store) const;

  bool IsCopy() const { return isCopy_; }

  bool SharingModeDocument() const { return modeDocument_; }
  void SetSharingModeDocument(bool value) { modeDocument_ = value; }
  bool SharingModeLibrary() const { return modeLibrary_; }
  void SetSharingModeLibrary(bool value) { modeLibrary_ = value; }
  bool SharingModeParts() const { return modeParts_; }
  void SetSharingModeParts(bool value) { modeParts_ = value; }

  // The configured folders as stored.
  const std::string& DocumentDirectory() const { return documentDirectory_; }
  void SetDocumentDirectory(const std::string& value) { documentDirectory_ = value; }
  const std::string& LibraryDirectory() const { return libraryDirectory_; }
  void SetLibraryDirectory(const std::string& value) { libraryDirectory_ = value; }
  const std::string& PartsDirectory() const { return partsDirectory_; }
  void SetPartsDirectory(const std::string& value) { partsDirectory_ = value; }

  // The folders ending in the separator; "" when not configured.
  std::string FullPathDocument() const;
  std::string FullPathLibrary() const;
  std::string FullPathParts() const;

  // True when this object holds the lock (also when it held it already); false when the
  // folder is not configured, another holder has the lock, or the file cannot be created.
  bool LockDocument();
  bool LockLibrary();
  bool LockParts();
  bool IsLockedDocument() const { return lockedDocument_; }
  bool IsLockedLibrary() const { return lockedLibrary_; }
  bool IsLockedParts() const { return lockedParts_; }
  void UnlockDocument();
  void UnlockLibrary();
  void UnlockParts();

  // Begins a read of the shared parts folder: false when it is not configured or cannot be
  // read. Each true answer is ended by one ReadEndParts.
  bool ReadStartParts();
  void ReadEndParts();
  int32_t ReadingParts() const { return readingParts_; }

  std::shared_ptr<SharingSettings> Clone() const { return std::make_shared<SharingSettings>(*this); }
  void Copy(const SharingSettings& source) { *this = source; }

  static constexpr const char* DocumentLockFileName = "SharingDocument.lock";
  static constexpr const char* LibraryLockFileName = "SharingLibrary.lock";
  static constexpr const char* PartsLockFileName = "SharingParts.lock";
  // The text this process writes into its lock files.
  static std::string LockIdentity();

 private:
  bool TakeLock(const std::string& folder, const char* fileName, bool& held);
  void ReleaseLock(const std::string& folder, const char* fileName, bool& held);

  bool isCopy_ = false;
  bool modeDocument_ = false;
  bool modeLibrary_ = false;
  bool modeParts_ = false;
  std::string documentDirectory_;
  std::string libraryDirectory_;
  std::string partsDirectory_;
  // Where each held lock file was created, so a changed folder still releases the right file.
  std::string documentLockFolder_;
  std::string libraryLockFolder_;
  std::string partsLockFolder_;
  bool lockedDocument_ = false;
  bool lockedLibrary_ = false;
  bool lockedParts_ = false;
  int32_t readingParts_ = 0;
};

}  // namespace Halvex::Tools
