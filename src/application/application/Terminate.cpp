// Application::Terminate and Application::SaveParameters: the user's data written back, in
// the normal run mode only. A file that cannot be written is recorded (Application::FailedSaves)
// and the other files are still written.

#include <string>

#include "application/core/FacadeState.h"
#include "application/core/StepObserver.h"
#include "application/core/UserFiles.h"
#include "application/files/RecentListsLoaded.h"
#include "halvex/application/core/Info.h"
#include "halvex/application/application/Lifecycle.h"
#include "halvex/application/files/Directories.h"
#include "halvex/application/files/RecentCommands.h"
#include "halvex/application/files/RecentFiles.h"
#include "halvex/application/settings/LocalSettingsData.h"
#include "halvex/application/settings/PartsOptionSettings.h"

namespace Halvex::Application {
namespace {

void Step(int step, const std::string& source) { Detail::NotifyStep(Detail::Sequence::Terminate, step, source); }

// Steps 1 to 4. The recent lists save through Application::Parameters() (the script's copy
// while a script runs); the other steps use the parameters store itself.
void SaveParameterSteps(Detail::FacadeData& d) {
  Step(1, std::string());
  // A list the host never loaded holds nothing of the user's; saving it would empty theirs.
  if (Detail::RecentFilesLoaded()) RecentFiles::Save();
  if (Detail::RecentCommandsLoaded()) RecentCommands::Save();
  // A store that was never loaded holds nothing of the user's; writing it would replace the
  // user's file with an empty one.
  if (!d.parameters) return;
  Step(2, "Parameters");
  PartsOptionSettings::Save(*d.parameters);
  Step(3, "Parameters");
  if (d.entityTypeOpacitySetting) d.entityTypeOpacitySetting->Save(*d.parameters);
  const std::string path = Directories::LocalDataFiles() + "Parameters.xml";
  Step(4, path);
  Detail::SaveUserFile(*d.parameters, path);
}

bool ShortcutBarHasUnsavedEdits(Detail::FacadeData& d) {
  if (!d.sharingSettings || !d.sharingSettings->SharingModeLibrary()) return false;
  if (!d.mainForm || !d.mainForm->CreatedShortcutBar()) return false;
  const auto bar = d.mainForm->ShortcutBar();
  return bar && bar->EditShortcut();
}

constexpr const char* languageKey = "Application.SpotPartsTreeLanguage";

}  // namespace

void SaveParameters() {
  if (!Info::RunModeIsNormal()) return;
  SaveParameterSteps(Detail::FacadeState());
}

void Terminate() {
  if (!Info::RunModeIsNormal()) return;
  Detail::FacadeData& d = Detail::FacadeState();
  SaveParameterSteps(d);

  Step(5, std::string());
  if (ShortcutBarHasUnsavedEdits(d)) d.mainForm->ShortcutBar()->Save();

  const auto settings = LocalSettingsData::Settings();
  if (d.sharingSettings) {
    Step(6, "LocalSettingsData");
    if (settings) d.sharingSettings->Save(*settings);
    Step(7, std::string());
    d.sharingSettings->UnlockDocument();
    d.sharingSettings->UnlockLibrary();
    d.sharingSettings->UnlockParts();
  }
  // Without the local settings loaded there is nothing of the user's to write back, and saving
  // would put empty settings over the user's files.
  if (settings) {
    Step(8, languageKey);
    settings->SetValue(languageKey, d.spotPartsTreeLanguage);
    Step(9, "LocalSettingsData");
    LocalSettingsData::FromStatic();
    LocalSettingsData::Save();
  }
  if (d.debugFlags) {
    const std::string path = Directories::LocalDataFiles() + "DebugFlags.xml";
    Step(10, path);
    Detail::SaveUserFile(*d.debugFlags, path);
  }
}

}  // namespace Halvex::Application
