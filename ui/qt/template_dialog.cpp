#include "ui/qt/template_dialog.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include "ui/qt/control_widgets.h"
#include "ui/qt/dialog_units.h"
#include "ui/qt/list_control.h"
#include "ui/qt/qt_text.h"

namespace kw {

TemplateDialog::TemplateDialog(const DialogTemplate& dialog, DialogProcedure& procedure, QWidget* parent)
    : QDialog(parent), procedure_(procedure), thinBorder_(dialog.frame == DialogFrame::ThinBorder) {
  if (thinBorder_) setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  setWindowTitle(ToQString(dialog.caption));

  // The thin border takes one pixel on every side of the client area.
  const int border = thinBorder_ ? 1 : 0;
  const DialogBaseUnits base = BaseUnitsOf(font());
  setFixedSize(DialogUnitsToPixels(dialog.width, dialog.height, base) + QSize(2 * border, 2 * border));
  for (const ControlSpec& control : dialog.controls) {
    const QRect geometry = DialogUnitsToPixels(control, base).translated(border, border);
    QWidget* widget = MakeControlWidget(control, geometry, this);
    widget->setGeometry(geometry);
    if (control.id == 0) continue;
    controls_[control.id] = widget;
    ConnectControl(control.id, widget);
  }
  // A label's key puts the focus on the control it names.
  for (const ControlSpec& control : dialog.controls)
    if (const ControlSpec* named = LabelledControl(dialog, control.id))
      if (auto* label = qobject_cast<QLabel*>(ControlWidget(control.id))) label->setBuddy(ControlWidget(named->id));

  procedure_.Initialise(*this);
}

int TemplateDialog::Run() {
  if (closeResult_) return *closeResult_;  // ended while initialising
  CentreOnScreen();
  // When the first control is a push button, QDialog opens with the focus on
  // the default button, so that Enter presses it.
  return exec();
}

QWidget* TemplateDialog::ControlWidget(int control) const {
  const auto found = controls_.find(control);
  return found == controls_.end() ? nullptr : found->second;
}

void TemplateDialog::reject() {
  procedure_.Cancel(*this);
  EndIfClosed();
}

void TemplateDialog::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  if (!thinBorder_) return;
  QPainter painter(this);
  painter.setPen(Qt::black);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TemplateDialog::SetCaption(std::string_view caption) { setWindowTitle(ToQString(caption)); }

void TemplateDialog::SetText(int control, std::string_view text) {
  QWidget* widget = ControlWidget(control);
  if (auto* label = qobject_cast<QLabel*>(widget)) label->setText(ToQString(text));
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) button->setText(ToQString(text));
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) edit->setText(ToQString(text));
}

std::string TemplateDialog::Text(int control) const {
  QWidget* widget = ControlWidget(control);
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->text().toStdString();
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text().toStdString();
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text().toStdString();
  return {};
}

// QPushButton::setDefault takes the default from every other button of the dialog.
void TemplateDialog::SetDefaultButton(int control) {
  if (auto* button = qobject_cast<QPushButton*>(ControlWidget(control))) button->setDefault(true);
}

// Before the dialog is shown this makes the control the one that gets the
// focus on opening; an edit field keeps the selection it was given.
void TemplateDialog::SetFocus(int control) {
  if (QWidget* widget = ControlWidget(control)) widget->setFocus();
}

void TemplateDialog::SetEnabled(int control, bool enabled) {
  if (QWidget* widget = ControlWidget(control)) widget->setEnabled(enabled);
}

void TemplateDialog::SetChecked(int control, bool checked) {
  if (auto* button = qobject_cast<QAbstractButton*>(ControlWidget(control))) button->setChecked(checked);
}

void TemplateDialog::SelectAllText(int control) {
  if (auto* edit = qobject_cast<QLineEdit*>(ControlWidget(control))) edit->selectAll();
}

void TemplateDialog::SetListEntries(int control, const std::vector<std::string>& rows) {
  if (ListControl* list = List(control)) list->SetRows(rows);
}

std::string TemplateDialog::SelectedText(int control) const {
  const ListControl* list = List(control);
  return list != nullptr ? list->SelectedText() : std::string();
}

int TemplateDialog::TopRow(int control) const {
  const ListControl* list = List(control);
  return list != nullptr ? list->TopRow() : 0;
}

void TemplateDialog::SetTopRow(int control, int row) {
  if (ListControl* list = List(control)) list->SetTopRow(row);
}

void TemplateDialog::Close(int result) { closeResult_ = result; }

ListControl* TemplateDialog::List(int control) const { return qobject_cast<ListControl*>(ControlWidget(control)); }

void TemplateDialog::ConnectControl(int control, QWidget* widget) {
  // Push buttons and radio buttons send a command when clicked (a radio
  // button by mouse or arrow key).
  if (auto* button = qobject_cast<QAbstractButton*>(widget))
    connect(button, &QAbstractButton::clicked, this, [this, control] { OnCommand(control); });
  if (auto* list = qobject_cast<ListControl*>(widget)) {
    connect(list, &QListWidget::itemSelectionChanged, this,
            [this, control] { OnNotify(control, ListNotification::SelectionChanged); });
    connect(list, &QListWidget::itemDoubleClicked, this,
            [this, control] { OnNotify(control, ListNotification::DoubleClicked); });
  }
}

void TemplateDialog::OnCommand(int control) {
  procedure_.Command(*this, control);
  EndIfClosed();
}

// The procedure may refill the very list that notifies, from inside the
// list's own mouse or key handling: Qt's item views hold only persistent
// indexes across their signals, filling emits no notification, and the list
// ignores the rest of a mouse gesture whose rows it replaced.
void TemplateDialog::OnNotify(int control, ListNotification notification) {
  procedure_.Notify(*this, control, notification);
  EndIfClosed();
}

void TemplateDialog::EndIfClosed() {
  if (closeResult_) done(*closeResult_);
}

void TemplateDialog::CentreOnScreen() {
  const QScreen* screen = parentWidget() != nullptr ? parentWidget()->screen() : this->screen();
  move(screen->availableGeometry().center() - rect().center());
}

}  // namespace kw
