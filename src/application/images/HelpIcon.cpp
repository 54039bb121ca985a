/*
 * Looks up the size of a help page's icon in a Settings.xml that Load reads from the helps folder.
 * Load must have run before Size can find anything, except in debug mode, where Size loads the
 * file itself. The loaded settings are replaced whole, never edited in place.
 */
#include "halvex/application/images/HelpIcon.h"

#include <memory>
#include <mutex>

#include "application/core/FacadeState.h"
#include "halvex/application/files/Directories.h"
#include "halvex/application/platform/DpiHelper.h"
#include "halvex/testing/ResetRegistry.h"
#include "halvex/tools/settings/SettingsProvider.h"

namespace Halvex::Application {
namespace {

std::mutex storeMutex;
std::shared_ptr<const Tools::SettingsProvider> store;

const bool registered = Testing::RegisterReset([] {
  std::lock_guard lock(storeMutex);
  store.reset();
});

bool DebugEnabled() {
  const auto& flags = Detail::FacadeState().debugFlags;
  return flags && flags->Enabled();
}

}  // namespace

void HelpIcon::Load() {
  auto loaded = std::make_shared<Tools::SettingsProvider>(static_cast<int32_t>(DpiHelper::DeviceDpi()));
  loaded->Load(Directories::Helps() + "Settings.xml");
  // Taken after the file is read, so callers of Size do not wait for the disk.
  std::lock_guard lock(storeMutex);
  store = std::move(loaded);
}

Tools::Size HelpIcon::Size(const std::string& pageName) {
  if (DebugEnabled()) Load();
  std::shared_ptr<const Tools::SettingsProvider> current;
  {
    std::lock_guard lock(storeMutex);
    // The copied pointer keeps these settings alive if another thread's Load replaces them during
    // the lookup.
    current = store;
  }
  if (!current) return {};
  const std::vector<int32_t> values = current->Int32Array(pageName);
  // A page without exactly two numbers, width then height, gives an empty size.
  if (values.size() != 2) return {};
  return {values[0], values[1]};
}

}  // namespace Halvex::Application
