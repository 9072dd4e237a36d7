#include "ui/qt/main_window.h"

#include <QMenuBar>

#include "shell/conversion_driver.h"
#include "ui/qt/drawn_icons.h"
#include "ui/qt/qt_text.h"

namespace kw {

namespace {

constexpr int kCounterPeriodMs = 200;

struct MenuText {
  std::string_view label;    // "&Datei konvertieren..."
  std::string_view keyName;  // "F2", or empty
};

// An item's text holds its key name after a tab; the older shell puts a
// backspace there instead to right-align it.
MenuText SplitMenuText(std::string_view text) {
  const std::size_t split = text.find_first_of("\t\b");
  if (split == std::string_view::npos) return {text, {}};
  return {text.substr(0, split), text.substr(split + 1)};
}

}  // namespace

MainWindow::MainWindow(const ConverterProfile& profile, ConvertFileFunction convertFile, std::string_view commandLine,
                       std::string_view currentFolder)
    : client_(new ClientArea(this)), ui_(*client_), shell_(profile, ui_, convertFile) {
  setWindowTitle(ToQString(profile.windowTitle));
  setWindowIcon(ProgramIcon());
  setCentralWidget(client_);
  BuildMenu();

  shell_.Start(commandLine, currentFolder);
  // Start sets the idle prompt without showing it.
  ui_.SetStatusText(shell_.State().statusText);

  connect(&counterTimer_, &QTimer::timeout, this, [this] { shell_.DrawCounter(); });
  counterTimer_.start(kCounterPeriodMs);
}

void MainWindow::BuildMenu() {
  const MenuLayout& layout = MenuLayoutOf(shell_.Profile().menuLayout);
  QMenu* menu = menuBar()->addMenu(ToQString(layout.popupTitle));
  for (const MenuItem& item : layout.items) {
    if (item.command == 0) {
      menu->addSeparator();
      continue;
    }
    const MenuText text = SplitMenuText(item.text);
    QAction* action = menu->addAction(ToQString(text.label));
    action->setCheckable(item.checkable);
    action->setChecked(item.checkable);
    for (const Accelerator& accelerator : layout.accelerators)
      if (accelerator.command == item.command) action->setShortcut(QKeySequence(ToQString(accelerator.key)));
    // A key name without an accelerator ("Alt+F4" at "&Beenden") is the
    // system's own key for the command; it works here as well.
    if (action->shortcut().isEmpty() && !text.keyName.empty())
      action->setShortcut(QKeySequence(ToQString(text.keyName)));
    connect(action, &QAction::triggered, this, [this, command = item.command] { RunCommand(command); });
  }
}

void MainWindow::RunCommand(int command) {
  switch (CommandMeaning(shell_.Profile().menuLayout, command)) {
    case ShellCommand::ConvertFile: ConvertOneFileCommand(shell_); break;
    case ShellCommand::ConvertFolder: ConvertFolderCommand(shell_); break;
    case ShellCommand::About: shell_.ShowAboutBox(); break;
    case ShellCommand::Exit: close(); break;
    // The checkable action has toggled its own check; no program built so
    // far has parameters.
    case ShellCommand::ToggleRememberSettings:
    case ShellCommand::Parameters:
    case ShellCommand::None: break;
  }
}

}  // namespace kw
