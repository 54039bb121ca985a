#pragma once
// Numbers for colours a drawing uses beyond the colour table. The n-th distinct colour
// (counting from 0) gets the pen colour number 10000 + n; equal colour values share one
// number. The numbers live in memory only and hold for one run of the program.
//
// A pen colour number is signed 16-bit, so at most MaxCount colours (10000 to 32767) can be
// numbered. GetPenColor throws std::overflow_error for a new colour once all are used,
// numbering nothing; colours numbered before keep their numbers.
//
// Safe to use from several threads: all members share one process-wide lock.

#include <cstddef>
#include <cstdint>

#include "halvex/tools/drawing/Color.h"

namespace Halvex::Application {

class CustomColors {
 public:
  CustomColors() = delete;

  static constexpr int16_t FirstIndex = 10000;
  static constexpr size_t MaxCount = 32767 - 10000 + 1;  // 22768
  // What Color answers for a number that is not a custom colour: opaque red.
  static constexpr Tools::Color InvalidColor = Tools::Color::FromRgb(255, 0, 0);

  // Forgets every number handed out. Application::Initialize calls it.
  static void Initialize();
  // The number of the colour, numbering it when new. Throws std::overflow_error when the
  // colour is new and MaxCount colours are numbered already.
  static int16_t GetPenColor(const Tools::Color& color);
  // The colour of a custom number; InvalidColor for any other number.
  static Tools::Color Color(int32_t index);
  // True for the numbers handed out so far.
  static bool IsEnableIndex(int32_t index);
};

}  // namespace Halvex::Application
