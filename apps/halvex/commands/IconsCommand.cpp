// halvex icons: one icon of the installation rendered at a size and resolution, or a contact
// sheet of every stored and every drawn icon at 96, 120 and 144 DPI, as PNG files.

#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>

#include "Folders.h"
#include "Utf8Path.h"
#include "Session.h"
#include "commands/Commands.h"
#include "commands/Report.h"
#include "halvex/application/application/Lifecycle.h"
#include "halvex/application/files/Directories.h"
#include "halvex/application/images/GeneratedIcons.h"
#include "halvex/application/images/Images.h"
#include "halvex/application/platform/DpiHelper.h"
#include "halvex/os/Display.h"
#include "halvex/os/FileSystem.h"
#include "halvex/tools/drawing/ImageCodec.h"

namespace Halvex::Cli {
namespace fs = std::filesystem;
namespace App = Halvex::Application;

namespace {

using Image = std::shared_ptr<Tools::Bitmap>;

// Shared by both subcommands. The sheet uses only the folders and the output path, as it has its
// own fixed sizes and resolutions.
struct IconOptions {
  FolderOptions folders;
  std::string key;
  // In logical pixels, where 96 DPI is one to one: 16 of them correspond to 24 device pixels at
  // 144 DPI.
  int32_t size = 16;
  uint32_t dpi = 96;
  std::string output;
};

// A screen of a chosen resolution: the drawn icons take their size from the device DPI.
class FixedDisplay final : public OS::Display {
 public:
  explicit FixedDisplay(uint32_t dpi) : dpi_(dpi) {}
  std::optional<uint32_t> ScreenDpi() const override { return dpi_; }
  // No monitor is reported for any window, so the chosen resolution is the only thing this display
  // tells.
  std::optional<OS::MonitorGeometry> MonitorOfWindow(Tools::WindowHandle) const override { return std::nullopt; }

