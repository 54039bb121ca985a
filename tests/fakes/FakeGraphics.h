/*
 * Turns each drawing call into a DrawCall in the order made, so a test can compare kind, place and
 * colour without pixels. Kinds that have no colour store a default one, and the image itself is
 * not kept.
 */
#pragma once
// A drawing surface that records what was drawn.

#include <string>
#include <vector>

#include "halvex/tools/host/Graphics.h"

namespace Halvex::Fakes {

struct DrawCall {
  std::string what;  // "FillRectangle", "DrawImage", "DrawSizeGrip", "DrawThemedSizeGrip"
  Tools::Rectangle rectangle;
  Tools::Color color;
};

class FakeGraphics : public Tools::Graphics {
 public:
  std::vector<DrawCall> calls;
  bool themesAvailable = true;

  void FillRectangle(Tools::Color color, const Tools::Rectangle& r) override { calls.push_back({"FillRectangle", r, color}); }
  void DrawImage(const Tools::Bitmap&, const Tools::Rectangle& r) override { calls.push_back({"DrawImage", r, {}}); }
  void DrawSizeGrip(Tools::Color backColor, const Tools::Rectangle& r) override {
    calls.push_back({"DrawSizeGrip", r, backColor});
  }
  bool DrawThemedSizeGrip(const Tools::Rectangle& r) override {
    // Without themes nothing is recorded and the answer is false, so the list holds just the grips
    // that were drawn.
    if (themesAvailable) calls.push_back({"DrawThemedSizeGrip", r, {}});
    return themesAvailable;
  }
};

}  // namespace Halvex::Fakes
