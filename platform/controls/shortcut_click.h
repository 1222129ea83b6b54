#pragma once
// Qt's mnemonic presses a button with an animated click whose 100 ms swallow
// every further press of the shortcut; here each press is one click at once.

class QAbstractButton;

namespace kx {

void click_on_every_shortcut(QAbstractButton* button);

} // namespace kx
