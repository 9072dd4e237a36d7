// A double click as the window system delivers it: press, release, press,
// double click, release. QTest::mouseDClick alone sends only the double-click
// event, which an item view takes for a plain press.
#pragma once

#include <QTest>

namespace kw::test {

inline void DoubleClick(QWidget* widget, QPoint position) {
  QTest::mouseClick(widget, Qt::LeftButton, {}, position);
  QTest::mousePress(widget, Qt::LeftButton, {}, position);
  QTest::mouseDClick(widget, Qt::LeftButton, {}, position);
  QTest::mouseRelease(widget, Qt::LeftButton, {}, position);
}

}  // namespace kw::test
