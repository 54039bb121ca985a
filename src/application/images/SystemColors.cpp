/*
 * Turns system colour numbers and pen colour indexes into colours, reading the local settings' set
 * anew on each call. An index is first mapped to a SystemColorNo, and the lookup by number then
 * picks the normal or the black-background colour. Without a loaded set that lookup still answers
 * with a substitute, while the calls that go through LoadedSet throw.
 */
#include "halvex/application/images/SystemColors.h"

#include <array>
#include <stdexcept>

#include "halvex/application/images/ColorSettings.h"
#include "halvex/application/settings/LocalSettingsData.h"
#include "halvex/os/SystemColorsOs.h"

namespace Halvex::Application {
namespace {

using Tools::SystemColorNo;

// Pen colour numbers 1000 to 1009 in order.
constexpr int32_t firstSystemPenColor = 1000;
// The position is the pen number less 1000, so inserting or reordering entries changes the meaning
// of existing indexes.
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
  std::shared_ptr<const Tools::SystemColors> set = LocalSettingsData::SystemColors();
  if (!set) throw std::logic_error("The system colour set of the local settings is not loaded");
  return set;
}

}  // namespace

// The local shared_ptr keeps the set alive while item refers into it. The black-background colour
// needs both the global setting and the item's own flag; otherwise the normal colour is used.
Tools::Color SystemColors::Color(Tools::SystemColorNo no) {
  const std::shared_ptr<Tools::SystemColors> set = LocalSettingsData::SystemColors();
  if (!set) return OS::ApplicationWorkspaceColor();
  const Tools::SystemColorItem& item = set->Item(no);
  return ColorSettings::BlackBack() && item.UseBlackBack ? item.BlackBackColor : item.NormalColor;
}

Tools::Color SystemColors::Color(int32_t index) { return Color(ToSystemColorNo(index)); }

Tools::SystemColorItem SystemColors::Item(Tools::SystemColorNo no) { return LoadedSet()->Item(no); }

Tools::SystemColorNo SystemColors::ToSystemColorNo(int32_t index) {
  // Widened to 64 bits because an index near the int32 minimum would overflow when 1000 is taken
  // off. Index 1003 gives offset 3, Rubber; 1010 gives offset 10, past the end, so None.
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

// Takes the normal colour even on a black background, unlike Color.
Tools::Color SystemColors::DisableEntityOfNormalColor() {
  return LoadedSet()->Item(SystemColorNo::DisableEntity).NormalColor;
}

}  // namespace Halvex::Application
