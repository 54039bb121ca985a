/*
 * Provides the colours and entity infos ahead of the full Load, and passes links to the host
 * window.
 */
#include "halvex/application/application/Lifecycle.h"

#include <memory>
#include <utility>

#include "application/core/FacadeState.h"
#include "halvex/os/PathSeparator.h"

namespace Halvex::Application {
namespace {
Detail::FacadeData& D() { return Detail::FacadeState(); }
}  // namespace

void PreInitialize(const std::string& warkingDirectory) {
  // The directory must end with a separator: "/app/" gives "/app/Files/", but "/app" gives
  // "/appFiles/".
  const std::string files = warkingDirectory + "Files" + std::string(OS::PathSeparatorText);
  auto colors = std::make_shared<Tools::Colors>();
  colors->Load(files + "Colors.xml");
  D().colors = std::move(colors);
  auto entityInfos = std::make_shared<Tools::EntityInfos>();
  entityInfos->Load(files + "EntityInfos_EN.xml");
  D().entityInfos = std::move(entityInfos);
}

bool OpenHyperLink(const std::string& path) {
  const auto mainForm = D().mainForm;
  // Without a host window the answer is false, as for a link not opened.
  return mainForm ? mainForm->OpenHyperLink(path) : false;
}

}  // namespace Halvex::Application
