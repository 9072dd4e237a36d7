/*
 * Paints a light grey widget with the logo and, beneath it, a status line holding a message and a
 * counter. The constructor builds the logo's shadow and letter pixmaps once, and every paint draws
 * the shadow before the letters. Each call to Layout() recomputes where the status line's parts go
 * from the widget's current size and font, so nothing about the layout is cached. The two setters
 * store their text and then synchronously repaint only their own part of the status line.
 */
#include "ui/qt/client_area.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "shell/counter_text.h"
#include "ui/qt/logo_bitmap.h"

namespace kw {

namespace {

const QColor kClientGrey(192, 192, 192);

// The logo's dark pixels in one colour, everything else transparent.
QPixmap LogoIn(const QImage& bitmap, const QColor& colour) {
  // Premultiplied ARGB is filled with transparent first, so only pixels whose palette index equals
  // kLogoInk get the colour.
  QImage tinted(bitmap.size(), QImage::Format_ARGB32_Premultiplied);
  tinted.fill(Qt::transparent);
  for (int y = 0; y < bitmap.height(); ++y)
    for (int x = 0; x < bitmap.width(); ++x)
      if (bitmap.pixelIndex(x, y) == kLogoInk) tinted.setPixelColor(x, y, colour);
  return QPixmap::fromImage(tinted);
}

// Width and height are the differences of the edges: left 10 and right 30 give a width of 20.
QRect ToQRect(const Rect& rect) { return QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top); }

QPoint ToQPoint(const PixelPoint& point) { return QPoint(point.x, point.y); }

int LineHeight(const QFontMetrics& metrics) { return metrics.size(0, QString::fromLatin1(kLineMeasureText)).height(); }

int CounterWidth(const QFontMetrics& metrics) {
  return metrics.size(0, QString::fromLatin1(kCounterMeasureText)).width();
}

}  // namespace

ClientArea::ClientArea(QWidget* parent) : QWidget(parent) {
  const QImage logo = LogoBitmap();
  logoShadow_ = LogoIn(logo, Qt::black);
  logoLetters_ = LogoIn(logo, Qt::white);
}

void ClientArea::SetStatusText(const QString& text) {
  statusText_ = text;
  repaint(ToQRect(Layout().status));
}

void ClientArea::SetCounterText(const QString& text) {
  counterText_ = text;
  repaint(ToQRect(Layout().counter));
}

StatusLayout ClientArea::Layout() const {
  const QFontMetrics metrics(font());
  return ComputeStatusLayout({0, 0, width(), height()}, LineHeight(metrics), CounterWidth(metrics));
}

QSize ClientArea::SmallestSizeShowing(const QStringList& statusTexts) const {
  const QFontMetrics metrics(font());
  const int lineHeight = LineHeight(metrics);
  int widestText = 0;
  for (const QString& text : statusTexts) widestText = std::max(widestText, metrics.horizontalAdvance(text));
  // The status text starts 20 pixels in, the counter ends 20 pixels from the
  // right edge, and 20 more keep them apart; the logo has the margin on its
  // right that its shadow has on its left.
  const int statusWidth = 20 + widestText + 20 + CounterWidth(metrics) + 20;
  const int logoWidth = kLogoShadowOrigin.x + kLogoWidth + kLogoShadowOrigin.x;
  const int logoBottom = kLogoShadowOrigin.y + kLogoHeight;
  // For example, a logo bottom of 100 and a line height of 16 give a height of 100 + 16 + 48 =
  // 164.
  return {std::max(statusWidth, logoWidth), logoBottom + lineHeight + 3 * lineHeight};
}

void ClientArea::paintEvent(QPaintEvent*) {
  const StatusLayout layout = Layout();
  const int ascent = fontMetrics().ascent();
  QPainter painter(this);
  painter.fillRect(rect(), kClientGrey);
  painter.drawPixmap(ToQPoint(kLogoShadowOrigin), logoShadow_);
  painter.drawPixmap(ToQPoint(kLogoOrigin), logoLetters_);

  // The separator is one pixel tall and spans the status rectangle's width.
  painter.fillRect(QRect(layout.status.left, layout.separatorY, layout.status.right - layout.status.left, 1),
                   Qt::black);
  painter.setPen(Qt::black);
  // drawText places text by its baseline, so the ascent is added to move it from the layout's top
  // edge down to the baseline.
  painter.drawText(ToQPoint(layout.messageOrigin) + QPoint(0, ascent), statusText_);
  // The counter clears its own rectangle, as each timer tick does.
  painter.fillRect(ToQRect(layout.counter), kClientGrey);
  painter.drawText(ToQPoint(layout.counterOrigin) + QPoint(0, ascent), counterText_);
}

}  // namespace kw
