/*
 * Keeps a list of named line patterns and moves it to and from XML. ReadXml rebuilds the list from
 * the Pattern children of the root and their Line children, and stops with false at the first
 * entry that breaks a rule. WriteXml emits the same elements and attributes, so its output can be
 * read back. Find works on whichever list was read last or set by the caller.
 */
#include "halvex/tools/documentdata/CustomPatterns.h"

#include "tools/documentdata/ItemLists.h"
#include "tools/documents/XmlValues.h"

namespace Halvex::Tools {

using namespace XmlValues;
using namespace DocumentDataLists;

// Compares names exactly, case included, and returns a copy, so the result does not follow later
// changes to Patterns.
std::optional<CustomPattern> CustomPatterns::Find(std::string_view name) const {
  return FindBy(Patterns, [](const CustomPattern& p) { return std::string_view(p.Name); }, name);
}

bool CustomPatterns::ReadXml(const pugi::xml_node& root) {
  Patterns.clear();
  for (pugi::xml_node patternNode : root.children("Pattern")) {
    CustomPattern pattern;
    pattern.Name = RequiredNonEmpty(patternNode, "name");
    pattern.Description = OptionalText(patternNode, "description");
    for (pugi::xml_node node : patternNode.children("Line")) {
      PatternLine line;
      line.Angle = OptionalDouble(node, "angle", 0);
      line.OriginX = OptionalDouble(node, "originX", 0);
      line.OriginY = OptionalDouble(node, "originY", 0);
      line.OffsetX = OptionalDouble(node, "offsetX", 0);
      // Falls back to 1 rather than 0 like the other numbers, because 0 is refused below.
      line.OffsetY = OptionalDouble(node, "offsetY", 1);
      line.Dashes = ParseDoubleList(OptionalText(node, "dashes"));
      // Lines 0 apart would fill an area with infinitely many lines.
      if (line.OffsetY == 0) return false;
      pattern.Lines.push_back(std::move(line));
    }
    // A pattern needs at least one Line; a Pattern element with only a name fails the whole read.
    if (pattern.Lines.empty()) return false;
    Patterns.push_back(std::move(pattern));
  }
  // A repeated name throws instead of returning false.
  RequireUnique(Patterns, [](const CustomPattern& p) { return p.Name; }, "pattern name");
  return true;
}

void CustomPatterns::WriteXml(pugi::xml_node& root) const {
  for (const CustomPattern& pattern : Patterns) {
    pugi::xml_node patternNode = root.append_child("Pattern");
    SetText(patternNode, "name", pattern.Name);
    SetText(patternNode, "description", pattern.Description);
    for (const PatternLine& line : pattern.Lines) {
      pugi::xml_node node = patternNode.append_child("Line");
      SetDouble(node, "angle", line.Angle);
      SetDouble(node, "originX", line.OriginX);
      SetDouble(node, "originY", line.OriginY);
      SetDouble(node, "offsetX", line.OffsetX);
      SetDouble(node, "offsetY", line.OffsetY);
      SetText(node, "dashes", FormatDoubleList(line.Dashes));
    }
  }
}

}  // namespace Halvex::Tools
