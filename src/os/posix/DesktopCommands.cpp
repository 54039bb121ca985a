#include "os/posix/DesktopCommands.h"

namespace Halvex::OS::Posix {

std::string FileUri(const std::string& absolutePath) {
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string uri = "file://";
  for (unsigned char c : absolutePath) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                       c == '.' || c == '_' || c == '~' || c == '/';
    if (plain) {
      uri.push_back(static_cast<char>(c));
    } else {
      uri.push_back('%');
      uri.push_back(hex[c >> 4]);
      uri.push_back(hex[c & 0xF]);
    }
  }
  return uri;
}

// The URI is percent-encoded, so it can stand inside a GVariant string literal as it is and
// holds no comma that dbus-send would take as an array separator.
std::vector<std::string> ShowItemsWithGdbus(const std::string& uri) {
  return {"gdbus", "call", "--session", "--timeout", "10", "--dest", "org.freedesktop.FileManager1",
          "--object-path", "/org/freedesktop/FileManager1", "--method", "org.freedesktop.FileManager1.ShowItems",
          "['" + uri + "']", ""};
}

std::vector<std::string> ShowItemsWithDbusSend(const std::string& uri) {
  return {"dbus-send", "--session", "--print-reply", "--reply-timeout=10000", "--dest=org.freedesktop.FileManager1",
          "/org/freedesktop/FileManager1", "org.freedesktop.FileManager1.ShowItems", "array:string:" + uri,
          "string:"};
}

}  // namespace Halvex::OS::Posix
