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
  // Whether a pen colour number names a system colour (1000 to 1009).
  static bool IsEnableIndex(int32_t index);

  // AxisX, AxisY or AxisZ for the axes X, Y and Z; AxisNone for any other value.
  static Tools::Color Axis(Math::View::Axis axis);

  // The X axis drawn in views and in the axis marks. Each colour from here to NoFireProof is
  // Color of the SystemColorNo of the same name.
  static Tools::Color AxisX() { return Color(Tools::SystemColorNo::AxisX); }
  // The Y axis drawn in views and in the axis marks.
  static Tools::Color AxisY() { return Color(Tools::SystemColorNo::AxisY); }
  // The Z axis drawn in views and in the axis marks.
  static Tools::Color AxisZ() { return Color(Tools::SystemColorNo::AxisZ); }
  // An axis line that is none of X, Y and Z.
  static Tools::Color AxisNone() { return Color(Tools::SystemColorNo::AxisNone); }
  // Selected entities of the drawing being edited.
  static Tools::Color SelectedEntity() { return Color(Tools::SystemColorNo::SelectedEntity); }
  // Selected entities that belong to an external (referenced) drawing.
  static Tools::Color SelectedExternalEntity() { return Color(Tools::SystemColorNo::SelectedExternalEntity); }
  // The entity found under the cursor while picking, before it is selected.
  static Tools::Color SearchEntity() { return Color(Tools::SystemColorNo::SearchEntity); }
  // The entity of an external (referenced) drawing found under the cursor while picking.
  static Tools::Color SearchExternalEntity() { return Color(Tools::SystemColorNo::SearchExternalEntity); }
  // Entities while an editing command changes them.
  static Tools::Color EditingEntity() { return Color(Tools::SystemColorNo::EditingEntity); }
  // Entities that cannot be picked or edited (shown greyed).
  static Tools::Color DisableEntity() { return Color(Tools::SystemColorNo::DisableEntity); }
  // The mark of the point snapped to under the cursor.
  static Tools::Color SearchPoint() { return Color(Tools::SystemColorNo::SearchPoint); }
  // Rubber bands: the outline that follows the cursor while drawing or editing (pen colour 1003).
  static Tools::Color Rubber() { return Color(Tools::SystemColorNo::Rubber); }
  // Temporary drawing aids that disappear after the command (pen colour 1000).
  static Tools::Color Temporary() { return Color(Tools::SystemColorNo::Temporary); }
  // The background of the measured value shown beside a rubber band.
  static Tools::Color CalcRubberBack() { return Color(Tools::SystemColorNo::CalcRubberBack); }
  // The red (warning) form of CalcRubberBack.
  static Tools::Color CalcRubberRedBack() { return Color(Tools::SystemColorNo::CalcRubberRedBack); }
  // The frame around the value shown beside a rubber band.
  static Tools::Color CalcRubberFrame() { return Color(Tools::SystemColorNo::CalcRubberFrame); }
  // The frame of a viewport on a layout.
  static Tools::Color ViewportFrame() { return Color(Tools::SystemColorNo::ViewportFrame); }
  // The clipping outline of a viewport.
  static Tools::Color ViewportClip() { return Color(Tools::SystemColorNo::ViewportClip); }
  // The grid drawn inside a viewport.
  static Tools::Color ViewportGrid() { return Color(Tools::SystemColorNo::ViewportGrid); }
  // The lines that mark floor heights.
  static Tools::Color FloorHeightLine() { return Color(Tools::SystemColorNo::FloorHeightLine); }
  // The text of the floor height lines.
  static Tools::Color FloorHeightLineText() { return Color(Tools::SystemColorNo::FloorHeightLineText); }
  // The background behind the text of the floor height lines.
  static Tools::Color FloorHeightLineTextBack() { return Color(Tools::SystemColorNo::FloorHeightLineTextBack); }
  // Architectural base lines (pen colour 1002).
  static Tools::Color ArchiBaseLine() { return Color(Tools::SystemColorNo::ArchiBaseLine); }
  // The text of the architectural base lines.
  static Tools::Color ArchiBaseLineText() { return Color(Tools::SystemColorNo::ArchiBaseLineText); }
  // The background behind the text of the architectural base lines.
  static Tools::Color ArchiBaseLineTextBack() { return Color(Tools::SystemColorNo::ArchiBaseLineTextBack); }
  // The cross-hair cursor of the drawing area.
  static Tools::Color CrossCursor() { return Color(Tools::SystemColorNo::CrossCursor); }
  // The lines and values of the measuring command.
  static Tools::Color Measure() { return Color(Tools::SystemColorNo::Measure); }
  // The sheet of paper in the drawing area (pen colour 1001).
  static Tools::Color Paper() { return Color(Tools::SystemColorNo::Paper); }
  // The shadow drawn along the paper's edge.
  static Tools::Color PaperShadow() { return Color(Tools::SystemColorNo::PaperShadow); }
  // The drawing area around the paper.
  static Tools::Color PaperBackground() { return Color(Tools::SystemColorNo::PaperBackground); }
  // The text that names the paper size.
  static Tools::Color PaperSizeText() { return Color(Tools::SystemColorNo::PaperSizeText); }
  // The background behind a placed PDF page.
  static Tools::Color PDFBackground() { return Color(Tools::SystemColorNo::PDFBackground); }
  // Selected entities in a shaded (3D) view.
  static Tools::Color ShadingSelectedEntity() { return Color(Tools::SystemColorNo::ShadingSelectedEntity); }
  // The measuring lines and values in a shaded (3D) view.
  static Tools::Color ShadingMeasure() { return Color(Tools::SystemColorNo::ShadingMeasure); }
  // Leader lines in a shaded (3D) view.
  static Tools::Color ShadingLeader() { return Color(Tools::SystemColorNo::ShadingLeader); }
  // The face picked in a shaded (3D) view.
  static Tools::Color ShadingSelectFace() { return Color(Tools::SystemColorNo::ShadingSelectFace); }
  // The ruler in a shaded (3D) view.
  static Tools::Color ShadingRuler() { return Color(Tools::SystemColorNo::ShadingRuler); }
  // The text of the ruler in a shaded (3D) view.
  static Tools::Color ShadingRulerText() { return Color(Tools::SystemColorNo::ShadingRulerText); }
  // Grid lines in a shaded (3D) view.
  static Tools::Color ShadingGridLine() { return Color(Tools::SystemColorNo::ShadingGridLine); }
  // The marks (names) at the ends of grid lines in a shaded (3D) view.
  static Tools::Color ShadingGridLineMark() { return Color(Tools::SystemColorNo::ShadingGridLineMark); }
  // The background of those grid line marks in a shaded (3D) view.
  static Tools::Color ShadingGridLineMarkBackground() { return Color(Tools::SystemColorNo::ShadingGridLineMarkBackground); }
  // Properties that cannot be changed, in the property lists.
  static Tools::Color ReadOnlyProperty() { return Color(Tools::SystemColorNo::ReadOnlyProperty); }
  // Entities a drawing comparison finds added (pen colour 1004).
  static Tools::Color DrawingsComparisonAdd() { return Color(Tools::SystemColorNo::DrawingsComparisonAdd); }
  // Entities a drawing comparison finds deleted (pen colour 1005).
  static Tools::Color DrawingsComparisonDelete() { return Color(Tools::SystemColorNo::DrawingsComparisonDelete); }
  // The first of two entities an interference check finds clashing (pen colour 1006).
  static Tools::Color InterferenceTargetEntity1() { return Color(Tools::SystemColorNo::InterferenceTargetEntity1); }
  // The second of two entities an interference check finds clashing (pen colour 1007).
  static Tools::Color InterferenceTargetEntity2() { return Color(Tools::SystemColorNo::InterferenceTargetEntity2); }
  // The rubber band over a point-cloud image (pen colour 1008).
  static Tools::Color InfipointsImageRubber() { return Color(Tools::SystemColorNo::InfipointsImageRubber); }
  // The inner rubber band over a point-cloud image (pen colour 1009).
  static Tools::Color InfipointsImageInnerRubber() { return Color(Tools::SystemColorNo::InfipointsImageInnerRubber); }
  // The border of a ribbon item.
  static Tools::Color RibonItemBorder() { return Color(Tools::SystemColorNo::RibonItemBorder); }
  // The text of a ribbon item.
  static Tools::Color RibonItemText() { return Color(Tools::SystemColorNo::RibonItemText); }
  // Entities that a check mode finds without the checked value set.
  static Tools::Color CheckModeUnsetEntity() { return Color(Tools::SystemColorNo::CheckModeUnsetEntity); }
  // Shafts shown by automatic connection routing.
  static Tools::Color AutoConnectionShaft() { return Color(Tools::SystemColorNo::AutoConnectionShaft); }
  // The main route shown by automatic connection routing.
  static Tools::Color AutoConnectionMainRoute() { return Color(Tools::SystemColorNo::AutoConnectionMainRoute); }
  // The areas automatic connection routing keeps clear of.
  static Tools::Color AutoConnectionAvoidance() { return Color(Tools::SystemColorNo::AutoConnectionAvoidance); }
  // Rooms other than the current one in automatic connection routing.
  static Tools::Color AutoConnectionOtherRoom() { return Color(Tools::SystemColorNo::AutoConnectionOtherRoom); }
  // Entities marked fire-proof.
  static Tools::Color FireProof() { return Color(Tools::SystemColorNo::FireProof); }
  // Entities marked semi-fire-proof.
  static Tools::Color SemiFireProof() { return Color(Tools::SystemColorNo::SemiFireProof); }
  // Entities marked not fire-proof.
  static Tools::Color NoFireProof() { return Color(Tools::SystemColorNo::NoFireProof); }

  // The normal colour of DisableEntity, whatever the background.
  static Tools::Color DisableEntityOfNormalColor();

  // Fixed colours of the layer masks, the same on every background: light blue for the mask
  // of all layers.
  static constexpr Tools::Color LayerMaskAll() { return Tools::Color::FromRgb(173, 216, 230); }
  // Light yellow, the mask of a group of layout tabs.
  static constexpr Tools::Color LayerMaskLayoutTabGroup() { return Tools::Color::FromRgb(255, 250, 205); }
  // White, the mask of one layout.
  static constexpr Tools::Color LayerMaskLayout() { return Tools::Color::FromRgb(255, 255, 255); }
  // Light pink, the mask of a viewport.
  static constexpr Tools::Color LayerMaskViewport() { return Tools::Color::FromRgb(255, 182, 193); }
};

}  // namespace Halvex::Application
