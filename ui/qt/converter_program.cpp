#include "ui/qt/converter_program.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <filesystem>

#include "ui/qt/main_window.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/single_instance.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace kw {

namespace {

// The program's name in the user's runtime folder: NAME.lock and NAME.socket.
QString InstanceBasePath(const ConverterProfile& profile) {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
  return QDir(folder).filePath(ToQString(profile.name));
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
  SingleInstance instance(InstanceBasePath(*deliverable.profile));
  // A second start brings the running copy's window forward and ends.
  if (!instance.Claim()) {
    instance.CallFirst();
    return 0;
  }

  // The start folder as the file system's bytes: QApplication has taken its
  // own options out of argv, and a folder name need not be UTF-8.
  const std::string commandLine = argc > 1 ? std::string(argv[1]) : std::string();
  std::error_code noCurrentFolder;
  const std::string currentFolder = std::filesystem::current_path(noCurrentFolder).string();
  MainWindow window(deliverable, commandLine, currentFolder.empty() ? "/" : currentFolder);
  QObject::connect(&window, &MainWindow::EndingMidConversion, &instance, &SingleInstance::Release);
  QObject::connect(&instance, &SingleInstance::Called, &window, &MainWindow::BringForward);
  if (StartedMinimised())
    window.showMinimized();
  else
    window.showMaximized();
  return QApplication::exec();
}

}  // namespace kw
