/*
 * Shows the progress of long work in the status bar and takes the user's wish to cancel it. The
 * StartProgress overloads end in Begin, the stepping calls move the value, and EndProgress puts
 * the window back. Worker threads may step too: they change the shared values, and the widgets
 * follow through calls queued to the window thread. Ordinary steps on the window thread go through
 * Show, which runs pending events so that a cancel click can arrive during the work.
 */
#include "host/DesktopStatusBar.h"

#include <QApplication>
#include <QMetaObject>
#include <QThread>
#include <algorithm>

#include "halvex/tools/host/Control.h"
#include "host/QtConvert.h"

namespace Halvex::Desktop {

DesktopStatusBar::DesktopStatusBar(QStatusBar& bar, std::vector<QWidget*> busyWidgets)
    : bar_(&bar),
      text_(new QLabel(&bar)),
      progress_(new QProgressBar(&bar)),
      cancel_(new QToolButton(&bar)) {
  text_->setObjectName("StatusText");
  progress_->setObjectName("Progress");
  progress_->setMinimumWidth(220);
  progress_->setMaximumWidth(320);
  progress_->setTextVisible(true);
  cancel_->setObjectName("CancelProgress");
  cancel_->setText(QObject::tr("Cancel"));
  cancel_->setToolTip(QObject::tr("Stop the running work; what it was writing is not kept"));
  QObject::connect(cancel_, &QToolButton::clicked, [this] { Cancel(); });
  for (QWidget* widget : busyWidgets) busy_.emplace_back(widget);
  bar.addWidget(text_, 1);
  bar.addPermanentWidget(progress_);
  bar.addPermanentWidget(cancel_);
  progress_->hide();
  cancel_->hide();
}

DesktopStatusBar::CancellableWork::CancellableWork(DesktopStatusBar& bar) : bar_(bar) {
  // A stop source stays stopped once it was asked to, so the outermost work makes a fresh one,
  // while nested work shares the one in use.
  if (bar_.cancellableWork_++ == 0) bar_.stopSource_ = std::stop_source();
  bar_.cancelled_ = false;
}

DesktopStatusBar::CancellableWork::~CancellableWork() {
  --bar_.cancellableWork_;
  bar_.cancelled_ = false;
}

// Changes widgets directly, so it belongs on the window thread. The flag is set in any case, but
// the stop source is asked only while a CancellableWork exists.
void DesktopStatusBar::Cancel() {
  cancelled_ = true;
  if (cancellableWork_ > 0) stopSource_.request_stop();
  cancel_->setEnabled(false);
  text_->setText(text_->text() + QObject::tr(" (cancelling)"));
}

void DesktopStatusBar::ShowText(const QString& text) { text_->setText(text); }

// The unnamed int is ignored, and the empty message makes Begin show its standard text.
void DesktopStatusBar::StartProgress(int startValue, int, int minimum, int maximum, int step) {
  Begin(false, "", startValue, minimum, maximum, step);
}
void DesktopStatusBar::StartProgress(bool enableCancel, const std::string& message, int startValue, int,
                                     int minimum, int maximum, int step, const std::string&, Tools::Form*) {
  Begin(enableCancel, message, startValue, minimum, maximum, step);
}
void DesktopStatusBar::StartProgress(bool enableCancel, const std::string& message, int startValue, int,
                                     int minimum, int maximum, int step) {
  Begin(enableCancel, message, startValue, minimum, maximum, step);
}
void DesktopStatusBar::StartProgress(bool enableCancel, const std::string& message, int minimum, int maximum,
                                     int step, const std::string&, Tools::Form*) {
  Begin(enableCancel, message, minimum, minimum, maximum, step);
}
void DesktopStatusBar::StartProgress(bool enableCancel, const std::string& message, int minimum, int maximum,
                                     int step) {
  Begin(enableCancel, message, minimum, minimum, maximum, step);
}
void DesktopStatusBar::StartProgress(bool enableCancel, const std::string& message) {
  Begin(enableCancel, message, 0, 0, 100, 1);
}

// A worker's change is queued and may run after this returns, so it must capture locals by value.
void DesktopStatusBar::OnWindowThread(std::function<void()> change) {
  if (QThread::currentThread() == progress_->thread())
    change();
  else
    QMetaObject::invokeMethod(progress_, std::move(change), Qt::QueuedConnection);
}

void DesktopStatusBar::Begin(bool enableCancel, const std::string& message, int value, int minimum, int maximum,
                             int step) {
  minimum_ = minimum;
  // std::clamp needs a low bound that is not above the high one: 10 to 5 becomes 10 to 10, and a
  // value of 7 becomes 10.
  maximum_ = std::max(maximum, minimum);
  value_ = std::clamp(value, minimum, maximum_.load());
  step_ = step;
  stop_ = false;
  enabled_ = true;
  // Inside a CancellableWork the flag is kept, so starting the next bar does not undo a cancel.
  if (cancellableWork_ == 0) cancelled_ = false;
  const bool offerCancel = enableCancel || cancellableWork_ > 0;
  const QString text = message.empty() ? QObject::tr("Working...") : Q(message);
  // Work on a worker thread may start a bar too: the widgets change on their own thread.
  OnWindowThread([this, offerCancel, text, low = minimum_.load(), high = maximum_.load()] {
    progress_->setRange(low, high);
    progress_->setValue(value_);
    progress_->show();
    cancel_->setVisible(offerCancel);
    cancel_->setEnabled(offerCancel && !cancelled_);
    text_->setText(text);
    // Only widgets enabled at this moment are noted, so EndProgress does not enable one that was
    // already off.
    for (const QPointer<QWidget>& widget : busy_)
      if (widget && widget->isEnabled()) {
        widget->setEnabled(false);
        disabled_.push_back(widget);
      }
  });
  if (QThread::currentThread() == progress_->thread()) Show();
}

void DesktopStatusBar::Show() {
  progress_->setValue(value_);
  if (invalidate_) invalidate_->Invalidate(true);
  const int value = value_;
  // exchange returns the value last reported, so the observer is not called again for an unchanged
  // one.
  if (observer_ && value != observed_.exchange(value)) observer_(value);
  // Paint the bar and take the cancel click; user input elsewhere is blocked by the
  // disabled window.
  QApplication::processEvents(QEventLoop::AllEvents, 20);
}

bool DesktopStatusBar::Step() {
  if (QThread::currentThread() == progress_->thread()) {
    Show();
  } else if (!refreshQueued_.exchange(true)) {
    // While one refresh waits, further steps only change value_, so fast workers do not flood the
    // window thread.
    QMetaObject::invokeMethod(
        progress_,
        [this] {
          // Cleared before value_ is read: a step that comes later queues another refresh, and the
          // last value is not missed.
          refreshQueued_ = false;
          progress_->setValue(value_);
        },
        Qt::QueuedConnection);
  }
  return IsCancelProgress();
}

bool DesktopStatusBar::SetProgressValue(int value) {
  value_ = std::clamp(value, minimum_.load(), maximum_.load());
  return Step();
}

bool DesktopStatusBar::PerformStepProgressValue() { return SetProgressValue(value_ + step_); }

bool DesktopStatusBar::SetProgressValueForParallel(int value) {
  value_ = std::clamp(value, minimum_.load(), maximum_.load());
  if (QThread::currentThread() != progress_->thread()) return Step();
  // Show is left out here, so no pending events are run inside a parallel body.
  progress_->setValue(value_);
  return IsCancelProgress();
}

bool DesktopStatusBar::PerformStepProgressValueForParallel() {
  // Several threads may step at once: add atomically, then clamp what is shown.
  const int stepped = value_.fetch_add(step_) + step_;
  value_ = std::clamp(stepped, minimum_.load(), maximum_.load());
  if (QThread::currentThread() != progress_->thread()) return Step();
  progress_->setValue(value_);
  return IsCancelProgress();
}

void DesktopStatusBar::EndProgress(bool) {
  // A second EndProgress, or one without a start, returns here and leaves the text alone.
  if (!enabled_.exchange(false)) return;
  // Lets the next bar report its first value even if it equals the last one of this bar.
  observed_ = -1;
  // The flag is copied now because the end of a CancellableWork clears it, perhaps before a queued
  // change runs.
  OnWindowThread([this, cancelled = cancelled_.load()] {
    progress_->setValue(value_);
    const QString shown = text_->text().remove(QObject::tr(" (cancelling)"));
    progress_->hide();
    cancel_->hide();
    text_->setText(cancelled ? QObject::tr("Cancelled: %1").arg(shown) : QObject::tr("Done: %1").arg(shown));
    for (const QPointer<QWidget>& widget : disabled_)
      if (widget) widget->setEnabled(true);
    disabled_.clear();
  });
}

}  // namespace Halvex::Desktop
