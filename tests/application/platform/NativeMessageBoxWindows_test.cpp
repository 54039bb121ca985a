// The Windows message box as the host's message-box service, over a recording stand-in for
// MessageBoxW (a real box is never shown): the text in UTF-16, the owner's window, the style
// values passed on unchanged and MessageBoxW's answer as the dialog result.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "os/windows/MessageBoxCall.h"

namespace {

using namespace Halvex::Tools;

// Owns copies of both strings, so a test can still compare them after Show has returned and the
// buffers passed to the box may be gone.
struct ShownBox {
  HWND owner;
  std::wstring text;
  std::wstring caption;
  UINT style;
};
std::vector<ShownBox> shown;
// What the next recorded call returns. It has to live outside the fixture because a function with
// MessageBoxW's signature has no parameter through which a test object could reach it.
int answer = IDOK;

// Building the record constructs a std::wstring from each pointer, so text and caption must not be
// null here.
int WINAPI RecordingMessageBox(HWND owner, LPCWSTR text, LPCWSTR caption, UINT style) {
  shown.push_back({owner, text, caption, style});
  return answer;
}

// The handle is a made-up number that names no real window; that is enough because the recording
// function only stores it.
struct Window : IWin32Window {
  WindowHandle handle = 0x4321;
  WindowHandle Handle() const override { return handle; }
};

class NativeMessageBoxTest : public ::testing::Test {
 protected:
  // The record and the answer outlive each test object, so both go back to their starting values
  // before every test.
  void SetUp() override {
    shown.clear();
    answer = IDOK;
  }
  std::shared_ptr<MessageBoxHost> box = Halvex::OS::Windows::CreateMessageBox(RecordingMessageBox);
};

TEST_F(NativeMessageBoxTest, TextCaptionAndOwnerReachTheBox) {
  Window owner;
  // The input is UTF-8 bytes and the expectation UTF-16: E2 80 9C becomes U+201C, E5 9B B3 becomes
  // U+56F3. The space after \x9D also ends that hex escape; an "f" directly behind it would be
  // read as another hex digit.
  EXPECT_EQ(box->Show(&owner, "Datei \xE2\x80\x9C\xE5\x9B\xB3\xE9\x9D\xA2\xE2\x80\x9D fehlt", "Halvex", MessageBoxButtons::OK,
                      MessageBoxIcon::None, MessageBoxDefaultButton::Button1, MessageBoxOptions::None),
            DialogResult::OK);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].owner, reinterpret_cast<HWND>(owner.handle));
  EXPECT_EQ(shown[0].text, L"Datei \u201C\u56F3\u9762\u201D fehlt");
  EXPECT_EQ(shown[0].caption, L"Halvex");
}

TEST_F(NativeMessageBoxTest, WithoutAnOwnerTheBoxBelongsToTheActiveWindow) {
  // An owner object whose handle is 0 must be treated like no owner at all.
  Window unmade;
  unmade.handle = 0;
  box->Show(nullptr, "t", "c", MessageBoxButtons::OK, MessageBoxIcon::None, MessageBoxDefaultButton::Button1,
            MessageBoxOptions::None);
  box->Show(&unmade, "t", "c", MessageBoxButtons::OK, MessageBoxIcon::None, MessageBoxDefaultButton::Button1,
            MessageBoxOptions::None);
  ASSERT_EQ(shown.size(), 2u);
  // The active window is asked for again here instead of being assumed, since a test process may
  // have none and then gets null.
  EXPECT_EQ(shown[0].owner, ::GetActiveWindow());
  EXPECT_EQ(shown[1].owner, ::GetActiveWindow());
}

TEST_F(NativeMessageBoxTest, StyleValuesArePassedOnAsTheWin32Values) {
  const struct {
    MessageBoxButtons buttons;
    MessageBoxIcon icon;
    MessageBoxDefaultButton defaultButton;
    MessageBoxOptions options;
    // The four choices combined by OR. The second row, for example, is 0x3 for the buttons, 0x20
    // for the icon and 0x100 for the default button, 0x123 together.
    UINT style;
  } cases[] = {
      {MessageBoxButtons::OK, MessageBoxIcon::None, MessageBoxDefaultButton::Button1, MessageBoxOptions::None, MB_OK},
      {MessageBoxButtons::YesNoCancel, MessageBoxIcon::Question, MessageBoxDefaultButton::Button2,
       MessageBoxOptions::None, MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2},
      {MessageBoxButtons::AbortRetryIgnore, MessageBoxIcon::Error, MessageBoxDefaultButton::Button3,
       MessageBoxOptions::RightAlign | MessageBoxOptions::RtlReading,
       MB_ABORTRETRYIGNORE | MB_ICONERROR | MB_DEFBUTTON3 | MB_RIGHT | MB_RTLREADING},
      {MessageBoxButtons::RetryCancel, MessageBoxIcon::Warning, MessageBoxDefaultButton::Button1,
       MessageBoxOptions::ServiceNotification, MB_RETRYCANCEL | MB_ICONWARNING | MB_SERVICE_NOTIFICATION},
      {MessageBoxButtons::YesNo, MessageBoxIcon::Information, MessageBoxDefaultButton::Button2,
       MessageBoxOptions::DefaultDesktopOnly, MB_YESNO | MB_ICONINFORMATION | MB_DEFBUTTON2 | MB_DEFAULT_DESKTOP_ONLY},
      {MessageBoxButtons::OKCancel, MessageBoxIcon::Exclamation, MessageBoxDefaultButton::Button1,
       MessageBoxOptions::None, MB_OKCANCEL | MB_ICONEXCLAMATION},
  };
  for (const auto& c : cases) {
    box->Show(nullptr, "t", "c", c.buttons, c.icon, c.defaultButton, c.options);
    // Records pile up over the rows, so the newest one belongs to this row; the check keeps back()
    // from being called on an empty vector.
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().style, c.style) << std::hex << c.style;
  }
}

TEST_F(NativeMessageBoxTest, TheAnswerIsTheDialogResult) {
  // MessageBoxW returns 0 when it fails, and that maps to None. So does IDTRYAGAIN, a valid Win32
  // answer for which this table expects no result of its own.
  const std::pair<int, DialogResult> cases[] = {
      {IDOK, DialogResult::OK},       {IDCANCEL, DialogResult::Cancel}, {IDABORT, DialogResult::Abort},
      {IDRETRY, DialogResult::Retry}, {IDIGNORE, DialogResult::Ignore}, {IDYES, DialogResult::Yes},
      {IDNO, DialogResult::No},       {0, DialogResult::None},          {IDTRYAGAIN, DialogResult::None},
  };
  for (const auto& [boxAnswer, result] : cases) {
    answer = boxAnswer;
    EXPECT_EQ(box->Show(nullptr, "t", "c", MessageBoxButtons::OK, MessageBoxIcon::None,
                        MessageBoxDefaultButton::Button1, MessageBoxOptions::None),
              result)
        << boxAnswer;
  }
}

TEST_F(NativeMessageBoxTest, TextThatIsNotUtf8IsNotShown) {
  // 0xC3 opens a two-byte UTF-8 sequence that the end of the string cuts off. The recording
  // function would have answered IDOK, so Cancel can only come from the service itself, even
  // though a YesNo box has no Cancel button.
  EXPECT_EQ(box->Show(nullptr, "bad \xC3", "c", MessageBoxButtons::YesNo, MessageBoxIcon::None,
                      MessageBoxDefaultButton::Button1, MessageBoxOptions::None),
            DialogResult::Cancel);
  EXPECT_TRUE(shown.empty());
}

}  // namespace
