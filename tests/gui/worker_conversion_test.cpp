// A conversion runs on a worker thread: the window keeps painting and drawing
// the counter, drops the keys and clicks given meanwhile, shows the alerts
// the conversion raises and hands their answers back, and closed in the
// middle ends the program without leaving a target behind.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPaintEvent>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <mutex>
#include <set>
#include <thread>

#include "shell/text_format.h"
#include "testkit/temp_folder.h"
#include "tests/fake_ui.h"
#include "ui/qt/main_window.h"
#include "ui/qt/template_dialog.h"

namespace kw {
namespace {

// Generous: the waits end as soon as what they wait for has happened.
constexpr int kWaitMs = 30'000;

// What the test's conversions share with the test. They run on the worker
// thread and reach the test only through this.
struct Gate {
  std::mutex mutex;
  std::condition_variable changed;
  bool released = false;
  std::vector<std::string> sources;
  std::set<std::thread::id> threads;
  // Posted to the window's thread once the conversion runs.
  std::function<void()> whileRunning;

  // Notes a conversion of `source`; how many there have been.
  std::size_t Note(const std::string& source) {
    const std::lock_guard<std::mutex> lock(mutex);
    sources.push_back(source);
    threads.insert(std::this_thread::get_id());
    return sources.size();
  }
  void Release() {
    const std::lock_guard<std::mutex> lock(mutex);
    released = true;
    changed.notify_all();
  }
};

Gate* gate = nullptr;

// Counts units and lets the counter tick until the test releases it, or
// gives up when the window's thread never gets to that.
bool CountUntilReleased(Shell& shell, const std::string& source, const std::string&) {
  gate->Note(source);
  QMetaObject::invokeMethod(QCoreApplication::instance(), gate->whileRunning, Qt::QueuedConnection);
  const auto givingUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMs);
  std::unique_lock<std::mutex> lock(gate->mutex);
  while (!gate->released && std::chrono::steady_clock::now() < givingUp) {
    lock.unlock();
    shell.AddUnits(1000);
    shell.PumpTimer();
    lock.lock();
    gate->changed.wait_for(lock, std::chrono::milliseconds(2));
  }
  return true;
}

// Fails the first file of a folder run and converts the others.
bool FailFirstFile(Shell& shell, const std::string& source, const std::string&) {
  shell.AddUnits(1);
  return gate->Note(source) > 1;
}

// The dialogs shown while it lives, and the buttons pressed in them: one
// label per dialog, in order. A dialog beyond the script is closed unanswered.
class DialogScript : public QObject {
 public:
  struct Shown {
    QString title;
    QString text;  // every label's text
    bool onWindowThread = false;
  };

  explicit DialogScript(QStringList presses) : presses_(std::move(presses)) {
    QCoreApplication::instance()->installEventFilter(this);
  }
  ~DialogScript() override { QCoreApplication::instance()->removeEventFilter(this); }

  void Add(const QString& press) { presses_.append(press); }

  std::vector<Shown> shown;

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    auto* dialog = qobject_cast<TemplateDialog*>(receiver);
    if (dialog == nullptr || event->type() != QEvent::Show) return false;
    Shown record{dialog->windowTitle(), {}, QThread::currentThread() == QCoreApplication::instance()->thread()};
    for (const QLabel* label : dialog->findChildren<QLabel*>()) record.text += label->text();
    shown.push_back(record);
    const QString press = presses_.isEmpty() ? QString() : presses_.takeFirst();
    QTimer::singleShot(0, dialog, [dialog, press] {
      QPushButton* pressed = nullptr;
      for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (!press.isEmpty() && button->text() == press) pressed = button;
      if (pressed != nullptr)
        QTest::mouseClick(pressed, Qt::LeftButton);
      else
        dialog->done(-1);
    });
    return false;
  }

 private:
  QStringList presses_;
};

// The paint events of a widget, and whether one covered all of it.
class PaintWatch : public QObject {
 public:
  explicit PaintWatch(QWidget& widget) : widget_(widget) { widget.installEventFilter(this); }

  int whole = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && static_cast<QPaintEvent*>(event)->rect() == widget_.rect()) ++whole;
    return false;
  }

 private:
  QWidget& widget_;
};

// A main window of a K2GK3G with the test's conversion, shown offscreen.
struct ShownWindow {
  explicit ShownWindow(ConvertFileFunction convert, const std::string& startFolder)
      : window(test::TestDeliverable(FindProfile("K2GK3G"), convert), startFolder, "/tmp") {
    window.resize(800, 600);
    window.show();
    Activate();
  }

