// One copy of a program per user: a later start calls the running copy,
// which brings its window forward, and ends with 0.
#include <QApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "CONVERT/K2GK3G/deliverable.h"
#include "testkit/temp_folder.h"
#include "ui/qt/main_window.h"
#include "ui/qt/single_instance.h"

namespace kw {
namespace {

constexpr int kWaitMs = 30'000;

// A minimised main window that comes forward when the first copy is called.
class GuiSingleInstance : public testing::Test {
 protected:
  GuiSingleInstance() : window_(k2gk3g::ProgramDeliverable(), "", "/tmp") {
    QObject::connect(&first_, &SingleInstance::Called, &window_, &MainWindow::BringForward);
    window_.showMinimized();
    QCoreApplication::processEvents();
  }

  void ExpectBroughtForward() {
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window_.isMinimized(); }, kWaitMs));
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window_, kWaitMs));
  }

  const testkit::TempFolder runtime_;
  // The program's lock and socket in its runtime folder.
  SingleInstance first_{QString::fromStdString(runtime_ / "K2GK3G")};
  MainWindow window_;
};

TEST_F(GuiSingleInstance, OnlyTheFirstClaimsAndALaterCopysCallBringsItsWindowForward) {
  ASSERT_TRUE(first_.Claim());
  ASSERT_TRUE(window_.isMinimized());
  SingleInstance later(QString::fromStdString(runtime_ / "K2GK3G"));
  EXPECT_FALSE(later.Claim());
  QSignalSpy called(&first_, &SingleInstance::Called);
  EXPECT_TRUE(later.CallFirst());
  EXPECT_TRUE(called.wait(kWaitMs));
  ExpectBroughtForward();

  // Given up, the lock goes to the next copy, and nobody answers a call.
  first_.Release();
  EXPECT_FALSE(later.CallFirst());
  EXPECT_TRUE(later.Claim());
}

// The program itself started while a copy runs: it finds the copy in the
// user's runtime folder, calls it and ends with 0 without a window.
TEST_F(GuiSingleInstance, SecondStartOfTheProgramCallsTheRunningCopyAndEndsWithZero) {
  ASSERT_TRUE(first_.Claim());
  QSignalSpy called(&first_, &SingleInstance::Called);
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString(runtime_.Path()));
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  program.setProcessEnvironment(environment);
  program.start(QStringLiteral(KW_K2GK3G_PROGRAM), {});
  ASSERT_TRUE(program.waitForFinished(kWaitMs)) << "the second start opened a window of its own";
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
  EXPECT_TRUE(called.count() == 1 || called.wait(kWaitMs));
  ExpectBroughtForward();
}

}  // namespace
}  // namespace kw
