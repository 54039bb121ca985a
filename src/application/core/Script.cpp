#include "halvex/application/core/Script.h"

#include "application/core/FacadeState.h"
#include "halvex/application/core/ReferenceData.h"
#include "halvex/testing/ResetRegistry.h"
#include "halvex/tools/host/HostServices.h"
#include "halvex/tools/reference/ScriptInfo.h"

namespace Halvex::Application {
namespace {

const bool registered = Testing::RegisterReset([] { Script::ScriptInfos.reset(); });

// The next read of the parameter stores during a script makes fresh copies of the defaults.
void DropScriptCopies() {
  Detail::FacadeState().parametersForScript.reset();
  Detail::FacadeState().temporaryParametersForScript.reset();
}

// Shows a cursor of the loaded set through the host, when the host lets the library set one
// and the cursors are loaded.
void ShowCursor(const std::string& name) {
  const auto host = Tools::HostServices::Cursor();
  const auto cursors = Cursors();
  if (host && cursors) host->SetCurrent(cursors->Item(name));
}

}  // namespace

bool Script::Start() { return ScriptInfos && ScriptInfos->Count() > 0; }

void Script::Load(const std::string& filePath) {
  ScriptInfos = std::make_shared<Tools::ScriptInfos>();
  ScriptInfos->Load(filePath);
  auto layoutCreate = std::make_shared<Tools::ScriptInfo>();
  layoutCreate->CommandType = Tools::ScriptInfo::Type::Prepare;
  layoutCreate->ParamID = "layoutcreate";
  ScriptInfos->Insert(0, layoutCreate);
  if (Start()) {
    DropScriptCopies();
    ShowCursor("WaitCursor");
  }
}

void Script::ClearScriptInfos() {
  if (ScriptInfos) ScriptInfos->Clear();
  DropScriptCopies();
  ShowCursor("Default");
}

}  // namespace Halvex::Application
