// A long seeded random walk through the marker and the axis parallels:
// drags, "&Punkt", axis changes, temporary and permanent parallels, pen
// changes, ends of the modes. Whatever was temporary goes without a trace:
// at the end the surface equals the permanent picture, put together apart
// from the program from the start picture, the curve, the fixed marker
// copies and the permanent lines in the order they were made.

#include "apps/kxexp/kxexp_axis_parallel_window.h"
#include "base/number_text.h"
#include "platform/controls/speed_button.h"
#include "support/experiment_fixture.h"
#include "support/marker_pictures.h"
#include "workbench/cp1252.h"
#include "workbench/mapping.h"
#include "workbench/mode_control.h"
#include "workbench/palette.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QScrollBar>

using namespace kx;

namespace {

// Each of the 16 cases in step() comes up about 625 times in 10000 steps. That leaves room for the
// counts above 100 asked for at the end, although many of the calls find nothing to fix.
constexpr int walk_steps = 10000;

// The copy is detached from the surface's own image, so later drawing does not change a picture
// already taken.
QImage surface_copy(ExperimentFixture& f) {
    return f.state().plot.surface->image().copy();
}

// Drives the program and keeps the expected picture beside it. Whatever will stay on the surface
// is also put into permanent_, and this happens before the program acts, while the state still
// tells where the marker or line stands. The order counts too: a marker inverts pixels and a line
// overwrites them, so a line drawn over a marker looks different from a marker laid over a line.
class Walk {
  public:
    explicit Walk(quint32 seed) : random_(seed) {
        start_ = surface_copy(f_);
        tool_ = qobject_cast<AxisParallelWindow*>(f_.program->window("TForm10"));
        if (!f_.activate())
            qFatal("the experiment window did not become active");
        // Positions are hundredths, so k = 1.5, a = 1.5, b = 1 and c = -0.5. At x = 0.5 the
        // exponent is 0 and the curve has the value 1.5.
        const int positions[] = {150, 150, 100, -50}; // 1.5 * 1.5^(x - 0.5)
        for (int row = 0; row < 4; ++row)
            f_.window().slider(row)->setValue(positions[row]);
        f_.control<QLineEdit>("s_x0")->setText("1");
        // setChecked() emits no clicked signal, so the handler is called directly. The other check
        // boxes and radio buttons of the walk are worked the same way.
        f_.control<QCheckBox>("dyn_punkt")->setChecked(true);
        f_.window().dyn_punktClick();
        // Built on start_ and not on a new copy of the surface, which may show the live marker by
        // now.
        permanent_ = test::with_curve(start_, f_.state()); // the curve stays for good
    }

    // One draw from 0 to 15 picks the action: dragging the marker has three chances in 16,
    // dragging the parallel two, the others one each. All draws come from the one generator, so a
    // seed repeats its walk exactly; an added draw or case changes every step after it.
    void step() {
        switch (random_.bounded(16)) {
        case 0:
        case 1:
        case 2:
            return drag_marker();
        case 3:
            return fix_marker();
        case 4:
            return choose_experiment_axis();
        case 5:
            return start_parallels();
        case 6:
            return type_parallel_value();
        case 7:
            return fix_parallel();
        case 8:
            return choose_parallel_axis();
        case 9:
        case 10:
            return drag_parallel();
        case 11:
            return change_pen();
        case 12:
            return end_mode();
        case 13:
            return close_parallels();
        case 14:
            return toggle_exact_values();
        default:
            return type_start_value();
        }
    }

    // Both tools end: the temporary parallel and the live marker go.
    void finish() {
        tool_->close();
        f_.control<QCheckBox>("dyn_punkt")->setChecked(false);
        f_.window().dyn_punktClick();
    }

    QImage surface() { return surface_copy(f_); }
    const QImage& permanent() const { return permanent_; }
    int fixed_markers() const { return fixed_markers_; }
    int fixed_lines() const { return fixed_lines_; }

  private:
    WorkbenchState& state() { return f_.state(); }
    KxexpState& own() { return kxexp_state(f_.state()); }
    // The lower bounds let points fall up to 20 pixels beyond the left and top edges. The upper
    // bounds are exclusive.
    QPoint random_point() {
        return {random_.bounded(-20, f_.plot().width()), random_.bounded(-20, 500)};
    }
    const Tool& tool(DrawMode mode) { return tool_of(kxexp_program().tools, mode); }

