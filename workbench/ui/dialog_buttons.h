#pragma once
// The buttons of the small dialogs: speed buttons that take no focus, so a
// click leaves the keyboard where it was, with a picture beside the caption
// or a picture alone.

#include <QImage>
#include <QRect>
#include <QString>

class QWidget;

namespace kx {

class SpeedButton;

// A caption's '&' marks the mnemonic; an empty caption gives a picture-only
// button. The caption without its marks, or the hint of a picture-only
// button, names the button for screen readers.
SpeedButton* dialog_button(QWidget* window, const char* name, const QString& caption,
                           const QString& hint, const QRect& place, const QImage& picture);

// The caption of a dialog's close button `abbruch_knopf`, as the program's
// record has it ("schli&eßen", or "&zurück" in the parabola programs).
void set_close_caption(QWidget* dialog, const QString& caption);

// A green arrow into a box: take the values over and stay, 16 x 16.
QImage apply_picture();

} // namespace kx
