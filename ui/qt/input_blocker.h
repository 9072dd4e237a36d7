// Keeps the user's input away from a main window while a conversion runs:
// keys, mouse clicks and menu shortcuts meant for the window, its menu bar
// or its menus are dropped, not kept for later. Dialogs the conversion opens
// meanwhile take their input as usual. Nothing is disabled, so the window
// looks as it always does.
#pragma once

#include <QObject>

class QWidget;

namespace kw {

class InputBlocker : public QObject {
 public:
  // Starts dropping the input of `window`; it stops when the blocker goes.
  explicit InputBlocker(const QWidget& window);
  ~InputBlocker() override;
  InputBlocker(const InputBlocker&) = delete;
  InputBlocker& operator=(const InputBlocker&) = delete;

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override;

 private:
  const QWidget& window_;
};

}  // namespace kw
