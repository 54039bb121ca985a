#pragma once
// A font description as a value: family, size, style, unit and character set.

#include <cstdint>
#include <string>

namespace Halvex::Tools {

enum class FontStyle : int32_t { Regular = 0, Bold = 1, Italic = 2, Underline = 4, Strikeout = 8 };

enum class GraphicsUnit : int32_t {
  World = 0,
  Display = 1,
  Pixel = 2,
  Point = 3,
  Inch = 4,
  Document = 5,
  Millimeter = 6,
};

struct Font {
  std::string FamilyName;
  float EmSize = 0;
  FontStyle Style = FontStyle::Regular;
  GraphicsUnit Unit = GraphicsUnit::Point;
  uint8_t GdiCharSet = 0;

  friend bool operator==(const Font&, const Font&) = default;
};

}  // namespace Halvex::Tools
