#include "ui/qt/template_dialog.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>

#include "ui/qt/control_widgets.h"
#include "ui/qt/dialog_growth.h"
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
  GroupRadioButtons(dialog);
  // A label's key puts the focus on the control it names.
  for (const ControlSpec& control : dialog.controls)
    if (const ControlSpec* named = LabelledControl(dialog, control.id))
      if (auto* label = qobject_cast<QLabel*>(ControlWidget(control.id))) label->setBuddy(ControlWidget(named->id));

  // Ended while initialising, the dialog is not run at all (see Run).
  ++procedureDepth_;
  procedure_.Initialise(*this);
  --procedureDepth_;
  GrowForCentredTexts(*this);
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
  CallProcedure([this] { procedure_.Cancel(*this); });
}

void TemplateDialog::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  if (!thinBorder_) return;
  QPainter painter(this);
  painter.setPen(Qt::black);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

// The focus reaches an edit field by the user (click, Tab, a label's key),
// by the procedure's SetFocus, and when the dialog opens or becomes active
// again with the focus there. Qt may send a field that has the focus another
// focus-in event (opening sends two); only one that follows a focus-out
// notifies.
bool TemplateDialog::eventFilter(QObject* watched, QEvent* event) {
  if (auto* radio = qobject_cast<QRadioButton*>(watched); radio != nullptr && event->type() == QEvent::KeyPress)
    return MoveAmongRadioButtons(*radio, static_cast<QKeyEvent*>(event)->key());
  const auto edit = edits_.find(watched);
  if (edit != edits_.end() && event->type() == QEvent::FocusOut && focusedEdit_ == watched) focusedEdit_ = nullptr;
  if (edit != edits_.end() && event->type() == QEvent::FocusIn && focusedEdit_ != watched) {
    focusedEdit_ = watched;
    const int control = edit->second;
    CallProcedure([this, control] { procedure_.EditNotify(*this, control, EditNotification::FocusReceived); });
  }
  return QDialog::eventFilter(watched, event);
}

// Qt's own arrow keys check the radio button they reach and then give it
// the focus, taking the focus from where the procedure put it in the
// command the check sends. Here the focus moves first, to the next button
// of the group in table order (round at either end); the check follows and
// sends the command when the button left was checked.
bool TemplateDialog::MoveAmongRadioButtons(QRadioButton& radio, int key) {
  const bool forward = key == Qt::Key_Down || key == Qt::Key_Right;
  if (!forward && key != Qt::Key_Up && key != Qt::Key_Left) return false;
  const QButtonGroup* group = radio.group();
  if (group == nullptr) return false;
  const QList<QAbstractButton*> buttons = group->buttons();
  const auto size = static_cast<int>(buttons.size());
  int next = static_cast<int>(buttons.indexOf(&radio));
  for (int step = 1; step < size; ++step) {
    next = (next + (forward ? 1 : size - 1)) % size;
    if (buttons[next]->isEnabled()) break;
  }
  QAbstractButton* target = buttons[next];
  if (target == &radio) return true;
  target->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  if (radio.isChecked()) target->click();
  return true;
}

void TemplateDialog::SetCaption(std::string_view caption) { setWindowTitle(ToQString(caption)); }

void TemplateDialog::SetText(int control, std::string_view text) {
  QWidget* widget = ControlWidget(control);
  if (auto* label = qobject_cast<QLabel*>(widget)) label->setText(ToQString(text));
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) button->setText(ToQString(text));
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    // QLineEdit tells nothing when the text stays the same; an edit field
    // here notifies every text set into it.
    edit->setText(ToQString(text));
    CallProcedure([this, control] { procedure_.EditNotify(*this, control, EditNotification::TextChanged); });
  }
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
  if (auto* dropDown = qobject_cast<QComboBox*>(ControlWidget(control))) {
    const QSignalBlocker blocker(dropDown);
    dropDown->clear();
    for (const std::string& row : rows) dropDown->addItem(ToQString(row));
    dropDown->setCurrentIndex(-1);
  }
}

