/*
 * Keeps the ids of recently used commands in one list for the whole process, to which the
 * functions here forward. Ids are compared exactly, so "Open" and "open" are two entries.
 */
#include "halvex/application/files/RecentCommands.h"

#include "halvex/application/core/ReferenceData.h"
#include "halvex/testing/ResetRegistry.h"
#include "application/files/RecentList.h"
#include "application/files/RecentListsLoaded.h"

namespace Halvex::Application {
namespace {

Detail::RecentList& Ids() {
  // Built on first use, so it does not depend on the order in which static objects are
  // initialised.
  static Detail::RecentList ids("RecentCommand.", RecentCommands::Capacity,
                                [](const std::string& a, const std::string& b) { return a == b; });
  return ids;
}

// Exists for its initialiser, which registers the reset during static initialisation.
const bool registered = Halvex::Testing::RegisterReset([] { Ids().Reset(); });

}  // namespace

int RecentCommands::Count() { return Ids().Count(); }
std::vector<std::string> RecentCommands::GetIDs() { return Ids().Entries(); }
void RecentCommands::Add(const std::string& id) { Ids().Add(id); }
void RecentCommands::Load() { Ids().Load(Parameters().get()); }
void RecentCommands::Save() { Ids().Save(Parameters().get()); }

bool Detail::RecentCommandsLoaded() { return Ids().Loaded(); }

}  // namespace Halvex::Application
