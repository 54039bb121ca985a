/*
 * Answers colours by role or by pen colour number from the colour set that an installed source
 * hands over. Colour lookups ask the source again through Detail::CurrentSystemColorSet, so no set
 * is kept here. Without a set, Color falls back to the system's application workspace colour,
 * while Item and DisableEntityOfNormalColor throw std::logic_error.
 */
#include "halvex/application/images/SystemColors.h"

#include <array>
#include <atomic>
#include <stdexcept>

#include "application/images/SystemColorSet.h"
#include "halvex/application/images/ColorSettings.h"
#include "halvex/os/SystemColorsOs.h"

namespace Halvex::Application {
namespace {

using Tools::SystemColorNo;

// Pen colour numbers 1000 to 1009 in order.
constexpr int32_t firstSystemPenColor = 1000;
// Position decides the number: entry i belongs to 1000 + i, so 1003 is Rubber. Inserting or
// reordering entries renumbers the colours.
constexpr std::array<SystemColorNo, 10> systemPenColors = {
    SystemColorNo::Temporary,
    SystemColorNo::Paper,
    SystemColorNo::ArchiBaseLine,
    SystemColorNo::Rubber,
    SystemColorNo::DrawingsComparisonAdd,
    SystemColorNo::DrawingsComparisonDelete,
    SystemColorNo::InterferenceTargetEntity1,
    SystemColorNo::InterferenceTargetEntity2,
    SystemColorNo::InfipointsImageRubber,
    SystemColorNo::InfipointsImageInnerRubber,
};

std::shared_ptr<const Tools::SystemColors> LoadedSet() {
  std::shared_ptr<const Tools::SystemColors> set = Detail::CurrentSystemColorSet();
  if (!set) throw std::logic_error("The system colour set of the local settings is not loaded");
  return set;
}

}  // namespace

namespace Detail {
namespace {
// Set once, while static objects are made; read from any thread.
std::atomic<SystemColorSetSource> setSource{nullptr};
}  // namespace

void SetSystemColorSetSource(SystemColorSetSource source) { setSource.store(source, std::memory_order_release); }

std::shared_ptr<Tools::SystemColors> CurrentSystemColorSet() {
  // Loaded once, so the null test and the call use the same pointer; acquire pairs with the
  // release in SetSystemColorSetSource.
  const SystemColorSetSource source = setSource.load(std::memory_order_acquire);
  return source ? source() : nullptr;
}

}  // namespace Detail

Tools::Color SystemColors::Color(Tools::SystemColorNo no) {
  // Held in a local so that the set outlives the use of item below.
  const std::shared_ptr<Tools::SystemColors> set = Detail::CurrentSystemColorSet();
  if (!set) return OS::ApplicationWorkspaceColor();
  const Tools::SystemColorItem& item = set->Item(no);
  // The black-background colour needs both the global setting and the item's own flag.
  return ColorSettings::BlackBack() && item.UseBlackBack ? item.BlackBackColor : item.NormalColor;
}

Tools::Color SystemColors::Color(int32_t index) { return Color(ToSystemColorNo(index)); }

Tools::SystemColorItem SystemColors::Item(Tools::SystemColorNo no) { return LoadedSet()->Item(no); }

Tools::SystemColorNo SystemColors::ToSystemColorNo(int32_t index) {
  // Widened to 64 bits because subtracting 1000 from a very negative index would overflow int32_t.
  // 1009 gives offset 9, the last entry; 1010 gives 10 and so None.
  const int64_t offset = int64_t{index} - firstSystemPenColor;
  if (offset < 0 || offset >= static_cast<int64_t>(systemPenColors.size())) return SystemColorNo::None;
  return systemPenColors[static_cast<size_t>(offset)];
}

bool SystemColors::IsEnableIndex(int32_t index) { return ToSystemColorNo(index) != SystemColorNo::None; }

Tools::Color SystemColors::Axis(Math::View::Axis axis) {
  switch (axis) {
    case Math::View::Axis::X: return AxisX();
    case Math::View::Axis::Y: return AxisY();
    case Math::View::Axis::Z: return AxisZ();
    default: return AxisNone();
  }
}

// Unlike Color, ignores the black-background setting.
Tools::Color SystemColors::DisableEntityOfNormalColor() {
  return LoadedSet()->Item(SystemColorNo::DisableEntity).NormalColor;
}

}  // namespace Halvex::Application
