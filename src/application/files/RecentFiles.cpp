/*
 * Keeps the names of recently used files in one process-wide list that is loaded from and saved to
 * the parameters store. Names that differ only in case count as the same file, both when one is
 * added again and when one is removed.
 */
#include "halvex/application/files/RecentFiles.h"

#include "halvex/application/core/ReferenceData.h"
#include "halvex/testing/ResetRegistry.h"
#include "halvex/tools/common/CaseFold.h"
#include "application/files/RecentList.h"
#include "application/files/RecentListsLoaded.h"

namespace Halvex::Application {
namespace {

Detail::RecentList& Names() {
  static Detail::RecentList names("RecentFile.", RecentFiles::Capacity, [](const std::string& a, const std::string& b) {
    return Tools::EqualsIgnoreCase(a, b);
  });
  return names;
}

// The lambda looks the list up when it runs, so registering does not construct it.
const bool registered = Halvex::Testing::RegisterReset([] { Names().Reset(); });

}  // namespace

int RecentFiles::Count() { return Names().Count(); }
std::vector<std::string> RecentFiles::GetNames() { return Names().Entries(); }
void RecentFiles::Add(const std::string& fileName) { Names().Add(fileName); }
void RecentFiles::Remove(const std::string& fileName) { Names().Remove(fileName); }
void RecentFiles::Load() { Names().Load(Parameters().get()); }
void RecentFiles::Save() { Names().Save(Parameters().get()); }

bool Detail::RecentFilesLoaded() { return Names().Loaded(); }

}  // namespace Halvex::Application
