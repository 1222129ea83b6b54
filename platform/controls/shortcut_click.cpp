#include "platform/controls/shortcut_click.h"

#include <QAbstractButton>
#include <QShortcutEvent>

namespace kx {

namespace {

// Lives as the button's child, so it goes with the button.
class ShortcutClicker : public QObject {
  public:
    explicit ShortcutClicker(QAbstractButton* button) : QObject(button), button_(button) {
        button->installEventFilter(this);
    }

  protected:
    // A button receives shortcut events only for its own shortcut; an
    // ambiguous one (two buttons of the window share the letter) is left to
    // Qt, which moves the focus between them.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != button_ || event->type() != QEvent::Shortcut ||
            static_cast<QShortcutEvent*>(event)->isAmbiguous())
            return false;
        button_->click();
        return true;
    }

  private:
    QAbstractButton* button_;
};

} // namespace

void click_on_every_shortcut(QAbstractButton* button) {
    new ShortcutClicker(button);
}

} // namespace kx
