#include "application/application/IconViewsSeam.h"

#include "application/core/FacadeFields.h"

namespace Halvex::Application::Detail {

void CreateIconViews(FacadeFields& fields) {
  // Views from an earlier Load must not outlive it, and there is no store to view yet.
  fields.smallImages.reset();
  fields.largeImages.reset();
  fields.otherImages.reset();
}

}  // namespace Halvex::Application::Detail
