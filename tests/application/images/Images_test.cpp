/*
 * Checks how Images finds, scales, caches and lists icons, using PNG files planted in a scratch
 * installation. Tests usually plant files first and then call Initialize, which reads the sizes
 * from the folder names and forgets cached images. A request turns its logical size and dpi into
 * pixels, picks a size folder, and stores the result, null included, under the pixel size and the
 * lower-cased key. One colour per size folder shows which file was read, while equal pointers show
 * that an image came from the cache. Some tests also look into the store's own cache and size
 * list.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "application/images/IconStore.h"
#include "application/images/IconFolders.h"
#include "halvex/application/images/ImageIndexers.h"
#include "halvex/application/images/Images.h"

namespace {

using Halvex::Application::Images;
using Halvex::Application::Detail::IconImageCache;
using Halvex::Testing::AllPixels;
using Halvex::Tools::Size;

// One colour per size folder, so a result tells which file it came from.
uint32_t ColourOf(int32_t size) { return 0xFF000000u | static_cast<uint32_t>(size) * 0x010203u; }

// Initialize is left to each test, because several plant extra files first or check the state
// before it. The member folders points the directories at a new scratch folder for each test.
class IconStore : public ::testing::Test {
 protected:
  // Sizes 16, 24 and 32 with "Main.Help" in each.
  void ThreeSizes() {
    for (int32_t size : {16, 24, 32}) folders.Icon(size, "Main.Help", ColourOf(size));
    Images::Initialize();
  }
  Halvex::Testing::IconFolders folders;
};

// The sizes must come out ascending and without duplicates, whatever order the folders were made
// in. "16X16 (old)" also yields 16 and must not add a second entry.
TEST_F(IconStore, InitializeTakesTheSizesFromTheFolderNames) {
  folders.Sizes({32, 16, 24});
  folders.Root().Folder("app/Images/Icons/16X16 (old)");  // the same size again
  folders.Root().Folder("app/Images/Icons/Backup");        // no size: left out
  folders.Write("app/Images/Icons/48X48", "a file, not a folder");
  Images::Initialize();
  EXPECT_EQ(Halvex::Application::Detail::IconSizes(), (std::vector<int32_t>{16, 24, 32}));
}

TEST_F(IconStore, AStrayFolderDoesNotHideTheSmallIcons) {
  folders.Icon(16, "Main.Help", ColourOf(16));
  folders.Root().Folder("app/Images/Icons/Backup");
  Images::Initialize();
  // 12 pixels lies below every size, so the smallest one, 16, is used and shrunk. Were "Backup"
  // counted as size 0, it would be the largest size not above 12 and the 16 file would be passed
  // over.
  const auto icon = Images::GetIcon(96, 12, "Main.Help");
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->Size(), (Size{12, 12}));
}

// One row of the choice table. The pixels are size * dpi / 96, so 16 at 120 dpi gives 20, and with
// folders 16, 24 and 32 the file comes from 16. The output operator gives a failed row a readable
// name.
struct ChoiceCase {
  uint32_t dpi;
  int32_t size;
  int32_t pixels;  // of the result
  int32_t from;    // the size folder it was read from
  friend std::ostream& operator<<(std::ostream& out, const ChoiceCase& c) {
    return out << c.size << " at " << c.dpi << " dpi";
  }
};

class IconChoice : public IconStore, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(IconChoice, TakesTheLargestSizeNotAboveThePixelsAndStretchesIt) {
  ThreeSizes();
  const ChoiceCase c = GetParam();
  const auto icon = Images::GetIcon(c.dpi, c.size, "Main.Help");
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->Size(), (Size{c.pixels, c.pixels}));
  EXPECT_TRUE(AllPixels(*icon, ColourOf(c.from)));
  // The format is that of a bitmap in memory for every row, also where the file already had the
  // right size, so callers cannot tell from it whether an icon was stretched.
  EXPECT_EQ(icon->RawFormat(), Halvex::Tools::ImageFormat::MemoryBmp);
  // There is one entry, named after the pixels of the result and not after the folder it was read
  // from: 16 at 120 dpi is stored as "20:main.help".
  EXPECT_EQ(IconImageCache().Keys(), (std::vector<std::string>{std::to_string(c.pixels) + ":main.help"}));
}

// The rows cover an exact hit, a size between two folders (20 at 120 dpi is 25 pixels, read from
// 24), one above the largest (48, from 32) and two below the smallest (12, from 16).
INSTANTIATE_TEST_SUITE_P(Table, IconChoice,
                         ::testing::Values(ChoiceCase{96, 16, 16, 16}, ChoiceCase{120, 16, 20, 16},
                                           ChoiceCase{144, 16, 24, 24}, ChoiceCase{96, 32, 32, 32},
                                           ChoiceCase{120, 32, 40, 32}, ChoiceCase{144, 32, 48, 32},
                                           ChoiceCase{120, 20, 25, 24}, ChoiceCase{96, 12, 12, 16},
                                           ChoiceCase{72, 16, 12, 16}));

TEST_F(IconStore, ListsTheKeysOfEachSizeAndOfAllSizes) {
  folders.Icon(16, "Main.Help", 0xFF000001u);
  folders.Icon(16, "File_other", 0xFF000002u);
  folders.Icon(32, "main.help", 0xFF000003u);  // the same key in other letters
  folders.Icon(32, "Only32", 0xFF000004u);
  folders.Write("app/Images/Icons/16X16/readme.txt", "not an icon");
  folders.Write("app/Images/Icons/16X16/Upper.PNG", "not read by the store either");
  folders.Write("app/Images/Icons/16X16/.png", "no key");
  folders.Icon(16, "Nested/Deep", 0xFF000005u);   // a folder inside a size: not a key of it
  // A size whose only folder is "24X24 (old)": the store reads no file of it.
  folders.Png("app/Images/Icons/24X24 (old)/Stray.png", 24, 24, 0xFF000006u);
  Images::Initialize();

  // 24 is listed because "24X24 (old)" names that size, yet its key list below is empty, since
  // keys are looked for only in a folder named exactly "24X24".
  EXPECT_EQ(Images::GetIconSizes(), (std::vector<int32_t>{16, 24, 32}));
  EXPECT_EQ(Images::GetIconKeys(16), (std::vector<std::string>{"File_other", "Main.Help"}));
  // The order goes by character code, not by alphabet: capitals sort before small letters, which
  // puts "Only32" ahead of "main.help".
  EXPECT_EQ(Images::GetIconKeys(32), (std::vector<std::string>{"Only32", "main.help"}));
  EXPECT_EQ(Images::GetIconKeys(24), std::vector<std::string>{});
  // A size without a folder, or no real size at all, gives an empty list and no exception.
  EXPECT_EQ(Images::GetIconKeys(20), std::vector<std::string>{});
  EXPECT_EQ(Images::GetIconKeys(0), std::vector<std::string>{});
  // Over all sizes, keys that differ only in case are merged into one, and the spelling from the
  // smaller size stands: "Main.Help" from 16, not "main.help" from 32.
  EXPECT_EQ(Images::GetIconKeys(), (std::vector<std::string>{"File_other", "Main.Help", "Only32"}));
  // Every listed key is one the store gives.
  for (const std::string& key : Images::GetIconKeys()) EXPECT_NE(Images::GetIcon(96, 32, key), nullptr) << key;
}

TEST_F(IconStore, ListsNoKeysBeforeInitialize) {
  folders.Icon(16, "Main.Help", 0xFF000001u);
  EXPECT_EQ(Images::GetIconSizes(), std::vector<int32_t>{});
  EXPECT_EQ(Images::GetIconKeys(), std::vector<std::string>{});
  // Listing one size looks into its folder at the time of the call, so it works without
  // Initialize. Listing all sizes depends on the size list, which is still empty.
  EXPECT_EQ(Images::GetIconKeys(16), std::vector<std::string>{"Main.Help"});
}

TEST_F(IconStore, FallsBackToSmallerSizesButNeverToLargerOnes) {
  folders.Icon(16, "Small", ColourOf(16));
  folders.Icon(32, "Large", ColourOf(32));
  folders.Sizes({24});
  Images::Initialize();
  const auto small = Images::GetIcon(96, 24, "Small");
  ASSERT_NE(small, nullptr);
  EXPECT_EQ(small->Size(), (Size{24, 24}));
  EXPECT_TRUE(AllPixels(*small, ColourOf(16)));
  // "Large" exists only at 32, above the 24 pixels asked for, so it is not shrunk to fit. A larger
  // file is used only when the request lies below every size, as with 12 pixels from 16.
  EXPECT_EQ(Images::GetIcon(96, 24, "Large"), nullptr);
  // The miss is stored beside the hit. TryGet then returns true with a null image, which sets a
  // remembered miss apart from a key never asked for.
  EXPECT_EQ(IconImageCache().Keys(), (std::vector<std::string>{"24:large", "24:small"}));
  Halvex::Application::Detail::ImageCache::Image cached;
  ASSERT_TRUE(IconImageCache().TryGet("24:large", cached));
  EXPECT_EQ(cached, nullptr);
}

TEST_F(IconStore, KeysThatDifferInCaseShareOneImage) {
  ThreeSizes();
  // The first call spells the key as the file does, so the read works whether or not the file
  // system minds case. The other two are answered under the shared lower-cased key.
  const auto first = Images::GetIcon(120, 16, "Main.Help");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Images::GetIcon(120, 16, "MAIN.HELP"), first);
  EXPECT_EQ(Images::GetIcon(120, 16, "main.help"), first);
}

TEST(IconCacheKey, LowerCasesEveryScriptWithoutALocale) {
  using Halvex::Application::Detail::ImageCacheKey;
  EXPECT_EQ(ImageCacheKey(20, "Main.Help"), "20:main.help");
  EXPECT_EQ(ImageCacheKey(16, "\xC3\x84rger.\xCE\xA3"), "16:\xC3\xA4rger.\xCF\x83");  // "Ärger.Σ"
  EXPECT_EQ(ImageCacheKey(96, "Figure3D\\Duct"), "96:figure3d\\duct");
  // The literals are split after \xFF because the letter that follows is a hex digit and would
  // otherwise become part of the escape.
  EXPECT_EQ(ImageCacheKey(16, "Bad\xFF" "Byte"), "16:bad\xFF" "byte");  // not UTF-8: ASCII lowered
}

TEST_F(IconStore, IconsAreReadOncePerPixelSizeAndMissesAreRemembered) {
  ThreeSizes();
  // 16 at 120 dpi is cached as 20 pixels, so the white file planted below stays unseen there,
  // while the request at 96 dpi is a new key and does read it.
  const auto atTwenty = Images::GetIcon(120, 16, "Main.Help");
  EXPECT_EQ(Images::GetIcon(96, 16, "New"), nullptr);
  // Files changed or added afterwards are not looked at again ...
  folders.Icon(16, "Main.Help", 0xFFFFFFFFu);
  folders.Icon(16, "New", 0xFF0000FFu);
  EXPECT_EQ(Images::GetIcon(120, 16, "Main.Help"), atTwenty);
  EXPECT_EQ(Images::GetIcon(96, 16, "New"), nullptr);
  // ... but another pixel size is a file read of its own, and Initialize forgets everything.
  EXPECT_TRUE(AllPixels(*Images::GetIcon(96, 16, "Main.Help"), 0xFFFFFFFFu));
  Images::Initialize();
  EXPECT_NE(Images::GetIcon(96, 16, "New"), nullptr);
  // atTwenty is still held, so its address cannot be given to the new bitmap, and different
  // pointers prove a fresh read.
  EXPECT_NE(Images::GetIcon(120, 16, "Main.Help"), atTwenty);
}

// The name also becomes part of the test's name through the generator below, so it may hold only
// letters, digits and underscores.
struct BadFile {
  std::string name;
  std::string contents;
  friend std::ostream& operator<<(std::ostream& out, const BadFile& c) { return out << c.name; }
};

class UnreadableIcon : public IconStore, public ::testing::WithParamInterface<BadFile> {};

TEST_P(UnreadableIcon, CountsAsMissing) {
  folders.Icon(16, "Main.Help", ColourOf(16));
  // The bad file sits at 24 under both keys. "Main.Help" has a good 16 file to fall back to, while
  // "Only24" has nothing smaller and must give null.
  folders.Write(folders.IconPath(24, "Main.Help"), GetParam().contents);
  folders.Write(folders.IconPath(24, "Only24"), GetParam().contents);
  Images::Initialize();
  const auto icon = Images::GetIcon(96, 24, "Main.Help");
  ASSERT_NE(icon, nullptr);
  EXPECT_TRUE(AllPixels(*icon, ColourOf(16)));
  EXPECT_EQ(Images::GetIcon(96, 24, "Only24"), nullptr);
}

std::vector<BadFile> BadFiles() {
  Halvex::Tools::Bitmap image(24, 24);
  const auto png = Halvex::Tools::EncodeImage(image, Halvex::Tools::ImageFormat::Png);
  const std::string whole(png.begin(), png.end());
  // A PNG starts with 8 bytes of signature, then 4 of chunk length and 4 of chunk type, so the
  // width begins at byte 16 and the height at 20. The replacement needs its explicit length of 8
  // because it contains zero bytes.
  std::string huge = whole;
  // Width and height 100000 in the header; the checksum no longer matches either.
  huge.replace(16, 8, std::string("\x00\x01\x86\xA0\x00\x01\x86\xA0", 8));
  // "damaged" keeps the first 40 bytes, which hold the signature and the whole 33-byte header, so
  // the size still reads correctly and only the data after it is broken. "truncated" is correct up
  // to the point where it stops.
  return {{"empty", ""},
          {"text", "<svg/>"},
          {"truncated", whole.substr(0, whole.size() / 2)},
          {"damaged", whole.substr(0, 40) + std::string(whole.size() - 40, '\x5A')},
          {"oversized", huge}};
}

INSTANTIATE_TEST_SUITE_P(Table, UnreadableIcon, ::testing::ValuesIn(BadFiles()),
                         [](const auto& info) { return info.param.name; });

TEST_F(IconStore, AFolderNamedLikeTheFileCountsAsMissing) {
  folders.Icon(16, "Main.Help", ColourOf(16));
  // A folder at the file's path does exist, so a mere check for existence would pass; the store
  // must still go on to the 16 file.
  std::filesystem::create_directories(folders.File(folders.IconPath(24, "Main.Help")));
  Images::Initialize();
  const auto icon = Images::GetIcon(96, 24, "Main.Help");
  ASSERT_NE(icon, nullptr);
  EXPECT_TRUE(AllPixels(*icon, ColourOf(16)));
}

TEST_F(IconStore, NoPixelsOrNoSizesGiveNull) {
  EXPECT_EQ(Images::GetIcon(96, 16, "Main.Help"), nullptr);  // before Initialize
  ThreeSizes();
  EXPECT_EQ(Images::GetIcon(96, 0, "Main.Help"), nullptr);
  EXPECT_EQ(Images::GetIcon(96, -16, "Main.Help"), nullptr);
  // 16 * 2 / 96 is 0.33, which comes to no pixels at all.
  EXPECT_EQ(Images::GetIcon(2, 16, "Main.Help"), nullptr);  // a third of a pixel
  EXPECT_EQ(Images::GetIcon(96, 100000, "Main.Help"), nullptr);  // ten thousand million pixels
  // Here the size is ordinary but the resolution is not: 16 * 960000 / 96 is 160000 pixels a side.
  // The limit therefore has to apply to the computed pixels and not to the size passed in.
  EXPECT_EQ(Images::GetIcon(960000, 16, "Main.Help"), nullptr);
}

TEST_F(IconStore, LanguageAndFileIconsFallBack) {
  folders.Icon(16, "Main.Open", 0xFF000001u);
  folders.Icon(16, "Main.Save", 0xFF000002u);
  folders.Icon(16, "Main.Save_EN", 0xFF000003u);
  folders.Icon(16, "file_dwg", 0xFF000004u);
  folders.Icon(16, "File_other", 0xFF000005u);
  Images::Initialize();
  // The name with the language ending is tried first and the plain key second. "Main.Save" has
  // both and gives the _EN file; "Main.Open" has only the plain one.
  EXPECT_TRUE(AllPixels(*Images::GetSmallIconLanguage("Main.Save"), 0xFF000003u));
  EXPECT_TRUE(AllPixels(*Images::GetSmallIconLanguage("Main.Open"), 0xFF000001u));
  EXPECT_EQ(Images::GetSmallIconLanguage("Main.None"), nullptr);
  EXPECT_TRUE(AllPixels(*Images::GetFileIcon("C:/plans/Floor1.DWG"), 0xFF000004u));
  EXPECT_TRUE(AllPixels(*Images::GetFileIcon("model.ifc"), 0xFF000005u));  // no file_ifc icon
  const auto large = Images::GetLargeIcon("Main.Open");  // 32 at the device's 96 dpi, from the 16 file
  ASSERT_NE(large, nullptr);
  EXPECT_EQ(large->Size(), (Size{32, 32}));
}

// Related endings share an icon, such as .avdu with .vdu and .ifczip with .ifc. A name without a
// dot has no ending, so "dwg" alone gets the fallback key, which is spelled with a capital F.
TEST(FileIconKey, ByTheLowerCasedEnding) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"a.dwg", "file_dwg"},    {"A.DWG", "file_dwg"},   {"b.dxf", "file_dxf"},
      {"c.jww", "file_jww"},    {"d.ceq", "file_ceq"},   {"e.vdu", "file_vdu"},
      {"f.avdu", "file_vdu"},   {"g.ifc", "file_ifc"},   {"h.IfcZip", "file_ifc"},
      {"x.txt", "File_other"},  {"noextension", "File_other"}, {"", "File_other"},
      {"p.VanduLinkFromInfiPoints", "file_vandulinkfrominfipoints"}, {"dwg", "File_other"}};
  for (const auto& [name, key] : cases) EXPECT_EQ(Images::GetFileIconKey(name), key) << name;
}

TEST_F(IconStore, IconListsHoldTheFoundIconsUnderTheirKeys) {
  folders.Icon(16, "A", 0xFF0000AAu);
  folders.Icon(16, "C", 0xFF0000CCu);
  Images::Initialize();
  const std::vector<std::string> keys{"A", "B", "C"};
  const Halvex::Tools::ImageList list = Images::CreateSmallIconList(keys);
  EXPECT_EQ(list.ImageSize(), (Size{16, 16}));
  EXPECT_EQ(list.ColorDepth(), Halvex::Tools::ColorDepth::Depth32Bit);
  // "B" has no file and is left out, so "C" moves up to position 1. Positions in the list do not
  // match those in keys, and an icon should be looked up by key.
  ASSERT_EQ(list.Count(), 2u);
  EXPECT_EQ(list.Key(0), "A");
  EXPECT_EQ(list.Key(1), "C");
  EXPECT_EQ(list.Item("C"), Images::GetSmallIcon("C"));
  EXPECT_EQ(list.Item("B"), nullptr);

  const auto atHundredTwenty = Images::CreateIconList(120, 16, keys);
  EXPECT_EQ(atHundredTwenty.ImageSize(), (Size{20, 20}));
  EXPECT_EQ(atHundredTwenty.Item("A")->Size(), (Size{20, 20}));

  // The view's list ignores the size it is given.
  const auto viewList = Halvex::Application::impSmallImages().CreateImageList(48, 48, keys);
  EXPECT_EQ(viewList.ImageSize(), list.ImageSize());
  ASSERT_EQ(viewList.Count(), 2u);
  EXPECT_EQ(viewList.Item(0), list.Item(0));

  // Unlike the list, GetIcons keeps one entry per key, with null for "B", so the positions do
  // match those in keys.
  const auto icons = Images::GetIcons(96, 16, keys);
  ASSERT_EQ(icons.size(), 3u);
  EXPECT_EQ(icons[1], nullptr);
  EXPECT_EQ(icons[2], list.Item("C"));
  EXPECT_EQ(Images::GetSmallIcons(keys), icons);
}

}  // namespace
