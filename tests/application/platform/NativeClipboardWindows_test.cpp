// The Win32 clipboard as the host's clipboard service: a registered format put on the clipboard
// is walked to and read back, and the program's own format makes pasting possible.

#include <gtest/gtest.h>

#include "os/windows/Win32.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "halvex/application/feedback/Clipboard.h"
#include "halvex/os/NativeClipboard.h"
#include "halvex/testing/ResetRegistry.h"
#include "halvex/tools/host/HostServices.h"

namespace {

// Puts `bytes` on the clipboard in `format` (and nothing else); false when this system lets
// no program without a window write the clipboard.
bool PutOnClipboard(UINT format, const std::string& bytes) {
  if (!::OpenClipboard(nullptr)) return false;
  bool put = false;
  if (::EmptyClipboard()) {
    // SetClipboardData requires movable memory, which must be locked to get a pointer for the
    // copy.
    if (HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, bytes.size())) {
      std::memcpy(::GlobalLock(memory), bytes.data(), bytes.size());
      ::GlobalUnlock(memory);
      put = ::SetClipboardData(format, memory) != nullptr;
      // A successful SetClipboardData hands the memory to the system, which frees it later;
      // freeing it here is right only after a refusal.
      if (!put) ::GlobalFree(memory);
    }
  }
  ::CloseClipboard();
  return put;
}

std::string ReadClipboard(UINT format) {
  if (!::OpenClipboard(nullptr)) return "(cannot open)";
  std::string bytes = "(no data)";
  if (HANDLE data = ::GetClipboardData(format)) {
    const char* start = static_cast<const char*>(::GlobalLock(data));
    // Copies by size instead of stopping at a zero byte. GlobalSize may exceed the size asked for
    // at allocation, so callers compare only the beginning.
    bytes.assign(start, ::GlobalSize(data));
    ::GlobalUnlock(data);
  }
  ::CloseClipboard();
  return bytes;
}

class NativeClipboard : public ::testing::Test {
 protected:
  void SetUp() override { Halvex::Testing::ResetAllForTesting(); }
  void TearDown() override {
    Halvex::Testing::ResetAllForTesting();
    // Leaves no test data behind on a clipboard that is shared with the whole desktop session.
    if (::OpenClipboard(nullptr)) {
      ::EmptyClipboard();
      ::CloseClipboard();
    }
  }
  std::shared_ptr<Halvex::Tools::ClipboardHost> clipboard = Halvex::OS::CreateNativeClipboard();
};

TEST_F(NativeClipboard, RegisteredNamesGetOneNumberEach) {
  ASSERT_TRUE(clipboard);
  const uint32_t format = clipboard->RegisterFormat("Halvex test format \xE2\x9C\x93");  // "... ✓"
  EXPECT_GE(format, 0xC000u);
  EXPECT_EQ(clipboard->RegisterFormat("Halvex test format \xE2\x9C\x93"), format);
  EXPECT_EQ(::RegisterClipboardFormatW(L"Halvex test format \u2713"), format) << "the name is passed as UTF-16";
  EXPECT_NE(clipboard->RegisterFormat("Halvex other format"), format);
  EXPECT_EQ(clipboard->RegisterFormat("not UTF-8 \xFF"), 0u);
}

TEST_F(NativeClipboard, ARegisteredFormatOnTheClipboardIsWalkedToAndReadBack) {
  const uint32_t format = clipboard->RegisterFormat("Halvex round trip");
  ASSERT_NE(format, 0u);
  // The length is given because the text holds a zero byte: 5 + 1 + 4 = 10. Without it the string
  // would end after "round".
  const std::string bytes("round\0trip", 10);
  if (!PutOnClipboard(format, bytes)) GTEST_SKIP() << "this system lets no window-less program write the clipboard";

  ASSERT_TRUE(clipboard->Open());
  std::vector<uint32_t> formats;
  // Format 0 starts the walk, each answer is the starting point for the next call, and 0 ends it.
  // The limit of 64 stops the loop if the walk does not move on.
  for (uint32_t f = clipboard->EnumFormats(0); f != 0 && formats.size() < 64; f = clipboard->EnumFormats(f))
    formats.push_back(f);
  // Has to be closed before ReadClipboard, which opens the clipboard itself.
  clipboard->Close();
  EXPECT_NE(std::find(formats.begin(), formats.end(), format), formats.end());
  EXPECT_EQ(ReadClipboard(format).substr(0, bytes.size()), bytes);
}

TEST_F(NativeClipboard, TheProgramsOwnFormatMakesPastingPossible) {
  Halvex::Tools::HostServices::SetClipboard(clipboard);
  const uint32_t own = Halvex::Application::Clipboard::VanduCopyDataFormat();
  ASSERT_NE(own, 0u);
  EXPECT_EQ(::RegisterClipboardFormatW(L"Vandu CopyData Stream Ver3.0"), own);
  if (!PutOnClipboard(own, "data")) GTEST_SKIP() << "this system lets no window-less program write the clipboard";
  EXPECT_TRUE(Halvex::Application::Clipboard::IsEnablePasteCommand());
  EXPECT_FALSE(Halvex::Application::Clipboard::IsEnableText());

  const uint32_t other = clipboard->RegisterFormat("Halvex unrelated format");
  // PutOnClipboard empties the clipboard first, so the program's own format is gone and pasting
  // must be refused. A write has already succeeded in this test, hence the assertion in place of a
  // skip.
  ASSERT_TRUE(PutOnClipboard(other, "x"));
  EXPECT_FALSE(Halvex::Application::Clipboard::IsEnablePasteCommand());
}

}  // namespace
