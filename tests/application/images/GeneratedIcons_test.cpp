// The icons drawn at run time: the pictures pixel by pixel at 96 DPI, their cache keys and
// sizes on denser screens, drawing once per process, the folder painted over the stored folder
// icon, and the check box list.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "IconMaps.h"
#include "application/core/FacadeState.h"
#include "application/images/IconFolders.h"
#include "application/images/IconStore.h"
#include "halvex/application/images/GeneratedIcons.h"
#include "halvex/application/images/ImageIndexers.h"
#include "halvex/application/images/Images.h"
#include "halvex/application/platform/DpiHelper.h"
#include "halvex/os/Display.h"
#include "halvex/tools/drawing/ImageCodec.h"
#include "halvex/tools/reference/Colors.h"

namespace {

using Halvex::Application::CheckState;
using Halvex::Application::DpiHelper;
using Halvex::Application::GeneratedIcons;
using Halvex::Application::Images;
using Halvex::Testing::IconLegend;
using Halvex::Testing::IconMap;
using Halvex::Testing::MatchesMap;
using Halvex::Tools::Bitmap;
using Halvex::Tools::Color;

// What the icon cache holds under key; empty when it holds nothing.
std::optional<std::shared_ptr<Bitmap>> Cached(const std::string& key) {
  // The two layers of the result tell three states apart: nullopt means the key was never stored,
  // a null pointer means a failed drawing was remembered, and anything else is the cached bitmap
  // itself.
  std::shared_ptr<Bitmap> image;
  if (!Halvex::Application::Detail::IconImageCache().TryGet(key, image)) return std::nullopt;
  return image;
}

// Transparent white (0x00FFFFFF) and empty (0x00000000) both look invisible, but MatchesMap
// compares the whole ARGB value. The ground of a drawing must therefore be the former and the
// inside of a hollow swatch the latter.
constexpr Color transparent = Color::FromArgb(0, 255, 255, 255);
constexpr Color black = Color::FromArgb(255, 0, 0, 0);
constexpr Color white = Color::FromArgb(255, 255, 255, 255);
constexpr Color empty = Color::FromArgb(0, 0, 0, 0);
constexpr Color entry7 = Color::FromRgb(255, 128, 0);

// Reports one fixed screen resolution and no monitor for any window, so that the result does not
// depend on the screen of the machine running the test.
class FixedDpiDisplay : public Halvex::OS::Display {
 public:
  explicit FixedDpiDisplay(uint32_t dpi) : dpi_(dpi) {}
  std::optional<uint32_t> ScreenDpi() const override { return dpi_; }
  std::optional<Halvex::OS::MonitorGeometry> MonitorOfWindow(Halvex::Tools::WindowHandle) const override {
    return std::nullopt;
  }

 private:
  uint32_t dpi_;
};

// The display is installed before Initialize, so that DpiHelper starts over with the new
// resolution in place. The icon store is not touched: icons already cached at another size stay
// there under their own keys.
void UseDeviceDpi(uint32_t dpi) {
  Halvex::OS::InstallDisplay(std::make_shared<FixedDpiDisplay>(dpi));
  DpiHelper::Initialize();
}

// Sets entries 1 and 7 and nothing else. The tests for hollow swatches count on numbers such as 0,
// 8 and 999 being absent, so adding entries here can break them.
void UseColorTable() {
  auto colors = std::make_shared<Halvex::Tools::Colors>();
  colors->SetItem(1, Color::FromRgb(255, 0, 0), "Red");
  colors->SetItem(7, entry7, "Orange");
  Halvex::Application::Detail::FacadeState().colors = colors;
}

// A stored folder picture in which every pixel differs from every other and from any paint.
Bitmap NumberedFolder() {
  Bitmap folder(16, 16);
  for (int32_t y = 0; y < 16; ++y) {
    // The low bits hold the pixel's position and the alpha is 0xFE, which no FolderCase uses.
    // Pixel (5, 3) becomes 0xFE000035, as 3 * 16 + 5 = 53 = 0x35, so a pixel that was moved,
    // scaled or painted by mistake is noticed.
    for (int32_t x = 0; x < 16; ++x) folder.SetPixel(x, y, Color::FromArgb(0xFE000000u | uint32_t(y * 16 + x)));
  }
  return folder;
}

// An installation with the stored "Folder" icon in 16 and 32 pixels (the 32-pixel one must
// not be used) and the colour table loaded; the icon store is initialised.
class GeneratedIconsTest : public ::testing::Test {
 protected:
  // The files are written before Images::Initialize, so the store starts with both folder sizes
  // present. The 32-pixel icon is solid green, which no pixel of the numbered folder is, so its
  // use in place of the 16-pixel one would show in the comparison.
  void SetUp() override {
    Halvex::Tools::EncodeImageFile(NumberedFolder(), Halvex::Tools::ImageFormat::Png, FolderFile());
    folders.Icon(32, "Folder", 0xFF00FF00u);
    Images::Initialize();
    UseColorTable();
  }
  std::string FolderFile() const { return folders.File(folders.IconPath(16, "Folder")); }

