#pragma once
// The three views on the icon store that Application::Load creates (small, large and other
// images). The icon store itself is a service of its own; until it exists in this library the
// classes are only declared here and the accessors answer null.

#include <memory>

namespace Halvex::Application {

class impSmallImages;
class impLargeImages;
class impOtherImages;

// Null before Load, and null for as long as no icon store provides the views.
std::shared_ptr<impSmallImages> SmallImages();
std::shared_ptr<impLargeImages> LargeImages();
std::shared_ptr<impOtherImages> OtherImages();

}  // namespace Halvex::Application
