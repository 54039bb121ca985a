/*
 * Runs the whole program on a temporary copy of the sample for a test. The constructor makes the
 * folders once; Start builds window, session and app over them and Stop takes these down, so a
 * test can restart and find what was saved.
 */
#include "DesktopFixture.h"

#include <QApplication>
#include <QTimer>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "host/QtConvert.h"

namespace Halvex::Desktop::Testing {

DesktopFixture::DesktopFixture() {
  if (!scratch_.isValid()) throw std::runtime_error("no temporary folder");
  folders_ = CopyOfSample(S(scratch_.path()), root_);
}

DesktopFixture::~DesktopFixture() {
  // An exception leaving a destructor would end the test program, so a failed shut-down is
  // swallowed here.
  try {
    Stop();
  } catch (...) {
  }
}

void DesktopFixture::Start(uint32_t dpi) {
  window_ = std::make_shared<DesktopMainWindow>();
  session_ = std::make_unique<DesktopSession>(folders_, Application::RunModeFlags::Normal);
  app_ = std::make_unique<DesktopApp>(window_, *session_);
  session_->Start(window_, dpi);
  app_->AfterStart();
  window_->resize(900, 600);
  window_->show();
  QApplication::processEvents();
}

void DesktopFixture::Stop() {
  // Makes a second Stop harmless, as when the destructor follows a test's own Stop.
  if (!session_) return;
  session_->Stop();
  // The app refers to the session, so it goes first.
  app_.reset();
  session_.reset();
  window_.reset();
  QApplication::processEvents();
}

void AnswerNextMessageBox(std::function<QAbstractButton*(QMessageBox&)> answer) {
  auto* timer = new QTimer(qApp);
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, answer] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    // Stopped before answer runs, so one call answers one box.
    timer->stop();
    timer->deleteLater();
    if (QAbstractButton* button = answer(*box)) button->click();
  });
  timer->start();
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace Halvex::Desktop::Testing
