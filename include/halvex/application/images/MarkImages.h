#pragma once
// The two interference mark pictures: other images through Application::OtherImages, so at
// the device resolution; null before Application::Load made the view or without the file.

#include <memory>

#include "halvex/tools/drawing/Bitmap.h"

namespace Halvex::Application {

class MarkImages {
 public:
  MarkImages() = delete;
  // The other image "InterferenceMark".
  static std::shared_ptr<Tools::Bitmap> InterferenceMark();
  // The other image "InterferenceMarkSeparation".
  static std::shared_ptr<Tools::Bitmap> InterferenceMarkSeparation();
};

}  // namespace Halvex::Application
