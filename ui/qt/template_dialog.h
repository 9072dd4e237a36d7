// One Qt dialog for any control table. Every control is placed absolutely,
// its dialog units converted with the font's base units. The procedure in the
// core decides everything; this dialog shows its controls and passes button
// and radio button clicks, list selections and double clicks, drop-down
// choices, an edit field's focus and text changes, Escape and the frame's
// close command on to it.
#pragma once

#include <QDialog>
#include <functional>
#include <map>
#include <optional>

#include "shell/dialog.h"

class QRadioButton;

namespace kw {

class ListControl;

class TemplateDialog : public QDialog, private DialogControls {
  Q_OBJECT

 public:
  // Builds the controls and lets the procedure initialise them; a centred
  // text then longer than its place makes the dialog grow (see
  // GrowForCentredTexts).
  TemplateDialog(const DialogTemplate& dialog, DialogProcedure& procedure, QWidget* parent);

  // Runs the dialog modally, centred on the screen, and returns the result
  // the procedure closed it with.
  int Run();

  // The widget showing a control number; null for a number the table lacks.
  QWidget* ControlWidget(int control) const;

 protected:
  // Escape and, through QDialog's closeEvent, the frame's close command: the
  // procedure decides whether the dialog ends.
  void reject() override;
  void paintEvent(QPaintEvent* event) override;
  // An edit field's focus-in event, and the arrow keys on a radio button.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SetCaption(std::string_view caption) override;
  void SetText(int control, std::string_view text) override;
  std::string Text(int control) const override;
  void SetDefaultButton(int control) override;
  void SetFocus(int control) override;
  void SetEnabled(int control, bool enabled) override;
  void SetChecked(int control, bool checked) override;
  void SelectAllText(int control) override;
  void SetListEntries(int control, const std::vector<std::string>& rows) override;
  std::string SelectedText(int control) const override;
  void SetSelectedIndex(int control, int row) override;
  int SelectedIndex(int control) const override;
  int TopRow(int control) const override;
  void SetTopRow(int control, int row) override;
  void Close(int result) override;

  ListControl* List(int control) const;
  // An arrow key on a radio button; false for any other key.
  bool MoveAmongRadioButtons(QRadioButton& radio, int key);
  void ConnectControl(int control, QWidget* widget);
  // Makes the radio buttons of each group exclusive among themselves.
  void GroupRadioButtons(const DialogTemplate& dialog);
  // Calls the procedure. A call may come while another is running (the
  // notification of a text the procedure set); the dialog ends, if the
  // procedure asked it to, once the outermost call has returned.
  void CallProcedure(const std::function<void()>& call);
  void CentreOnScreen();

  DialogProcedure& procedure_;
  bool thinBorder_;
  std::map<int, QWidget*> controls_;
  std::map<QObject*, int> edits_;
  QObject* focusedEdit_ = nullptr;  // the edit field last told it has the focus
  int procedureDepth_ = 0;
  std::optional<int> closeResult_;
};

}  // namespace kw
