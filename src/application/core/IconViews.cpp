/*
 * Hands out the three icon sets from the facade's state as shared pointers, which are null until
 * the sets are stored.
 */
#include "halvex/application/core/IconViews.h"

#include "application/core/FacadeState.h"

namespace Halvex::Application {

std::shared_ptr<impSmallImages> SmallImages() { return Detail::FacadeState().smallImages; }
std::shared_ptr<impLargeImages> LargeImages() { return Detail::FacadeState().largeImages; }
std::shared_ptr<impOtherImages> OtherImages() { return Detail::FacadeState().otherImages; }

}  // namespace Halvex::Application