 private:
  uint32_t dpi_;
};

// Replaces the display for the whole process and has the library start over from it. The display
// goes in first, so that both initialisations run with the new resolution in place. It stays
// installed until the caller passes nullptr to InstallDisplay.
void UseDpi(uint32_t dpi) {
  OS::InstallDisplay(std::make_shared<FixedDisplay>(dpi));
  App::DpiHelper::Initialize();
  App::Images::Initialize();  // empties the caches, so drawn icons are drawn at this size
}

// The image is encoded completely in memory before the output file is touched.
void WritePng(const Tools::Bitmap& image, const std::string& path) {
  const std::vector<uint8_t> bytes = Tools::EncodeImage(image, Tools::ImageFormat::Png);
  OS::ReplaceFileContents(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// Brings the library up for reading, without a session. The caller owns the scratch folder and
// keeps it until its icons are written.
void Start(const IconOptions& options, const ScratchFolder& scratch) {
  const Folders folders = Resolve(options.folders, Access::Read, scratch);
  SetUpLibrary(folders, App::RunModeFlags::Batch);
  // The colour table the layer-colour icons are drawn from.
  App::PreInitialize(folders.Install);
}

// Sets the library up, switches to the wanted resolution, fetches the icon and writes it.
void Render(const IconOptions& options) {
  ScratchFolder scratch("halvex-icons", false);
  Start(options, scratch);
  UseDpi(options.dpi);
  const Image icon = App::Images::GetIcon(options.dpi, options.size, options.key);
  // Put back before the test below, so the fixed display is removed whether or not the icon was
  // found. A missing icon ends the command before the output file is written.
  OS::InstallDisplay(nullptr);
  if (!icon) throw CommandError("no icon '" + options.key + "' in " + App::Directories::Images::Icons());
  WritePng(*icon, options.output);
  Row(options.key, std::to_string(icon->Width()) + "x" + std::to_string(icon->Height()) + " -> " + options.output, 0,
      Terminal::Tone::Path);
}

// Every key that has a file in one of the size folders.
std::vector<std::string> StoredKeys() {
  App::Images::Initialize();  // finds the sizes
  return App::Images::GetIconKeys();
}

// A named image of the sheet.
struct SheetCell {
  std::string name;
  Image image;
};

// One band of the sheet. The order is the same at every resolution, stored icons first and then 16
// drawn ones (8 + 3 + 2 + 3), and Sheet relies on that: it names the cells and counts the rows
// from the first band alone. An icon that could not be had stays in the list as a null image.
std::vector<SheetCell> CellsAt(uint32_t dpi, const std::vector<std::string>& keys) {
  UseDpi(dpi);
  std::vector<SheetCell> cells;
  for (const std::string& key : keys) cells.push_back({key, App::Images::GetIcon(dpi, 16, key)});
  for (uint32_t col = 1; col <= 8; ++col)
    cells.push_back({"layercolor(" + std::to_string(col) + ")", App::GeneratedIcons::GetColorIcon(col)});
  // The names show the colour as a decimal number, so 0xFF3366CC appears as layouttab(4281558732).
  for (uint32_t col : {0u, 0xFF3366CCu, 0xFFCC3333u})
    cells.push_back({"layouttab(" + std::to_string(col) + ")", App::GeneratedIcons::GetLayoutIcon(col)});
  for (uint32_t col : {0xFFE0A020u, 0xFF2080E0u})
    cells.push_back({"foldercolor(" + std::to_string(col) + ")", App::GeneratedIcons::GetFolderIcon(col)});
  const std::pair<App::CheckState, const char*> states[] = {{App::CheckState::Unchecked, "Unchecked"},
                                                            {App::CheckState::Checked, "Checked"},
                                                            {App::CheckState::Indeterminate, "Indeterminate"}};
  for (const auto& [state, name] : states)
    cells.push_back({std::string("checkbox(") + name + ")", App::GeneratedIcons::GetCheckBoxIcon(state)});
  return cells;
}

// source over target at (x, y), straight alpha.
void Blend(Tools::Bitmap& target, const Tools::Bitmap& source, int32_t x, int32_t y) {
  // There is no clipping: the caller must place the source so that it lies wholly inside the
  // target.
  for (int32_t sy = 0; sy < source.Height(); ++sy)
    for (int32_t sx = 0; sx < source.Width(); ++sx) {
      const uint32_t s = source.Pixels()[static_cast<size_t>(sy) * source.Width() + sx];
      uint32_t& t = target.Pixels()[static_cast<size_t>(y + sy) * target.Width() + (x + sx)];
      const uint32_t a = s >> 24;
      uint32_t mixed = 0xFF000000u;
      // Mixes the three colour channels and leaves the result opaque. At alpha 128 over a
      // background of 244, a channel of 255 becomes (255 * 128 + 244 * 127) / 255 = 249 and a
      // channel of 0 becomes 121. Alpha 0 leaves the channel as it was.
      for (int shift = 0; shift <= 16; shift += 8) {
        const uint32_t sc = (s >> shift) & 0xFF, tc = (t >> shift) & 0xFF;
        mixed |= ((sc * a + tc * (255 - a)) / 255) << shift;
      }
      t = mixed;
    }
}

// Draws all icons at each resolution first and lays them out afterwards, since the number of cells
// decides the height of the sheet.
void Sheet(const IconOptions& options) {
  ScratchFolder scratch("halvex-icons", false);
  Start(options, scratch);
  // Read once and used for all bands, so that a cell holds the same icon in each of them.
  const std::vector<std::string> keys = StoredKeys();
  const uint32_t resolutions[] = {96, 120, 144};
  // A cell of 28 pixels has room for a 16-pixel icon at 144 DPI, which takes 24, with 2 pixels on
  // either side. Band is the gap below each resolution's rows.
  constexpr int32_t Cell = 28, Columns = 16, Band = 8;
  std::vector<std::vector<SheetCell>> bands;
  for (uint32_t dpi : resolutions) bands.push_back(CellsAt(dpi, keys));
  OS::InstallDisplay(nullptr);

  // Rounded up, so a part-filled row counts: 26 cells give (26 + 15) / 16 = 2 rows. The sheet is
  // then 16 * 28 = 448 pixels wide and 3 * (2 * 28 + 8) = 192 high.
  const int32_t rows = static_cast<int32_t>((bands.front().size() + Columns - 1) / Columns);
  Tools::Bitmap sheet(Columns * Cell, static_cast<int32_t>(bands.size()) * (rows * Cell + Band));
  // Blend mixes with what is already there, so the background has to be filled before the first
  // icon.
  std::fill(sheet.Pixels().begin(), sheet.Pixels().end(), 0xFFF4F4F4u);
  int missing = 0;
  for (size_t b = 0; b < bands.size(); ++b) {
    const int32_t top = static_cast<int32_t>(b) * (rows * Cell + Band);
    for (size_t i = 0; i < bands[b].size(); ++i) {
      const Image& image = bands[b][i].image;
      // A missing icon leaves its cell blank instead of moving the others up, which keeps the
      // printed cell positions right.
      if (!image) {
        ++missing;
        continue;
      }
      // Centres the icon in its cell. Cell 18 is column 2 of row 1, so a 16-pixel icon starts at x
      // = 2 * 28 + 6 = 62 and y = top + 28 + 6.
      const int32_t x = static_cast<int32_t>(i % Columns) * Cell + (Cell - image->Width()) / 2;
      const int32_t y = top + static_cast<int32_t>(i / Columns) * Cell + (Cell - image->Height()) / 2;
      Blend(sheet, *image, x, y);
    }
  }
  WritePng(sheet, options.output);

  Heading("Contact sheet: bands at 96, 120 and 144 DPI, " + std::to_string(Columns) + " cells of " +
          std::to_string(Cell) + " pixels a row");
  // Listed for the first band only, as the other bands repeat the same positions. They are printed
  // as row, then column, both counted from 0.
  for (size_t i = 0; i < bands.front().size(); ++i)
    Row("cell " + std::to_string(i / Columns) + "," + std::to_string(i % Columns), bands.front()[i].name, 10);
  const size_t generated = bands.front().size() - keys.size();
  Terminal::Console::Line("  " + std::to_string(keys.size()) + " stored icons and " + std::to_string(generated) +
                          " drawn ones at 3 resolutions" +
                          (missing ? " (" + std::to_string(missing) + " missing)" : std::string()) + " -> " +
                          options.output);
}

}  // namespace

// Both subcommands write into one options object, held by their callbacks. Exactly one of them has
// to be given, so the shared key and output fields cannot clash.
void AddIconsCommand(CLI::App& app) {
  auto options = std::make_shared<IconOptions>();
  CLI::App* icons = app.add_subcommand("icons", "Icons of the installation as PNG files");
  icons->require_subcommand(1);
  CLI::App* render = icons->add_subcommand("render", "One icon at a logical size and a resolution");
  AddFolderOptions(*render, options->folders);
  render->add_option("key", options->key, "The icon's key (its file name without .png)")->required();
  render->add_option("--size", options->size, "Size in logical (96 DPI) pixels")->check(CLI::Range(1, 1024));
  render->add_option("--dpi", options->dpi, "Resolution of the display")->check(CLI::Range(24, 960));
  render->add_option("-o,--output", options->output, "The PNG file to write")->required();
  render->callback([options] { Render(*options); });

  CLI::App* sheet = icons->add_subcommand("sheet", "Every stored and every drawn icon at 96, 120 and 144 DPI");
  AddFolderOptions(*sheet, options->folders);
  sheet->add_option("-o,--output", options->output, "The PNG file to write")->required();
  sheet->callback([options] { Sheet(*options); });
}

}  // namespace Halvex::Cli
