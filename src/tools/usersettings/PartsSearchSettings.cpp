/*
 * Transfers the parts search options, including the last keyword, between the object's members and
 * a settings store. Load and Save must keep to the same keys for a search to come back as it was
 * left.
 */
#include "halvex/tools/usersettings/PartsSearchSettings.h"

#include "tools/usersettings/StoreValues.h"

namespace Halvex::Tools {

using namespace UserSettingsStore;

// MaxResults is not limited here; a range has to be enforced where the value is used.
void PartsSearchSettings::Load(const SettingsProvider& store) {
  Read(store, "PartsSearchSettings.LastKeyword", LastKeyword);
  Read(store, "PartsSearchSettings.MatchWholeWord", MatchWholeWord);
  Read(store, "PartsSearchSettings.SearchSubFolders", SearchSubFolders);
  Read(store, "PartsSearchSettings.SearchUserParts", SearchUserParts);
  Read(store, "PartsSearchSettings.MaxResults", MaxResults);
}

void PartsSearchSettings::Save(SettingsProvider& store) const {
  Write(store, "PartsSearchSettings.LastKeyword", LastKeyword);
  Write(store, "PartsSearchSettings.MatchWholeWord", MatchWholeWord);
  Write(store, "PartsSearchSettings.SearchSubFolders", SearchSubFolders);
  Write(store, "PartsSearchSettings.SearchUserParts", SearchUserParts);
  Write(store, "PartsSearchSettings.MaxResults", MaxResults);
}

}  // namespace Halvex::Tools
