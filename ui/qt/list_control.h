// A list box: rows in the order given, at most one selected, scrolled
// vertically by whole rows. A row wider than the list is shown whole: the
// list then scrolls sideways, and every row shows its text as a tooltip.
#pragma once

#include <QListWidget>
#include <string>
#include <vector>

namespace kw {

class ListControl : public QListWidget {
  Q_OBJECT

 public:
  explicit ListControl(QWidget* parent);

  // Replaces the rows: none selected, the first on top, no signal emitted,
  // so that filling never looks like a user's selection.
  void SetRows(const std::vector<std::string>& rows);
  // The selected row's text, "" when none is selected.
  std::string SelectedText() const;
  // The selected row, -1 when none is selected; selecting one, or none with
  // -1, emits no signal.
  int SelectedRow() const;
  void SetSelectedRow(int row);
  // True while the keyboard moves the selection.
  bool MovingByKey() const { return movingByKey_; }
  // The first visible row, and scrolling a row to the top.
  int TopRow() const;
  void SetTopRow(int row);

 signals:
  // Enter was pressed in the list, on the row then selected; the key goes
  // no further, so the dialog's default button is not pressed.
  void EnterPressed();
  // A click on the row already selected, which changes no selection (the
  // keyboard may have selected it).
  void SelectedRowClicked();

 protected:
  // Enter emits EnterPressed; every other key is the list's own, with
  // MovingByKey true meanwhile.
  void keyPressEvent(QKeyEvent* event) override;
  // Rows replaced while a mouse button is down on the list (the procedure
  // entered a folder on a click or double click) end that gesture: its
  // further events were aimed at the rows that are gone and would otherwise
  // select or double-click whatever new row lies under the pointer.
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool movingByKey_ = false;
  bool buttonDown_ = false;
  bool gestureEnded_ = false;
};

}  // namespace kw
