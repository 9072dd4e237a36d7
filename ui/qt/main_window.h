// The main window of a converter program: its caption and icon, the one menu
// of its layout with the keys F2/F3 (F4), the client area with logo and
// status line, and the 200 ms timer that redraws the counter. Closed while a
// conversion runs, it ends the program at once.
#pragma once

#include <QMainWindow>
#include <QTimer>
#include <string_view>

#include "shell/shell.h"
#include "ui/qt/client_area.h"
#include "ui/qt/qt_shell_ui.h"

namespace kw {

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  // Starts the shell with the command line (the start folder of the file
  // dialogs, or empty for `currentFolder`).
  MainWindow(const Deliverable& deliverable, std::string_view commandLine, std::string_view currentFolder);

  kw::Shell& Shell() { return shell_; }

  // Shows the window again if it is minimised, raises it and makes it the
  // active window; an open dialog of it comes forward over it.
  void BringForward();
  ClientArea& Client() { return *client_; }

 signals:
  // The program is about to end in the middle of a conversion, without
  // returning from its event loop.
  void EndingMidConversion();

 protected:
  // Closing runs the program's close hook (the DXF programs save their
  // settings while "&Einstellungen merken" is checked); during a conversion
  // it ends the program at once.
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildMenu();
  void RunCommand(int command);

  ClientArea* client_;
  QtShellUi ui_;
  kw::Shell shell_;
  QTimer counterTimer_;
  QAction* rememberSettings_ = nullptr;  // "&Einstellungen merken" in layout A
};

}  // namespace kw
