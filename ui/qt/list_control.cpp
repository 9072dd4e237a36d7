#include "ui/qt/list_control.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>

#include "ui/qt/qt_text.h"

namespace kw {

ListControl::ListControl(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  // Rows as wide as their text: two long names that differ only at their
  // ends stay apart, as the list scrolls sideways to show them. Without the
  // scroll bar, the rows would be cut to the list's width with "…".
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void ListControl::SetRows(const std::vector<std::string>& rows) {
  {
    const QSignalBlocker blocker(this);
    clear();
    for (const std::string& row : rows) {
      auto* item = new QListWidgetItem(ToQString(row), this);
      item->setToolTip(item->text());
    }
  }
  scrollToTop();
  if (buttonDown_) gestureEnded_ = true;
}

std::string ListControl::SelectedText() const {
  const QList<QListWidgetItem*> selected = selectedItems();
  return selected.isEmpty() ? std::string() : selected.front()->text().toStdString();
}

int ListControl::SelectedRow() const {
  const QList<QListWidgetItem*> selected = selectedItems();
  return selected.isEmpty() ? -1 : row(selected.front());
}

void ListControl::SetSelectedRow(int row) {
  const QSignalBlocker blocker(this);
  if (row >= 0 && row < count())
    setCurrentRow(row);
  else
    clearSelection();
}

// The row at the top edge of the viewport.
int ListControl::TopRow() const {
  const QModelIndex top = indexAt(QPoint(0, 0));
  return top.isValid() ? top.row() : 0;
}

void ListControl::SetTopRow(int row) {
  if (row >= 0 && row < count()) scrollToItem(item(row), QAbstractItemView::PositionAtTop);
}

// Enter takes the row that has the keyboard's focus frame when none is
// selected yet (as after the Tab key into the list), as a move to it.
void ListControl::keyPressEvent(QKeyEvent* event) {
  movingByKey_ = true;
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && selectedItems().isEmpty() && currentItem() != nullptr) currentItem()->setSelected(true);
  if (!enter) QListWidget::keyPressEvent(event);
  movingByKey_ = false;
  if (!enter) return;
  event->accept();
  emit EnterPressed();
}

void ListControl::mousePressEvent(QMouseEvent* event) {
  buttonDown_ = true;
  gestureEnded_ = false;
  const QListWidgetItem* pressed = itemAt(event->position().toPoint());
  const bool onSelectedRow = pressed != nullptr && pressed->isSelected();
  QListWidget::mousePressEvent(event);
  if (onSelectedRow && !gestureEnded_ && !selectedItems().isEmpty()) emit SelectedRowClicked();
}

void ListControl::mouseMoveEvent(QMouseEvent* event) {
  if (gestureEnded_)
    event->accept();
  else
    QListWidget::mouseMoveEvent(event);
}

void ListControl::mouseDoubleClickEvent(QMouseEvent* event) {
  if (gestureEnded_)
    event->accept();
  else
    QListWidget::mouseDoubleClickEvent(event);
}

void ListControl::mouseReleaseEvent(QMouseEvent* event) {
  buttonDown_ = false;
  if (!gestureEnded_) {
    QListWidget::mouseReleaseEvent(event);
    return;
  }
  gestureEnded_ = false;
  setState(NoState);
  event->accept();
}

}  // namespace kw