    // The field's line, grabbed at a pixel within 6 of it.
    QPoint grab_point(const Text& text) {
        // A field holding "-" or nothing still needs a point to aim at, so 2 stands in for it.
        const Real value = to_number(text).value_or(2);
        const PlotSurface& plot = state().plot;
        // The offset runs from -6 to 6, as the upper bound is exclusive. Subtracting the scroll
        // turns a surface pixel into a plot pixel: a line at 300 with a scroll of 120 and an
        // offset of -6 is grabbed at 174.
        const int offset = random_.bounded(-6, 7);
        return own().x0_mode ? QPoint(to_pixel_x(plot, value) - plot.scroll_x + offset, 100)
                             : QPoint(200, to_pixel_y(plot, value) - plot.scroll_y + offset);
    }

    // A right press during a drag leaves a copy like "&Punkt" does.
    void press(DrawMode mode, QPoint at, Qt::MouseButton button) {
        // Noted before the tool gets the press, because the press changes the state the note
        // reads. Without a drag a right press is not counted.
        if (mode == DrawMode::DynamicPoint && state().dragging && button == Qt::RightButton)
            note_marker_copy();
        if (mode == DrawMode::AxisParallel && state().dragging && button == Qt::RightButton)
            note_permanent_line();
        tool(mode).press(state(), f_.plot(), at, button);
    }

    void drag(DrawMode mode, const Text& text) {
        const Tool& t = tool(mode);
        // A drag left open by an earlier step simply goes on; only a new one has to find the line
        // and press on it.
        if (!state().dragging) {
            const QPoint at = grab_point(text);
            t.move(state(), f_.plot(), at);
            press(mode, at, Qt::LeftButton);
        }
        for (int moves = random_.bounded(1, 4); moves > 0; --moves)
            t.move(state(), f_.plot(), random_point());
        // A quarter of the drags get a right press and a quarter a left press at the corner. The
        // rest stay open, so pen changes, axis changes and ends of the mode can also fall into the
        // middle of a drag.
        switch (random_.bounded(4)) {
        case 0:
            return press(mode, random_point(), Qt::RightButton);
        case 1:
            return press(mode, {0, 0}, Qt::LeftButton);
        default:
            return;
        }
    }

    // The experiment window takes the mode back when it is activated and
    // started again.
    void drag_marker() {
        if (state().mode != DrawMode::DynamicPoint) {
            f_.window().aktiv();
            f_.window().ok_knopfClick();
        }
        drag(DrawMode::DynamicPoint, to_cp1252(f_.control<QLineEdit>("s_x0")->text()));
    }

    // Reads the place where the marker stands now, so it must run before the copy is left, which
    // clears marker_drawn. With no marker on the surface nothing is noted. Two copies at the same
    // place cancel out, in permanent_ as on the surface.
    void note_marker_copy() {
        const ExperimentState& e = own().experiment;
        if (e.marker_shown && e.marker_drawn) {
            test::invert_marker(permanent_, state().plot, e.prev_marker_x, e.prev_marker_y);
            ++fixed_markers_;
        }
    }

    void fix_marker() {
        note_marker_copy();
        f_.window().festpunkt_zeichnen();
    }

    void choose_experiment_axis() {
        f_.control<QRadioButton>(random_.bounded(2) ? "x_achse" : "y_achse")->setChecked(true);
        f_.window().s_achseClick();
    }

    void start_parallels() {
        if (!tool_->isVisible())
            f_.plot().parallelen();
        tool_->s_x0()->setText(QString::number(random_.bounded(-900, 900) / 100.0));
        tool_->zeichnen();
    }

    // Only an open window's field can be typed into.
    void type_parallel_value() {
        if (!tool_->isVisible())
            return;
        const QString texts[] = {QString::number(random_.bounded(-600, 600) / 100.0), "-", ""};
        tool_->s_x0()->setText(texts[random_.bounded(3)]);
    }

