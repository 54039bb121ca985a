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
  // Sharing off, no folders, no locks; isCopy true makes a dialog's copy that never locks.
  explicit SharingSettings(bool isCopy = false);
  // Copies the modes, the folders and IsCopy; the new object holds no lock and no read.
  SharingSettings(const SharingSettings& other);
  // Takes over the modes and folders only: this object keeps its IsCopy, its locks and its
  // reads (a lock keeps the folder it was taken in).
  SharingSettings& operator=(const SharingSettings& other);
  // Releases the locks this object still holds.
  ~SharingSettings();

  // Replaces the modes and folders with the store's values (false and "" for a missing
  // key); the locks held are not touched.
  void Load(const SettingsProvider& store);
  // Writes the three modes and the three folders into the store.
  void Save(SettingsProvider& store) const;

  // True for a dialog's copy, which never takes or releases a lock.
  bool IsCopy() const { return isCopy_; }

  // Whether the user shares documents (false until loaded or set). The modes are settings
  // only: locking and reading do not look at them.
  bool SharingModeDocument() const { return modeDocument_; }
  // Sets whether documents are shared.
  void SetSharingModeDocument(bool value) { modeDocument_ = value; }
  // Whether the user shares the shortcut library (false until loaded or set).
  bool SharingModeLibrary() const { return modeLibrary_; }
  // Sets whether the shortcut library is shared.
  void SetSharingModeLibrary(bool value) { modeLibrary_ = value; }
  // Whether the user shares the parts catalogue (false until loaded or set).
  bool SharingModeParts() const { return modeParts_; }
  // Sets whether the parts catalogue is shared.
  void SetSharingModeParts(bool value) { modeParts_ = value; }

  // The configured folders as stored.
  const std::string& DocumentDirectory() const { return documentDirectory_; }
  // Sets the shared documents folder (not checked); a lock already held stays where it was.
  void SetDocumentDirectory(const std::string& value) { documentDirectory_ = value; }
  // The shared shortcut library folder as stored; "" when not configured.
  const std::string& LibraryDirectory() const { return libraryDirectory_; }
  // Sets the shared library folder (not checked); a lock already held stays where it was.
  void SetLibraryDirectory(const std::string& value) { libraryDirectory_ = value; }
  // The shared parts catalogue folder as stored; "" when not configured.
  const std::string& PartsDirectory() const { return partsDirectory_; }
  // Sets the shared parts folder (not checked); a lock already held stays where it was.
  void SetPartsDirectory(const std::string& value) { partsDirectory_ = value; }

  // The folders ending in the separator; "" when not configured.
  std::string FullPathDocument() const;
  // The library folder ending in the separator; "" when not configured.
  std::string FullPathLibrary() const;
  // The parts folder ending in the separator; "" when not configured.
  std::string FullPathParts() const;

  // True when this object holds the lock (also when it held it already); false when the
  // folder is not configured, another holder has the lock, or the file cannot be created.
  bool LockDocument();
  // The same for the library folder's "SharingLibrary.lock".
  bool LockLibrary();
  // The same for the parts folder's "SharingParts.lock".
  bool LockParts();
  // Whether this object holds the documents lock (a lock file of another holder gives false).
  bool IsLockedDocument() const { return lockedDocument_; }
  // Whether this object holds the library lock.
  bool IsLockedLibrary() const { return lockedLibrary_; }
  // Whether this object holds the parts lock.
  bool IsLockedParts() const { return lockedParts_; }
  // Releases the documents lock when this object holds it: the file in the folder where it
  // was taken is removed when it still holds this process's identity. Nothing otherwise.
  void UnlockDocument();
  // The same for the library lock.
  void UnlockLibrary();
  // The same for the parts lock.
  void UnlockParts();

  // Begins a read of the shared parts folder: false when it is not configured or cannot be
  // read. Each true answer is ended by one ReadEndParts.
  bool ReadStartParts();
  // Ends one read begun by ReadStartParts; does nothing when no read is open.
  void ReadEndParts();
  // The number of reads of the parts folder begun and not yet ended.
  int32_t ReadingParts() const { return readingParts_; }

  // A new object made by the copy constructor: same modes, folders and IsCopy, no locks.
  std::shared_ptr<SharingSettings> Clone() const { return std::make_shared<SharingSettings>(*this); }
  // Takes over the source's modes and folders, as the assignment does.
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
