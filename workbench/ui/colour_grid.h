#pragma once
// The 4 x 4 colour grid of the colour and hatch dialogs: cell k (row by row
// from 0) stands for colour index k + 1 of the drawing palette. The 16th
// cell would be index 16, which has no colour; it is shown empty and cannot
// be chosen. Only the foreground choice is offered.

#include <QWidget>

namespace kx {
inline namespace KX_REAL_NAMESPACE {

class ColourGrid : public QWidget {
    Q_OBJECT
  public:
    static constexpr int columns = 4;
    static constexpr int cells = 16;

    explicit ColourGrid(QWidget* parent);

    // The chosen colour index, 1..15.
    int colour_index() const { return selected_ + 1; }
    // Selects the cell of `index`; an index without a colour keeps the choice.
    void set_colour_index(int index);

    // Whether the cell can be chosen: all but the last.
    static bool selectable(int cell) { return cell >= 0 && cell < cells - 1; }
    // The cell under a point of the widget, or -1.
    int cell_at(QPoint at) const;
    QRect cell_rect(int cell) const;

    QSize sizeHint() const override { return {84, 84}; }

  signals:
    // The user chose a cell by mouse or keyboard.
    void colour_chosen(int index);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void choose(int cell);

    int selected_ = 0;
};

} // namespace KX_REAL_NAMESPACE
} // namespace kx
