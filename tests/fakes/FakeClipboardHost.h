/*
 * Plays the clipboard from plain fields: a test fills the format list and the failure switches,
 * runs the code, then reads the counters. Formats can be listed only between a successful Open and
 * Close.
 */
#pragma once
// A clipboard holding a list of format numbers; counts opens, closes and registrations.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "halvex/tools/host/ClipboardHost.h"

namespace Halvex::Fakes {

class FakeClipboardHost : public Tools::ClipboardHost {
 public:
  std::vector<uint32_t> formats;  // in clipboard order
  bool canOpen = true;
  bool failRegistration = false;
  uint32_t nextRegisteredFormat = 0xC000;  // where registered numbers start
  std::map<std::string, uint32_t> registered;
  int openCalls = 0;
  int closeCalls = 0;
  int registerCalls = 0;
  bool isOpen = false;

  bool Open() override {
    ++openCalls;
    if (!canOpen) return false;
    isOpen = true;
    return true;
  }
  void Close() override {
    ++closeCalls;
    isOpen = false;
  }
  // Walks the list by value: with {1, 13}, 0 gives 1, 1 gives 13 and 13 gives 0, the end. Numbers
  // must be unique, since {1, 13, 1} would go round for ever.
  uint32_t EnumFormats(uint32_t previous) override {
    if (!isOpen) return 0;
    if (previous == 0) return formats.empty() ? 0 : formats.front();
    for (size_t i = 0; i + 1 < formats.size(); ++i) {
      if (formats[i] == previous) return formats[i + 1];
    }
    return 0;
  }
  uint32_t RegisterFormat(const std::string& name) override {
    ++registerCalls;
    if (failRegistration) return 0;
    auto it = registered.find(name);
    // A known name keeps its number; new ones get 0xC000, 0xC001 and so on.
    if (it == registered.end()) it = registered.emplace(name, nextRegisteredFormat++).first;
    return it->second;
  }
};

}  // namespace Halvex::Fakes
