// Drawing every kind of run-time icon once (colour swatch, layout tab, folder, the three check
// boxes) at 96, 120 and 144 DPI, as a first request with an empty cache does; and the later
// requests, which only look the icons up. The folder is the sample installation's.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "application/core/FacadeState.h"
#include "application/images/GeneratedIconDrawing.h"
#include "halvex/application/files/Directories.h"
#include "halvex/application/images/GeneratedIcons.h"
#include "halvex/application/images/Images.h"
#include "halvex/application/platform/DpiHelper.h"
#include "halvex/os/Display.h"
#include "halvex/tools/reference/Colors.h"

namespace {

using Halvex::Application::CheckState;
using Halvex::Application::DpiHelper;
using Halvex::Application::GeneratedIcons;
using Halvex::Application::Images;
using Halvex::Tools::Bitmap;
namespace Detail = Halvex::Application::Detail;

// Replaces the real display, so the figures do not depend on the screen of the machine. It reports
// the given DPI for the screen and no monitor for any window.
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

// The sample installation (only read) at dpi, with a colour table; false without its folder icon.
bool Prepare(uint32_t dpi) {
  // Folder names are appended directly, so the macro must end with a path separator.
  const std::string sample = HALVEX_SAMPLE_DIR;
  Halvex::Application::Directories::Initialize(sample + "install/", sample + "user/", sample + "common/",
                                               sample + "temp/");
  // Comes before DpiHelper::Initialize, so that a DPI read from the display there is already the
  // fixed one.
  Halvex::OS::InstallDisplay(std::make_shared<FixedDpiDisplay>(dpi));
  DpiHelper::Initialize();
  Images::Initialize();
  auto colors = std::make_shared<Halvex::Tools::Colors>();
  // Item 7 is the colour both benchmarks request for the swatch; the two numbers must stay the
  // same.
  colors->SetItem(7, Halvex::Tools::Color::FromRgb(255, 128, 0), "Orange");
  Detail::FacadeState().colors = colors;
  return Images::GetIcon(96, 16, "Folder") != nullptr;
}

// Calls the drawing functions in Detail directly rather than through GeneratedIcons, so every
// iteration asks for the drawing anew.
void DrawEveryGeneratedIcon(benchmark::State& state) {
  const auto dpi = static_cast<uint32_t>(state.range(0));
  if (!Prepare(dpi)) return state.SkipWithError("the sample installation has no folder icon");
  // Loaded once before the loop, so only drawing on it is timed. Prepare has already found this
  // same icon, which is why it is dereferenced below without a check. It is the 96 DPI, 16 pixel
  // icon at every tested DPI.
  const std::shared_ptr<Bitmap> folder = Images::GetIcon(96, 16, "Folder");
  for (auto _ : state) {
    benchmark::DoNotOptimize(Detail::CreateColorIcon(dpi, 7));
    benchmark::DoNotOptimize(Detail::CreateLayoutIcon(dpi, 0xFF336699u));
    benchmark::DoNotOptimize(Detail::CreateFolderIcon(dpi, *folder, 0xFF3366CCu));
    benchmark::DoNotOptimize(Detail::CreateCheckBoxIcon(dpi, CheckState::Unchecked));
    benchmark::DoNotOptimize(Detail::CreateCheckBoxIcon(dpi, CheckState::Checked));
    benchmark::DoNotOptimize(Detail::CreateCheckBoxIcon(dpi, CheckState::Indeterminate));
  }
  // Six icons per iteration: swatch, layout tab, folder and three check boxes.
  state.SetItemsProcessed(state.iterations() * 6);
}
BENCHMARK(DrawEveryGeneratedIcon)->Arg(96)->Arg(120)->Arg(144);

// Makes the requests through GeneratedIcons. Nothing is requested before the loop, so an icon not
// yet kept is drawn within the first timed pass.
void RequestEveryGeneratedIconCached(benchmark::State& state) {
  if (!Prepare(static_cast<uint32_t>(state.range(0)))) return state.SkipWithError("no folder icon");
  for (auto _ : state) {
    benchmark::DoNotOptimize(GeneratedIcons::GetColorIcon(7));
    benchmark::DoNotOptimize(GeneratedIcons::GetLayoutIcon(0xFF336699u));
    benchmark::DoNotOptimize(GeneratedIcons::GetFolderIcon(0xFF3366CCu));
    benchmark::DoNotOptimize(GeneratedIcons::CreateCheckBoxIconList());
  }
  // Four calls count as six icons, because the check box list stands for three; this keeps the
  // rate comparable with the drawing benchmark.
  state.SetItemsProcessed(state.iterations() * 6);
}
BENCHMARK(RequestEveryGeneratedIconCached)->Arg(96)->Arg(144);

}  // namespace
