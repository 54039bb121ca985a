/*
 * Plain aggregates that start at zero and compare field by field. Rectangle stores a corner and an
 * extent and derives its far edges, which its hit test treats as exclusive.
 */
#pragma once
// Small value types for positions and extents on screen, in pixels or logical units.

#include <cstdint>

namespace Halvex::Tools {

struct Point {
  int32_t X = 0;
  int32_t Y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct PointF {
  float X = 0;
  float Y = 0;
  friend bool operator==(const PointF&, const PointF&) = default;
};

struct Size {
  int32_t Width = 0;
  int32_t Height = 0;
  // Both extents must be zero: {0, 5} is not empty here, while a Rectangle of that size is.
  bool IsEmpty() const { return Width == 0 && Height == 0; }
  friend bool operator==(const Size&, const Size&) = default;
};

struct SizeF {
  float Width = 0;
  float Height = 0;
  friend bool operator==(const SizeF&, const SizeF&) = default;
};

struct Rectangle {
  int32_t X = 0;
  int32_t Y = 0;
  int32_t Width = 0;
  int32_t Height = 0;

  int32_t Left() const { return X; }
  int32_t Top() const { return Y; }
  // One past the last column: X = 10 and Width = 5 give 15, covering 10 to 14.
  int32_t Right() const { return X + Width; }
  int32_t Bottom() const { return Y + Height; }
  Point Location() const { return {X, Y}; }
  // Qualified because the method's own name hides the type inside this struct.
  Tools::Size Size() const { return {Width, Height}; }
  bool IsEmpty() const { return Width <= 0 || Height <= 0; }
  // Half-open on both axes, so adjoining rectangles never share a point and an extent of zero
  // contains none.
  bool Contains(Point p) const { return p.X >= X && p.X < Right() && p.Y >= Y && p.Y < Bottom(); }
  friend bool operator==(const Rectangle&, const Rectangle&) = default;
};

struct Padding {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;
  friend bool operator==(const Padding&, const Padding&) = default;
};

}  // namespace Halvex::Tools