  Halvex::Testing::IconFolders folders;
};

// K is the frame, covering columns 1 to 14 and rows 3 to 12; C is the fill inside it, 12 pixels
// wide and 8 high.
const IconMap swatchMap = {
    "................",
    "................",
    "................",
    ".KKKKKKKKKKKKKK.",
    ".KCCCCCCCCCCCCK.",
    ".KCCCCCCCCCCCCK.",
    ".KCCCCCCCCCCCCK.",
    ".KCCCCCCCCCCCCK.",
    ".KCCCCCCCCCCCCK.",
    ".KCCCCCCCCCCCCK.",
    ".KCCCCCCCCCCCCK.",
    ".KCCCCCCCCCCCCK.",
    ".KKKKKKKKKKKKKK.",
    "................",
    "................",
    "................",
};

// The same outline as the swatch, with the lower right corner folded over. The fold starts at
// column 11, row 8, and its three inner pixels, two in row 9 and one in row 10, take the sheet's
// colour too.
const IconMap layoutMap = {
    "................",
    "................",
    "................",
    ".KKKKKKKKKKKKKK.",
    ".KCCCCCCCCCCCCK.",
    ".KCCCCCCCCCCCCK.",
    ".KCCCCCCCCCCCCK.",
    ".KCCCCCCCCCCCCK.",
    ".KCCCCCCCCCKKKK.",
    ".KCCCCCCCCCKCCK.",
    ".KCCCCCCCCCKCK..",
    ".KCCCCCCCCCKK...",
    ".KKKKKKKKKKK....",
    "................",
    "................",
    "................",
};

// M: painted, .: the stored folder's own pixel.
const IconMap folderMask = {
    "................",
    "................",
    "................",
    "................",
    "..MMMMMM........",
    "..MMMMMMMMMMMM..",
    "..MMMMMMMMMMMM..",
    "..MMMMMMMMMMMM..",
    "..MMMMMMMMMMMM..",
    "..MMMMMMMMMMMM..",
    "..MMMMMMMMMMMM..",
    "..MMMMMMMMMMMM..",
    "..MMMMMMMMMMMM..",
    "................",
    "................",
    "................",
};

// The last two checks compare pointers, not pixels: the cache and a second call must give the very
// bitmap that was drawn first.
TEST_F(GeneratedIconsTest, ColorSwatchIsFilledWithTheTableColourAndCachedUnderItsNumber) {
  const std::shared_ptr<Bitmap> icon = GeneratedIcons::GetColorIcon(7);
  ASSERT_TRUE(icon);
  EXPECT_TRUE(MatchesMap(*icon, swatchMap, {{'.', transparent}, {'K', black}, {'C', entry7}}));
  EXPECT_EQ(Cached("16:layercolor(7)"), icon);
  EXPECT_EQ(GeneratedIcons::GetColorIcon(7), icon);
}

// The numbers include values with the top bit set, which must appear in the key as unsigned
// decimals: 0x80000000 gives "16:layercolor(2147483648)", not a negative number.
TEST_F(GeneratedIconsTest, ColorSwatchIsHollowForNumbersTheTableLacks) {
  for (const uint32_t col : {0u, 8u, 999u, 0x80000000u, 0xFFFFFFFFu}) {
    const std::shared_ptr<Bitmap> icon = GeneratedIcons::GetColorIcon(col);
    ASSERT_TRUE(icon);
    EXPECT_TRUE(MatchesMap(*icon, swatchMap, {{'.', transparent}, {'K', black}, {'C', empty}})) << col;
    EXPECT_EQ(Cached("16:layercolor(" + std::to_string(col) + ")"), icon) << col;
  }
}

// SetUp has loaded a table, so it is taken away again before the first swatch is asked for. Number
// 7 would be orange with the table; without one it must come out hollow rather than fail.
TEST_F(GeneratedIconsTest, ColorSwatchIsHollowBeforeAnyColourTableIsLoaded) {
  Halvex::Application::Detail::FacadeState().colors.reset();
  const IconLegend hollow = {{'.', transparent}, {'K', black}, {'C', empty}};
  EXPECT_TRUE(MatchesMap(*GeneratedIcons::GetColorIcon(7), swatchMap, hollow));
}

// The cache key holds the number of the colour, not its value, so a changed table entry does not
// lead to a new drawing. Images::Initialize empties the cache, and the next call draws with the
// table as it is then.
TEST_F(GeneratedIconsTest, ADrawnIconIsNotRedrawnWhenTheTableChangesButAfterTheStoreIsInitialisedAgain) {
  const std::shared_ptr<Bitmap> before = GeneratedIcons::GetColorIcon(7);
  const Color changed = Color::FromRgb(0, 0, 255);
  Halvex::Application::Detail::FacadeState().colors->SetItem(7, changed, "Blue");
  EXPECT_EQ(GeneratedIcons::GetColorIcon(7), before);
  EXPECT_EQ(before->GetPixel(5, 5), entry7);

  Images::Initialize();
  // The old bitmap is still held by before, so its address cannot be reused and the pointers are
  // bound to differ if a new one was drawn. Pixel (5, 5) lies inside the swatch, in the fill.
  const std::shared_ptr<Bitmap> after = GeneratedIcons::GetColorIcon(7);
  EXPECT_NE(after, before);
  EXPECT_EQ(after->GetPixel(5, 5), changed);
}

// A colour passed to GetLayoutIcon and the fill expected for it. The stream operator names the
// case in a failure message by its hexadecimal colour.
struct LayoutCase {
  uint32_t col;
  Color fill;
  friend std::ostream& operator<<(std::ostream& out, const LayoutCase& c) { return out << std::hex << "0x" << c.col; }
};

class LayoutIcon : public GeneratedIconsTest, public ::testing::WithParamInterface<LayoutCase> {};

// The key is built from the colour as passed, not from the fill. Colours 0 and 0xFFFFFFFF thus
// give the same white sheet under two keys, "16:layouttab(0)" and "16:layouttab(4294967295)".
TEST_P(LayoutIcon, IsASheetWithATurnedDownCornerInTheColour) {
  const LayoutCase c = GetParam();
  const std::shared_ptr<Bitmap> icon = GeneratedIcons::GetLayoutIcon(c.col);
  ASSERT_TRUE(icon);
  EXPECT_TRUE(MatchesMap(*icon, layoutMap, {{'.', transparent}, {'K', black}, {'C', c.fill}}));
  EXPECT_EQ(Cached("16:layouttab(" + std::to_string(c.col) + ")"), icon);
}

// Just the value 0 is replaced by white. 0x00112233 also has alpha 0 but keeps its channels, and
// 0x80336699 is not divided by its alpha, unlike the colour of a folder icon.
INSTANTIATE_TEST_SUITE_P(Colours, LayoutIcon,
                         ::testing::Values(LayoutCase{0, white},                                  // 0 stands for white
                                           LayoutCase{0xFF336699u, Color::FromArgb(0xFF336699u)},  // opaque
                                           LayoutCase{0x80336699u, Color::FromArgb(0x80336699u)},  // kept as it is
                                           LayoutCase{0x00112233u, Color::FromArgb(0x00112233u)},  // see-through inside
                                           LayoutCase{0xFFFFFFFFu, white}));

struct FolderCase {
  uint32_t col;
  // The colour expected in the painted pixels, which is channel * 255 / alpha, rounded and limited
  // to 255. For 0x80402000 the red is 64 * 255 / 128 = 127.5, rounded to 0x80, and the green is 32
  // * 255 / 128 = 63.75, rounded to 0x40. For 0x10FF0000 the red would be 4064 and stops at 0xFF.
  // With alpha 0 there is nothing to divide by and the result is empty.
  Color paint;
  friend std::ostream& operator<<(std::ostream& out, const FolderCase& c) { return out << std::hex << "0x" << c.col; }
};

class FolderIcon : public GeneratedIconsTest, public ::testing::WithParamInterface<FolderCase> {};

// The expected picture is put together pixel by pixel from the mask and a fresh NumberedFolder,
// not from the store, so that damage to the stored icon cannot hide in the comparison.
TEST_P(FolderIcon, PaintsTheMaskAndKeepsEveryOtherPixelOfTheStoredFolder) {
  const FolderCase c = GetParam();
  const Bitmap original = NumberedFolder();
  const std::shared_ptr<Bitmap> icon = GeneratedIcons::GetFolderIcon(c.col);
  ASSERT_TRUE(icon);
  ASSERT_EQ(icon->Width(), 16);
  ASSERT_EQ(icon->Height(), 16);
  for (int32_t y = 0; y < 16; ++y) {
    for (int32_t x = 0; x < 16; ++x) {
      const Color expected = folderMask[y][x] == 'M' ? c.paint : original.GetPixel(x, y);
      EXPECT_EQ(icon->GetPixel(x, y), expected) << "(" << x << ", " << y << ")";
    }
  }
  // Asked for after the painting. If GetFolderIcon painted on the cached bitmap instead of a copy,
  // this picture would show the paint, and later folders of other colours would start from it.
  const std::shared_ptr<Bitmap> stored = Images::GetIcon(96, 16, "Folder");
  ASSERT_TRUE(stored);
  EXPECT_EQ(*stored, original) << "the stored folder icon must stay untouched";
  EXPECT_EQ(Cached("16:foldercolor(" + std::to_string(c.col) + ")"), icon);
}

// The colour is read as premultiplied: below full alpha each channel is divided by the alpha.
INSTANTIATE_TEST_SUITE_P(Colours, FolderIcon,
                         ::testing::Values(FolderCase{0xFF3366CCu, Color::FromArgb(0xFF3366CCu)},
                                           FolderCase{0x80402000u, Color::FromArgb(0x80, 0x80, 0x40, 0x00)},
                                           FolderCase{0x33333333u, Color::FromArgb(0x33, 0xFF, 0xFF, 0xFF)},
                                           FolderCase{0x10FF0000u, Color::FromArgb(0x10, 0xFF, 0x00, 0x00)},
                                           FolderCase{0x00FFFFFFu, empty},
                                           FolderCase{0u, empty}));

// SetUp has already initialised the store, so it is initialised again once the file is gone. The
// 32-pixel folder is still there and must not be used in its place.
TEST_F(GeneratedIconsTest, WithoutAStored16PixelFolderTheFolderIconIsNullAndThatIsCached) {
  std::filesystem::remove(FolderFile());
  Images::Initialize();
  EXPECT_FALSE(GeneratedIcons::GetFolderIcon(0xFF0000FFu));
  // The file is back, yet the icon stays null, because the miss was stored under the colour's key
  // and the store has not been initialised since.
  Halvex::Tools::EncodeImageFile(NumberedFolder(), Halvex::Tools::ImageFormat::Png, FolderFile());
  EXPECT_FALSE(GeneratedIcons::GetFolderIcon(0xFF0000FFu));
  const std::optional<std::shared_ptr<Bitmap>> cached = Cached("16:foldercolor(4278190335)");
  // The key must be present and hold a null pointer. An absent key would mean that each call looks
  // for the file again. 4278190335 is 0xFF0000FF in decimal.
  ASSERT_TRUE(cached.has_value());
  EXPECT_FALSE(*cached);
}

// Both keys contain the same number, 4278255360 for 0xFF00FF00, and just the word before it keeps
// the two drawings apart. The second pair of calls shows that neither has replaced the other.
TEST_F(GeneratedIconsTest, LayoutAndFolderOfTheSameColourAreDifferentIconsUnderDifferentKeys) {
  const uint32_t col = 0xFF00FF00u;
  const std::shared_ptr<Bitmap> layout = GeneratedIcons::GetLayoutIcon(col);
  const std::shared_ptr<Bitmap> folder = GeneratedIcons::GetFolderIcon(col);
  ASSERT_TRUE(layout);
  ASSERT_TRUE(folder);
  EXPECT_NE(*layout, *folder);
  EXPECT_EQ(GeneratedIcons::GetLayoutIcon(col), layout);
  EXPECT_EQ(GeneratedIcons::GetFolderIcon(col), folder);
  EXPECT_EQ(Cached("16:layouttab(4278255360)"), layout);
  EXPECT_EQ(Cached("16:foldercolor(4278255360)"), folder);
}

// The store and its small-icon view hand out the same cached drawings.
TEST_F(GeneratedIconsTest, TheStoreAndTheSmallIconViewGiveTheSameDrawnIcons) {
  const uint32_t col = 0xFF00FF00u;
  const Halvex::Application::impSmallImages view;
  // These compare pointers, so the view must pass on the cached bitmap and not a copy. The check
  // box lists are made anew by each call, so their counts are compared instead.
  EXPECT_EQ(view.LayoutIcon(col), GeneratedIcons::GetLayoutIcon(col));
  EXPECT_EQ(view.FolderIcon(col), Images::GetFolderIcon(col));
  EXPECT_EQ(view.ColorIcon(3), Images::GetColorIcon(3));
  EXPECT_EQ(view.CreateCheckBoxImageList().Count(), Images::CreateCheckBoxIconList().Count());
}

// F: frame, W: the white box, X: the mark.
IconMap CheckBoxMap(const IconMap& inside) {
  // Puts the 11 x 11 inside into a 13 x 13 glyph with a frame of one pixel, at columns and rows 2
  // to 14 of the icon. Row i of inside becomes row 3 + i, so inside must have 11 rows of 11
  // characters to fill the frame exactly. The lowest pixel of the check mark, column 4 of row 8,
  // ends up at (7, 11).
  IconMap rows(16, std::string(16, '.'));
  rows[2] = rows[14] = "..FFFFFFFFFFFFF.";
  for (size_t i = 0; i < inside.size(); ++i) rows[3 + i] = "..F" + inside[i] + "F.";
  return rows;
}

const IconMap uncheckedInside(11, std::string(11, 'W'));
const IconMap checkedInside = {
    "WWWWWWWWWWW",
    "WWWWWWWWWWW",
    "WWWWWWWWXWW",
    "WWWWWWWXXWW",
    "WWXWWWXXXWW",
    "WWXXWXXXWWW",
    "WWXXXXXWWWW",
    "WWWXXXWWWWW",
    "WWWWXWWWWWW",
    "WWWWWWWWWWW",
    "WWWWWWWWWWW",
};
// A square of 7 x 7 pixels, with two white pixels between it and the frame on each side.
const IconMap mixedInside = {
    "WWWWWWWWWWW",
    "WWWWWWWWWWW",
    "WWXXXXXXXWW",
    "WWXXXXXXXWW",
    "WWXXXXXXXWW",
    "WWXXXXXXXWW",
    "WWXXXXXXXWW",
    "WWXXXXXXXWW",
    "WWXXXXXXXWW",
    "WWWWWWWWWWW",
    "WWWWWWWWWWW",
};

const IconLegend checkBoxLegend = {
    {'.', transparent}, {'F', Color::FromRgb(51, 51, 51)}, {'W', white}, {'X', Color::FromRgb(0, 0, 0)}};

// Joins a state with its cache key and its picture. The picture is a pointer to one of the
// constants above, which outlive the cases; the key also serves as the name in failure messages.
struct CheckBoxCase {
  CheckState state;
  const char* key;
  const IconMap* inside;
  friend std::ostream& operator<<(std::ostream& out, const CheckBoxCase& c) { return out << c.key; }
};

class CheckBoxIcon : public GeneratedIconsTest, public ::testing::WithParamInterface<CheckBoxCase> {};

// The state 5 shares its key with Indeterminate, so the two are one cache entry and not two equal
// drawings.
TEST_P(CheckBoxIcon, IsTheStandardGlyphCentredOnTheIcon) {
  const CheckBoxCase c = GetParam();
  const std::shared_ptr<Bitmap> icon = GeneratedIcons::GetCheckBoxIcon(c.state);
  ASSERT_TRUE(icon);
  EXPECT_TRUE(MatchesMap(*icon, CheckBoxMap(*c.inside), checkBoxLegend));
  EXPECT_EQ(Cached(c.key), icon);
}

INSTANTIATE_TEST_SUITE_P(States, CheckBoxIcon,
                         ::testing::Values(CheckBoxCase{CheckState::Unchecked, "16:checkbox(unchecked)",
                                                        &uncheckedInside},
                                           CheckBoxCase{CheckState::Checked, "16:checkbox(checked)", &checkedInside},
                                           CheckBoxCase{CheckState::Indeterminate, "16:checkbox(indeterminate)",
                                                        &mixedInside},
                                           // Any other value shows the mixed look.
                                           CheckBoxCase{static_cast<CheckState>(5), "16:checkbox(indeterminate)",
                                                        &mixedInside}));

// A plain TEST rather than TEST_F, so that no fixture initialises the store first. The test needs
// a store that has not been initialised; otherwise the second call would return the first bitmap.
TEST(GeneratedIconsBeforeTheStore, CheckBoxIconsAreDrawnAnewAndNotKept) {
  const std::shared_ptr<Bitmap> first = GeneratedIcons::GetCheckBoxIcon(CheckState::Checked);
  const std::shared_ptr<Bitmap> second = GeneratedIcons::GetCheckBoxIcon(CheckState::Checked);
  ASSERT_TRUE(first);
  ASSERT_TRUE(second);
  // Both bitmaps are alive here, so different pointers prove two drawings. The pixels must still
  // agree, which the comparison of the bitmaps themselves shows.
  EXPECT_NE(first, second);
  EXPECT_TRUE(MatchesMap(*first, CheckBoxMap(checkedInside), checkBoxLegend));
  EXPECT_EQ(*second, *first);
  EXPECT_FALSE(Cached("16:checkbox(checked)").has_value());
}

TEST_F(GeneratedIconsTest, CheckBoxListHoldsTheThreeCachedIconsInStateOrder) {
  const Halvex::Tools::ImageList list = GeneratedIcons::CreateCheckBoxIconList();
  ASSERT_EQ(list.Count(), 3u);
  EXPECT_EQ(list.ImageSize(), (Halvex::Tools::Size{16, 16}));
  EXPECT_EQ(list.ColorDepth(), Halvex::Tools::ColorDepth::Depth32Bit);
  for (const CheckState state : {CheckState::Unchecked, CheckState::Checked, CheckState::Indeterminate}) {
    // The position in the list is the numeric value of the state, so a control can turn a state
    // into an image index by a cast. Another order in the list or in the enum breaks this.
    const auto index = static_cast<size_t>(state);
    EXPECT_EQ(list.Item(index), GeneratedIcons::GetCheckBoxIcon(state)) << index;
  }
  EXPECT_EQ(list.Key(0), "Unchecked");
  EXPECT_EQ(list.Key(1), "Checked");
  EXPECT_EQ(list.Key(2), "Indeterminate");
}

struct DpiCase {
  uint32_t dpi;
  // The width and height of 16 logical pixels on the screen, 16 * dpi / 96: 120 DPI gives 20 and
  // 144 DPI gives 24.
  int32_t pixels;
  friend std::ostream& operator<<(std::ostream& out, const DpiCase& c) { return out << c.dpi << " dpi"; }
};

class GeneratedIconsAtDpi : public GeneratedIconsTest, public ::testing::WithParamInterface<DpiCase> {
 protected:
  // The resolution changes after the store was initialised, and the store is not initialised
  // again. The icons must therefore take their size from the device at the time they are asked
  // for.
  void SetUp() override {
    GeneratedIconsTest::SetUp();
    UseDeviceDpi(GetParam().dpi);
  }
};

// The size at the front of the key keeps drawings for different resolutions apart:
// "16:layercolor(7)" and "20:layercolor(7)" can be in the cache together, so a change of DPI
// cannot bring up an icon of the wrong size.
TEST_P(GeneratedIconsAtDpi, IconsHaveTheDeviceSizeOf16LogicalPixelsAndItInTheirKeys) {
  const DpiCase c = GetParam();
  const std::string prefix = std::to_string(c.pixels) + ":";
  struct Drawn {
    std::shared_ptr<Bitmap> icon;
    std::string key;
  };
  const Drawn drawn[] = {
      {GeneratedIcons::GetColorIcon(7), prefix + "layercolor(7)"},
      {GeneratedIcons::GetLayoutIcon(0), prefix + "layouttab(0)"},
      {GeneratedIcons::GetFolderIcon(0xFFFF0000u), prefix + "foldercolor(4294901760)"},
      {GeneratedIcons::GetCheckBoxIcon(CheckState::Unchecked), prefix + "checkbox(unchecked)"},
      {GeneratedIcons::GetCheckBoxIcon(CheckState::Checked), prefix + "checkbox(checked)"},
      {GeneratedIcons::GetCheckBoxIcon(CheckState::Indeterminate), prefix + "checkbox(indeterminate)"},
  };
  for (const Drawn& d : drawn) {
    ASSERT_TRUE(d.icon) << d.key;
    EXPECT_EQ(d.icon->Width(), c.pixels) << d.key;
    EXPECT_EQ(d.icon->Height(), c.pixels) << d.key;
    EXPECT_EQ(Cached(d.key), d.icon) << d.key;
  }
  const Halvex::Tools::ImageList list = GeneratedIcons::CreateCheckBoxIconList();
  EXPECT_EQ(list.ImageSize(), (Halvex::Tools::Size{c.pixels, c.pixels}));
}

// Covers the swatch and the layout sheet, which are scaled from the 96 DPI picture. The check box
// is left out because its glyph is drawn for the device size.
TEST_P(GeneratedIconsAtDpi, PixelDrawingsAreThe96DpiPictureScaled) {
  const DpiCase c = GetParam();
  const std::shared_ptr<Bitmap> swatch = GeneratedIcons::GetColorIcon(7);
  const std::shared_ptr<Bitmap> layout = GeneratedIcons::GetLayoutIcon(0xFF336699u);
  // Both device icons are held before the switch to 96 DPI. Emptying the store matters in the 96
  // DPI case, where the keys are the same: without it the expected picture would come from the
  // very bitmap being tested.
  UseDeviceDpi(96);
  Images::Initialize();
  EXPECT_EQ(*swatch, DpiHelper::Scale(96, c.dpi, *GeneratedIcons::GetColorIcon(7)));
  EXPECT_EQ(*layout, DpiHelper::Scale(96, c.dpi, *GeneratedIcons::GetLayoutIcon(0xFF336699u)));
}

INSTANTIATE_TEST_SUITE_P(Screens, GeneratedIconsAtDpi,
                         ::testing::Values(DpiCase{96, 16}, DpiCase{120, 20}, DpiCase{144, 24}));

// On dense screens the glyph is drawn at the device size, not scaled: 16 pixels with a
// one-pixel frame at 120 DPI, 20 pixels with a two-pixel frame at 144 DPI, both centred.
struct GlyphCase {
  uint32_t dpi;
  int32_t icon;
  int32_t glyph;
  // The thickness of the frame in device pixels. It does not grow evenly with the DPI: it is 1 at
  // 120, and 2 at both 144 and 192.
  int32_t frame;
  friend std::ostream& operator<<(std::ostream& out, const GlyphCase& c) { return out << c.dpi << " dpi"; }
};

class CheckBoxGlyphAtDpi : public GeneratedIconsTest, public ::testing::WithParamInterface<GlyphCase> {};

TEST_P(CheckBoxGlyphAtDpi, IsDrawnCrispAtTheDeviceSizeAndCentred) {
  const GlyphCase c = GetParam();
  UseDeviceDpi(c.dpi);
  const std::shared_ptr<Bitmap> icon = GeneratedIcons::GetCheckBoxIcon(CheckState::Unchecked);
  ASSERT_TRUE(icon);
  ASSERT_EQ(icon->Width(), c.icon);
  // Each half is rounded down by itself. The cases here give 10 - 8 = 2, 12 - 10 = 2 and 16 - 13 =
  // 3. With the odd 13-pixel glyph at 96 DPI the formula gives 8 - 6 = 2, as in CheckBoxMap, where
  // (16 - 13) / 2 would give 1.
  const int32_t origin = c.icon / 2 - c.glyph / 2;
  IconMap rows(c.icon, std::string(c.icon, '.'));
  for (int32_t y = origin; y < origin + c.glyph; ++y) {
    for (int32_t x = origin; x < origin + c.glyph; ++x) {
      // At 144 DPI the glyph covers 2 to 21 in both directions, the frame takes 2, 3, 20 and 21,
      // and the white inside is 4 to 19.
      const bool frame = x < origin + c.frame || y < origin + c.frame || x >= origin + c.glyph - c.frame ||
                         y >= origin + c.glyph - c.frame;
      rows[y][x] = frame ? 'F' : 'W';
    }
  }
  EXPECT_TRUE(MatchesMap(*icon, rows, checkBoxLegend));
}

INSTANTIATE_TEST_SUITE_P(Screens, CheckBoxGlyphAtDpi,
                         ::testing::Values(GlyphCase{120, 20, 16, 1}, GlyphCase{144, 24, 20, 2},
                                           GlyphCase{192, 32, 26, 2}));

}  // namespace
