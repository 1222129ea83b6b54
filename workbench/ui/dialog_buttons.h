#pragma once
// The buttons of the small dialogs, with a picture beside the caption or a
// picture alone: speed buttons that take no focus, so a click leaves the
// keyboard where it was, or push buttons that take it.

#include <QImage>
#include <QRect>
#include <QString>

class QAbstractButton;
class QWidget;

namespace kx {

enum class DialogButtonKind { Speed, Push };

// A caption's '&' marks the mnemonic; an empty caption gives a picture-only
// button. The caption without its marks, or the hint of a picture-only
// button, names the button for screen readers.
QAbstractButton* dialog_button(QWidget* window, const char* name, const QString& caption,
                               const QString& hint, const QRect& place, const QImage& picture,
                               DialogButtonKind kind = DialogButtonKind::Speed);

// Enter presses the default button `ok` (or the push button that has the
// focus) and Esc the cancel button `cancel`, whichever control of the
// dialog has the keyboard, before the dialog's own key handling sees them.
// Enter with Shift or Ctrl is left to the dialog. Call it once the dialog's
// controls are made.
void take_default_and_cancel(QWidget* dialog, QAbstractButton* ok, QAbstractButton* cancel);

// The caption of a dialog's close button `abbruch_knopf`, as the program's
// record has it ("schli&eßen", or "&zurück" in the parabola programs).
void set_close_caption(QWidget* dialog, const QString& caption);

// A green arrow into a box: take the values over and stay, 16 x 16.
QImage apply_picture();

} // namespace kx
