/*
 * Exercises shared folders through real files in a temporary directory: settings are saved to a
 * store and read back, lock files are taken and released, and reads of the parts folder are
 * counted. The fixture points the document, library and parts directories at one folder, so the
 * three locks are told apart by their file names. A second object copied from the first stands in
 * for another user of the same folder. Each release must follow a successful take by the same
 * object, and each ended read a started one.
 */
#include <gtest/gtest.h>

#include "halvex/tools/reference/SharingSettings.h"
#include "halvex/tools/settings/SettingsProvider.h"
#include "support/TempDir.h"

namespace {

using namespace Halvex::Tools;
using Halvex::Testing::FileExists;
using Halvex::Testing::ReadFile;
using Halvex::Testing::TempDir;

class Sharing : public ::testing::Test {
 protected:
  void SetUp() override {
    shared = dir.Folder("shared");
    settings.SetSharingModeLibrary(true);
    // Cutting the last character relies on the folder path ending in a separator. The other two
    // directories keep theirs, so both stored forms have to give the same full path.
    settings.SetDocumentDirectory(shared.substr(0, shared.size() - 1));  // stored without the separator
    settings.SetLibraryDirectory(shared);
    settings.SetPartsDirectory(shared);
  }
  TempDir dir;
  std::string shared;
  SharingSettings settings{false};
};

TEST_F(Sharing, KeysRoundTripThroughTheStore) {
  SettingsProvider store;
  settings.Save(store);
  EXPECT_TRUE(store.GetBoolean("SharingSettings.SharingModeLibrary", false));
  EXPECT_EQ(store.GetString("SharingSettings.PartsDirectory", ""), shared);
  SharingSettings loaded(false);
  loaded.Load(store);
  EXPECT_TRUE(loaded.SharingModeLibrary());
  EXPECT_FALSE(loaded.SharingModeDocument());
  EXPECT_EQ(loaded.FullPathDocument(), shared);  // separator added
  EXPECT_EQ(loaded.FullPathLibrary(), shared);
  SharingSettings empty(false);
  empty.Load(SettingsProvider());
  EXPECT_FALSE(empty.SharingModeLibrary());
  // An unset directory gives an empty full path, not a lone separator that would point at the
  // root.
  EXPECT_EQ(empty.FullPathParts(), "");
}

TEST_F(Sharing, LocksAreExclusiveFilesReleasedByTheirHolder) {
  struct Kind {
    const char* file;
    bool (SharingSettings::*lock)();
    void (SharingSettings::*unlock)();
  };
  // Member pointers let one loop body put all three kinds through the same sequence of lock,
  // refusal, release and takeover.
  const Kind kinds[] = {{SharingSettings::DocumentLockFileName, &SharingSettings::LockDocument, &SharingSettings::UnlockDocument},
                        {SharingSettings::LibraryLockFileName, &SharingSettings::LockLibrary, &SharingSettings::UnlockLibrary},
                        {SharingSettings::PartsLockFileName, &SharingSettings::LockParts, &SharingSettings::UnlockParts}};
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.file);
    const std::string lockFile = shared + kind.file;
    ASSERT_TRUE((settings.*kind.lock)());
    EXPECT_TRUE(FileExists(lockFile));
    EXPECT_EQ(ReadFile(lockFile), SharingSettings::LockIdentity());
    EXPECT_TRUE((settings.*kind.lock)());  // held already

    SharingSettings other(false);
    other.Copy(settings);  // same folders, but no lock
    // LockIdentity is static, so the file's text cannot tell these two objects apart. The refused
    // lock and the harmless unlock depend on each object knowing whether it took the lock itself.
    EXPECT_FALSE((other.*kind.lock)());
    (other.*kind.unlock)();  // does not hold it: the file stays
    EXPECT_TRUE(FileExists(lockFile));

    (settings.*kind.unlock)();
    EXPECT_FALSE(FileExists(lockFile));
    // With the file gone the same copy succeeds, so its earlier refusal came from the existing
    // lock and not from the copied settings.
    EXPECT_TRUE((other.*kind.lock)());
    (other.*kind.unlock)();
    EXPECT_FALSE(FileExists(lockFile));
  }
}

TEST_F(Sharing, ALockOfSomeoneElseIsNeverRemoved) {
  const std::string lockFile = dir.Write("shared/SharingDocument.lock", "user=someone\ntoken=other\n");
  EXPECT_FALSE(settings.LockDocument());
  settings.UnlockDocument();
  EXPECT_EQ(ReadFile(lockFile), "user=someone\ntoken=other\n");

  // Our lock broken and taken over by another program while we held it.
  ASSERT_TRUE(settings.LockLibrary());
  // The holder still believes it owns the lock here. Unlocking has to leave the foreign file in
  // place and yet clear the holder's own state.
  dir.Write("shared/SharingLibrary.lock", "user=someone\ntoken=other\n");
  settings.UnlockLibrary();
  EXPECT_TRUE(FileExists(shared + "SharingLibrary.lock"));
  EXPECT_FALSE(settings.IsLockedLibrary());
}

TEST_F(Sharing, NoLockWithoutAFolderOrInACopy) {
  SharingSettings unconfigured(false);
  EXPECT_FALSE(unconfigured.LockDocument());
  EXPECT_FALSE(unconfigured.LockParts());
  // An object built with true is refused the lock even with a valid folder copied in, and leaves
  // no file behind.
  SharingSettings dialogCopy(true);
  dialogCopy.Copy(settings);
  EXPECT_FALSE(dialogCopy.LockLibrary());
  EXPECT_FALSE(FileExists(shared + SharingSettings::LibraryLockFileName));
  settings.SetLibraryDirectory(dir.Path() + "absent");
  EXPECT_FALSE(settings.LockLibrary());
}

TEST_F(Sharing, DestructionAndCopiesLeaveNoStaleLock) {
  {
    // The inner scope destroys the copy first and then the holder. The holder's destructor is what
    // removes the lock file, as nothing here unlocks it.
    SharingSettings holder(false);
    holder.Copy(settings);
    ASSERT_TRUE(holder.LockParts());
    SharingSettings copy(holder);
    EXPECT_FALSE(copy.IsLockedParts());
  }
  EXPECT_FALSE(FileExists(shared + SharingSettings::PartsLockFileName));
}

TEST_F(Sharing, ReadingThePartsNeedsAReadableFolder) {
  struct Row {
    const char* what;
    std::string folder;
    bool readable;
  };
  const Row rows[] = {{"configured", shared, true}, {"not configured", "", false}, {"missing", dir.Path() + "gone/", false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    settings.SetPartsDirectory(row.folder);
    EXPECT_EQ(settings.ReadStartParts(), row.readable);
    // A refused start must not raise the count, which is why the matching end is called for the
    // readable row alone.
    EXPECT_EQ(settings.ReadingParts(), row.readable ? 1 : 0);
    if (row.readable) settings.ReadEndParts();
    EXPECT_EQ(settings.ReadingParts(), 0);
  }
  settings.SetPartsDirectory(shared);
  // Reads nest: two starts give 2, the first end leaves 1, the second 0, and the third stays at 0.
  ASSERT_TRUE(settings.ReadStartParts());
  ASSERT_TRUE(settings.ReadStartParts());
  settings.ReadEndParts();
  EXPECT_EQ(settings.ReadingParts(), 1);
  settings.ReadEndParts();
  settings.ReadEndParts();  // an extra end does not go below zero
  EXPECT_EQ(settings.ReadingParts(), 0);
}

}  // namespace
