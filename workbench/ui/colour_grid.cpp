#include "workbench/ui/colour_grid.h"

#include "workbench/palette.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace kx {
inline namespace KX_REAL_NAMESPACE {

ColourGrid::ColourGrid(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
}

void ColourGrid::set_colour_index(int index) {
    if (!selectable(index - 1) || index - 1 == selected_)
        return;
    selected_ = index - 1;
    update();
}

QRect ColourGrid::cell_rect(int cell) const {
    const int rows = cells / columns;
    const int column = cell % columns, row = cell / columns;
    const int left = column * width() / columns, right = (column + 1) * width() / columns;
    const int top = row * height() / rows, bottom = (row + 1) * height() / rows;
    return QRect(left, top, right - left, bottom - top);
}

int ColourGrid::cell_at(QPoint at) const {
    for (int cell = 0; cell < cells; ++cell)
        if (cell_rect(cell).contains(at))
            return cell;
    return -1;
}

void ColourGrid::choose(int cell) {
    if (!selectable(cell))
        return;
    if (cell != selected_) {
        selected_ = cell;
        update();
    }
    emit colour_chosen(colour_index());
}

// Each colour on a sunken cell; the chosen one framed black and white, the
// cell without a colour left empty.
void ColourGrid::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    for (int cell = 0; cell < cells; ++cell) {
        const QRect r = cell_rect(cell);
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(palette().color(QPalette::Light));
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
        if (selectable(cell))
            painter.fillRect(r.adjusted(2, 2, -2, -2), QColor::fromRgb(palette16(cell + 1)));
    }
    const QRect chosen = cell_rect(selected_);
    painter.setPen(Qt::black);
    painter.drawRect(chosen.adjusted(0, 0, -1, -1));
    painter.setPen(Qt::white);
    painter.drawRect(chosen.adjusted(1, 1, -2, -2));
    // Drawn whichever way the focus came (the style's focus frame shows only
    // after Tab), so that the grid always tells that the cursor keys reach it.
    if (hasFocus()) {
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRect(chosen.adjusted(3, 3, -4, -4));
    }
}

void ColourGrid::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        choose(cell_at(event->position().toPoint()));
    QWidget::mousePressEvent(event);
}

// The cursor keys move the choice within the grid; the empty cell and the
// grid's border stop them.
void ColourGrid::keyPressEvent(QKeyEvent* event) {
    const int column = selected_ % columns;
    int target = -1;
    switch (event->key()) {
    case Qt::Key_Left:
        target = column > 0 ? selected_ - 1 : -1;
        break;
    case Qt::Key_Right:
        target = column < columns - 1 ? selected_ + 1 : -1;
        break;
    case Qt::Key_Up:
        target = selected_ - columns;
        break;
    case Qt::Key_Down:
        target = selected_ + columns;
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    choose(target);
}

} // namespace KX_REAL_NAMESPACE
} // namespace kx
