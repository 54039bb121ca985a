#pragma once
// Small value types for positions and extents on screen, in pixels or logical units.

#include <cstdint>

namespace Halvex::Tools {

// A position in whole units (pixels or logical units): X to the right, Y down.
struct Point {
  int32_t X = 0;
  int32_t Y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

// A position in fractional units: X to the right, Y down.
struct PointF {
  float X = 0;
  float Y = 0;
  friend bool operator==(const PointF&, const PointF&) = default;
};

// An extent in whole units (pixels or logical units): a width and a height.
struct Size {
  int32_t Width = 0;
  int32_t Height = 0;
  // True only when both width and height are 0 (a size of 0 x 5 is not empty).
  bool IsEmpty() const { return Width == 0 && Height == 0; }
  friend bool operator==(const Size&, const Size&) = default;
};

// An extent in fractional units: a width and a height.
struct SizeF {
  float Width = 0;
  float Height = 0;
  friend bool operator==(const SizeF&, const SizeF&) = default;
};

// An area in whole units: its top-left corner (X, Y) and its width and height. It covers
// the columns X to Right() - 1 and the rows Y to Bottom() - 1.
struct Rectangle {
  int32_t X = 0;
  int32_t Y = 0;
  int32_t Width = 0;
  int32_t Height = 0;

  // The left edge, X.
  int32_t Left() const { return X; }
  // The top edge, Y.
  int32_t Top() const { return Y; }
  // The right edge, X + Width: the first column past the rectangle.
  int32_t Right() const { return X + Width; }
  // The bottom edge, Y + Height: the first row past the rectangle.
  int32_t Bottom() const { return Y + Height; }
  // The top-left corner (X, Y).
  Point Location() const { return {X, Y}; }
  // Width and height together.
  Tools::Size Size() const { return {Width, Height}; }
  // True when the rectangle covers nothing: its width or its height is 0 or less.
  bool IsEmpty() const { return Width <= 0 || Height <= 0; }
  // True when p lies inside: the left and top edges count, the right and bottom edges do not.
  bool Contains(Point p) const { return p.X >= X && p.X < Right() && p.Y >= Y && p.Y < Bottom(); }
  friend bool operator==(const Rectangle&, const Rectangle&) = default;
};

// Space kept free inside the edges of an area, in whole units, for each side on its own.
struct Padding {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;
  friend bool operator==(const Padding&, const Padding&) = default;
};

}  // namespace Halvex::Tools