std::string TemplateDialog::SelectedText(int control) const {
  if (const auto* dropDown = qobject_cast<QComboBox*>(ControlWidget(control)))
    return dropDown->currentIndex() < 0 ? std::string() : dropDown->currentText().toStdString();
  const ListControl* list = List(control);
  return list != nullptr ? list->SelectedText() : std::string();
}

// A row the list lacks makes QComboBox select none, as it should.
void TemplateDialog::SetSelectedIndex(int control, int row) {
  if (auto* dropDown = qobject_cast<QComboBox*>(ControlWidget(control))) dropDown->setCurrentIndex(row);
  if (ListControl* list = List(control)) list->SetSelectedRow(row);
}

int TemplateDialog::SelectedIndex(int control) const {
  if (const ListControl* list = List(control)) return list->SelectedRow();
  const auto* dropDown = qobject_cast<QComboBox*>(ControlWidget(control));
  return dropDown != nullptr ? dropDown->currentIndex() : -1;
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
  const auto command = [this, control] { CallProcedure([this, control] { procedure_.Command(*this, control); }); };
  const auto notify = [this, control](ListNotification notification) {
    CallProcedure([this, control, notification] { procedure_.Notify(*this, control, notification); });
  };
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) connect(button, &QAbstractButton::clicked, this, command);
  if (auto* radio = qobject_cast<QRadioButton*>(widget)) radio->installEventFilter(this);
  // The procedure may refill the very list that notifies, from inside the
  // list's own mouse or key handling: Qt's item views hold only persistent
  // indexes across their signals, filling emits no notification, and the
  // list ignores the rest of a mouse gesture whose rows it replaced.
  if (auto* list = qobject_cast<ListControl*>(widget)) {
    connect(list, &QListWidget::itemSelectionChanged, this, [list, notify] {
      notify(list->MovingByKey() ? ListNotification::SelectionMoved : ListNotification::SelectionChanged);
    });
    connect(list, &QListWidget::itemDoubleClicked, this, [notify] { notify(ListNotification::DoubleClicked); });
    connect(list, &ListControl::SelectedRowClicked, this, [notify] { notify(ListNotification::SelectionChanged); });
    connect(list, &ListControl::EnterPressed, this, [notify] { notify(ListNotification::EnterPressed); });
  }
  // activated comes from the user's choice only, also of the row already
  // selected; the procedure's SetSelectedIndex does not emit it.
  if (auto* dropDown = qobject_cast<QComboBox*>(widget))
    connect(dropDown, &QComboBox::activated, this, [notify] { notify(ListNotification::SelectionChanged); });
  // textEdited comes from the user's typing only; SetText notifies itself.
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    connect(edit, &QLineEdit::textEdited, this, [this, control] {
      CallProcedure([this, control] { procedure_.EditNotify(*this, control, EditNotification::TextChanged); });
    });
    edits_[edit] = control;
    edit->installEventFilter(this);
  }
}

void TemplateDialog::GroupRadioButtons(const DialogTemplate& dialog) {
  for (const std::vector<int>& group : RadioGroups(dialog)) {
    auto* buttons = new QButtonGroup(this);  // exclusive
    for (int control : group)
      if (auto* button = qobject_cast<QAbstractButton*>(ControlWidget(control))) buttons->addButton(button);
  }
}

void TemplateDialog::CallProcedure(const std::function<void()>& call) {
  ++procedureDepth_;
  call();
  --procedureDepth_;
  if (procedureDepth_ == 0 && closeResult_) done(*closeResult_);
}

void TemplateDialog::CentreOnScreen() {
  const QScreen* screen = parentWidget() != nullptr ? parentWidget()->screen() : this->screen();
  move(screen->availableGeometry().center() - rect().center());
}

}  // namespace kw
