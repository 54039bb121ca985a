#pragma once
// The system clipboard as a list of formats, walked in the order the clipboard holds them.
// Format numbers follow the Win32 numbering for the standard formats (1 text, 2 bitmap);
// registered formats get numbers from RegisterFormat.

#include <cstdint>
#include <string>

namespace Halvex::Tools {

class ClipboardHost {
 public:
  virtual ~ClipboardHost() = default;
  // Opens the clipboard without an owner window; false when another program holds it.
  virtual bool Open() = 0;
  // Closes the clipboard opened with Open, so other programs can use it again.
  virtual void Close() = 0;
  // The format after previous (0: the first); 0 when there are no more. Clipboard open.
  virtual uint32_t EnumFormats(uint32_t previous) = 0;
  // The number of the named format, registering it when new; 0 on failure.
  virtual uint32_t RegisterFormat(const std::string& name) = 0;
};

}  // namespace Halvex::Tools
