#pragma once
// The named colours of the user interface and of the drawing aids (axes, selection, rubber
// bands, grid lines, ...), read from the system colour set of the local settings
// (LocalSettingsData::SystemColors). The class keeps nothing of its own.
//
// Color(no) gives the item's black-background colour when ColorSettings::BlackBack is set
// and the item uses it, else its normal colour. Before the local settings are loaded it
// answers the operating system's application-workspace colour. Item and
// DisableEntityOfNormalColor need the set loaded and throw std::logic_error before; an
// unmapped number (SystemColorNo::None) throws std::out_of_range once the set is loaded.
// Used from the user-interface thread.

#include <cstdint>

#include "halvex/math/View.h"
#include "halvex/tools/drawing/Color.h"
#include "halvex/tools/usersettings/SystemColorNo.h"
#include "halvex/tools/usersettings/SystemColors.h"

namespace Halvex::Application {

class SystemColors {
 public:
  SystemColors() = delete;

  // Pen colour numbers 1000 to 1009 that name a system colour. 1001, the paper colour, has
  // no constant of its own (PenColor::Paper is 999).
  class Index {
   public:
    Index() = delete;
    static constexpr int16_t Temporary = 1000;
    static constexpr int16_t ArchiBaseLine = 1002;
    static constexpr int16_t Rubber = 1003;
    static constexpr int16_t DrawingsComparisonAdd = 1004;
    static constexpr int16_t DrawingsComparisonDelete = 1005;
    static constexpr int16_t InterferenceTargetEntity1 = 1006;
    static constexpr int16_t InterferenceTargetEntity2 = 1007;
    static constexpr int16_t InfipointsImageRubber = 1008;
    static constexpr int16_t InfipointsImageInnerRubber = 1009;
  };

  // The colour to use for a named colour.
  static Tools::Color Color(Tools::SystemColorNo no);
  // The colour of a system pen colour number: Color(ToSystemColorNo(index)).
  static Tools::Color Color(int32_t index);
  // A copy of the set's item for a named colour.
  static Tools::SystemColorItem Item(Tools::SystemColorNo no);

  // The named colour of a pen colour number 1000 to 1009; SystemColorNo::None for any other.
  static Tools::SystemColorNo ToSystemColorNo(int32_t index);
  static bool IsEnableIndex(int32_t index);

  // AxisX, AxisY or AxisZ for the axes X, Y and Z; AxisNone for any other value.
  static Tools::Color Axis(Math::View::Axis axis);

