/*
 * Paints two label kinds from the plain text their QLabel holds. The one-line label elides the
 * middle of the text at its current contents width, both for painting and for deciding whether a
 * tooltip is needed, so the two agree. The centred text is laid out anew by LayOutCentred for each
 * measure and each paint, so NaturalWidth, HeightFor and the painting break lines the same way.
 */
#include "ui/qt/text_labels.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QToolTip>
#include <algorithm>
#include <cmath>

namespace kw {

namespace {

// Lays the text out in centred lines of `width` pixels, with the font's
// leading between them; returns the height of all lines.
int LayOutCentred(QTextLayout& layout, int width) {
  QTextOption option(Qt::AlignHCenter);
  // Breaks at spaces first, and inside a word only when that word alone is wider than the line.
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  layout.beginLayout();
  qreal bottom = 0;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    // The first line sits at 0, each later one at the previous bottom plus leading, rounded up:
    // bottom 15.2 and leading 1 give 17.
    const qreal top = layout.lineCount() > 1 ? std::ceil(bottom + line.leading()) : 0;
    line.setPosition(QPointF(0, top));
    bottom = top + line.height();
  }
  layout.endLayout();
  return static_cast<int>(std::ceil(bottom));
}

// A text layout breaks lines at line separators, not at "\n".
QString WithLineSeparators(QString text) { return text.replace(QLatin1Char('\n'), QChar::LineSeparator); }

}  // namespace

ElidedLine::ElidedLine(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

QString ElidedLine::ShownText() const {
  return fontMetrics().elidedText(text(), Qt::ElideMiddle, contentsRect().width(), Qt::TextSingleLine);
}

void ElidedLine::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  style()->drawItemText(&painter, contentsRect(), static_cast<int>(alignment()) | Qt::TextSingleLine, palette(),
                        isEnabled(), ShownText(), foregroundRole());
}

bool ElidedLine::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QLabel::event(event);
  // A text that fits needs no tooltip, so any shown one is hidden.
  if (ShownText() == text()) {
    QToolTip::hideText();
    event->ignore();
  } else {
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
  }
  // Handled either way, so QLabel's own tooltip never appears.
  return true;
}

WrappedText::WrappedText(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

int WrappedText::NaturalWidth() const {
  // Wider than any screen: only the line separators break.
  constexpr int kUnbroken = 1'000'000;
  QTextLayout layout(WithLineSeparators(text()), font());
  LayOutCentred(layout, kUnbroken);
  qreal widest = 0;
  // naturalTextWidth measures the text itself, not the huge line width.
  for (int i = 0; i < layout.lineCount(); ++i) widest = std::max(widest, layout.lineAt(i).naturalTextWidth());
  return static_cast<int>(std::ceil(widest));
}

int WrappedText::HeightFor(int width) const {
  QTextLayout layout(WithLineSeparators(text()), font());
  return LayOutCentred(layout, width);
}

void WrappedText::paintEvent(QPaintEvent*) {
  QTextLayout layout(WithLineSeparators(text()), font());
  LayOutCentred(layout, contentsRect().width());
  QPainter painter(this);
  // QTextLayout::draw paints with the painter's pen, so the colour follows the enabled state here.
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
  layout.draw(&painter, contentsRect().topLeft());
}

}  // namespace kw
