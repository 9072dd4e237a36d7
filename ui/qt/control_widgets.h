// The Qt widget of each kind of control in a control table.
#pragma once

#include <QRect>
#include <QWidget>

#include "shell/dialog.h"

namespace kw {

// A new widget for `control`, a child of `parent`; `geometry` is its place in
// pixels (icons are drawn to fit it).
QWidget* MakeControlWidget(const ControlSpec& control, const QRect& geometry, QWidget* parent);

}  // namespace kw
