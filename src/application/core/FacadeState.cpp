/*
 * Builds the facade's single state object on first use and registers a reset that empties it in
 * place.
 */
#include "application/core/FacadeState.h"

#include "halvex/testing/ResetRegistry.h"

namespace Halvex::Application::Detail {

FacadeData& FacadeState() {
  static FacadeData data;
  return data;
}

namespace {
const bool registered = Testing::RegisterReset([] { FacadeState() = FacadeData{}; });
}  // namespace

}  // namespace Halvex::Application::Detail
