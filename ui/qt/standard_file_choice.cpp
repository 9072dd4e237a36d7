/*
 * Lets the user choose a file or folder with Qt's static file dialogs. The extension pattern is
 * first widened to both cases. Each mode then picks its dialog, starting from the folder or the
 * full path held in the state. An empty answer counts as a cancel, and only a non-empty one
 * replaces state.chosenPath.
 */
#include "ui/qt/standard_file_choice.h"

#include <QFileDialog>

#include "shell/path_routines.h"
#include "ui/qt/qt_text.h"

namespace kw {

namespace {

// "*.K2G" becomes "*.k2g *.K2G": the native dialogs of some desktops match
// name filters with regard to case.
QString CaseInsensitiveFilter(std::string_view pattern) {
  const QString text = ToQString(pattern);
  const QString lower = text.toLower();
  const QString upper = text.toUpper();
  // A pattern with no letters, such as "*.*", is the same in both cases and is not listed twice.
  return lower == upper ? lower : lower + QLatin1Char(' ') + upper;
}

QString AskForPath(QWidget* parent, FileDialogMode mode, const QString& title, const FileSelectState& state,
                   const QString& filter) {
  const QString folder = ToQString(SplitPath(state.chosenPath).folder);
  switch (mode) {
    case FileDialogMode::ExistingFile: return QFileDialog::getOpenFileName(parent, title, folder, filter);
    case FileDialogMode::NewFile:
      return QFileDialog::getSaveFileName(parent, title, ToQString(state.chosenPath), filter);
    case FileDialogMode::Folder: {
      const QString chosen = QFileDialog::getExistingDirectory(parent, title, folder);
      // An empty answer is passed on unchanged, so the caller still sees a cancel.
      return chosen.isEmpty() ? chosen : ToQString(WithTrailingSeparator(chosen.toStdString()));
    }
  }
  // This is reached only for a mode value outside the three cases, and it returns an empty answer,
  // which counts as a cancel.
  return {};
}

}  // namespace

bool ChooseWithStandardDialog(QWidget* parent, FileDialogMode mode, std::string_view title, FileSelectState& state,
                              std::string_view pattern) {
  const QString chosen = AskForPath(parent, mode, ToQString(title), state, CaseInsensitiveFilter(pattern));
  if (chosen.isEmpty()) return false;
  state.chosenPath = chosen.toStdString();
  return true;
}

}  // namespace kw
