#pragma once
// Where Application::Load reads the command information ("CommandInfos_EN.xml") from. A
// host executable carries it as a resource; the host hands it over here as something that
// opens a new stream on each call (Load opens it twice, once per command set). Until the
// host sets one, the file "CommandInfos_EN.xml" beside the running executable is used. A
// provider that answers null (or a missing file) gives command sets without entries; that
// is not an error.

#include <functional>
#include <istream>
#include <memory>
#include <string>

namespace Halvex::Application {

using CommandInfosStreamProvider = std::function<std::unique_ptr<std::istream>()>;

void SetCommandInfosResource(CommandInfosStreamProvider provider);
// Reads the resource from a file, opened anew for every stream.
void SetCommandInfosResource(const std::string& path);

// A new stream on the resource, or null when it is not available.
std::unique_ptr<std::istream> OpenCommandInfosResource();

}  // namespace Halvex::Application
