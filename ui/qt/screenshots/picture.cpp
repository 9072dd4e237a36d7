/*
 * Turns a widget into an image and saves it as a PNG file in a folder. Framed grabs the window. If
 * the window has a caption, Framed also paints a border and a caption bar around it and records
 * where the window's own pixels begin. PictureWithPopup uses that origin to place the popup's
 * separate grab in the same image. Save and SaveWithPopup pass the image to SaveImage, which
 * reports a failed write on standard error.
 */
#include "ui/qt/screenshots/picture.h"

#include <QCoreApplication>
#include <QPainter>
#include <iostream>

namespace kw {

namespace {

struct FramedPicture {
  QImage image;
  QPoint contentOrigin;  // where the window's own pixels start in the image
};

FramedPicture Framed(QWidget& window) {
  // Pending layout and paint events run first, so the grab shows the window's current state.
  QCoreApplication::processEvents();
  const QImage content = window.grab().toImage();
  if (window.windowFlags().testFlag(Qt::FramelessWindowHint)) return {content, QPoint(0, 0)};

  QFont captionFont = window.font();
  captionFont.setBold(true);
  // For example, a bold caption font 13 pixels high gives a 19-pixel bar, so a 200×100 window
  // becomes 202×121 with its pixels starting at (1, 20).
  const int barHeight = QFontMetrics(captionFont).height() + 6;
  QImage framed(content.width() + 2, content.height() + barHeight + 2, QImage::Format_RGB32);
  framed.fill(Qt::black);
  QPainter painter(&framed);
  const QRect bar(1, 1, content.width(), barHeight);
  painter.fillRect(bar, QColor(0, 0, 128));
  painter.setPen(Qt::white);
  painter.setFont(captionFont);
  painter.drawText(bar, Qt::AlignCenter, window.windowTitle());
  painter.drawImage(1, barHeight + 1, content);
  return {framed, QPoint(1, barHeight + 1)};
}

bool SaveImage(const QImage& image, const QDir& folder, const QString& name) {
  const QString path = folder.filePath(name);
  if (image.save(path)) return true;
  std::cerr << "kw_screenshots: cannot write " << path.toStdString() << '\n';
  return false;
}

}  // namespace

QImage Picture(QWidget& window) { return Framed(window).image; }

// The popup is a window of its own; it is drawn where it stands relative to
// the window, on a white ground where it reaches beyond the window.
QImage PictureWithPopup(QWidget& window, QWidget& popup) {
  const FramedPicture framed = Framed(window);
  const QImage popupImage = popup.grab().toImage();
  // Both geometries are the top-level positions of the two windows. With the window at (100, 100),
  // the popup at (150, 300) and the origin (1, 20), the popup is drawn at (51, 220).
  const QPoint popupOrigin = framed.contentOrigin + popup.geometry().topLeft() - window.geometry().topLeft();
  // The bounds may start at negative coordinates when the popup reaches above or to the left of
  // the window. Both images are shifted by -bounds.topLeft() so that everything lands inside the
  // combined image.
  const QRect bounds = framed.image.rect().united(QRect(popupOrigin, popupImage.size()));
  QImage combined(bounds.size(), QImage::Format_RGB32);
  combined.fill(Qt::white);
  QPainter painter(&combined);
  painter.drawImage(-bounds.topLeft(), framed.image);
  painter.drawImage(popupOrigin - bounds.topLeft(), popupImage);
  return combined;
}

bool Save(QWidget& window, const QDir& folder, const QString& name) {
  return SaveImage(Picture(window), folder, name);
}

bool SaveWithPopup(QWidget& window, QWidget& popup, const QDir& folder, const QString& name) {
  return SaveImage(PictureWithPopup(window, popup), folder, name);
}

}  // namespace kw
