// The language variants of the program parts folders. Kept apart from Directories.cpp as
// they are the only paths that consult the language pack and the file system.
#include <filesystem>
#include <system_error>

#include "halvex/application/core/ReferenceData.h"
#include "halvex/application/files/Directories.h"
#include "halvex/os/PathSeparator.h"
#include "halvex/tools/reference/SpotPartsTreeLanguagePack.h"
#include "halvex/os/Utf8Path.h"

namespace Halvex::Application {
namespace {

using Tools::SpotPartsTreeLanguage;

bool IsExistingDirectory(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_directory(OS::PathFromUtf8(path), error);
}

std::string Folder(const char* name) { return name + std::string(OS::PathSeparatorText); }

}  // namespace

std::string Directories::Parts::Program(SpotPartsTreeLanguage language) {
  if (language == SpotPartsTreeLanguage::English) return Program();
  // Without a pack, or with one that names no existing folder, the English parts serve.
  if (const auto pack = Application::SpotPartsTreeLanguagePack()) {
    const std::string basics = pack->GetBasicsPath(language);
    if (!basics.empty() && IsExistingDirectory(basics)) return basics;
  }
  return Program();
}

std::string Directories::Parts::ProgramSheets(SpotPartsTreeLanguage language) {
  return Program(language) + Folder("Sheets");
}
std::string Directories::Parts::ProgramDefault(SpotPartsTreeLanguage language) {
  return Program(language) + Folder("CommonDefault");
}
std::string Directories::Parts::ProgramRerararaVivuruzStandard(SpotPartsTreeLanguage language) {
  return Program(language) + Folder("RerararaVivuruzStandard");
}

}  // namespace Halvex::Application
