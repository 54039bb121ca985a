/*
 * Keeps a sharing mode and a folder each for documents, library and parts, and marks a folder as
 * in use with a lock file. Loading, saving and copying concern this configuration; held locks and
 * the count of parts reads belong to the single object. Each lock call remembers the folder it
 * used, and the matching unlock returns to that folder even if the configuration has changed
 * since. The lock file carries an identity text, which is compared before the file is deleted.
 */
#include "halvex/tools/reference/SharingSettings.h"

#include <cstdio>
#include <filesystem>
#include <random>
#include <sstream>
#include <system_error>

#include "PathsAndWords.h"
#include "halvex/os/ExclusiveCreate.h"
#include "halvex/os/FileSystem.h"
#include "halvex/os/System.h"
#include "halvex/tools/settings/SettingsProvider.h"
#include "halvex/os/Utf8Path.h"

namespace Halvex::Tools {

namespace {

const std::string modeDocumentKey = "SharingSettings.SharingModeDocument";
const std::string modeLibraryKey = "SharingSettings.SharingModeLibrary";
const std::string modePartsKey = "SharingSettings.SharingModeParts";
const std::string documentDirectoryKey = "SharingSettings.DocumentDirectory";
const std::string libraryDirectoryKey = "SharingSettings.LibraryDirectory";
const std::string partsDirectoryKey = "SharingSettings.PartsDirectory";

// Drawn once per process, so two programs of the same user tell their locks apart.
const std::string& ProcessToken() {
  // The local static is initialized by the first caller, and later calls from any thread get the
  // same text. It has to stay the same, because ReleaseLock compares a lock file with it.
  static const std::string token = [] {
    std::random_device device;
    std::ostringstream out;
    out << std::hex << device() << device() << device() << device();
    return out.str();
  }();
  return token;
}

bool FolderIsReadable(const std::string& folder) {
  std::error_code error;
  // Opening the iterator really tries to list the folder, so one that exists but denies listing
  // counts as unreadable. The error_code overload reports this without throwing.
  std::filesystem::directory_iterator it(OS::PathFromUtf8(folder), error);
  return !error;
}

}  // namespace

SharingSettings::SharingSettings(bool isCopy) : isCopy_(isCopy) {}

// Lock flags, lock folders and the read count are left out on purpose: with copied flags, both
// destructors would try to release the same lock file.
SharingSettings::SharingSettings(const SharingSettings& other)
    : isCopy_(other.isCopy_),
      modeDocument_(other.modeDocument_),
      modeLibrary_(other.modeLibrary_),
      modeParts_(other.modeParts_),
      documentDirectory_(other.documentDirectory_),
      libraryDirectory_(other.libraryDirectory_),
      partsDirectory_(other.partsDirectory_) {}

SharingSettings& SharingSettings::operator=(const SharingSettings& other) {
  // The configuration is taken over; the locks and reads stay with their holder.
  if (this != &other) {
    // isCopy_ also keeps its value here, unlike in the copy constructor, so assigning from a copy
    // does not stop this object from taking locks.
    modeDocument_ = other.modeDocument_;
    modeLibrary_ = other.modeLibrary_;
    modeParts_ = other.modeParts_;
    documentDirectory_ = other.documentDirectory_;
    libraryDirectory_ = other.libraryDirectory_;
    partsDirectory_ = other.partsDirectory_;
  }
  return *this;
}

SharingSettings::~SharingSettings() {
  // Gives back whatever is still held; for a lock that is not held the call returns at once.
  UnlockDocument();
  UnlockLibrary();
  UnlockParts();
}

void SharingSettings::Load(const SettingsProvider& store) {
  // Keys missing from the store reset their field to false or empty rather than keeping the
  // present value.
  modeDocument_ = store.GetBoolean(modeDocumentKey, false);
  modeLibrary_ = store.GetBoolean(modeLibraryKey, false);
  modeParts_ = store.GetBoolean(modePartsKey, false);
  documentDirectory_ = store.GetString(documentDirectoryKey, "");
  libraryDirectory_ = store.GetString(libraryDirectoryKey, "");
  partsDirectory_ = store.GetString(partsDirectoryKey, "");
}

void SharingSettings::Save(SettingsProvider& store) const {
  store.SetValue(modeDocumentKey, modeDocument_);
  store.SetValue(modeLibraryKey, modeLibrary_);
  store.SetValue(modePartsKey, modeParts_);
  store.SetValue(documentDirectoryKey, documentDirectory_);
  store.SetValue(libraryDirectoryKey, libraryDirectory_);
  store.SetValue(partsDirectoryKey, partsDirectory_);
}

std::string SharingSettings::FullPathDocument() const {
  return ReferenceText::WithTrailingSeparator(documentDirectory_);
}
std::string SharingSettings::FullPathLibrary() const {
  return ReferenceText::WithTrailingSeparator(libraryDirectory_);
}
std::string SharingSettings::FullPathParts() const {
  return ReferenceText::WithTrailingSeparator(partsDirectory_);
}

// For user ann and token 1f2e the text is two lines, user=ann and token=1f2e. Objects in one
// process share this identity; what tells them apart is the held flag of each.
std::string SharingSettings::LockIdentity() {
  std::string user;
  try {
    user = OS::CurrentSystem().UserLogonName();
  } catch (const std::exception&) {
    // An identity without the user name still tells this process's locks from others'.
  }
  return "user=" + user + "\ntoken=" + ProcessToken() + "\n";
}

// The folder must already end with a separator, since the file name is appended directly. An
// object marked as a copy is refused, a holder asking again succeeds without touching the file,
// and an empty folder is refused because the path would then point into the working directory.
bool SharingSettings::TakeLock(const std::string& folder, const char* fileName, bool& held) {
  if (isCopy_) return false;
  if (held) return true;
  if (folder.empty()) return false;
  const std::string path = folder + fileName;
  // Created exclusively: the creation fails when the file exists (or a link has the name),
  // so only one holder can take it. Written as bytes, the same on every platform.
  try {
    OS::ExclusiveFile file = OS::CreateFileExclusive(path);
    const std::string identity = LockIdentity();
    try {
      file.Write(identity.data(), identity.size());
      file.Close();
    } catch (const std::system_error&) {
      // Closed before the removal, as Windows can refuse to delete an open file. A half-written
      // file must not stay: its mere existence would block later attempts although nobody holds
      // the lock.
      file.Close();
      std::error_code ignored;
      std::filesystem::remove(OS::PathFromUtf8(path), ignored);
      return false;
    }
  } catch (const std::system_error&) {
    return false;
  }
  // Set after the identity is written and the file closed, so a true flag means the file was
  // completed.
  held = true;
  return true;
}

void SharingSettings::ReleaseLock(const std::string& folder, const char* fileName, bool& held) {
  if (!held) return;
  // Cleared first, so that this object stops counting as holder on every way out below and can try
  // to lock again.
  held = false;
  const std::string path = folder + fileName;
  try {
    // Someone may have broken our lock and taken it; theirs stays.
    if (OS::ReadFileContents(path) != LockIdentity()) return;
  } catch (const std::system_error&) {
    return;
  }
  std::error_code error;
  std::filesystem::remove(OS::PathFromUtf8(path), error);
}

bool SharingSettings::LockDocument() {
  // Must come before the folder is stored. If A is locked and the configuration moves to B, a
  // second call would otherwise overwrite the remembered A, and the unlock would look in B and
  // leave the file in A.
  if (lockedDocument_) return true;
  documentLockFolder_ = FullPathDocument();
  return TakeLock(documentLockFolder_, DocumentLockFileName, lockedDocument_);
}

bool SharingSettings::LockLibrary() {
  if (lockedLibrary_) return true;
  libraryLockFolder_ = FullPathLibrary();
  return TakeLock(libraryLockFolder_, LibraryLockFileName, lockedLibrary_);
}

bool SharingSettings::LockParts() {
  if (lockedParts_) return true;
  partsLockFolder_ = FullPathParts();
  return TakeLock(partsLockFolder_, PartsLockFileName, lockedParts_);
}

// Uses the remembered folder instead of FullPathDocument(), which may have changed since the lock
// was taken.
void SharingSettings::UnlockDocument() { ReleaseLock(documentLockFolder_, DocumentLockFileName, lockedDocument_); }
void SharingSettings::UnlockLibrary() { ReleaseLock(libraryLockFolder_, LibraryLockFileName, lockedLibrary_); }
void SharingSettings::UnlockParts() { ReleaseLock(partsLockFolder_, PartsLockFileName, lockedParts_); }

// Counts a read in this object alone; no file is written. Each true result needs one ReadEndParts,
// while a false one has counted nothing.
bool SharingSettings::ReadStartParts() {
  const std::string folder = FullPathParts();
  if (folder.empty() || !FolderIsReadable(folder)) return false;
  ++readingParts_;
  return true;
}

void SharingSettings::ReadEndParts() {
  // The test keeps an unmatched end from driving the count below zero, which would hide the next
  // read that starts.
  if (readingParts_ > 0) --readingParts_;
}

}  // namespace Halvex::Tools
