/*
 * Makes the picture buttons of the small dialogs, changes the caption of a close button that
 * already exists, and draws the apply picture in code. Wherever a caption also serves as the
 * accessible name, its '&' is taken out first, so the mnemonic mark stays in the visible text
 * alone.
 */
#include "workbench/ui/dialog_buttons.h"

#include "platform/controls/speed_button.h"
#include "platform/controls/system.h"
#include "platform/fonts.h"

#include <QAbstractButton>
#include <QPainter>
#include <QPixmap>

namespace kx {

SpeedButton* dialog_button(QWidget* window, const char* name, const QString& caption,
                           const QString& hint, const QRect& place, const QImage& picture) {
    auto* button = new SpeedButton(window);
    button->setObjectName(name);
    button->setFont(control_font({.bold = true}));
    button->set_flat(false);
    button->setGeometry(place);
    button->setIcon(QIcon(QPixmap::fromImage(picture)));
    button->setText(caption);
    button->setToolButtonStyle(caption.isEmpty() ? Qt::ToolButtonIconOnly
                                                 : Qt::ToolButtonTextBesideIcon);
    // A picture alone is named by its hint.
    describe_control(button, caption.isEmpty() ? hint : QString(caption).remove(QLatin1Char('&')),
                     hint);
    return button;
}

void set_close_caption(QWidget* dialog, const QString& caption) {
    // The button is looked up by object name among all descendants, so this must run after it is
    // made; without a match nothing happens. Its tooltip is handed back as the hint and so stays
    // the same.
    if (auto* close = dialog->findChild<QAbstractButton*>("abbruch_knopf")) {
        close->setText(caption);
        describe_control(close, QString(caption).remove(QLatin1Char('&')), close->toolTip());
    }
}

QImage apply_picture() {
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    // Half-pixel coordinates let the one-pixel pen cover whole pixels: the left edge at 7.5 fills
    // column 7, the right edge at 7.5 + 7 = 14.5 fills column 14.
    p.drawRect(QRectF(7.5, 5.5, 7, 9));
    p.setPen(QPen(QColor(0, 128, 0), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(1.5, 10), QPointF(11, 10));
    p.drawPolyline(QPolygonF({QPointF(8, 7), QPointF(11, 10), QPointF(8, 13)}));
    return image;
}

} // namespace kx
