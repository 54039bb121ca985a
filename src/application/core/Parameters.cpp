// The two parameter stores and their stand-ins while a script runs: a script starts from the
// installation's defaults, whatever the user has changed, and nothing it writes is kept.

#include "application/core/CoreFolders.h"
#include "application/core/DeviceDpi.h"
#include "application/core/FacadeState.h"
#include "halvex/application/core/ReferenceData.h"
#include "halvex/application/core/Script.h"

namespace Halvex::Application {
namespace {

// Steel is placed centred in a script, so that its results do not depend on the user's choice.
constexpr const char* centredAlignmentKeys[] = {
    "CmdPanel.General.SteelCreatePanel.HType.Alignment",
    "CmdPanel.General.SteelCreatePanel.LType.Alignment",
    "CmdPanel.General.SteelCreatePanel.CType.Alignment",
};

}  // namespace

std::shared_ptr<Tools::SettingsProvider> Parameters() {
  Detail::FacadeData& d = Detail::FacadeState();
  if (!Script::Start()) return d.parameters;
  if (!d.parametersForScript) {
    auto copy = std::make_shared<Tools::SettingsProvider>(Detail::DeviceDpi());
    copy->Load(Detail::DefaultLocalDataFilesFolder() + "Parameters.xml");
    for (const char* key : centredAlignmentKeys) copy->SetValue(key, "Center");
    d.parametersForScript = std::move(copy);
  }
  return d.parametersForScript;
}

std::shared_ptr<Tools::SettingsProvider> TemporaryParameters() {
  Detail::FacadeData& d = Detail::FacadeState();
  if (!Script::Start()) return d.temporaryParameters;
  if (!d.temporaryParametersForScript)
    d.temporaryParametersForScript = std::make_shared<Tools::SettingsProvider>(Detail::DeviceDpi());
  return d.temporaryParametersForScript;
}

}  // namespace Halvex::Application
