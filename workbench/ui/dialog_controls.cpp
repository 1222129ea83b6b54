/*
 * Makes captions, colour grids and width spinners at fixed places. Each control becomes a child of
 * the given parent, which deletes it, and gets an object name by which it can be found later.
 */
#include "workbench/ui/dialog_controls.h"

#include "platform/controls/system.h"
#include "workbench/ui/colour_grid.h"

#include <QLabel>
#include <QSpinBox>

namespace kx {
inline namespace KX_REAL_NAMESPACE {

QLabel* create_caption(QWidget* parent, const char* name, const QString& text, const QString& hint,
                       QPoint place) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->move(place);
    // The caller gives only a position; the size comes from the text and font in force now, so a
    // later change of either needs another adjustSize.
    label->adjustSize();
    describe_control(label, QString(text).remove('&'), hint);
    return label;
}

ColourGrid* create_colour_grid(QWidget* parent, const char* name, const QString& accessible_name,
                               const QString& hint, const QRect& place) {
    auto* grid = new ColourGrid(parent);
    grid->setObjectName(name);
    grid->setGeometry(place);
    describe_control(grid, accessible_name, hint);
    return grid;
}

QSpinBox* create_width_spinner(QWidget* parent, const char* name, const QString& accessible_name,
                               const QString& hint, const QRect& place) {
    auto* spinner = new QSpinBox(parent);
    spinner->setObjectName(name);
    // QSpinBox clamps to this range: setValue(0) gives 1, setValue(9) gives 5.
    spinner->setRange(1, 5);
    spinner->setGeometry(place);
    describe_control(spinner, accessible_name, hint);
    return spinner;
}

} // namespace KX_REAL_NAMESPACE
} // namespace kx
