/*
 * Holds the settings for single-line drawing: a common line width, flow arrows and a style per
 * purpose, and moves them to and from XML. ReadXml checks the common values before it replaces the
 * styles, and StyleOf then finds a style by its purpose.
 */
#include "halvex/tools/documentdata/SingleLineSetting.h"

#include "tools/documentdata/ItemLists.h"
#include "tools/documents/XmlValues.h"

namespace Halvex::Tools {

using namespace XmlValues;
using namespace DocumentDataLists;

// Returns nullopt for a purpose without a style, leaving the choice of a fallback to the caller.
std::optional<SingleLineStyle> SingleLineSetting::StyleOf(std::string_view purpose) const {
  return FindBy(Styles, [](const SingleLineStyle& s) { return std::string_view(s.Purpose); }, purpose);
}

bool SingleLineSetting::ReadXml(const pugi::xml_node& root) {
  LineWidth = OptionalDouble(root, "lineWidth", 0.35);
  DrawFlowArrows = OptionalBool(root, "drawFlowArrows", true);
  ArrowSize = OptionalDouble(root, "arrowSize", 2.5);
  // Both sizes must be above 0, the arrow size even when arrows are switched off. A refusal here
  // leaves the old Styles in place.
  if (!(LineWidth > 0) || !(ArrowSize > 0)) return false;
  Styles.clear();
  for (pugi::xml_node node : root.children("Style")) {
    SingleLineStyle style;
    style.Purpose = RequiredNonEmpty(node, "purpose");
    style.PenColor = OptionalInt16(node, "penColor", 0);
    style.LineType = OptionalText(node, "lineType", "Continuous");
    Styles.push_back(std::move(style));
  }
  // Purpose is the key StyleOf searches by, so two styles for one purpose are refused.
  RequireUnique(Styles, [](const SingleLineStyle& s) { return s.Purpose; }, "purpose");
  return true;
}

void SingleLineSetting::WriteXml(pugi::xml_node& root) const {
  SetDouble(root, "lineWidth", LineWidth);
  SetBool(root, "drawFlowArrows", DrawFlowArrows);
  SetDouble(root, "arrowSize", ArrowSize);
  for (const SingleLineStyle& style : Styles) {
    pugi::xml_node node = root.append_child("Style");
    SetText(node, "purpose", style.Purpose);
    SetInt(node, "penColor", style.PenColor);
    SetText(node, "lineType", style.LineType);
  }
}

}  // namespace Halvex::Tools
