#pragma once
// What the program runs on: a paragraph naming the operating system (edition, bitness,
// service pack, interface language), a five-line memory report of the running process and a
// few yes/no answers. Initialize once at start-up; before it the optional system functions
// count as absent (unknown edition, " 32bit") and IsWindows10Later is false. Everything else
// asks the system afresh on each call. Any thread may call these.
//
// The first memory line ("GC memory") counts the bytes the program's allocator has handed
// out and not yet taken back: the library has no garbage-collected heap. The paragraph's
// runtime version is the C library's on Linux and the C++ toolchain's on Windows.

#include <string>

// psapi.h maps GetProcessMemoryInfo to K32GetProcessMemoryInfo; the forwarder below takes
// a host's renamed call.
#pragma push_macro("GetProcessMemoryInfo")
#undef GetProcessMemoryInfo

namespace Halvex::Application {

// The operating system, memory and locale facts of the machine, for reports and checks.
class MachineSpec {
 public:
  MachineSpec() = delete;

  // Binds the optional system functions and notes whether this is Windows 10 or later.
  static void Initialize();
  // Whether Initialize found Windows 10 or later; false before Initialize and off Windows.
  static bool IsWindows10Later();
  // Windows of the NT line, version 10 or later.
  static bool IsSupportOS();
  // Name, platform with version, runtime version; each line ends in " \r\n" or "\r\n".
  static std::string GetOS();
  // The library is built for 64-bit processes only.
  static bool Is64();
  // The five-line memory report of the running process, its numbers grouped with the
  // system's group separator.
  static std::string GetProcessMemoryInfo();
  // GetProcessMemoryInfo under the name psapi.h maps it to.
  static std::string K32GetProcessMemoryInfo() { return GetProcessMemoryInfo(); }
  // The system's default locale is Japanese (Japan).
  static bool IsJapaneseLocale();
};

}  // namespace Halvex::Application

#pragma pop_macro("GetProcessMemoryInfo")
