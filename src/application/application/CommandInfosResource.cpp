#include "halvex/application/application/CommandInfosResource.h"

#include <filesystem>
#include <fstream>
#include <utility>

#include "halvex/os/System.h"
#include "halvex/testing/ResetRegistry.h"
#include "halvex/os/Utf8Path.h"

namespace Halvex::Application {
namespace {

constexpr const char* resourceName = "CommandInfos_EN.xml";

CommandInfosStreamProvider& Provider() {
  static CommandInfosStreamProvider provider;
  return provider;
}

const bool registered = Testing::RegisterReset([] { Provider() = nullptr; });

std::unique_ptr<std::istream> OpenFile(const std::string& path) {
  auto stream = std::make_unique<std::ifstream>(OS::PathFromUtf8(path), std::ios::binary);
  if (!stream->is_open()) return nullptr;
  return stream;
}

// Beside the running program, where an installation on this platform keeps what the Windows
// executable carries as a resource.
// Without a known program path there is no such place (a relative name would read whatever
// the working folder holds).
std::unique_ptr<std::istream> OpenDefault() {
  const std::filesystem::path executable = OS::PathFromUtf8(OS::CurrentSystem().ExecutablePath());
  if (!executable.has_parent_path()) return nullptr;
  return OpenFile(OS::Utf8FromPath(executable.parent_path() / resourceName));
}

}  // namespace

void SetCommandInfosResource(CommandInfosStreamProvider provider) { Provider() = std::move(provider); }

void SetCommandInfosResource(const std::string& path) {
  Provider() = [path] { return OpenFile(path); };
}

std::unique_ptr<std::istream> OpenCommandInfosResource() {
  if (Provider()) return Provider()();
  return OpenDefault();
}

}  // namespace Halvex::Application
