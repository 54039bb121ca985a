// The Linux machine facts: the kernel release and the distribution's os-release, the
// processor from uname, the languages from the locale settings, the process's memory from
// /proc/self/status and the allocator's own figures (mallinfo2).

#include <gnu/libc-version.h>
#include <iconv.h>
#include <langinfo.h>
#include <locale.h>
#include <malloc.h>
#include <sys/utsname.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "halvex/os/MachineFacts.h"
#include "os/posix/LocaleIds.h"
#include "os/posix/OsRelease.h"

namespace Halvex::OS {
namespace {

// PROCESSOR_ARCHITECTURE_ values.
constexpr uint16_t kIntel = 0;
constexpr uint16_t kArm = 5;
constexpr uint16_t kIa64 = 6;
constexpr uint16_t kAmd64 = 9;
constexpr uint16_t kArm64 = 12;
constexpr uint16_t kUnknownArchitecture = 0xFFFF;

// Up to three dot-separated numbers at the start of text ("6.1.0-18-amd64", "2.36").
void ReadVersionNumbers(std::string_view text, uint32_t& major, uint32_t& minor, uint32_t& build) {
  uint32_t* parts[] = {&major, &minor, &build};
  size_t at = 0;
  for (uint32_t* part : parts) {
    *part = 0;
    size_t end = at;
    uint64_t value = 0;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9' && value <= 0xFFFFFFFFu) {
      value = value * 10 + static_cast<uint64_t>(text[end] - '0');
      ++end;
    }
    if (end == at) return;
    *part = value > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<uint32_t>(value);
    if (end >= text.size() || text[end] != '.') return;
    at = end + 1;
  }
}

std::string DistributionName() {
  for (const char* path : {"/etc/os-release", "/usr/lib/os-release"}) {
    std::ifstream file(path);
    if (!file) continue;
    if (std::string name = Posix::DistributionNameOf(file); !name.empty()) return name;
  }
  return "Linux";
}

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

// The locale that decides a category, as the C library would choose it from the environment.
std::string EnvironmentLocale(const char* category) {
  for (const char* name : {"LC_ALL", category, "LANG"})
    if (std::string value = Environment(name); !value.empty()) return value;
  return {};
}

// LANG of the machine-wide locale settings (systemd's locale.conf, Debian's default/locale).
std::string SystemLocaleSetting() {
  for (const char* path : {"/etc/locale.conf", "/etc/default/locale"}) {
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
      if (line.rfind("LANG=", 0) != 0) continue;
      std::string value = Posix::OsReleaseValue(std::string_view(line).substr(5));
      if (!value.empty()) return value;
    }
  }
  return {};
}

std::string ToUtf8(const std::string& text, const char* codeset) {
  iconv_t converter = ::iconv_open("UTF-8", codeset);
  if (converter == reinterpret_cast<iconv_t>(-1)) return {};
  std::string input = text;
  std::string output(input.size() * 4 + 4, '\0');
  char* in = input.data();
  size_t inLeft = input.size();
  char* out = output.data();
  size_t outLeft = output.size();
  const size_t converted = ::iconv(converter, &in, &inLeft, &out, &outLeft);
  ::iconv_close(converter);
  if (converted == static_cast<size_t>(-1)) return {};
  output.resize(output.size() - outLeft);
  return output;
}

// A "Name:   1234 kB" line of /proc/self/status, in bytes.
std::optional<uint64_t> StatusBytes(const std::string& status, std::string_view key) {
  std::istringstream lines(status);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.size() <= key.size() || line.compare(0, key.size(), key) != 0 || line[key.size()] != ':') continue;
    std::istringstream fields(line.substr(key.size() + 1));
    uint64_t value = 0;
    std::string unit;
    if (!(fields >> value)) return std::nullopt;
    fields >> unit;
    return unit == "kB" ? value * 1024 : value;
  }
  return std::nullopt;
}

class PosixMachineFacts final : public MachineFacts {
 public:
  OsVersionFacts OsVersion() const override {
    OsVersionFacts facts;
    facts.Family = PlatformFamily::Unix;
    utsname names{};
    if (::uname(&names) == 0) ReadVersionNumbers(names.release, facts.Major, facts.Minor, facts.Build);
    facts.DistributionName = DistributionName();
    return facts;
  }

