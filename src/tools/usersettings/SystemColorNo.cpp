/*
 * Translates between system colour numbers and their names through one table. Numbers start at 1
 * and table positions at 0, so both directions shift by one. A name's position decides its number,
 * so inserting a name anywhere but at the end renumbers all that follow.
 */
#include "halvex/tools/usersettings/SystemColorNo.h"

#include <array>

namespace Halvex::Tools {

namespace {

// Index i holds the name of number i + 1.
constexpr std::array<std::string_view, SystemColorNoCount> kNames = {
    "AxisX",
    "AxisY",
    "AxisZ",
    "AxisNone",
    "SelectedEntity",
    "SelectedExternalEntity",
    "SearchEntity",
    "SearchExternalEntity",
    "EditingEntity",
    "DisableEntity",
    "SearchPoint",
    "Rubber",
    "Temporary",
    "CalcRubberBack",
    "CalcRubberRedBack",
    "CalcRubberFrame",
    "ViewportFrame",
    "ViewportClip",
    "ViewportGrid",
    "FloorHeightLine",
    "FloorHeightLineText",
    "FloorHeightLineTextBack",
    "ArchiBaseLine",
    "ArchiBaseLineText",
    "ArchiBaseLineTextBack",
    "CrossCursor",
    "Measure",
    "Paper",
    "PaperShadow",
    "PaperBackground",
    "PaperSizeText",
    "PDFBackground",
    "ShadingSelectedEntity",
    "ShadingMeasure",
    "ShadingLeader",
    "ShadingSelectFace",
    "ShadingRuler",
    "ShadingRulerText",
    "ShadingGridLine",
    "ShadingGridLineMark",
    "ShadingGridLineMarkBackground",
    "ReadOnlyProperty",
    "DrawingsComparisonAdd",
    "DrawingsComparisonDelete",
    "InterferenceTargetEntity1",
    "InterferenceTargetEntity2",
    "InfipointsImageRubber",
    "InfipointsImageInnerRubber",
    "RibonItemBorder",
    "RibonItemText",
    "CheckModeUnsetEntity",
    "AutoConnectionShaft",
    "AutoConnectionMainRoute",
    "AutoConnectionAvoidance",
    "AutoConnectionOtherRoom",
    "FireProof",
    "SemiFireProof",
    "NoFireProof",
};

}  // namespace

// A number outside 1 to SystemColorNoCount gives an empty view instead of an exception. Number 5
// reads index 4, "SelectedEntity".
std::string_view SystemColorName(SystemColorNo no) {
  const auto value = static_cast<int32_t>(no);
  if (value < 1 || value > SystemColorNoCount) return {};
  return kNames[static_cast<size_t>(value - 1)];
}

// The match is exact and case-sensitive: "AxisZ" is found at index 2 and gives number 3, while
// "axisz" gives nullopt. Each caller decides whether an unknown name is an error.
std::optional<SystemColorNo> SystemColorNoFromName(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<SystemColorNo>(static_cast<int32_t>(i) + 1);
  return std::nullopt;
}

}  // namespace Halvex::Tools
