#pragma once
// A scroll bar with the keyboard of the desktop the programs come from: a tab
// stop that takes the focus when clicked; Left and Up move it by its small
// change toward the minimum, Right and Down toward the maximum, Page Up and
// Page Down by its large change, Home and End to its ends. While it has the
// focus its thumb is marked.

#include <QScrollBar>

namespace kx {

class ScrollBar : public QScrollBar {
    Q_OBJECT
  public:
    ScrollBar(Qt::Orientation orientation, QWidget* parent);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

} // namespace kx
