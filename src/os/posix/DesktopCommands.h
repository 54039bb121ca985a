#pragma once
// The command lines the POSIX shell runs, built apart from running them so that they can be
// checked without a desktop.

#include <string>
#include <vector>

namespace Halvex::OS::Posix {

// "file://" and the absolute path with every byte outside the unreserved characters and "/"
// percent-encoded (so the URI holds no quote, comma or blank).
std::string FileUri(const std::string& absolutePath);

// The program and arguments of the freedesktop FileManager1.ShowItems call, through gdbus and
// through dbus-send.
std::vector<std::string> ShowItemsWithGdbus(const std::string& uri);
std::vector<std::string> ShowItemsWithDbusSend(const std::string& uri);

}  // namespace Halvex::OS::Posix
