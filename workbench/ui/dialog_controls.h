#pragma once
// Controls of the colour and hatch dialogs, made alike: a caption with the
// hint of the control it names, a colour grid, a number spinner.

#include <QRect>
#include <QString>

class QLabel;
class QSpinBox;
class QWidget;

namespace kx {
inline namespace KX_REAL_NAMESPACE {

class ColourGrid;

QLabel* create_caption(QWidget* parent, const char* name, const QString& text, const QString& hint,
                       QPoint place);
ColourGrid* create_colour_grid(QWidget* parent, const char* name, const QString& accessible_name,
                               const QString& hint, const QRect& place);
// A spinner of one digit, 1..5.
QSpinBox* create_width_spinner(QWidget* parent, const char* name, const QString& accessible_name,
                               const QString& hint, const QRect& place);

} // namespace KX_REAL_NAMESPACE
} // namespace kx