  // Keys reach the menu's shortcuts only in the active window; a closed
  // dialog may leave none active.
  void Activate() {
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  // The counter's rectangle as it is on the window's backing store now.
  QImage PaintedCounter() {
    const ClientArea& client = window.Client();
    const Rect counter = client.Layout().counter;
    const QPoint origin = client.mapTo(&window, QPoint(counter.left, counter.top));
    return window.screen()
        ->grabWindow(window.winId(), origin.x(), origin.y(), counter.right - counter.left,
                     counter.bottom - counter.top)
        .toImage();
  }

  MainWindow window;
};

TEST(GuiWorkerConversion, WindowPaintsAndDropsInputUntilTheConversionEnds) {
  const testkit::TempFolder folder;
  testkit::WriteFileBytes(folder / "plan.k2g", {1});
  Gate conversion;
  gate = &conversion;
  ShownWindow shown(&CountUntilReleased, folder.Path());
  MainWindow& window = shown.window;
  window.Shell().State().sourceSelect.chosenPath = folder / "plan.k2g";
  DialogScript script({"&OK", "&OK"});
  PaintWatch paints(window.Client());

  bool checkedWhileRunning = false;
  conversion.whileRunning = [&] {
    checkedWhileRunning = true;
    EXPECT_TRUE(QTest::qWaitFor(
        [] { return QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor; },
        kWaitMs));
    // Nothing is greyed out.
    EXPECT_TRUE(window.isEnabled() && window.menuBar()->isEnabled());

    // The counter is drawn again and again as the units grow.
    for (int tick = 0; tick < 2; ++tick) {
      const QImage before = shown.PaintedCounter();
      EXPECT_TRUE(QTest::qWaitFor([&] { return shown.PaintedCounter() != before; }, kWaitMs)) << tick;
    }
    // A window uncovered again is painted whole.
    const int wholeBefore = paints.whole;
    window.Client().update();
    EXPECT_TRUE(QTest::qWaitFor([&] { return paints.whole > wholeBefore; }, kWaitMs));

    // Keys, menu shortcuts and clicks given now, sent and queued.
    shown.Activate();
    QTest::keyClick(&window, Qt::Key_F2);
    QTest::keyClick(window.windowHandle(), Qt::Key_F3);
    QMenuBar& menuBar = *window.menuBar();
    QTest::mouseClick(&menuBar, Qt::LeftButton, {}, menuBar.actionGeometry(menuBar.actions().front()).center());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    QCoreApplication::postEvent(&window, new QKeyEvent(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier));
    QCoreApplication::postEvent(&window, new QKeyEvent(QEvent::KeyRelease, Qt::Key_F2, Qt::NoModifier));
    conversion.Release();
  };

  QTest::keyClick(&window, Qt::Key_F2);
  QCoreApplication::processEvents();

  EXPECT_TRUE(checkedWhileRunning);
  ASSERT_EQ(conversion.sources, std::vector<std::string>{folder / "plan.k2g"});
  EXPECT_FALSE(conversion.threads.contains(std::this_thread::get_id()));
  // Only the two file dialogs of the first F2, shown by the window's thread.
  ASSERT_EQ(script.shown.size(), 2u);
  EXPECT_TRUE(script.shown[0].onWindowThread && script.shown[1].onWindowThread);
  EXPECT_EQ(window.Shell().State().statusText, window.Shell().Profile().prompts.fileDoneFormat);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

  // Afterwards the window takes its keys again.
  script.Add("&Abbruch");
  shown.Activate();
  QTest::keyClick(&window, Qt::Key_F2);
  EXPECT_EQ(script.shown.size(), 3u);
  EXPECT_EQ(window.Shell().State().statusText, window.Shell().Profile().prompts.idle);
}

TEST(GuiWorkerConversion, ContinueQuestionIsShownByTheWindowAndAnsweredToTheWorker) {
  struct Case {
    const char* answer;
    std::size_t filesConverted;
  };
  for (const Case& c : {Case{"&Ja", 2}, Case{"&Nein", 1}}) {
    SCOPED_TRACE(c.answer);
    const testkit::TempFolder source;
    const testkit::TempFolder target;
    for (const char* name : {"a.k2g", "b.k2g"}) testkit::WriteFileBytes(source / name, {1});
    Gate conversion;
    gate = &conversion;
    ShownWindow shown(&FailFirstFile, source.Path());
    MainWindow& window = shown.window;
    window.Shell().State().sourceSelect.chosenPath = source / "*.k2g";
    window.Shell().State().targetSelect.chosenPath = target / "*.k3g";
    DialogScript script({"&OK", "&OK", QString::fromUtf8(c.answer)});

    QTest::keyClick(&window, Qt::Key_F3);

    ASSERT_EQ(script.shown.size(), 3u);
    const DialogScript::Shown& question = script.shown[2];
    EXPECT_TRUE(question.text.contains("fortsetzen")) << question.text.toStdString();
    EXPECT_TRUE(question.onWindowThread);
    EXPECT_EQ(conversion.sources.size(), c.filesConverted);
    EXPECT_FALSE(conversion.threads.contains(std::this_thread::get_id()));
    EXPECT_EQ(window.Shell().State().statusText,
              FormatText(window.Shell().Profile().prompts.folderDoneFormat, {std::int64_t(c.filesConverted)}));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  }
}

// The program is another process: it ends in the middle of the test.
TEST(GuiWorkerConversion, ClosingMidConversionEndsAtOnceLeavingSourceAndOlderTarget) {
  const testkit::TempFolder folder;
  const std::vector<std::uint8_t> sourceBytes{1, 2, 3};
  const std::vector<std::uint8_t> olderTarget{9, 9};
  testkit::WriteFileBytes(folder / "plan.k2g", sourceBytes);
  testkit::WriteFileBytes(folder / "plan.k3g", olderTarget);

  QProcess program;
  program.start(QStringLiteral(KW_CLOSE_MID_CONVERSION),
                {QString::fromStdString(folder / "plan.k2g"), QString::fromStdString(folder / "plan.k3g")});
  ASSERT_TRUE(program.waitForFinished(kWaitMs)) << "the program asked something or went on converting";
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();

  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
    names.insert(entry.path().filename().string());
  EXPECT_EQ(names, (std::set<std::string>{"plan.k2g", "plan.k3g"}));
  EXPECT_EQ(testkit::ReadFileBytes(folder / "plan.k2g"), sourceBytes);
  EXPECT_EQ(testkit::ReadFileBytes(folder / "plan.k3g"), olderTarget);
}

}  // namespace
}  // namespace kw
