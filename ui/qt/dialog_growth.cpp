#include "ui/qt/dialog_growth.h"

#include <QScreen>
#include <algorithm>

#include "ui/qt/text_labels.h"

namespace kw {

namespace {

// How far one edge's worth of growth moves a control along one axis: all of
// it for a control after the text, half for one beside it (centred over or
// under it), nothing for one before it.
int Shift(int controlStart, int controlEnd, int textStart, int textEnd, int growth) {
  if (controlStart > textEnd) return growth;
  if (controlEnd < textStart) return 0;
  return growth / 2;
}

void Grow(QDialog& dialog, WrappedText& text, QSize growth) {
  const QRect place = text.geometry();
  for (QWidget* control : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (control == &text || control->isWindow()) continue;
    const QRect at = control->geometry();
    control->move(at.x() + Shift(at.left(), at.right(), place.left(), place.right(), growth.width()),
                  at.y() + Shift(at.top(), at.bottom(), place.top(), place.bottom(), growth.height()));
  }
  text.resize(place.size() + growth);
  dialog.setFixedSize(dialog.size() + growth);
}

}  // namespace

void GrowForCentredTexts(QDialog& dialog) {
  const int widest = std::max(dialog.width(), dialog.screen()->availableGeometry().width() * 3 / 4);
  for (WrappedText* text : dialog.findChildren<WrappedText*>(Qt::FindDirectChildrenOnly)) {
    // A text that has to grow keeps a character's width clear on either side.
    const int lacking = text->NaturalWidth() - text->width();
    const int margins = 2 * text->fontMetrics().averageCharWidth();
    const int wider = lacking > 0 ? std::min(lacking + margins, widest - dialog.width()) : 0;
    const int taller = std::max(0, text->HeightFor(text->width() + wider) - text->height());
    if (wider > 0 || taller > 0) Grow(dialog, *text, QSize(wider, taller));
  }
}

}  // namespace kw
