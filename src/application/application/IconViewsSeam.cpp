/*
 * Puts three new icon views into the facade fields at each call; a caller still holding an earlier
 * view keeps that object alive.
 */
#include "application/application/IconViewsSeam.h"

#include "application/core/FacadeFields.h"
#include "halvex/application/images/ImageIndexers.h"

namespace Halvex::Application::Detail {

void CreateIconViews(FacadeFields& fields) {
  fields.smallImages = std::make_shared<impSmallImages>();
  fields.largeImages = std::make_shared<impLargeImages>();
  fields.otherImages = std::make_shared<impOtherImages>();
}

}  // namespace Halvex::Application::Detail
