// Showing and opening files through the desktop (the OS shell seam), and handing a file to
// the host to open when it is idle.

#include <stdexcept>

#include "application/core/HostWindow.h"
#include "halvex/application/files/FileTools.h"
#include "halvex/os/Shell.h"

namespace Halvex::Tools {

bool OpenExplorer(const std::string& filename) {
  try {
    return OS::CurrentShell().ShowInFileManager(filename);
  } catch (...) {
    return false;
  }
}

bool OpenFile(const std::string& filename) {
  if (filename.empty()) throw std::invalid_argument("OpenFile: no file name was given");
  return OS::CurrentShell().OpenWithAssociatedProgram(filename);
}

void AddOpenFileProcessByIdle(const std::string& filename) {
  Application::Detail::RequireMainForm().AddOpenFileProcessByIdle(filename);
}

}  // namespace Halvex::Tools
