/*
 * Keeps user input from a main window by filtering every event of the application: the constructor
 * installs the filter and the destructor removes it. eventFilter drops input aimed at an action,
 * at any widget whose top-level window is the watched one, or at a menu window; other events pass.
 */
#include "ui/qt/input_blocker.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QWidget>

namespace kw {

namespace {

// Keyboard, mouse, wheel, touch, tablet, input-method and context-menu events; painting, timers
// and other events are never held back.
bool IsUserInput(QEvent::Type type) {
  switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
      return true;
    default:
      return false;
  }
}

}  // namespace

InputBlocker::InputBlocker(const QWidget& window) : window_(window) {
  QCoreApplication::instance()->installEventFilter(this);
}

InputBlocker::~InputBlocker() { QCoreApplication::instance()->removeEventFilter(this); }

bool InputBlocker::eventFilter(QObject* receiver, QEvent* event) {
  if (!IsUserInput(event->type())) return false;
  // A key matching a menu item's shortcut (F2, F3, F4) reaches its action.
  if (qobject_cast<QAction*>(receiver) != nullptr) return true;
  const auto* widget = qobject_cast<QWidget*>(receiver);
  // Input for an object that is neither an action nor a widget passes on.
  if (widget == nullptr) return false;
  const QWidget* window = widget->window();
  // A dialog is its own top-level window and so keeps its input; menus open as separate popups,
  // which is why they are matched by type.
  return window == &window_ || qobject_cast<const QMenu*>(window) != nullptr;
}

}  // namespace kw