    // The line as the copy pen draws it, with the pen of the moment.
    void note_permanent_line() {
        Canvas canvas = test::canvas_of(permanent_);
        const WorkbenchState& s = f_.state();
        canvas.pen = {palette16(s.line_colour_index), s.line_width, pen_style_for(s.line_style),
                      PenMode::Copy};
        if (own().x0_mode) {
            const int x = to_pixel_x(s.plot, own().parallel_value);
            canvas.move_to(x, 0);
            canvas.line_to(x, canvas.height());
        } else {
            const int y = to_pixel_y(s.plot, own().parallel_value);
            canvas.move_to(0, y);
            canvas.line_to(canvas.width(), y);
        }
        permanent_ = canvas.image();
        ++fixed_lines_;
    }

    void fix_parallel() {
        auto* button = tool_->findChild<SpeedButton*>("parallelen_knopf");
        // This check has to come before the note, or permanent_ would gain a line that the program
        // never draws.
        if (!tool_->isVisible() || !button->isEnabled())
            return;
        note_permanent_line();
        button->click();
    }

    void choose_parallel_axis() {
        if (!tool_->isVisible())
            return;
        tool_->findChild<QRadioButton*>(random_.bounded(2) ? "s_achse_0" : "s_achse_1")
            ->setChecked(true);
        tool_->s_achseClick();
    }

    void drag_parallel() {
        if (state().mode != DrawMode::AxisParallel)
            start_parallels();
        // The field is read only after start_parallels() may have written a new value into it.
        drag(DrawMode::AxisParallel, to_cp1252(tool_->s_x0()->text()));
    }

    // Nothing is redrawn here, so a temporary line may still stand there in the earlier pen and
    // must vanish all the same.
    void change_pen() {
        state().line_colour_index = random_.bounded(1, 16);
        state().line_style = random_.bounded(1, 6);
        state().line_width = random_.bounded(1, 6);
    }

    void end_mode() { f_.plot().end_active_mode(); }

    void close_parallels() {
        if (tool_->isVisible())
            tool_->close();
    }

    // Only the value box depends on this, and the box is no part of a fixed copy, so permanent_
    // stays as it is.
    void toggle_exact_values() {
        auto* exact = f_.control<QCheckBox>("genau_knopf");
        exact->setChecked(!exact->isChecked());
        f_.window().genau_knopfClick();
    }

    void type_start_value() {
        // In y0 mode a negative number has no point on this curve, as k and a are positive; the
        // third text gives more values from 0 to 3.99.
        const QString texts[] = {QString::number(random_.bounded(-800, 800) / 100.0), "-",
                                 QString::number(random_.bounded(0, 400) / 100.0)};
        f_.control<QLineEdit>("s_x0")->setText(texts[random_.bounded(3)]);
        f_.control<QLineEdit>("s_schritt")->setText(random_.bounded(3) ? "0.0" : "0.5");
    }

    ExperimentFixture f_;
    QRandomGenerator random_;
    AxisParallelWindow* tool_ = nullptr;
    QImage start_;
    QImage permanent_;
    int fixed_markers_ = 0;
    int fixed_lines_ = 0;
};

} // namespace

class MarkerWalkTest : public QObject {
    Q_OBJECT
  private slots:
    void temporary_pictures_leave_no_trace_data();
    void temporary_pictures_leave_no_trace();
};

void MarkerWalkTest::temporary_pictures_leave_no_trace_data() {
    QTest::addColumn<quint32>("seed");
    // The row name carries the seed, so a failing walk can be run again by itself.
    for (const quint32 seed : {20261224u, 7u, 4242u})
        QTest::addRow("seed %u", seed) << seed;
}

void MarkerWalkTest::temporary_pictures_leave_no_trace() {
    QFETCH(quint32, seed);
    Walk walk(seed);
    for (int step = 0; step < walk_steps; ++step)
        walk.step();
    walk.finish();
    // Without these two counts a walk that fixed nothing would pass by comparing little more than
    // the curve.
    QVERIFY2(walk.fixed_markers() > 100, qPrintable(QString::number(walk.fixed_markers())));
    QVERIFY2(walk.fixed_lines() > 100, qPrintable(QString::number(walk.fixed_lines())));
    KX_COMPARE_PICTURES(walk.surface(), walk.permanent());
}

QTEST_MAIN(MarkerWalkTest)
#include "tst_kxexp_marker_walk.moc"
