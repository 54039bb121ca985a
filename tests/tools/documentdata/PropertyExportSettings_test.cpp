// PropertyExportSettings: file round trip and the check of its columns against the entity
// informations given to Load.
#include <gtest/gtest.h>

#include "halvex/tools/documentdata/PropertyExportSettings.h"
#include "halvex/tools/reference/EntityInfos.h"
#include "support/TempDir.h"
#include "tools/documentdata/DocumentSamples.h"

namespace Halvex::Tools {
namespace {

using Samples::Root;
using Testing::TempDir;

// "Length" has no display name, so a header for it must fall back to the key. There is no "Duct"
// type and no "Colour" property, which gives the column check two different ways to miss.
EntityInfos PipeInfos() {
  EntityInfos infos;
  auto pipe = std::make_shared<EntityInfo>();
  pipe->Type = "Pipe";
  pipe->DisplayName = "Pipe";
  pipe->Properties = {{"Size", "Nominal size", "String"}, {"Length", "", "Double"}};
  infos.Add(pipe);
  return infos;
}

// The trailing true and "" of each column are Available and DisplayHeader, which Load and Resolve
// work out. Equality ignores them; otherwise a loaded "Duct" column, marked unavailable, could not
// equal the one built here.
PropertyExportSettings Filled() {
  PropertyExportSettings settings;
  settings.Delimiter = ";";
  settings.WriteHeaderRow = false;
  settings.Columns = {{"Pipe", "Size", "", true, ""}, {"Pipe", "Length", "L [mm]", true, ""},
                      {"Duct", "Width", "", true, ""}, {"Pipe", "Colour", "", true, ""}};
  return settings;
}

TEST(PropertyExportSettings, SaveAndLoadKeepEveryStoredField) {
  TempDir dir;
  const std::string path = dir.File("PropertyExport.dat");
  // Guards the test itself: if the sample equalled a default object, the comparison below would
  // pass even when Load read nothing.
  ASSERT_FALSE(Filled() == PropertyExportSettings());
  ASSERT_TRUE(Filled().Save(path));
  PropertyExportSettings loaded;
  ASSERT_TRUE(loaded.Load(path, PipeInfos()));
  EXPECT_TRUE(loaded == Filled());
  // Comparing the XML also catches a stored field that operator== leaves out.
  EXPECT_EQ(loaded.ToXml(), Filled().ToXml());
}

TEST(PropertyExportSettings, ColumnsAreCheckedAgainstTheEntityInfos) {
  TempDir dir;
  const std::string path = dir.File("PropertyExport.dat");
  ASSERT_TRUE(Filled().Save(path));
  PropertyExportSettings loaded;
  ASSERT_TRUE(loaded.Load(path, PipeInfos()));

  // "Size" has no header and takes its display name, while "Length" keeps the given "L [mm]".
  // "Width" fails on the entity type and "Colour" on the property, so both show their keys and are
  // unavailable.
  struct Expected {
    bool available;
    const char* header;
  };
  // Header given > property display name > property key.
  const Expected expected[] = {{true, "Nominal size"}, {true, "L [mm]"}, {false, "Width"}, {false, "Colour"}};
  // Must stop the test on a mismatch, because the loop indexes Columns by the expected count.
  ASSERT_EQ(loaded.Columns.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(loaded.Columns[i].Available, expected[i].available);
    EXPECT_EQ(loaded.Columns[i].DisplayHeader, expected[i].header);
  }
  std::vector<PropertyExportColumn> available = loaded.AvailableColumns();
  ASSERT_EQ(available.size(), 2u);
  EXPECT_EQ(available[1].PropertyName, "Length");

  // Unknown columns are kept, so saving again loses nothing.
  ASSERT_TRUE(loaded.Save(path));
  PropertyExportSettings again;
  // With no entity informations no column can be matched, yet all four are still loaded and equal
  // to the saved ones.
  ASSERT_TRUE(again.Load(path, EntityInfos()));
  EXPECT_TRUE(again == Filled());
  EXPECT_TRUE(again.AvailableColumns().empty());
}

TEST(PropertyExportSettings, ResolveFollowsChangedEntityInfos) {
  PropertyExportSettings settings = Filled();
  settings.Resolve(EntityInfos());
  EXPECT_TRUE(settings.AvailableColumns().empty());
  // Availability is worked out anew on each call, so columns that were unavailable a moment ago
  // come back.
  settings.Resolve(PipeInfos());
  EXPECT_EQ(settings.AvailableColumns().size(), 2u);
}

TEST(PropertyExportSettings, RejectedFileKeepsPreviousContent) {
  TempDir dir;
  // An empty delimiter, a column without an entity type, a boolean spelled "no", and the root
  // element of another document class.
  const std::string rejected[] = {
      Root("PropertyExportSettings", " delimiter=\"\"", ""),
      Root("PropertyExportSettings", "", "<Column property=\"Size\"/>"),
      Root("PropertyExportSettings", " writeHeaderRow=\"no\"", ""),
      Root("PropertyImportSettings", "", ""),
  };
  for (const std::string& text : rejected) {
    SCOPED_TRACE(text);
    // Starts from filled settings for each text, so a load that clears or half fills the object
    // before failing is noticed.
    PropertyExportSettings settings = Filled();
    EXPECT_FALSE(settings.Load(dir.Write("bad.dat", text), PipeInfos()));
    EXPECT_TRUE(settings == Filled());
  }
  PropertyExportSettings fresh;
  EXPECT_FALSE(fresh.Load(dir.File("absent.dat"), PipeInfos()));
  EXPECT_TRUE(fresh == PropertyExportSettings());
}

}  // namespace
}  // namespace Halvex::Tools
