// The machine report over this Linux machine's own facts: the kernel release, os-release and
// the locale settings.

#include <gtest/gtest.h>
#include <sys/utsname.h>

#include <regex>
#include <sstream>
#include <string>

#include "halvex/application/platform/MachineReport.h"
#include "halvex/os/MachineFacts.h"
#include "halvex/testing/ResetRegistry.h"
#include "os/posix/OsRelease.h"
#include "support/ScopedEnvironment.h"

namespace {

using Halvex::Application::MachineSpec;
using namespace Halvex::OS;

using Halvex::Testing::ScopedEnvironment;

// The expected text is checked against what uname says about the same machine, so the test carries
// no fixed kernel version.
TEST(NativeMachineFacts, ParagraphNamesTheKernelReleaseAsUnix) {
  Halvex::Testing::ResetAllForTesting();
  MachineSpec::Initialize();
  utsname names{};
  ASSERT_EQ(::uname(&names), 0);
  const std::string release = names.release;
  // Kept in a named variable because std::smatch holds iterators into the string it matched.
  const std::string os = MachineSpec::GetOS();
  std::smatch match;
  // regex_match has to consume the whole text, so the line order and the final line break are
  // checked too. Groups 4 and 5 hold the major and minor version.
  ASSERT_TRUE(std::regex_match(os, match,
                               std::regex("(.+) (64|32)bit \\[(.+)\\] \r\n\\(Platform Unix Version (\\d+)\\.(\\d+) "
                                          "Build (\\d+)\\) \r\nMicrosoft \\.NET Framework \\d+\\.\\d+\\.\\d+\r\n")))
      << os;
  EXPECT_FALSE(match[1].str().empty());
  // rfind with position 0 is a prefix test: for release "6.1.0-18-amd64" the groups "6" and "1"
  // join to "6.1", found at 0.
  EXPECT_EQ(release.rfind(match[4].str() + "." + match[5].str(), 0), 0u) << release;
  EXPECT_FALSE(MachineSpec::IsSupportOS());
  EXPECT_FALSE(MachineSpec::IsWindows10Later());
  Halvex::Testing::ResetAllForTesting();
}

TEST(OsRelease, DistributionNameAsTheFileGivesIt) {
  // PRETTY_NAME wins over NAME. Without it NAME and VERSION are joined by a space, and with
  // neither the result is empty. Either kind of quote is stripped, backslash escapes are resolved
  // and a carriage return at the line end is dropped.
  const std::pair<const char*, const char*> cases[] = {
      {"NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n", "Debian GNU/Linux 12 (bookworm)"},
      {"NAME=Fedora\nVERSION=\"39 (Workstation Edition)\"\n", "Fedora 39 (Workstation Edition)"},
      {"NAME='Arch Linux'\n", "Arch Linux"},
      {"PRETTY_NAME=\"Say \\\"hi\\\" \\$HOME \\\\ \\`x\\`\"\r\n", "Say \"hi\" $HOME \\ `x`"},
      {"# PRETTY_NAME=\"commented\"\nID=debian\n", ""},
      {"", ""},
  };
  for (const auto& [text, name] : cases) {
    std::istringstream file(text);
    EXPECT_EQ(Halvex::OS::Posix::DistributionNameOf(file), name) << text;
  }
}

TEST(NativeMachineFacts, InterfaceLanguageFollowsTheLocaleSettings) {
  // Created once, before the environment changes, so the expected ids come out right only if the
  // settings are read again on each call.
  const auto native = CreateNativeMachineFacts();
  struct Case {
    const char* language;
    const char* all;
    const char* messages;
    const char* lang;
    uint16_t id;
  };
  // LANGUAGE goes before LC_ALL, then LC_MESSAGES, then LANG, and the first entry of a LANGUAGE
  // list counts. Codeset and modifier are ignored: "en_TT@euro" gives 0x2C09. A known language
  // with an unknown territory keeps just its primary id, 0x0009, and an unknown language gives 0.
  const Case cases[] = {
      {nullptr, nullptr, nullptr, "ja_JP.UTF-8", 0x0411},
      {nullptr, nullptr, "en_GB.UTF-8", "ja_JP.UTF-8", 0x0809},
      {nullptr, "zh_TW.UTF-8", "en_GB.UTF-8", "ja_JP.UTF-8", 0x0404},
      {"en_AU:en", nullptr, nullptr, "de_DE.UTF-8", 0x0C09},
      // LANGUAGE counts only when the messages are translated at all.
      {"ja", nullptr, nullptr, "C", 0x0409},
      {nullptr, nullptr, nullptr, "C.UTF-8", 0x0409},
      {nullptr, nullptr, nullptr, "en_TT@euro", 0x2C09},
      {nullptr, nullptr, nullptr, "de_DE.UTF-8", 0x0407},
      {nullptr, nullptr, nullptr, "en_XX", 0x0009},
      {nullptr, nullptr, nullptr, "xx_YY", 0},
      {nullptr, nullptr, nullptr, nullptr, 0},
  };
  for (const Case& c : cases) {
    const ScopedEnvironment language("LANGUAGE", c.language);
    const ScopedEnvironment all("LC_ALL", c.all);
    const ScopedEnvironment messages("LC_MESSAGES", c.messages);
    const ScopedEnvironment lang("LANG", c.lang);
    EXPECT_EQ(native->UserInterfaceLanguage(), c.id) << (c.lang ? c.lang : "(no LANG)");
  }
}

TEST(NativeMachineFacts, CLocaleGroupsWithCommas) {
  const ScopedEnvironment all("LC_ALL", "C");
  EXPECT_EQ(CreateNativeMachineFacts()->NumberGroupSeparator(), ",");
  // Hides the "C" setting above until the end of the test. A locale name the system does not have
  // must still yield a comma.
  const ScopedEnvironment missing("LC_ALL", "xx_NOWHERE.UTF-8");
  EXPECT_EQ(CreateNativeMachineFacts()->NumberGroupSeparator(), ",");
}

}  // namespace
