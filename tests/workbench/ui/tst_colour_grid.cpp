// The colour grid of the colour and hatch dialogs: the fifteen colours of
// the drawing palette row by row, the 16th cell empty and never chosen, by
// mouse or by keyboard.

#include "workbench/ui/colour_grid.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

using namespace kx;

namespace {

// The standard 16-colour set without its white, in the grid's order.
const QRgb grid_colours[15] = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(128, 128, 128),
    qRgb(192, 192, 192), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255),
};

// A cell's middle lies clear of its border and of the frame around a chosen cell, so it serves
// both for reading a colour and for clicking.
QPoint centre(const ColourGrid& grid, int cell) {
    return grid.cell_rect(cell).center();
}

} // namespace

// Two counts run through these tests: cells go from 0 to 15, colour indices from 1 to 15, and cell
// n holds colour n + 1. The 16th cell would be index 16, which the grid refuses from mouse,
// keyboard and set_colour_index() alike.
class ColourGridTest : public QObject {
    Q_OBJECT
  private slots:
    void cells_show_the_palette_and_one_empty_cell();
    void click_chooses_a_cell_but_never_the_empty_one_data();
    void click_chooses_a_cell_but_never_the_empty_one();
    void cursor_keys_move_within_the_grid_data();
    void cursor_keys_move_within_the_grid();
    void focus_shows_however_it_came_data();
    void focus_shows_however_it_came();
    void index_without_a_colour_keeps_the_choice_data();
    void index_without_a_colour_keeps_the_choice();
};

void ColourGridTest::cells_show_the_palette_and_one_empty_cell() {
    ColourGrid grid(nullptr);
    grid.resize(84, 84);
    grid.set_colour_index(3); // the frame of the chosen cell is not at the centres
    // grab() paints the widget into a picture without the window having to be on the screen.
    const QImage picture = grid.grab().toImage();
    for (int cell = 0; cell < 15; ++cell)
        QCOMPARE(picture.pixel(centre(grid, cell)), grid_colours[cell]);
    const QRgb empty = picture.pixel(centre(grid, 15));
    // The empty cell shows the window background. The next check keeps it apart from white, the
    // colour missing from the set, which a user could take for a choice.
    QCOMPARE(empty, grid.palette().color(QPalette::Window).rgb());
    QVERIFY(empty != qRgb(255, 255, 255));
    QVERIFY(!ColourGrid::selectable(15));
}

void ColourGridTest::click_chooses_a_cell_but_never_the_empty_one_data() {
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("index");
    QTest::newRow("first cell: black, 1") << 0 << 1;
    QTest::newRow("cell 9: red, 10") << 9 << 10;
    QTest::newRow("cell 14: aqua, 15") << 14 << 15;
    // The test starts at colour 7, so 7 here means that the click changed nothing.
    QTest::newRow("16th cell: nothing") << 15 << 7;
}

void ColourGridTest::click_chooses_a_cell_but_never_the_empty_one() {
    QFETCH(int, cell);
    QFETCH(int, index);
    ColourGrid grid(nullptr);
    grid.resize(84, 84);
    // Colour 7 is cell 6, which no row clicks, so each accepted click is a visible change.
    grid.set_colour_index(7);
    QSignalSpy chosen(&grid, &ColourGrid::colour_chosen);
    QTest::mouseClick(&grid, Qt::LeftButton, {}, centre(grid, cell));
    QCOMPARE(grid.colour_index(), index);
    // The signal comes once for a chosen cell and not at all for the empty one, so a listener is
    // not told of a choice that did not happen.
    QCOMPARE(chosen.count(), cell == 15 ? 0 : 1);
}

