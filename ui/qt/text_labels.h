// Text controls that show a whole name however long it is. A one-line text
// keeps the start and the end of a text wider than its line and shows the
// whole text as its tooltip; a centred text breaks a word wider than its
// line within the word, and tells the size it needs, so that its dialog can
// make room for it.
#pragma once

#include <QLabel>

namespace kw {

// One line, left-aligned: "/home/anwender/Pro…/Zeichnungen/".
class ElidedLine : public QLabel {
  Q_OBJECT

 public:
  explicit ElidedLine(QWidget* parent);

  // The text as painted at the line's present width.
  QString ShownText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  // The tooltip shows the whole text, while it is shortened only.
  bool event(QEvent* event) override;
};

// Centred lines, "\n" starting a new one. A line wider than the control
// breaks at a space, and within a word only where the word alone is wider.
class WrappedText : public QLabel {
  Q_OBJECT

 public:
  explicit WrappedText(QWidget* parent);

  // The width of the widest line, unbroken.
  int NaturalWidth() const;
  // The height the text needs when broken into lines of `width` pixels.
  int HeightFor(int width) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace kw
