#include "halvex/application/application/IconViews.h"

#include "application/application/FacadeState.h"
#include "application/application/IconViewsSeam.h"

namespace Halvex::Application {

namespace Detail {

void CreateIconViews(FacadeFields& fields) {
  // Views from an earlier Load must not outlive it, and there is no store to view yet.
  fields.smallImages.reset();
  fields.largeImages.reset();
  fields.otherImages.reset();
}

}  // namespace Detail

std::shared_ptr<impSmallImages> SmallImages() { return Detail::FacadeState().smallImages; }
std::shared_ptr<impLargeImages> LargeImages() { return Detail::FacadeState().largeImages; }
std::shared_ptr<impOtherImages> OtherImages() { return Detail::FacadeState().otherImages; }

}  // namespace Halvex::Application
