#pragma once
// The three views on the icon store that Application::Load creates (small, large and other
// images; halvex/application/images/ImageIndexers.h defines them).

#include <memory>

namespace Halvex::Application {

class impSmallImages;
class impLargeImages;
class impOtherImages;

// Null before the first Load; each Load makes new ones.
std::shared_ptr<impSmallImages> SmallImages();
std::shared_ptr<impLargeImages> LargeImages();
std::shared_ptr<impOtherImages> OtherImages();

}  // namespace Halvex::Application
