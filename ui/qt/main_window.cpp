#include "ui/qt/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "formats/target_file.h"

#include "shell/conversion_driver.h"
#include "shell/shell_variant.h"
#include "shell/text_format.h"
#include "shell/timer_tick.h"
#include "ui/qt/drawn_icons.h"
#include "ui/qt/qt_text.h"

namespace kw {

namespace {

// An item's text holds its key name after a tab (the older shell puts a
// backspace there). An item with a shortcut shows the shortcut's key; one
// without (the older shell's "Alt+F4") shows its key name at the right, as
// a menu shows the text after a tab.
QString MenuLabel(std::string_view text, bool hasShortcut) {
  const std::size_t key = text.find_first_of("\t\b");
  if (key == std::string_view::npos) return ToQString(text);
  if (hasShortcut) return ToQString(text.substr(0, key));
  return ToQString(text.substr(0, key)) + QLatin1Char('\t') + ToQString(text.substr(key + 1));
}

// The status texts that name no file: the prompts, and the closing messages
// with the largest counts the shell keeps.
QStringList StatusTextsWithoutNames(const Prompts& prompts) {
  QStringList texts;
  for (const std::string* prompt :
       {&prompts.idle, &prompts.sourceFile, &prompts.targetFile, &prompts.sourceFolder, &prompts.targetFolder})
    texts.append(ToQString(*prompt));
  texts.append(ToQString(FormatText(prompts.fileDoneFormat, {std::int64_t{std::numeric_limits<std::int32_t>::max()}})));
  texts.append(ToQString(FormatText(prompts.folderDoneFormat, {std::int64_t{std::numeric_limits<std::int16_t>::max()}})));
  return texts;
}

// The size the window has when it is not maximised, unless that is too
// small for what the client area shows.
constexpr QSize kRestoredSize(640, 400);

}  // namespace

MainWindow::MainWindow(const Deliverable& deliverable, std::string_view commandLine, std::string_view currentFolder)
    : client_(new ClientArea(this)), ui_(*client_), shell_(deliverable, ui_) {
  const ConverterProfile& profile = *deliverable.profile;
  setWindowTitle(ToQString(profile.windowTitle));
  setWindowIcon(ProgramIcon());
  setCentralWidget(client_);
  BuildMenu();
  // The window opens maximised; restored, it shows the logo and the status
  // line whole, and cannot be made smaller than that.
  client_->setMinimumSize(client_->SmallestSizeShowing(StatusTextsWithoutNames(profile.prompts)));
  resize(kRestoredSize.expandedTo(minimumSizeHint()));

  shell_.Start(commandLine, currentFolder);
  shell_.StartProgram();

  // The older shell has neither counter nor timer.
  if (profile.Variant().hasCounter) {
    // A running conversion draws the counter itself, at its timer ticks.
    connect(&counterTimer_, &QTimer::timeout, this, [this] {
      if (!ui_.Converting()) shell_.DrawCounter();
    });
    counterTimer_.start(kTimerPeriod);
  }
}

void MainWindow::BringForward() {
  setWindowState(windowState() & ~Qt::WindowMinimized);
  raise();
  activateWindow();
  if (QWidget* dialog = QApplication::activeModalWidget()) {
    dialog->raise();
    dialog->activateWindow();
  }
}

void MainWindow::BuildMenu() {
  const MenuLayout& layout = MenuLayoutOf(shell_.Profile().menuLayout);
  QMenu* menu = menuBar()->addMenu(ToQString(layout.popupTitle));
  for (const MenuItem& item : layout.items) {
    if (item.command == 0) {
      menu->addSeparator();
      continue;
    }
    const Accelerator* shortcut = nullptr;
    for (const Accelerator& accelerator : layout.accelerators)
      if (accelerator.command == item.command) shortcut = &accelerator;
    QAction* action = menu->addAction(MenuLabel(item.text, shortcut != nullptr));
    action->setCheckable(item.checkable);
    action->setChecked(item.checkable);
    if (item.checkable) rememberSettings_ = action;
    if (shortcut != nullptr) action->setShortcut(QKeySequence(ToQString(shortcut->key)));
    connect(action, &QAction::triggered, this, [this, command = item.command] { RunCommand(command); });
  }
}

// The check is taken off once the settings are saved, so that a second
// close does not save them again.
void MainWindow::closeEvent(QCloseEvent* event) {
  if (!ui_.Converting()) {
    const bool remember = rememberSettings_ != nullptr && rememberSettings_->isChecked();
    shell_.CloseProgram(remember);
    if (remember) rememberSettings_->setChecked(false);
    event->accept();
    return;
  }
  // The conversion cannot be stopped where it stands, so the program ends
  // here, asking nothing. Only the target's temporary file goes with it:
  // the source and an older target stay as they were. The shell belongs to
  // the conversion until it ends, so the close hook is not run.
  emit EndingMidConversion();
  RemoveTargetsInProgress();
  std::_Exit(0);
}

void MainWindow::RunCommand(int command) {
  switch (CommandMeaning(shell_.Profile().menuLayout, command)) {
    case ShellCommand::ConvertFile: ConvertOneFileCommand(shell_); break;
    case ShellCommand::ConvertFolder: ConvertFolderCommand(shell_); break;
    case ShellCommand::About: shell_.ShowAboutBox(); break;
    case ShellCommand::Exit: close(); break;
    case ShellCommand::Parameters: shell_.RunParameterCommand(); break;
    // The checkable action has toggled its own check.
    case ShellCommand::ToggleRememberSettings:
    case ShellCommand::None: break;
  }
}

}  // namespace kw
