// A dialog making room for a centred text longer than its place, such as an
// alert naming a file with a long name.
#pragma once

#include <QDialog>

namespace kw {

// Widens the dialog by what each centred text (WrappedText) lacks of its
// widest line and a character's width on either side, up to three quarters
// of the screen's width; what is still too wide then breaks over more lines,
// which make the dialog taller. Controls beside the text move outwards with
// its edges, those above and below it stay centred on it. A text that fits
// changes nothing.
void GrowForCentredTexts(QDialog& dialog);

}  // namespace kw
