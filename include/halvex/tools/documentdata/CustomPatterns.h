#pragma once
// The user's own hatch patterns, each a family of parallel dashed lines per pattern line,
// stored as "CustomPatterns.xml". File format: docs/formats/document-data.md.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "halvex/tools/documents/DataDocument.h"

namespace Halvex::Tools {

// One family of parallel lines of a hatch pattern.
struct PatternLine {
  double Angle = 0;    // degrees
  double OriginX = 0;  // mm
  double OriginY = 0;
  double OffsetX = 0;  // shift along the line between neighbours, mm
  double OffsetY = 1;  // distance between neighbouring lines, mm, not 0
  // Dash lengths in mm: positive drawn, negative gap, 0 a dot; empty = continuous.
  std::vector<double> Dashes;
  friend bool operator==(const PatternLine&, const PatternLine&) = default;
};

// A user-defined hatch pattern: a name and the line families it is drawn with.
struct CustomPattern {
  std::string Name;  // unique, not empty
  std::string Description;
  std::vector<PatternLine> Lines;  // at least one
  friend bool operator==(const CustomPattern&, const CustomPattern&) = default;
};

class CustomPatterns : public Document<CustomPatterns> {
 public:
  CustomPatterns() = default;

  std::vector<CustomPattern> Patterns;

  // The pattern of exactly that name, or nullopt.
  std::optional<CustomPattern> Find(std::string_view name) const;

  std::string_view RootElementName() const override { return "CustomPatterns"; }
  // Reads the patterns from their file's root element, replacing those held. False for a
  // pattern without lines or a line with OffsetY 0; a pattern without a name, a name used
  // twice or a malformed number throws; either way the load fails and nothing changes.
  bool ReadXml(const pugi::xml_node& root);
  // Writes every pattern with its lines, the dashes as one list.
  void WriteXml(pugi::xml_node& root) const override;

  friend bool operator==(const CustomPatterns& a, const CustomPatterns& b) { return a.Patterns == b.Patterns; }
};

}  // namespace Halvex::Tools
