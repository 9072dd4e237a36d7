#include "ui/qt/qt_shell_ui.h"

#include <QApplication>
#include <QEventLoop>
#include <QStyleHints>
#include <QThread>
#include <memory>

#include "ui/qt/input_blocker.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/template_dialog.h"

namespace kw {

namespace {

// Runs `call` on the thread of `context`: at once when it is this one, else
// queued behind what this thread has queued there before.
template <typename Call>
void OnThreadOf(QObject& context, Call call) {
  if (QThread::currentThread() == context.thread())
    call();
  else
    QMetaObject::invokeMethod(&context, std::move(call), Qt::QueuedConnection);
}

}  // namespace

void QtShellUi::SetStatusText(std::string_view text) {
  OnThreadOf(client_, [this, text = ToQString(text)] { client_.SetStatusText(text); });
}

void QtShellUi::DrawCounter(std::string_view counterText) {
  OnThreadOf(client_, [this, text = ToQString(counterText)] { client_.SetCounterText(text); });
}

void QtShellUi::BeginBusy() {
  OnThreadOf(client_, [this] { SetBusy(true); });
}

void QtShellUi::EndBusy() {
  OnThreadOf(client_, [this] { SetBusy(false); });
}

void QtShellUi::Beep() {
  OnThreadOf(client_, [] { QApplication::beep(); });
}

std::chrono::milliseconds QtShellUi::DoubleClickInterval() const {
  return std::chrono::milliseconds(QGuiApplication::styleHints()->mouseDoubleClickInterval());
}

int QtShellUi::RunDialog(const DialogTemplate& dialog, DialogProcedure& procedure) {
  if (QThread::currentThread() == client_.thread()) return ShowDialog(dialog, procedure);
  int result = kDialogNotCreated;
  QMetaObject::invokeMethod(
      &client_, [&] { return ShowDialog(dialog, procedure); }, Qt::BlockingQueuedConnection, &result);
  return result;
}

void QtShellUi::RunConversion(const std::function<void()>& conversion) {
  const InputBlocker blocker(*client_.window());
  converting_ = true;
  QEventLoop events;
  const std::unique_ptr<QThread> worker(QThread::create(conversion));
  QObject::connect(worker.get(), &QThread::finished, &events, &QEventLoop::quit);
  worker->start();
  events.exec();
  worker->wait();
  // Input that came in while the conversion was ending is taken now and
  // dropped with the rest.
  QCoreApplication::processEvents();
  converting_ = false;
}

void QtShellUi::SetBusy(bool busy) {
  if (busy == busy_) return;
  busy_ = busy;
  if (busy)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

int QtShellUi::ShowDialog(const DialogTemplate& dialog, DialogProcedure& procedure) {
  // A conversion shows its alerts while the wait cursor is up; over a
  // dialog the user needs the arrow.
  if (busy_) QApplication::setOverrideCursor(Qt::ArrowCursor);
  // A dialog opened from another one (the file information from the file
  // dialog) stands over that one, unless it belongs to the main window.
  QWidget* parent = dialog.owner == DialogOwner::Active ? QApplication::activeModalWidget() : nullptr;
  TemplateDialog window(dialog, procedure, parent != nullptr ? parent : client_.window());
  const int result = window.Run();
  if (busy_) QApplication::restoreOverrideCursor();
  return result;
}

}  // namespace kw
