#pragma once
// A started program for a test: a copy of the sample installation in a temporary folder, the
// main window and the session started on it in the normal run mode (so shut-down saves), and
// helpers to answer the modal boxes a step opens.

#include <QMessageBox>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <string>

#include "DesktopApp.h"
#include "DesktopSession.h"
#include "host/DesktopMainWindow.h"

namespace Halvex::Desktop::Testing {

class DesktopFixture {
 public:
  // A new copy of the sample; Start brings the program up on it.
  DesktopFixture();
  ~DesktopFixture();

  // Starts (or starts again, on the same folders, after Stop) the program.
  void Start(uint32_t dpi = 96);
  void Stop();

  const Folders& Paths() const { return folders_; }
  std::string Root() const { return root_; }
  DesktopMainWindow& Window() { return *window_; }
  DesktopApp& App() { return *app_; }
  DesktopSession& Session() { return *session_; }

 private:
  QTemporaryDir scratch_;
  std::string root_;
  Folders folders_;
  std::unique_ptr<DesktopSession> session_;
  std::shared_ptr<DesktopMainWindow> window_;
  std::unique_ptr<DesktopApp> app_;
};

// Runs answer on the next message box that opens (polling the modal widgets), then clicks
// the button it returns. answer sees the box as the user does.
void AnswerNextMessageBox(std::function<QAbstractButton*(QMessageBox&)> answer);

// The file's text, empty when it cannot be read.
std::string ReadText(const std::string& path);

}  // namespace Halvex::Desktop::Testing
