#include "workbench/ui/dialog_buttons.h"

#include "platform/controls/speed_button.h"
#include "platform/controls/system.h"
#include "platform/fonts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>

namespace kx {

namespace {

QAbstractButton* new_button(QWidget* window, const QString& caption, DialogButtonKind kind) {
    if (kind == DialogButtonKind::Push) {
        auto* button = new QPushButton(window);
        button->setAutoDefault(false);
        return button;
    }
    auto* button = new SpeedButton(window);
    button->set_flat(false);
    button->setToolButtonStyle(caption.isEmpty() ? Qt::ToolButtonIconOnly
                                                 : Qt::ToolButtonTextBesideIcon);
    return button;
}

class DefaultAndCancel : public QObject {
  public:
    DefaultAndCancel(QWidget* dialog, QAbstractButton* ok, QAbstractButton* cancel)
        : QObject(dialog), ok_(ok), cancel_(cancel) {}

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
                           !(key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier));
        if (!enter && key->key() != Qt::Key_Escape)
            return false;
        // Taken before the plot window's shortcuts too.
        event->accept();
        if (event->type() == QEvent::KeyPress)
            press(enter ? enter_target() : cancel_.data());
        return true;
    }

  private:
    QAbstractButton* enter_target() const {
        auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
        return focused && focused->window() == parent() ? focused : ok_.data();
    }
    static void press(QAbstractButton* button) {
        if (button && button->isEnabled())
            button->click();
    }

    QPointer<QAbstractButton> ok_;
    QPointer<QAbstractButton> cancel_;
};

} // namespace

QAbstractButton* dialog_button(QWidget* window, const char* name, const QString& caption,
                               const QString& hint, const QRect& place, const QImage& picture,
                               DialogButtonKind kind) {
    QAbstractButton* button = new_button(window, caption, kind);
    button->setObjectName(name);
    button->setFont(control_font({.bold = true}));
    button->setGeometry(place);
    button->setIcon(QIcon(QPixmap::fromImage(picture)));
    button->setText(caption);
    // A picture alone is named by its hint.
    describe_control(button, caption.isEmpty() ? hint : QString(caption).remove(QLatin1Char('&')),
                     hint);
    return button;
}

void take_default_and_cancel(QWidget* dialog, QAbstractButton* ok, QAbstractButton* cancel) {
    if (auto* push = qobject_cast<QPushButton*>(ok))
        push->setDefault(true);
    auto* filter = new DefaultAndCancel(dialog, ok, cancel);
    dialog->installEventFilter(filter);
    for (QWidget* control : dialog->findChildren<QWidget*>())
        control->installEventFilter(filter);
}

void set_close_caption(QWidget* dialog, const QString& caption) {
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
    p.drawRect(QRectF(7.5, 5.5, 7, 9));
    p.setPen(QPen(QColor(0, 128, 0), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(1.5, 10), QPointF(11, 10));
    p.drawPolyline(QPolygonF({QPointF(8, 7), QPointF(11, 10), QPointF(8, 13)}));
    return image;
}

} // namespace kx
