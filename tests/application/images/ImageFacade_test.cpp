/*
 * Checks what the rest of the application sees of the images: the icon views, the icons made for
 * windows, the marks and figures, and the sizes of the help pictures. Tests write small files into
 * a temporary installation, have the store or the help settings load them, and ask through the
 * facade. A recording host takes the place of the platform and shows which bitmap an icon was made
 * from and how often. Files for a key that was already asked for in vain need another
 * Images::Initialize, because the store remembers misses.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "application/application/IconViewsSeam.h"
#include "application/core/FacadeState.h"
#include "application/images/IconFolders.h"
#include "halvex/application/application/FacadeOperations.h"
#include "halvex/application/core/IconViews.h"
#include "halvex/application/images/HelpIcon.h"
#include "halvex/application/images/Icon.h"
#include "halvex/application/images/ImageIndexers.h"
#include "halvex/application/images/Images.h"
#include "halvex/application/images/MarkImages.h"
#include "halvex/tools/reference/DebugFlags.h"

namespace {

namespace App = Halvex::Application;
using Halvex::Testing::AllPixels;
using Halvex::Tools::Size;

// Keeps the size of the bitmap it was made from, which tells the tests which image was used. The
// handle is a fixed number with no system icon behind it.
class RecordingIcon : public Halvex::Tools::Icon {
 public:
  explicit RecordingIcon(Size size) : size(size) {}
  std::intptr_t Handle() const override { return 42; }
  Size size;
};

// Counts the icons it makes. It returns nothing but RecordingIcon objects, which is what makes the
// static casts in the tests below valid.
class RecordingIconHost : public Halvex::Tools::IconHost {
 public:
  std::shared_ptr<Halvex::Tools::Icon> FromBitmap(const Halvex::Tools::Bitmap& bitmap) override {
    ++made;
    return std::make_shared<RecordingIcon>(bitmap.Size());
  }
  int made = 0;
};

class ImageFacade : public ::testing::Test {
 protected:
  // The folders member exists before SetUp runs and has set the directories by then. The store is
  // initialised before the views on it are made.
  void SetUp() override {
    App::Images::Initialize();
    App::Detail::CreateIconViews(App::Detail::FacadeState());
  }
  Halvex::Testing::IconFolders folders;
};

// The first view is held in small, so the new one cannot get the same address and the last
// comparison is reliable.
TEST_F(ImageFacade, EachLoadMakesNewViewsOnTheStore) {
  const auto small = App::SmallImages();
  ASSERT_NE(small, nullptr);
  ASSERT_NE(App::LargeImages(), nullptr);
  ASSERT_NE(App::OtherImages(), nullptr);
  App::Detail::CreateIconViews(App::Detail::FacadeState());
  EXPECT_NE(App::SmallImages(), small);
}

TEST_F(ImageFacade, MadeIconsComeFromTheStoreAndAreRetriedWhileMissing) {
  auto host = std::make_shared<RecordingIconHost>();
  Halvex::Tools::IconHost::Install(host);
  EXPECT_EQ(App::Icon::Help(), nullptr);  // no image yet
  folders.Icon(32, "Main.Help", 0xFF0000FFu);
  folders.Icon(16, "Main.LocalSettings", 0xFF00FF00u);
  // The call to Help above has stored a miss for its image, so writing the file alone would not be
  // enough.
  App::Images::Initialize();  // forgets the remembered miss
  const auto help = App::Icon::Help();
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(std::static_pointer_cast<RecordingIcon>(help)->size, (Size{32, 32}));
  EXPECT_EQ(App::Icon::Help(), help);  // kept
  const auto local = App::Icon::LocalSettings();
  ASSERT_NE(local, nullptr);
  EXPECT_EQ(std::static_pointer_cast<RecordingIcon>(local)->size, (Size{16, 16}));
  // Help returned an icon twice but was made once; with LocalSettings that is 2. The first call,
  // which found no image, never got as far as the host.
  EXPECT_EQ(host->made, 2);
  EXPECT_EQ(App::Icon::Shading(), nullptr);
  EXPECT_EQ(App::Icon::DocumentSettings(), nullptr);
  EXPECT_EQ(App::Icon::MasterSettings(), nullptr);
}

// The image is there, so the null result comes from the missing host. The test needs a process in
// which no host is installed.
TEST_F(ImageFacade, WithoutAnIconHostNoIconIsMade) {
  folders.Icon(32, "Main.Help", 0xFF0000FFu);
  App::Images::Initialize();
  EXPECT_EQ(App::Icon::Help(), nullptr);
}

TEST_F(ImageFacade, HostIconsAreKeptAsStored) {
  const auto app = std::make_shared<RecordingIcon>(Size{1, 1});
  EXPECT_EQ(App::Icon::App(), nullptr);
  App::Icon::SetApp(app);
  App::Icon::SetDoc(nullptr);
  EXPECT_EQ(App::Icon::App(), app);
  EXPECT_EQ(App::Icon::Doc(), nullptr);
}

// The files are written after SetUp initialised the store and are still found. Elbow exists just
// with the language ending _EN, Tee just without it, so the second shows the fallback to the plain
// name; Cross has neither and gives null.
TEST_F(ImageFacade, MarksAndFiguresAreOtherImagesAtTheDeviceDpi) {
  folders.Other("InterferenceMark", 6, 6, 0xFFAA0000u);
  folders.Other("Figure3D/Elbow_EN", 6, 6, 0xFF00AA00u);
  folders.Other("Figure3D/Tee", 6, 6, 0xFF0000AAu);
  EXPECT_TRUE(AllPixels(*App::MarkImages::InterferenceMark(), 0xFFAA0000u));
  EXPECT_EQ(App::MarkImages::InterferenceMarkSeparation(), nullptr);
  EXPECT_TRUE(AllPixels(*App::CreateFigure3DImage("Elbow"), 0xFF00AA00u));
  EXPECT_TRUE(AllPixels(*App::CreateFigure3DImage("Tee"), 0xFF0000AAu));
  EXPECT_EQ(App::CreateFigure3DImage("Cross"), nullptr);
}

// Without the fixture there are no views and no initialised store; the calls must return null
// rather than fail.
TEST(ImageFacadeBeforeLoad, MarksAndFiguresAreNull) {
  EXPECT_EQ(App::OtherImages(), nullptr);
  EXPECT_EQ(App::MarkImages::InterferenceMark(), nullptr);
  EXPECT_EQ(App::CreateFigure3DImage("Tee"), nullptr);
}

class HelpIconSizes : public ::testing::Test {
 protected:
  Halvex::Testing::IconFolders folders;
  // Writes the text as it is, so a test can produce a file that is not well-formed, which saving a
  // SettingsProvider would not give.
  void WriteSettings(const std::string& items) {
    folders.Write("app/Helps_EN/Settings.xml",
                  "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Settings>" + items + "</Settings>\n");
  }
};

// An array of the wrong length is rejected as a whole: {1, 2, 3} gives the empty size and not 1 x
// 2. The folder is made first, so that Save has a place to write to.
TEST_F(HelpIconSizes, TwoNumbersOrTheEmptySize) {
  Halvex::Tools::SettingsProvider store;
  store.SetInt32Array("Display", {120, 80});
  store.SetInt32Array("Three", {1, 2, 3});
  store.SetInt32Array("One", {5});
  folders.Root().Folder("app/Helps_EN");
  ASSERT_TRUE(store.Save(App::Directories::Helps() + "Settings.xml"));
  EXPECT_EQ(App::HelpIcon::Size("Display"), Size{});  // not loaded yet
  App::HelpIcon::Load();
  EXPECT_EQ(App::HelpIcon::Size("Display"), (Size{120, 80}));
  EXPECT_EQ(App::HelpIcon::Size("Three"), Size{});
  EXPECT_EQ(App::HelpIcon::Size("One"), Size{});
  EXPECT_EQ(App::HelpIcon::Size("Absent"), Size{});
}

TEST_F(HelpIconSizes, WithDebuggingOnAnEditedFileShowsAtOnce) {
  folders.Root().Folder("app/Helps_EN");
  const std::string path = App::Directories::Helps() + "Settings.xml";
  Halvex::Tools::SettingsProvider store;
  store.SetInt32Array("Display", {10, 20});
  ASSERT_TRUE(store.Save(path));
  App::HelpIcon::Load();
  store.SetInt32Array("Display", {30, 40});
  ASSERT_TRUE(store.Save(path));
  // The file already says 30 x 40, but without debugging the size comes from the last Load. Once
  // the flag is on, the same call gives the new numbers with no Load in between.
  EXPECT_EQ(App::HelpIcon::Size("Display"), (Size{10, 20}));  // the store loaded last
  auto flags = std::make_shared<Halvex::Tools::DebugFlags>();
  flags->SetEnabled(true);
  App::Detail::FacadeState().debugFlags = flags;
  EXPECT_EQ(App::HelpIcon::Size("Display"), (Size{30, 40}));
}

// Load must come back without an exception both when there is no file and when the XML is broken.
TEST_F(HelpIconSizes, AMissingOrDamagedFileLeavesEveryPageEmpty) {
  App::HelpIcon::Load();
  EXPECT_EQ(App::HelpIcon::Size("Display"), Size{});
  WriteSettings("<unclosed");
  App::HelpIcon::Load();
  EXPECT_EQ(App::HelpIcon::Size("Display"), Size{});
}

}  // namespace
