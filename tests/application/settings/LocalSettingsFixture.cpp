/*
 * Prepares the disk and the process-wide state that the settings tests start from. SetUp lays out
 * the folders under a temporary root, points Directories at them and gives the facade new tables
 * and settings, so a test does not work on the objects of the one before. The paths it stores are
 * what the tests pass to the helpers that write, list and search files. MakeWorkbook stands apart:
 * it builds a small zip archive in memory, for tests that need the bytes of a workbook.
 */
#include "LocalSettingsFixture.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <utility>
#include <vector>

#include "application/core/FacadeState.h"
#include "halvex/application/files/Directories.h"

namespace Halvex::Application::Testing {

namespace {

// The checksum zip archives use, computed bit by bit. The subtraction gives all ones when the
// lowest bit is set and zero otherwise, so the polynomial is applied without a branch. Empty data
// gives 0.
uint32_t Crc32(const std::string& data) {
  uint32_t crc = 0xFFFFFFFFu;
  // Unsigned, because a negative char would be sign-extended and disturb the upper bits of the
  // sum.
  for (unsigned char c : data) {
    crc ^= c;
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// Zip numbers have the low byte first: 0x0102 becomes the bytes 02 01.
void U16(std::string& out, uint16_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>(v >> 8));
}
void U32(std::string& out, uint32_t v) {
  U16(out, static_cast<uint16_t>(v & 0xFFFF));
  U16(out, static_cast<uint16_t>(v >> 16));
}

}  // namespace

// The parts are stored uncompressed and the time fields are zero, so the result depends on the
// marker alone and equal markers give equal bytes.
std::string MakeWorkbook(const std::string& marker) {
  const std::vector<std::pair<std::string, std::string>> parts = {
      {"[Content_Types].xml", "<?xml version=\"1.0\"?><Types/>"},
      {"xl/workbook.xml", "<?xml version=\"1.0\"?><workbook/>"},
      {"xl/worksheets/sheet1.xml", "<?xml version=\"1.0\"?><worksheet>" + marker + "</worksheet>"},
  };
  // The directory grows beside the entries, as it repeats their data but has to follow the last of
  // them.
  std::string out, central;
  for (const auto& [name, data] : parts) {
    // Taken before the header is written, because the directory entry must point at the start of
    // that header.
    const uint32_t offset = static_cast<uint32_t>(out.size());
    const uint32_t crc = Crc32(data);
    U32(out, 0x04034b50);
    U16(out, 20); U16(out, 0); U16(out, 0); U16(out, 0); U16(out, 0);
    // Both sizes, packed and unpacked, are the same for a stored part.
    U32(out, crc); U32(out, static_cast<uint32_t>(data.size())); U32(out, static_cast<uint32_t>(data.size()));
    U16(out, static_cast<uint16_t>(name.size())); U16(out, 0);
    out += name;
    out += data;
    U32(central, 0x02014b50);
    U16(central, 20); U16(central, 20); U16(central, 0); U16(central, 0); U16(central, 0); U16(central, 0);
    U32(central, crc); U32(central, static_cast<uint32_t>(data.size())); U32(central, static_cast<uint32_t>(data.size()));
    U16(central, static_cast<uint16_t>(name.size())); U16(central, 0); U16(central, 0); U16(central, 0); U16(central, 0);
    U32(central, 0); U32(central, offset);
    central += name;
  }
  // Has to be read before the directory is appended, since the end record names where the
  // directory starts.
  const uint32_t centralOffset = static_cast<uint32_t>(out.size());
  out += central;
  U32(out, 0x06054b50);
  U16(out, 0); U16(out, 0);
  U16(out, static_cast<uint16_t>(parts.size())); U16(out, static_cast<uint16_t>(parts.size()));
  U32(out, static_cast<uint32_t>(central.size())); U32(out, centralOffset);
  U16(out, 0);
  return out;
}

void LocalSettingsTest::SetUp() {
  const std::string install = root_.Folder("install");
  const std::string localData = root_.Folder("user");
  temp_ = root_.Folder("temp");
  shared_ = root_.Folder("shared");
  // Must come before the three questions to Directories below, whose answers depend on these
  // roots.
  Directories::Initialize(install, localData, root_.Folder("common"), temp_);
  files_ = Directories::Files();
  defaults_ = Directories::DefaultLocalDataFiles();
  user_ = Directories::LocalDataFiles();
  // Writing a file does not create its folder, so the folders have to exist before a test puts
  // anything in them.
  for (const std::string& folder : {files_, defaults_, user_}) std::filesystem::create_directories(folder);

  Detail::FacadeData& facade = Detail::FacadeState();
  facade.sizeTable = std::make_shared<Tools::SizeTable>();
  facade.steelSizeTable = std::make_shared<Tools::SteelSizeTable>();
  facade.lightGaugeSteelSizeTable = std::make_shared<Tools::LightGaugeSteelSizeTable>();
  facade.shadingSettings = std::make_shared<Tools::ShadingSettings>();
  facade.hiddenLineSettings = std::make_shared<Tools::HiddenLineSettings>();
  facade.aroundViewAutoHiddenLineSettings = std::make_shared<Tools::AutoHiddenLineSettings>();
  facade.interferenceSettings = std::make_shared<Tools::InterferenceSettings>();
  facade.partsSearchSettings = std::make_shared<Tools::PartsSearchSettings>();
  facade.sleeveSettings = std::make_shared<Tools::SleeveSettings>();
  facade.textFormatSetting = std::make_shared<Tools::TextFormatSettings>();
  facade.measureStyleSettings = std::make_shared<Tools::MeasureStyleSettings>();
  facade.oSnapSettings = std::make_shared<Tools::OSnapSettings>();
  facade.sleeveOuterDiameterSettings = std::make_shared<Tools::SleeveOuterDiameterSettings>();
  facade.sharingSettings = std::make_shared<Tools::SharingSettings>(false);
  facade.widths = std::make_shared<Tools::Widths>();
  facade.entityInfos = std::make_shared<Tools::EntityInfos>();
  // Takes the paths stored above, so it cannot move ahead of them.
  facade.calculationTables = std::make_shared<Tools::CalculationTables>(files_, user_, files_);
}

// Call it after SetUp, which puts new sharing settings in the facade and would drop these changes.
void LocalSettingsTest::ConfigureSharedFolder() {
  Detail::FacadeState().sharingSettings->SetDocumentDirectory(shared_);
  Detail::FacadeState().sharingSettings->SetSharingModeDocument(true);
}

// The name is appended directly, so the folder must end in a separator. Binary mode keeps line
// ends and workbook bytes as given, and an existing file is replaced.
void LocalSettingsTest::PutText(const std::string& folder, const std::string& name, const std::string& text) {
  std::ofstream out(folder + name, std::ios::binary | std::ios::trunc);
  out << text;
  ASSERT_TRUE(out.good()) << folder + name;
}

std::vector<std::string> LocalSettingsTest::Entries(const std::string& folder) { return Halvex::Testing::NamesIn(folder); }

// Looks for the prefix at position 0 only: for "ZoneSetting.dat" it finds
// "ZoneSetting.dat.unreadable-1" but not "ZoneSetting.dat" itself.
std::vector<std::string> LocalSettingsTest::SetAside(const std::string& folder, const std::string& name) {
  std::vector<std::string> found;
  for (const std::string& entry : Entries(folder))
    if (entry.rfind(name + ".unreadable-", 0) == 0) found.push_back(entry);
  return found;
}

}  // namespace Halvex::Application::Testing
