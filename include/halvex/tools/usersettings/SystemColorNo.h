#pragma once
// The numbers of the named system colours: the colours of the user interface and of the
// drawing aids (axes, selection, rubber bands, grid lines, ...). 0 names no colour.

#include <cstdint>
#include <optional>
#include <string_view>

namespace Halvex::Tools {

enum class SystemColorNo : int32_t {
  None = 0,
  AxisX = 1,
  AxisY = 2,
  AxisZ = 3,
  AxisNone = 4,
  SelectedEntity = 5,
  SelectedExternalEntity = 6,
  SearchEntity = 7,
  SearchExternalEntity = 8,
  EditingEntity = 9,
  DisableEntity = 10,
  SearchPoint = 11,
  Rubber = 12,
  Temporary = 13,
  CalcRubberBack = 14,
  CalcRubberRedBack = 15,
  CalcRubberFrame = 16,
  ViewportFrame = 17,
  ViewportClip = 18,
  ViewportGrid = 19,
  FloorHeightLine = 20,
  FloorHeightLineText = 21,
  FloorHeightLineTextBack = 22,
  ArchiBaseLine = 23,
  ArchiBaseLineText = 24,
  ArchiBaseLineTextBack = 25,
  CrossCursor = 26,
  Measure = 27,
  Paper = 28,
  PaperShadow = 29,
  PaperBackground = 30,
  PaperSizeText = 31,
  PDFBackground = 32,
  ShadingSelectedEntity = 33,
  ShadingMeasure = 34,
  ShadingLeader = 35,
  ShadingSelectFace = 36,
  ShadingRuler = 37,
  ShadingRulerText = 38,
  ShadingGridLine = 39,
  ShadingGridLineMark = 40,
  ShadingGridLineMarkBackground = 41,
  ReadOnlyProperty = 42,
  DrawingsComparisonAdd = 43,
  DrawingsComparisonDelete = 44,
  InterferenceTargetEntity1 = 45,
  InterferenceTargetEntity2 = 46,
  InfipointsImageRubber = 47,
  InfipointsImageInnerRubber = 48,
  RibonItemBorder = 49,
  RibonItemText = 50,
  CheckModeUnsetEntity = 51,
  AutoConnectionShaft = 52,
  AutoConnectionMainRoute = 53,
  AutoConnectionAvoidance = 54,
  AutoConnectionOtherRoom = 55,
  FireProof = 56,
  SemiFireProof = 57,
  NoFireProof = 58,
};

// The highest number in use; the named colours are 1 to SystemColorNoCount.
inline constexpr int32_t SystemColorNoCount = 58;

// The enumerator's name ("AxisX"); "" for None and for numbers outside 1..58.
std::string_view SystemColorName(SystemColorNo no);
// The number of a name as SystemColorName gives it (exact spelling); nullopt when unknown.
std::optional<SystemColorNo> SystemColorNoFromName(std::string_view name);

}  // namespace Halvex::Tools
