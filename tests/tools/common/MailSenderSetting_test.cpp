/*
 * Checks how one address text is split into a list: separators divide it, surrounding blanks are
 * trimmed and empty pieces are dropped.
 */
#include "halvex/tools/common/MailSenderSetting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Halvex::Tools::MailSenderSetting;

TEST(MailSenderSettingTest, SplitsAddressesAtCommaAndSemicolon) {
  const struct {
    std::string address;
    std::vector<std::string> expected;
  } cases[] = {
      {"", {}},
      {"alpha, beta;;gamma ", {"alpha", "beta", "gamma"}},
      {"a@example.com", {"a@example.com"}},
      {" ; , ", {}},
      {"x@y.org;\tz@w.org,", {"x@y.org", "z@w.org"}},
      {"Name Surname <n@s.jp>", {"Name Surname <n@s.jp>"}},
  };
  for (const auto& c : cases) {
    MailSenderSetting setting;
    setting.Address = c.address;
    EXPECT_EQ(setting.Addresses(), c.expected) << "'" << c.address << "'";
  }
}

}  // namespace