void ColourGridTest::cursor_keys_move_within_the_grid_data() {
    QTest::addColumn<int>("from"); // colour index
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    QTest::newRow("right") << 1 << int(Qt::Key_Right) << 2;
    // Four cells make a row, so down adds 4 to the index (2 to 6) and up takes 4 away.
    QTest::newRow("down") << 2 << int(Qt::Key_Down) << 6;
    QTest::newRow("left") << 6 << int(Qt::Key_Left) << 5;
    QTest::newRow("up") << 6 << int(Qt::Key_Up) << 2;
    // Colour 5 begins the second row and 4 ends the first. Counting on without regard to rows
    // would lead from one to the other; the keys must stop at the edge.
    QTest::newRow("left at the left edge") << 5 << int(Qt::Key_Left) << 5;
    QTest::newRow("right at the right edge") << 4 << int(Qt::Key_Right) << 4;
    QTest::newRow("up in the first row") << 3 << int(Qt::Key_Up) << 3;
    QTest::newRow("down in the last row") << 14 << int(Qt::Key_Down) << 14;
    // 15 + 1 and, in the next row, 12 + 4 both come to 16, the empty cell, so the choice stays
    // where it was.
    QTest::newRow("right onto the empty cell") << 15 << int(Qt::Key_Right) << 15;
    QTest::newRow("down onto the empty cell") << 12 << int(Qt::Key_Down) << 12;
}

void ColourGridTest::cursor_keys_move_within_the_grid() {
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    ColourGrid grid(nullptr);
    grid.resize(84, 84);
    grid.set_colour_index(from);
    QTest::keyClick(&grid, Qt::Key(key));
    QCOMPARE(grid.colour_index(), to);
}

void ColourGridTest::focus_shows_however_it_came_data() {
    QTest::addColumn<int>("reason");
    QTest::newRow("mouse") << int(Qt::MouseFocusReason);
    QTest::newRow("Tab") << int(Qt::TabFocusReason);
    QTest::newRow("window shown") << int(Qt::ActiveWindowFocusReason);
}

// A frame inside the chosen cell tells that the cursor keys reach the grid.
void ColourGridTest::focus_shows_however_it_came() {
    QFETCH(int, reason);
    QWidget window;
    QLineEdit before(&window); // has the focus first
    before.setGeometry(0, 90, 84, 20);
    ColourGrid grid(&window);
    grid.setGeometry(0, 0, 84, 84);
    grid.set_colour_index(12); // yellow
    window.show();
    // A widget has the focus only while its window is active, so hasFocus() below depends on this
    // wait.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Takes the focus away from the grid explicitly, so that the first picture is one without it.
    before.setFocus();
    const auto marked = [&grid] {
        const QImage picture = grid.grab().toImage();
        // Colour 12 is cell 11. Three pixels are left off on each side to skip the frame every
        // chosen cell has; any pixel inside that is not yellow must then come from the focus mark.
        const QRect inside = grid.cell_rect(11).adjusted(3, 3, -3, -3);
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                if (picture.pixel(x, y) != qRgb(255, 255, 0))
                    return true;
        return false;
    };
    // Without this check, a mark that is always painted would pass the last one too.
    QVERIFY(!marked());
    // The table holds the reason as int and it is turned back here. Styles often mark focus only
    // when it came by keyboard, so the mouse row is the telling one.
    grid.setFocus(Qt::FocusReason(reason));
    QVERIFY(grid.hasFocus());
    QVERIFY(marked());
}

void ColourGridTest::index_without_a_colour_keeps_the_choice_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("chosen");
    // The valid range is 1 to 15: the upper end is accepted, while 16, 0 and a negative number
    // leave the 9 set before.
    QTest::newRow("15") << 15 << 15;
    QTest::newRow("16") << 16 << 9;
    QTest::newRow("0") << 0 << 9;
    QTest::newRow("-3") << -3 << 9;
}

void ColourGridTest::index_without_a_colour_keeps_the_choice() {
    QFETCH(int, index);
    QFETCH(int, chosen);
    ColourGrid grid(nullptr);
    grid.set_colour_index(9);
    grid.set_colour_index(index);
    QCOMPARE(grid.colour_index(), chosen);
}

QTEST_MAIN(ColourGridTest)
#include "tst_colour_grid.moc"
