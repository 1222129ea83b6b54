#pragma once
// The colour of the label font, chosen in the font dialog. Qt's font dialog
// chooses name, size and style only; a list of the drawing colours joins
// its effects, and its sample shows the chosen colour.

#include <QRgb>

class QFontDialog;

namespace kx {
inline namespace KX_REAL_NAMESPACE {

void add_colour_choice(QFontDialog& dialog);

// Selects `colour` in the list; a colour that is no drawing colour (the
// desktop's window-text colour, say) gets an entry of its own.
void set_chosen_colour(QFontDialog& dialog, QRgb colour);
QRgb chosen_colour(const QFontDialog& dialog);

} // namespace KX_REAL_NAMESPACE
} // namespace kx
