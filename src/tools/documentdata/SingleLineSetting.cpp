#include "halvex/tools/documentdata/SingleLineSetting.h"

#include "tools/documentdata/XmlValues.h"

namespace Halvex::Tools {

using namespace DocumentDataXml;

std::optional<SingleLineStyle> SingleLineSetting::StyleOf(std::string_view purpose) const {
  return FindBy(Styles, [](const SingleLineStyle& s) { return std::string_view(s.Purpose); }, purpose);
}

bool SingleLineSetting::ReadXml(const pugi::xml_node& root) {
  LineWidth = ReadDouble(root, "lineWidth", 0.35);
  DrawFlowArrows = ReadBoolean(root, "drawFlowArrows", true);
  ArrowSize = ReadDouble(root, "arrowSize", 2.5);
  if (LineWidth <= 0 || ArrowSize <= 0) return false;
  Styles.clear();
  for (pugi::xml_node node : root.children("Style")) {
    SingleLineStyle style;
    style.Purpose = RequireString(node, "purpose");
    style.PenColor = ReadInt16(node, "penColor", 0);
    style.LineType = ReadString(node, "lineType", "Continuous");
    Styles.push_back(std::move(style));
  }
  RequireUnique(Styles, [](const SingleLineStyle& s) { return s.Purpose; }, "purpose");
  return true;
}

void SingleLineSetting::WriteXml(pugi::xml_node& root) const {
  WriteDouble(root, "lineWidth", LineWidth);
  WriteBoolean(root, "drawFlowArrows", DrawFlowArrows);
  WriteDouble(root, "arrowSize", ArrowSize);
  for (const SingleLineStyle& style : Styles) {
    pugi::xml_node node = root.append_child("Style");
    WriteString(node, "purpose", style.Purpose);
    WriteInt32(node, "penColor", style.PenColor);
    WriteString(node, "lineType", style.LineType);
  }
}

}  // namespace Halvex::Tools
