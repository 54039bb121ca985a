// Every document-data class: save and reload keep the content, and a failed load (missing
// file, wrong root, a value the format does not allow) leaves the document as it was.
#include <gtest/gtest.h>

#include "support/TempDir.h"
#include "tools/documentdata/DocumentSamples.h"

namespace Halvex::Tools {
namespace {

using Testing::TempDir;

// The tests below run once for each type in the list. The members are reached through this->
// because the base class depends on the type parameter.
template <class T>
class DocumentRoundTrip : public ::testing::Test {
 protected:
  // Through the base, so the lists load as the user's file and ToolBarInfo reports success.
  static bool LoadFile(T& document, const std::string& path) {
    // ToolBarInfo and RibbonInfo have a Load of their own that returns void and hides the base's;
    // the cast selects the one that returns a bool.
    return static_cast<DataDocument&>(document).Load(path);
  }

  TempDir dir;
};

using DocumentTypes =
    ::testing::Types<ToolBarInfo, RibbonInfo, SingleLineSetting, RefrigerantSizeSetting, WiringMarkSetting,
                     WiringHiddenLineSetting, ConstructDivisionSetting, ArticleMarkSetting, CustomPropertySettings,
                     ZoneSetting, ElectricBoardTypeSetting, LiftingHeightSettingList,
                     PressureLossCoefficientsSettingList, LayoutCreateItems, LayerCreateItems, PurposeCreateItem,
                     PartsSubSetCreateItem, CustomPatterns, PropertyImportSettings, LinkedChartSettings,
                     DataLinkSettings>;
TYPED_TEST_SUITE(DocumentRoundTrip, DocumentTypes);

TYPED_TEST(DocumentRoundTrip, SaveThenLoadRestoresEveryField) {
  const TypeParam filled = Samples::Sample<TypeParam>::Filled();
  // Without this check, a class that saved and loaded nothing would still pass, since two new
  // documents are equal.
  ASSERT_FALSE(filled == TypeParam()) << "the sample must differ from a new document";
  const std::string path = this->dir.File("doc.dat");
  ASSERT_TRUE(filled.Save(path));

  TypeParam loaded;
  ASSERT_TRUE(this->LoadFile(loaded, path));
  EXPECT_TRUE(loaded == filled) << filled.ToXml() << "\nread back as\n" << loaded.ToXml();
  // Comparing the text as well catches a difference that the equality operator does not look at.
  EXPECT_EQ(loaded.ToXml(), filled.ToXml());
}

// Loading into a filled document shows whether the load clears old content: a field left alone
// when absent from the file would keep its sample value.
TYPED_TEST(DocumentRoundTrip, NewDocumentSavesAndReloadsAsNew) {
  const std::string path = this->dir.File("new.dat");
  ASSERT_TRUE(TypeParam().Save(path));
  TypeParam loaded = Samples::Sample<TypeParam>::Filled();
  ASSERT_TRUE(this->LoadFile(loaded, path));
  // The lists merge instead of replacing; every other document reads back empty.
  if constexpr (!std::is_base_of_v<SettingEntryList<LiftingHeightSetting>, TypeParam> &&
                !std::is_base_of_v<SettingEntryList<PressureLossCoefficientsSetting>, TypeParam>) {
    EXPECT_TRUE(loaded == TypeParam()) << loaded.ToXml();
  }
}

// File() creates only the parent folders, so the path is valid but no file is there.
TYPED_TEST(DocumentRoundTrip, MissingFileKeepsConstructorState) {
  TypeParam document;
  EXPECT_FALSE(this->LoadFile(document, this->dir.File("absent.dat")));
  EXPECT_TRUE(document == TypeParam());
}

// Adds three texts that no class may accept to the malformed ones of each type: a foreign root,
// the right root never closed, and an empty file.
TYPED_TEST(DocumentRoundTrip, RejectedFileKeepsPreviousContent) {
  const TypeParam filled = Samples::Sample<TypeParam>::Filled();
  std::vector<std::string> rejected = Samples::Sample<TypeParam>::Malformed();
  rejected.push_back("<?xml version=\"1.0\"?><SomethingElse format=\"1\"/>");
  rejected.push_back("<" + std::string(filled.RootElementName()) + " format=\"1\">");  // cut off
  rejected.push_back("");
  for (const std::string& text : rejected) {
    SCOPED_TRACE(text);
    // Each text meets a fresh filled copy, so damage from one failed load cannot affect the next
    // check. A loader that fills the document while parsing would fail here when the error comes
    // late in the text.
    TypeParam document = filled;
    EXPECT_FALSE(this->LoadFile(document, this->dir.Write("bad.dat", text)));
    EXPECT_TRUE(document == filled) << document.ToXml();
  }
}

TYPED_TEST(DocumentRoundTrip, CloneAndCopyAreEqualAndIndependent) {
  const TypeParam filled = Samples::Sample<TypeParam>::Filled();
  std::shared_ptr<TypeParam> clone = filled.Clone();
  ASSERT_TRUE(clone);
  EXPECT_TRUE(*clone == filled);

  TypeParam target;
  target.Copy(filled);
  EXPECT_TRUE(target == filled);
  // Emptying the clone must not reach the original. If the two shared any nested object, the
  // comparison with a newly built sample below would show it.
  clone->Copy(TypeParam());
  EXPECT_TRUE(*clone == TypeParam());
  EXPECT_TRUE(filled == Samples::Sample<TypeParam>::Filled());
}

TYPED_TEST(DocumentRoundTrip, SaveIntoMissingFolderFails) {
  // The path is joined by hand because File() would create the missing folders. Save() must return
  // false and not make them itself.
  EXPECT_FALSE(Samples::Sample<TypeParam>::Filled().Save(this->dir.Path() + "no/such/folder/doc.dat"));
}

TEST(ToolBarInfoLoad, LoadReturnsNothingAndReadsTheFile) {
  TempDir dir;
  const std::string path = dir.File("QuickAccessToolBarInfo.xml");
  ASSERT_TRUE(Samples::Sample<ToolBarInfo>::Filled().Save(path));
  ToolBarInfo info;
  // Fixes the return type at compile time; the call inside decltype is never run.
  static_assert(std::is_void_v<decltype(info.Load(path))>);
  info.Load(path);
  EXPECT_EQ(info.Commands, Samples::Sample<ToolBarInfo>::Filled().Commands);
  // The object still holds the commands of the first load, so this shows that a missing file
  // leaves them in place.
  info.Load(dir.File("absent.xml"));
  EXPECT_EQ(info.Commands, Samples::Sample<ToolBarInfo>::Filled().Commands);
}

// With no return value, the unchanged content is the only sign here that the file was refused.
TEST(RibbonInfoLoad, LoadReturnsNothingAndKeepsContentOnFailure) {
  TempDir dir;
  RibbonInfo ribbon = Samples::Sample<RibbonInfo>::Filled();
  static_assert(std::is_void_v<decltype(ribbon.Load(std::string()))>);
  ribbon.Load(dir.Write("CustomRibbonInfo.xml", "<RibbonInfo><Tab/></RibbonInfo>"));
  EXPECT_TRUE(ribbon == Samples::Sample<RibbonInfo>::Filled());
}

// Unlike the two Load() functions above, Read() returns its outcome. The failing call comes first,
// so the later success also shows that a failed read leaves the object usable.
TEST(LinkedChartSettingsRead, ReadReportsWhetherTheFileWasRead) {
  TempDir dir;
  const std::string path = dir.File("LinkedChartSettings.dat");
  ASSERT_TRUE(Samples::Sample<LinkedChartSettings>::Filled().Save(path));
  LinkedChartSettings settings;
  EXPECT_FALSE(settings.Read(dir.File("absent.dat")));
  EXPECT_TRUE(settings.Read(path));
  EXPECT_TRUE(settings == Samples::Sample<LinkedChartSettings>::Filled());
}

}  // namespace
}  // namespace Halvex::Tools
