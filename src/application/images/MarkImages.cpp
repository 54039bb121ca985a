/*
 * Fetches the two interference mark pictures through the other-images view, at the device
 * resolution, and gives null when there is no view or no such picture.
 */
#include "halvex/application/images/MarkImages.h"

#include "halvex/application/core/IconViews.h"
#include "halvex/application/images/ImageIndexers.h"

namespace Halvex::Application {
namespace {

std::shared_ptr<Tools::Bitmap> Other(const char* key) {
  const auto view = OtherImages();
  return view ? view->Item(key) : nullptr;
}

}  // namespace

std::shared_ptr<Tools::Bitmap> MarkImages::InterferenceMark() { return Other("InterferenceMark"); }
std::shared_ptr<Tools::Bitmap> MarkImages::InterferenceMarkSeparation() { return Other("InterferenceMarkSeparation"); }

}  // namespace Halvex::Application
