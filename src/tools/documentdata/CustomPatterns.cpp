#include "halvex/tools/documentdata/CustomPatterns.h"

#include "tools/documentdata/XmlValues.h"

namespace Halvex::Tools {

using namespace DocumentDataXml;

std::optional<CustomPattern> CustomPatterns::Find(std::string_view name) const {
  return FindBy(Patterns, [](const CustomPattern& p) { return std::string_view(p.Name); }, name);
}

bool CustomPatterns::ReadXml(const pugi::xml_node& root) {
  Patterns.clear();
  for (pugi::xml_node patternNode : root.children("Pattern")) {
    CustomPattern pattern;
    pattern.Name = RequireString(patternNode, "name");
    pattern.Description = ReadString(patternNode, "description");
    for (pugi::xml_node node : patternNode.children("Line")) {
      PatternLine line;
      line.Angle = ReadDouble(node, "angle", 0);
      line.OriginX = ReadDouble(node, "originX", 0);
      line.OriginY = ReadDouble(node, "originY", 0);
      line.OffsetX = ReadDouble(node, "offsetX", 0);
      line.OffsetY = ReadDouble(node, "offsetY", 1);
      line.Dashes = ParseDoubles(ReadString(node, "dashes"));
      // Lines 0 apart would fill an area with infinitely many lines.
      if (line.OffsetY == 0) return false;
      pattern.Lines.push_back(std::move(line));
    }
    if (pattern.Lines.empty()) return false;
    Patterns.push_back(std::move(pattern));
  }
  RequireUnique(Patterns, [](const CustomPattern& p) { return p.Name; }, "pattern name");
  return true;
}

void CustomPatterns::WriteXml(pugi::xml_node& root) const {
  for (const CustomPattern& pattern : Patterns) {
    pugi::xml_node patternNode = root.append_child("Pattern");
    WriteString(patternNode, "name", pattern.Name);
    WriteString(patternNode, "description", pattern.Description);
    for (const PatternLine& line : pattern.Lines) {
      pugi::xml_node node = patternNode.append_child("Line");
      WriteDouble(node, "angle", line.Angle);
      WriteDouble(node, "originX", line.OriginX);
      WriteDouble(node, "originY", line.OriginY);
      WriteDouble(node, "offsetX", line.OffsetX);
      WriteDouble(node, "offsetY", line.OffsetY);
      WriteString(node, "dashes", FormatDoubles(line.Dashes));
    }
  }
}

}  // namespace Halvex::Tools
