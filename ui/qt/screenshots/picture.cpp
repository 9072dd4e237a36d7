#include "ui/qt/screenshots/picture.h"

#include <QCoreApplication>
#include <QPainter>
#include <iostream>

namespace kw {

QImage Picture(QWidget& window) {
  QCoreApplication::processEvents();
  const QImage content = window.grab().toImage();
  if (window.windowFlags().testFlag(Qt::FramelessWindowHint)) return content;

  QFont captionFont = window.font();
  captionFont.setBold(true);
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
  return framed;
}

bool Save(QWidget& window, const QDir& folder, const QString& name) {
  const QString path = folder.filePath(name);
  if (Picture(window).save(path)) return true;
  std::cerr << "kw_screenshots: cannot write " << path.toStdString() << '\n';
  return false;
}

}  // namespace kw
