#include "ui/qt/converter_program.h"

#include <QApplication>
#include <QDir>
#include <QLockFile>
#include <QStandardPaths>
#include <filesystem>

#include "ui/qt/main_window.h"
#include "ui/qt/qt_text.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace kw {

namespace {

QString LockFilePath(const ConverterProfile& profile) {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
  return QDir(folder).filePath(ToQString(profile.name) + QStringLiteral(".lock"));
}

#ifdef _WIN32
// A shortcut or the start command can ask for the program to start minimised.
bool StartedMinimised() {
  STARTUPINFOW info{};
  info.cb = sizeof info;
  GetStartupInfoW(&info);
  if ((info.dwFlags & STARTF_USESHOWWINDOW) == 0) return false;
  return info.wShowWindow == SW_MINIMIZE || info.wShowWindow == SW_SHOWMINIMIZED ||
         info.wShowWindow == SW_SHOWMINNOACTIVE;
}
#else
// Linux desktops give a starting program no window state to honour.
bool StartedMinimised() { return false; }
#endif

}  // namespace

int RunConverterProgram(int argc, char** argv, const Deliverable& deliverable) {
  QApplication application(argc, argv);
  QLockFile lock(LockFilePath(*deliverable.profile));
  // The lock is held as long as the program runs, however long that is; a
  // lock left by a crashed copy is recognised by its dead process.
  lock.setStaleLockTime(0);
  if (!lock.tryLock()) return 0;

  // The start folder as the file system's bytes: QApplication has taken its
  // own options out of argv, and a folder name need not be UTF-8.
  const std::string commandLine = argc > 1 ? std::string(argv[1]) : std::string();
  std::error_code noCurrentFolder;
  const std::string currentFolder = std::filesystem::current_path(noCurrentFolder).string();
  MainWindow window(deliverable, commandLine, currentFolder.empty() ? "/" : currentFolder);
  QObject::connect(&window, &MainWindow::EndingMidConversion, [&lock] { lock.unlock(); });
  if (StartedMinimised())
    window.showMinimized();
  else
    window.showMaximized();
  return QApplication::exec();
}

}  // namespace kw
