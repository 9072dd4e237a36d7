// The main window's client area: light grey, the logo at the top left, and
// at the bottom the status line with the counter at its right.
#pragma once

#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "shell/status_layout.h"

namespace kw {

class ClientArea : public QWidget {
  Q_OBJECT

 public:
  explicit ClientArea(QWidget* parent);

  // Both repaint at once.
  void SetStatusText(const QString& text);
  void SetCounterText(const QString& text);

  // Where the status line is for the current size and font.
  StatusLayout Layout() const;

  // The smallest size that shows the whole logo and, above the status line,
  // a line's height of grey under it, and each of `statusTexts` whole left
  // of the widest counter.
  QSize SmallestSizeShowing(const QStringList& statusTexts) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString statusText_;
  QString counterText_;
  QPixmap logoShadow_;
  QPixmap logoLetters_;
};

}  // namespace kw