  static Tools::Color AxisX() { return Color(Tools::SystemColorNo::AxisX); }
  static Tools::Color AxisY() { return Color(Tools::SystemColorNo::AxisY); }
  static Tools::Color AxisZ() { return Color(Tools::SystemColorNo::AxisZ); }
  static Tools::Color AxisNone() { return Color(Tools::SystemColorNo::AxisNone); }
  static Tools::Color SelectedEntity() { return Color(Tools::SystemColorNo::SelectedEntity); }
  static Tools::Color SelectedExternalEntity() { return Color(Tools::SystemColorNo::SelectedExternalEntity); }
  static Tools::Color SearchEntity() { return Color(Tools::SystemColorNo::SearchEntity); }
  static Tools::Color SearchExternalEntity() { return Color(Tools::SystemColorNo::SearchExternalEntity); }
  static Tools::Color EditingEntity() { return Color(Tools::SystemColorNo::EditingEntity); }
  static Tools::Color DisableEntity() { return Color(Tools::SystemColorNo::DisableEntity); }
  static Tools::Color SearchPoint() { return Color(Tools::SystemColorNo::SearchPoint); }
  static Tools::Color Rubber() { return Color(Tools::SystemColorNo::Rubber); }
  static Tools::Color Temporary() { return Color(Tools::SystemColorNo::Temporary); }
  static Tools::Color CalcRubberBack() { return Color(Tools::SystemColorNo::CalcRubberBack); }
  static Tools::Color CalcRubberRedBack() { return Color(Tools::SystemColorNo::CalcRubberRedBack); }
  static Tools::Color CalcRubberFrame() { return Color(Tools::SystemColorNo::CalcRubberFrame); }
  static Tools::Color ViewportFrame() { return Color(Tools::SystemColorNo::ViewportFrame); }
  static Tools::Color ViewportClip() { return Color(Tools::SystemColorNo::ViewportClip); }
  static Tools::Color ViewportGrid() { return Color(Tools::SystemColorNo::ViewportGrid); }
  static Tools::Color FloorHeightLine() { return Color(Tools::SystemColorNo::FloorHeightLine); }
  static Tools::Color FloorHeightLineText() { return Color(Tools::SystemColorNo::FloorHeightLineText); }
  static Tools::Color FloorHeightLineTextBack() { return Color(Tools::SystemColorNo::FloorHeightLineTextBack); }
  static Tools::Color ArchiBaseLine() { return Color(Tools::SystemColorNo::ArchiBaseLine); }
  static Tools::Color ArchiBaseLineText() { return Color(Tools::SystemColorNo::ArchiBaseLineText); }
  static Tools::Color ArchiBaseLineTextBack() { return Color(Tools::SystemColorNo::ArchiBaseLineTextBack); }
  static Tools::Color CrossCursor() { return Color(Tools::SystemColorNo::CrossCursor); }
  static Tools::Color Measure() { return Color(Tools::SystemColorNo::Measure); }
  static Tools::Color Paper() { return Color(Tools::SystemColorNo::Paper); }
  static Tools::Color PaperShadow() { return Color(Tools::SystemColorNo::PaperShadow); }
  static Tools::Color PaperBackground() { return Color(Tools::SystemColorNo::PaperBackground); }
  static Tools::Color PaperSizeText() { return Color(Tools::SystemColorNo::PaperSizeText); }
  static Tools::Color PDFBackground() { return Color(Tools::SystemColorNo::PDFBackground); }
  static Tools::Color ShadingSelectedEntity() { return Color(Tools::SystemColorNo::ShadingSelectedEntity); }
  static Tools::Color ShadingMeasure() { return Color(Tools::SystemColorNo::ShadingMeasure); }
  static Tools::Color ShadingLeader() { return Color(Tools::SystemColorNo::ShadingLeader); }
  static Tools::Color ShadingSelectFace() { return Color(Tools::SystemColorNo::ShadingSelectFace); }
  static Tools::Color ShadingRuler() { return Color(Tools::SystemColorNo::ShadingRuler); }
  static Tools::Color ShadingRulerText() { return Color(Tools::SystemColorNo::ShadingRulerText); }
  static Tools::Color ShadingGridLine() { return Color(Tools::SystemColorNo::ShadingGridLine); }
  static Tools::Color ShadingGridLineMark() { return Color(Tools::SystemColorNo::ShadingGridLineMark); }
  static Tools::Color ShadingGridLineMarkBackground() { return Color(Tools::SystemColorNo::ShadingGridLineMarkBackground); }
  static Tools::Color ReadOnlyProperty() { return Color(Tools::SystemColorNo::ReadOnlyProperty); }
  static Tools::Color DrawingsComparisonAdd() { return Color(Tools::SystemColorNo::DrawingsComparisonAdd); }
  static Tools::Color DrawingsComparisonDelete() { return Color(Tools::SystemColorNo::DrawingsComparisonDelete); }
  static Tools::Color InterferenceTargetEntity1() { return Color(Tools::SystemColorNo::InterferenceTargetEntity1); }
  static Tools::Color InterferenceTargetEntity2() { return Color(Tools::SystemColorNo::InterferenceTargetEntity2); }
  static Tools::Color InfipointsImageRubber() { return Color(Tools::SystemColorNo::InfipointsImageRubber); }
  static Tools::Color InfipointsImageInnerRubber() { return Color(Tools::SystemColorNo::InfipointsImageInnerRubber); }
  static Tools::Color RibonItemBorder() { return Color(Tools::SystemColorNo::RibonItemBorder); }
  static Tools::Color RibonItemText() { return Color(Tools::SystemColorNo::RibonItemText); }
  static Tools::Color CheckModeUnsetEntity() { return Color(Tools::SystemColorNo::CheckModeUnsetEntity); }
  static Tools::Color AutoConnectionShaft() { return Color(Tools::SystemColorNo::AutoConnectionShaft); }
  static Tools::Color AutoConnectionMainRoute() { return Color(Tools::SystemColorNo::AutoConnectionMainRoute); }
  static Tools::Color AutoConnectionAvoidance() { return Color(Tools::SystemColorNo::AutoConnectionAvoidance); }
  static Tools::Color AutoConnectionOtherRoom() { return Color(Tools::SystemColorNo::AutoConnectionOtherRoom); }
  static Tools::Color FireProof() { return Color(Tools::SystemColorNo::FireProof); }
  static Tools::Color SemiFireProof() { return Color(Tools::SystemColorNo::SemiFireProof); }
  static Tools::Color NoFireProof() { return Color(Tools::SystemColorNo::NoFireProof); }

  // The normal colour of DisableEntity, whatever the background.
  static Tools::Color DisableEntityOfNormalColor();

  // Fixed colours of the layer masks.
  static constexpr Tools::Color LayerMaskAll() { return Tools::Color::FromRgb(173, 216, 230); }
  static constexpr Tools::Color LayerMaskLayoutTabGroup() { return Tools::Color::FromRgb(255, 250, 205); }
  static constexpr Tools::Color LayerMaskLayout() { return Tools::Color::FromRgb(255, 255, 255); }
  static constexpr Tools::Color LayerMaskViewport() { return Tools::Color::FromRgb(255, 182, 193); }
};

}  // namespace Halvex::Application
