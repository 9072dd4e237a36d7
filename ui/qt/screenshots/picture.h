// Pictures of windows on the offscreen platform, saved as PNG files.
#pragma once

#include <QDir>
#include <QImage>
#include <QString>
#include <QWidget>

namespace kw {

// The window as drawn, with a plain caption bar and border painted around it
// when it has a caption: the offscreen platform draws no window frames.
QImage Picture(QWidget& window);

// The window's picture with a popup of it (an open drop-down list) drawn
// over it where it stands.
QImage PictureWithPopup(QWidget& window, QWidget& popup);

// Saves the picture as `folder`/`name`; false, with a message on standard
// error, when it cannot be written.
bool Save(QWidget& window, const QDir& folder, const QString& name);
bool SaveWithPopup(QWidget& window, QWidget& popup, const QDir& folder, const QString& name);

}  // namespace kw
