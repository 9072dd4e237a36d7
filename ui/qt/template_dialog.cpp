#include "ui/qt/template_dialog.h"

#include <algorithm>

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include "ui/qt/dialog_units.h"
#include "ui/qt/drawn_icons.h"
#include "ui/qt/qt_text.h"

namespace kw {

namespace {

QLabel* MakeTextLabel(const ControlSpec& control, Qt::Alignment alignment, QWidget* parent) {
  auto* label = new QLabel(parent);
  // Plain text always: a file name such as "<A>.K2G" must not turn into markup.
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(alignment | Qt::AlignTop);
  label->setWordWrap(true);
  label->setText(ToQString(control.text));
  return label;
}

// Icons are drawn at the largest square that fits their place.
QLabel* MakeIconLabel(const ControlSpec& control, const QRect& geometry, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setAlignment(Qt::AlignCenter);
  label->setPixmap(DrawnIcon(control.text, std::min(geometry.width(), geometry.height())));
  return label;
}

QWidget* MakeControl(const ControlSpec& control, const QRect& geometry, QWidget* parent) {
  switch (control.kind) {
    case ControlKind::Text: return MakeTextLabel(control, Qt::AlignLeft, parent);
    case ControlKind::CenteredText: return MakeTextLabel(control, Qt::AlignHCenter, parent);
    case ControlKind::RightText: return MakeTextLabel(control, Qt::AlignRight, parent);
    case ControlKind::Icon: return MakeIconLabel(control, geometry, parent);
    case ControlKind::PushButton:
    case ControlKind::DefaultPushButton: {
      auto* button = new QPushButton(ToQString(control.text), parent);
      button->setDefault(control.kind == ControlKind::DefaultPushButton);
      return button;
    }
  }
  return new QWidget(parent);
}

}  // namespace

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
    QWidget* widget = MakeControl(control, geometry, this);
    widget->setGeometry(geometry);
    if (control.id != 0) controls_[control.id] = widget;
    if (auto* button = qobject_cast<QPushButton*>(widget))
      connect(button, &QPushButton::clicked, this, [this, id = control.id] { OnCommand(id); });
  }

  procedure_.Initialise(*this);
}

int TemplateDialog::Run() {
  if (closeResult_) return *closeResult_;  // ended while initialising
  CentreOnScreen();
  // When the first control is a push button, QDialog opens with the focus on
  // the default button, so that Enter presses it.
  return exec();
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
  QWidget* widget = Control(control);
  if (auto* label = qobject_cast<QLabel*>(widget)) label->setText(ToQString(text));
  if (auto* button = qobject_cast<QPushButton*>(widget)) button->setText(ToQString(text));
}

std::string TemplateDialog::Text(int control) const {
  QWidget* widget = Control(control);
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->text().toStdString();
  if (auto* button = qobject_cast<QPushButton*>(widget)) return button->text().toStdString();
  return {};
}

// QPushButton::setDefault takes the default from every other button of the dialog.
void TemplateDialog::SetDefaultButton(int control) {
  if (auto* button = qobject_cast<QPushButton*>(Control(control))) button->setDefault(true);
}

void TemplateDialog::SetFocus(int control) {
  if (QWidget* widget = Control(control)) widget->setFocus();
}

void TemplateDialog::Close(int result) { closeResult_ = result; }

QWidget* TemplateDialog::Control(int control) const {
  const auto found = controls_.find(control);
  return found == controls_.end() ? nullptr : found->second;
}

void TemplateDialog::OnCommand(int control) {
  procedure_.Command(*this, control);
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
