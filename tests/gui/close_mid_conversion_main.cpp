// A converter program for one test: its conversion creates the target, puts
// some bytes into it, has the main window closed and then never ends. The
// program must end with 0 from the close; a conversion that returned ends it
// with 3.
#include <QApplication>
#include <chrono>
#include <string>
#include <thread>

#include "formats/target_file.h"
#include "shell/conversion_driver.h"
#include "tests/fake_ui.h"
#include "ui/qt/main_window.h"

namespace {

kw::MainWindow* window = nullptr;

bool WriteThenHang(kw::Shell&, const std::string& source, const std::string& target) {
  kw::TargetFile file = kw::TargetFile::Create(target, source, 4096);
  const std::uint8_t bytes[] = {'n', 'e', 'w'};
  if (!file.IsOpen() || !file.File().WriteExact(bytes)) return false;
  QMetaObject::invokeMethod(window, [] { window->close(); }, Qt::QueuedConnection);
  for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  if (argc != 3) return 2;
  const std::string source = argv[1];
  const std::string target = argv[2];
  kw::MainWindow mainWindow(kw::test::TestDeliverable(kw::FindProfile("K2GK3G"), &WriteThenHang), "", "/tmp");
  window = &mainWindow;
  mainWindow.show();
  kw::Shell& shell = mainWindow.Shell();
  shell.Ui().RunConversion([&] { kw::ConvertChosenFile(shell, source, target); });
  return 3;
}
