/*
 * Draws the program's icons as vector shapes on a 32 by 32 grid, which is scaled to whatever
 * square size is asked for. DrawnIcon maps an icon name to one of four drawing functions. It
 * returns a null pixmap for an unknown name or a size of zero or less. ProgramIcon bundles the
 * convert icon at several sizes.
 */
#include "ui/qt/drawn_icons.h"

#include <QPainter>
#include <QPainterPath>

namespace kw {

namespace {

// A sheet of paper with a folded top right corner and three lines of text.
void DrawSheet(QPainter& painter, const QRectF& sheet, const QColor& paper) {
  // The corner is cut 4 units in from the right edge and 4 units down from the top.
  constexpr qreal fold = 4;
  QPainterPath outline;
  outline.moveTo(sheet.topLeft());
  outline.lineTo(sheet.right() - fold, sheet.top());
  outline.lineTo(sheet.right(), sheet.top() + fold);
  outline.lineTo(sheet.bottomRight());
  outline.lineTo(sheet.bottomLeft());
  outline.closeSubpath();
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(paper);
  painter.drawPath(outline);
  // This line and the next draw the crease, an L from the cut's top end down and across to the
  // right edge.
  painter.drawLine(QPointF(sheet.right() - fold, sheet.top()), QPointF(sheet.right() - fold, sheet.top() + fold));
  painter.drawLine(QPointF(sheet.right() - fold, sheet.top() + fold), QPointF(sheet.right(), sheet.top() + fold));
  painter.setPen(QPen(QColor(128, 128, 128), 1));
  for (int line = 0; line < 3; ++line) {
    // The three text lines fall 7, 10 and 13 units below the sheet's top.
    const qreal y = sheet.top() + 7 + 3 * line;
    painter.drawLine(QPointF(sheet.left() + 3, y), QPointF(sheet.right() - 3, y));
  }
}

void DrawConvert(QPainter& painter) {
  // The yellowish sheet is drawn second and is offset 14 units right and 9 down, so it overlaps
  // the white sheet's lower right part.
  DrawSheet(painter, QRectF(1.5, 1.5, 15, 20), Qt::white);
  DrawSheet(painter, QRectF(15.5, 10.5, 15, 20), QColor(255, 255, 192));
  // The shaft runs from x 5 to 17 between y 19 and 24. The head's tip at (26, 21.5) is level with
  // the shaft's centre, (19 + 24) / 2.
  QPainterPath arrow;
  arrow.moveTo(5, 19);
  arrow.lineTo(17, 19);
  arrow.lineTo(17, 14.5);
  arrow.lineTo(26, 21.5);
  arrow.lineTo(17, 28.5);
  arrow.lineTo(17, 24);
  arrow.lineTo(5, 24);
  arrow.closeSubpath();
  painter.setPen(QPen(QColor(96, 0, 0), 1));
  painter.setBrush(QColor(208, 0, 0));
  painter.drawPath(arrow);
}

void DrawExclaim(QPainter& painter) {
  const QPolygonF triangle({QPointF(16, 2), QPointF(30.5, 29), QPointF(1.5, 29)});
  painter.setPen(QPen(Qt::black, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(QColor(255, 224, 0));
  painter.drawPolygon(triangle);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  // The exclamation bar spans y 10 to 22 and is centred on x 16, as is the dot below it at y 25.
  painter.drawRoundedRect(QRectF(14.3, 10, 3.4, 12), 1.2, 1.2);
  painter.drawEllipse(QPointF(16, 25), 1.9, 1.9);
}

void DrawQuest(QPainter& painter) {
  painter.setPen(QPen(QColor(0, 0, 96), 1.5));
  painter.setBrush(QColor(0, 64, 208));
  painter.drawEllipse(QPointF(16, 16), 14.5, 14.5);
  QPainterPath hook;
  hook.moveTo(11.5, 12);
  // The first curve forms the question mark's arch from x 11.5 to 20.5, and the second bends back
  // to end above the dot at (16, 20).
  hook.cubicTo(11.5, 6.5, 20.5, 6.5, 20.5, 12);
  hook.cubicTo(20.5, 15.5, 16, 16, 16, 20);
  painter.setPen(QPen(Qt::white, 3.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(hook);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::white);
  painter.drawEllipse(QPointF(16, 25), 2.1, 2.1);
}

// A 3.5-inch diskette seen from the front: a dark case with its top right
// corner cut off, the metal shutter with its window at the top and the white
// label at the bottom.
void DrawDiskette(QPainter& painter) {
  QPainterPath outline;
  outline.moveTo(2.5, 2.5);
  outline.lineTo(26.5, 2.5);
  outline.lineTo(29.5, 5.5);
  outline.lineTo(29.5, 29.5);
  outline.lineTo(2.5, 29.5);
  outline.closeSubpath();
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(QColor(40, 56, 112));
  painter.drawPath(outline);

  painter.setBrush(QColor(200, 200, 208));
  // The shutter is drawn first; its window is then painted over it in the case's colour.
  painter.drawRect(QRectF(9.5, 2.5, 14, 10));
  painter.setBrush(QColor(40, 56, 112));
  painter.drawRect(QRectF(18.5, 4.5, 3, 6));

  painter.setBrush(Qt::white);
  painter.drawRect(QRectF(6.5, 16.5, 19, 13));
  painter.setPen(QPen(QColor(128, 128, 128), 1));
  for (int line = 0; line < 3; ++line) {
    const qreal y = 20.5 + 3 * line;
    painter.drawLine(QPointF(9, y), QPointF(23, y));
  }
}

}  // namespace

QPixmap DrawnIcon(std::string_view name, int size) {
  void (*draw)(QPainter&) = nullptr;
  if (name == "IDI_CONVERT") draw = &DrawConvert;
  if (name == "IDI_EXCLAIM") draw = &DrawExclaim;
  if (name == "IDI_QUEST") draw = &DrawQuest;
  if (name == "IDI_DISKETTE") draw = &DrawDiskette;
  if (draw == nullptr || size <= 0) return {};

  QPixmap icon(size, size);
  icon.fill(Qt::transparent);
  QPainter painter(&icon);
  painter.setRenderHint(QPainter::Antialiasing);
  // A size of 48 scales every coordinate by 1.5, so the 32-unit grid fills the pixmap.
  painter.scale(size / 32.0, size / 32.0);
  draw(painter);
  return icon;
}

QIcon ProgramIcon() {
  QIcon icon;
  // Each size is drawn separately rather than scaled from one pixmap.
  for (int size : {16, 32, 48, 64}) icon.addPixmap(DrawnIcon("IDI_CONVERT", size));
  return icon;
}

}  // namespace kw
