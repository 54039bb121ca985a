// A host that includes <windows.h> before the library's headers sees the library's names
// through the Win32 macros: its MessageBox arrives as MessageBoxW, its SendMessage as
// SendMessageW. Those spellings must reach the same members, or the host compiles against
// names the library never defines. The macros are defined here as <windows.h> defines them.

#define MessageBox MessageBoxW
#define CreateDirectory CreateDirectoryW
#define SendMessage SendMessageW
#define PostMessage PostMessageW

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "halvex/tools/host/HostServices.h"
#include "halvex/tools/io/LongPathUtils.h"
#include "support/TempDir.h"

// A host's own classes that override such members are written with the macros switched off,
// as the library's headers are.
#include "halvex/Win32MacrosSuspend.h"
#include "fakes/FakeForm.h"
#include "fakes/FakeMessageBoxHost.h"
#include "halvex/Win32MacrosRestore.h"

namespace {

using namespace Halvex;

TEST(Win32Spellings, TheMacroNamesReachTheLibrarysMembers) {
  auto box = std::make_shared<Fakes::FakeMessageBoxHost>();
  Tools::HostServices::SetMessageBox(box);
  // Expands to HostServices::MessageBoxW().
  EXPECT_EQ(Tools::HostServices::MessageBox(), box);

  Testing::TempDir temp;
  const std::string folder = temp.Path() + "made";
  // Expands to Directory::CreateDirectoryW.
  Tools::LongPathUtils::Directory::CreateDirectory(folder);
  EXPECT_TRUE(std::filesystem::is_directory(folder));

  Fakes::FakeForm form;
  Tools::Control& control = form;
  // Expand to SendMessageW / PostMessageW, which forward to the host's overrides.
  control.SendMessage(0x000B, 1, 0);
  control.PostMessage(0x0112, 2, 3);
  ASSERT_EQ(form.messages.size(), 2u);
  EXPECT_EQ(form.messages[0], (Fakes::RecordedMessage{0x000B, 1, 0, false}));
  EXPECT_EQ(form.messages[1], (Fakes::RecordedMessage{0x0112, 2, 3, true}));
}

}  // namespace
