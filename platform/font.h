#pragma once
// The font the canvas writes texts in.

#include <QRgb>
#include <QString>

namespace kx {

// A font as the pictures name it ("MS Sans Serif", "MS Serif", "Arial"),
// mapped to an installed family; size in points at 96 dpi.
struct Font {
    QString name = QStringLiteral("MS Sans Serif");
    int size_pt = 8;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QRgb colour = qRgb(0, 0, 0);
    bool strike_out = false; // last: initialisers by position name the fields above
};

} // namespace kx