  // There is no server edition to tell apart.
  bool IsWorkstation() const override { return true; }
  bool HasProductType() const override { return false; }
  uint32_t ProductType(uint32_t, uint32_t, uint16_t, uint16_t) const override { return 0; }

  bool HasProcessorArchitecture() const override { return true; }
  uint16_t ProcessorArchitecture() const override {
    utsname names{};
    if (::uname(&names) != 0) return kUnknownArchitecture;
    const std::string_view machine = names.machine;
    if (machine == "x86_64" || machine == "amd64") return kAmd64;
    if (machine == "aarch64" || machine == "arm64") return kArm64;
    if (machine == "ia64") return kIa64;
    if (machine.rfind("arm", 0) == 0) return kArm;
    if (machine.size() == 4 && machine[0] == 'i' && machine.substr(2) == "86") return kIntel;
    return kUnknownArchitecture;
  }

  RuntimeVersionFacts RuntimeVersion() const override {
    RuntimeVersionFacts facts;
    facts.Name = "GNU C Library";
    ReadVersionNumbers(::gnu_get_libc_version(), facts.Major, facts.Minor, facts.Build);
    return facts;
  }

  // gettext's order: the first of LANGUAGE's list, then the locale of the messages.
  uint16_t UserInterfaceLanguage() const override {
    const std::string messages = EnvironmentLocale("LC_MESSAGES");
    const std::string languages = Environment("LANGUAGE");
    if (!languages.empty() && messages != "C" && messages != "POSIX") {
      if (const uint16_t id = Posix::LanguageIdOfLocale(languages.substr(0, languages.find(':')))) return id;
    }
    return Posix::LanguageIdOfLocale(messages);
  }

  uint32_t SystemDefaultLocale() const override {
    std::string locale = SystemLocaleSetting();
    if (locale.empty()) locale = EnvironmentLocale("LC_CTYPE");
    return Posix::LanguageIdOfLocale(locale);
  }

  std::string NumberGroupSeparator() const override {
    const std::string name = EnvironmentLocale("LC_NUMERIC");
    locale_t locale = ::newlocale(LC_NUMERIC_MASK, name.c_str(), static_cast<locale_t>(0));
    if (locale == static_cast<locale_t>(0)) return ",";
    std::string separator = ::nl_langinfo_l(THOUSEP, locale);
    const std::string codeset = ::nl_langinfo_l(CODESET, locale);
    ::freelocale(locale);
    bool ascii = true;
    for (const char c : separator) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (!ascii && codeset != "UTF-8") separator = ToUtf8(separator, codeset.c_str());
    return separator.empty() ? "," : separator;
  }

  // Private bytes: the private writable mappings (VmData), what the system has promised the
  // process alone, as Windows counts its private bytes; virtual: the whole address space.
  ProcessMemoryFacts ProcessMemory() const override {
    std::ifstream file("/proc/self/status");
    std::stringstream text;
    text << file.rdbuf();
    const std::string status = text.str();
    ProcessMemoryFacts facts;
    facts.PrivateBytes = StatusBytes(status, "VmData").value_or(0);
    facts.VirtualBytes = StatusBytes(status, "VmSize").value_or(0);
    return facts;
  }

  // The C library's allocator keeps one heap for the process; what it has taken from the
  // system (its arenas and the blocks it maps on their own) counts as committed, and it
  // reserves nothing it does not commit.
  HeapFacts Heaps() const override {
    const struct mallinfo2 info = ::mallinfo2();
    HeapFacts facts;
    facts.HeapCount = 1;
    facts.Regions.push_back({static_cast<uint64_t>(info.arena) + info.hblkhd, 0});
    facts.AllocatedBytes = static_cast<uint64_t>(info.uordblks) + info.hblkhd;
    return facts;
  }
};

}  // namespace

std::shared_ptr<MachineFacts> CreateNativeMachineFacts() { return std::make_shared<PosixMachineFacts>(); }

}  // namespace Halvex::OS
