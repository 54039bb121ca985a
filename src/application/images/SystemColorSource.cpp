/*
 * Answers each request by calling the installed source, or the local settings when none is
 * installed, and caches nothing here.
 */
#include "application/images/SystemColorSource.h"

#include <utility>

#include "halvex/application/localsettings/LocalSettingsData.h"
#include "halvex/testing/ResetRegistry.h"

namespace Halvex::Application::Detail {
namespace {

SystemColorSetSource installedSource;

const bool registered = Testing::RegisterReset([] { installedSource = nullptr; });

}  // namespace

std::shared_ptr<Tools::SystemColors> CurrentSystemColorSet() {
  // An installed source has the last word: a null from it is passed on, without falling back to
  // the local settings.
  if (installedSource) return installedSource();
  return LocalSettingsData::SystemColors();
}

void InstallSystemColorSetSource(SystemColorSetSource source) { installedSource = std::move(source); }

}  // namespace Halvex::Application::Detail
