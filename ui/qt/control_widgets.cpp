#include "ui/qt/control_widgets.h"

#include <algorithm>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ui/qt/drawn_icons.h"
#include "ui/qt/list_control.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/text_labels.h"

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

// A text of one line (a folder's path, a file's name) shortens itself in the
// middle rather than wrapping over the controls below it.
QLabel* MakeLineText(const ControlSpec& control, const QRect& geometry, QWidget* parent) {
  if (geometry.height() >= 2 * parent->fontMetrics().height()) return MakeTextLabel(control, Qt::AlignLeft, parent);
  auto* line = new ElidedLine(parent);
  line->setText(ToQString(control.text));
  return line;
}

// A centred text (an alert's message) shows a long name whole: its dialog
// grows to make room for it.
QLabel* MakeCentredText(const ControlSpec& control, QWidget* parent) {
  auto* text = new WrappedText(parent);
  text->setText(ToQString(control.text));
  return text;
}

// Icons are drawn at the largest square that fits their place.
QLabel* MakeIconLabel(const ControlSpec& control, const QRect& geometry, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setAlignment(Qt::AlignCenter);
  label->setPixmap(DrawnIcon(control.text, std::min(geometry.width(), geometry.height())));
  return label;
}

// Not editable: the user can only choose one of its rows. Its list opens
// below the box and scrolls when it has many rows; some styles would
// otherwise lay all rows over the box, the selected one on top of it.
QComboBox* MakeDropDownList(QWidget* parent) {
  auto* dropDown = new QComboBox(parent);
  dropDown->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
  return dropDown;
}

}  // namespace

QWidget* MakeControlWidget(const ControlSpec& control, const QRect& geometry, QWidget* parent) {
  switch (control.kind) {
    case ControlKind::Text: return MakeLineText(control, geometry, parent);
    case ControlKind::CenteredText: return MakeCentredText(control, parent);
    case ControlKind::RightText: return MakeTextLabel(control, Qt::AlignRight, parent);
    // The dialog makes the next control its buddy, which turns "&" into the key.
    case ControlKind::RightLabel: return MakeTextLabel(control, Qt::AlignRight, parent);
    case ControlKind::Icon: return MakeIconLabel(control, geometry, parent);
    case ControlKind::PushButton:
    case ControlKind::DefaultPushButton: {
      auto* button = new QPushButton(ToQString(control.text), parent);
      button->setDefault(control.kind == ControlKind::DefaultPushButton);
      return button;
    }
    case ControlKind::Edit: return new QLineEdit(ToQString(control.text), parent);
    // The dialog puts each group of radio buttons into an exclusive button group.
    case ControlKind::RadioButton: return new QRadioButton(ToQString(control.text), parent);
    case ControlKind::ListBox: return new ListControl(parent);
    case ControlKind::DropDownList: return MakeDropDownList(parent);
    // A sibling drawn below the controls it frames, which stay the dialog's
    // children.
    case ControlKind::GroupBox: return new QGroupBox(ToQString(control.text), parent);
  }
  return new QWidget(parent);
}

}  // namespace kw
