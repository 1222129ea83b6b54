// Starts the real kxquad and kxvertex on the X server of DISPLAY (a 1024 x
// 768 Xvfb under openbox) and drives them from outside: geometry at the
// start, the default picture, OK, wheel and keys on the sliders and edits,
// "&Graph", clearing, zoom, the quit question, the settings file written at
// the end and two instances at once. The parabolas on the screen are
// compared with the test's own computation of the curves.

#include "xvfb_support.h"

#include <cmath>
#include <set>

using namespace xvfb;

namespace {

struct Program {
    QString binary;
    QString settings_name;
    QByteArray tag;
    QString plot_caption;
    QString experiment_caption;
    QString quit_title;
    bool vertex_form;
};

Program program_named(const QByteArray& name) {
    if (name == "kxquad")
        return {KXQUAD_BINARY,
                "KXQUAD.INI",
                "KXQUAD_V1.40",
                " Kalix Parabel            Talvora Verlag",
                " Parabel-Experiment",
                " Programmende Kalix Parabel",
                false};
    return {KXVERTEX_BINARY,
            "KXVERTEX.INI",
            "KXVERTEX_V1.40",
            " Kalix Scheitelpunktsform               Talvora Verlag",
            " Parabel-Experiment/Scheitelpunktsform",
            " Programmende Kalix Scheitelpunktsform",
            true};
}

void add_program_rows() {
    QTest::addColumn<QByteArray>("program");
    QTest::newRow("kxquad") << QByteArray("kxquad");
    QTest::newRow("kxvertex") << QByteArray("kxvertex");
}

constexpr QRgb olive = 0xff808000; // the default graph colour, palette entry 4
constexpr QRgb navy = 0xff000080;  // the next one of the colour cycle
constexpr QSize surface_size(1000, 615);

// A settings file of the current version with the coefficient texts 1.0.
QByteArray settings_with_ones(const QByteArray& tag) {
    QByteArray file = tag + "\r\n";
    for (int line = 2; line <= 23; ++line)
        file += "\r\n";
    return file + "1.0\r\n1.0\r\n1.0\r\n";
}

// The world window and the scale of the 1000 x 615 surface.
struct View {
    double xmin = -8.2, xmax = 8.2, ymin = -5, ymax = 5;
    double ppu_x() const { return surface_size.width() / (xmax - xmin); }
    double ppu_y() const { return surface_size.height() / (ymax - ymin); }
    int origin_x() const { return int(std::trunc(-xmin * ppu_x() + 0.5)); }
    int origin_y() const { return surface_size.height() - int(std::trunc(-ymin * ppu_y() + 0.5)); }
    QPoint pixel(double x, double y) const {
        return {int(std::trunc(x * ppu_x() + origin_x())),
                int(std::trunc(-y * ppu_y() + origin_y()))};
    }
};

// The parabola's segments as the experiment draws them: 420 samples from
// xmin in steps of (xmax - xmin) / 419, a segment where both ends lie in the
// band from ymin - 4 |ymin| to ymax + 4 |ymax|; as surface pixel pairs.
std::vector<std::pair<QPoint, QPoint>> segments(const View& v, bool vertex_form, long double a,
                                                long double b, long double c) {
    const long double step = (long double)(v.xmax - v.xmin) / 419;
    const long double low = v.ymin - 4 * std::fabs(v.ymin), high = v.ymax + 4 * std::fabs(v.ymax);
    std::vector<double> xs, ys;
    long double x = v.xmin;
    for (int i = 0; i < 420; ++i, x += step) {
        xs.push_back(double(x));
        ys.push_back(double(vertex_form ? a * (x - b) * (x - b) + c : a * x * x + b * x + c));
    }
    std::vector<std::pair<QPoint, QPoint>> result;
    for (int i = 1; i < 420; ++i)
        if (ys[i - 1] >= low && ys[i - 1] <= high && ys[i] >= low && ys[i] <= high)
            result.push_back({v.pixel(xs[i - 1], ys[i - 1]), v.pixel(xs[i], ys[i])});
    return result;
}

// Where the program shows its surface and what the experiment window covers.
struct Screen {
    QPoint surface; // screen position of surface pixel (0, 0)
    QRect box;      // the plot box on the screen
    QRect covered;  // the experiment window's frame
};

Screen screen_of(const ManagedWindow& plot, const ManagedWindow& experiment) {
    const QRect client = plot.client;
    return {
        surface_at_start(client),
        QRect(client.topLeft() + QPoint(4, 38), QSize(client.width() - 24, client.height() - 104)),
        experiment.frame()};
}

// Every pixel of the plot box outside the experiment window that differs
// from `before` lies on one of the curves (within a pixel of a segment), and
// the first pixel of every segment that stood on white now has `colour`.
bool shows_only(const QImage& screen, const QImage& before, const Screen& s,
                const std::vector<std::vector<std::pair<QPoint, QPoint>>>& curves,
                const std::vector<QRgb>& colours) {
    std::set<std::pair<int, int>> near;
    for (const auto& curve : curves)
        for (const auto& [from, to] : curve) {
            const int n = std::max({std::abs(to.x() - from.x()), std::abs(to.y() - from.y()), 1});
            for (int k = 0; k <= n; ++k) {
                const int x = from.x() + (to.x() - from.x()) * k / n;
                const int y = from.y() + (to.y() - from.y()) * k / n;
                for (int dx = -1; dx <= 1; ++dx)
                    for (int dy = -1; dy <= 1; ++dy)
                        near.insert({x + dx, y + dy});
            }
        }
    const auto visible = [&](QPoint on_screen) {
        return s.box.contains(on_screen) && !s.covered.contains(on_screen);
    };
    for (int y = s.box.top(); y <= s.box.bottom(); ++y)
        for (int x = s.box.left(); x <= s.box.right(); ++x) {
            const QPoint p(x, y);
            if (!visible(p) || screen.pixel(p) == before.pixel(p))
                continue;
            const QPoint on_surface = p - s.surface;
            if (!near.count({on_surface.x(), on_surface.y()})) {
                qWarning("stray pixel at surface (%d, %d)", on_surface.x(), on_surface.y());
                return false;
            }
        }
    int checked = 0;
    for (std::size_t c = 0; c < curves.size(); ++c)
        for (const auto& [from, to] : curves[c]) {
            const QPoint p = from + s.surface;
            if (!visible(p) || before.pixel(p) != white || from == to)
                continue;
            // A later curve may cross the earlier one.
            bool crossed = false;
            for (std::size_t later = c + 1; later < curves.size(); ++later)
                for (const auto& [f2, t2] : curves[later])
                    crossed = crossed || (std::abs(f2.x() - from.x()) <= 2 &&
                                          std::abs(f2.y() - from.y()) <= 3);
            if (crossed)
                continue;
            ++checked;
            if (screen.pixel(p) != colours[c]) {
                qWarning("curve %d missing at surface (%d, %d)", int(c), from.x(), from.y());
                return false;
            }
        }
    return checked > 20;
}

QImage screen_showing(const QImage& before, const Screen& s,
                      const std::vector<std::vector<std::pair<QPoint, QPoint>>>& curves,
                      const std::vector<QRgb>& colours) {
    return stable_screen(
        [&](const QImage& screen) { return shows_only(screen, before, s, curves, colours); });
}

} // namespace

class ParabolaOnXvfbTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void start_up_and_default_picture_data() { add_program_rows(); }
    void start_up_and_default_picture();
    void sliders_graph_and_clear_data() { add_program_rows(); }
    void sliders_graph_and_clear();
    void zoom_redraws_the_parabola_data() { add_program_rows(); }
    void zoom_redraws_the_parabola();
    void quit_question_data() { add_program_rows(); }
    void quit_question();
    void two_instances_at_once_data() { add_program_rows(); }
    void two_instances_at_once();
    void point_and_hatch_in_kxquad();

  private:
    // The program started with its windows shown; the screen before any curve.
    struct Started {
        ManagedWindow plot;
        ManagedWindow experiment;
        Screen screen;
        QImage before;
    };
    static Started started(const Program& p, InstalledProgram& program);
};

void ParabolaOnXvfbTest::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
    QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), QSize(1024, 768));
}

ParabolaOnXvfbTest::Started ParabolaOnXvfbTest::started(const Program& p,
                                                        InstalledProgram& program) {
    program.start();
    Started s;
    wait_until([&] {
        s.plot = managed_window_now(p.plot_caption);
        return s.plot.viewable && s.plot.frame() == plot_frame_at_start;
    });
    s.experiment = managed_window(p.experiment_caption);
    s.screen = screen_of(s.plot, s.experiment);
    const View view;
    // the x-axis drawn in black at its row
    s.before = screen_when_drawn(s.screen.surface + view.pixel(2, 0), black);
    return s;
}

// Centred plot window, the experiment window at (W - 378) div 2 + L and
// (H - 139) div 2 + T + 215 of its frame; the axes of the standard view on a
// 1000 x 615 surface and no curve; the plot window active; the 28 lines at
// the end.
void ParabolaOnXvfbTest::start_up_and_default_picture() {
    QFETCH(QByteArray, program);
    const Program p = program_named(program);
    InstalledProgram installed(p.binary, p.settings_name);
    const Started s = started(p, installed);
    QCOMPARE(s.plot.frame(), plot_frame_at_start);
    QCOMPARE(s.experiment.frame().topLeft(), QPoint(323, 529));
    const View view;
    const QPoint origin = s.screen.surface + QPoint(view.origin_x(), view.origin_y());
    QCOMPARE(view.origin_y(), 307);
    QVERIFY(row_is(s.before, origin.y(), s.screen.box.left(), s.screen.box.right() - 10, black));
    QVERIFY(column_is(s.before, origin.x(), s.screen.box.top() + 11, s.experiment.frame().top() - 1,
                      black));
    for (int y = s.screen.box.top(); y <= s.screen.box.bottom(); ++y)
        for (int x = s.screen.box.left(); x <= s.screen.box.right(); ++x)
            QVERIFY(s.before.pixel(x, y) != olive);
    // The experiment window has been the active window (the texts below), and
    // the plot window is the active one after it.
    QVERIFY(wait_until([&] { return window_active(p.plot_caption); }));

    QVERIFY(installed.stop());
    QFile settings(installed.settings_file());
    QVERIFY(settings.open(QIODevice::ReadOnly));
    const QByteArray content = settings.readAll();
    QVERIFY(content.startsWith(p.tag +
                               "\r\n\r\n\r\n-8.200\r\n8.200\r\n-5.000\r\n5.000\r\n3\r\n2\r\n"
                               "0.785\r\n0.500\r\n"));
    QCOMPARE(content.count("\r\n"), 28);
    // the edits' texts of the first activation: a = 0, then 1 and 1
    QVERIFY(content.endsWith("EIN\r\n0\r\n1\r\n1\r\n1.0\r\n1.0\r\n"));
}

// OK draws the parabola of the saved texts; three wheel notches down over
// the first slider make a 1.3; a typed 2 in the second edit, left with Tab,
// redraws; "&Graph" fixes the curve and the next one, 0.1 higher, takes the
// next colour; the clear button leaves the empty coordinate system.
void ParabolaOnXvfbTest::sliders_graph_and_clear() {
    QFETCH(QByteArray, program);
    const Program p = program_named(program);
    InstalledProgram installed(p.binary, p.settings_name);
    installed.write_settings(settings_with_ones(p.tag));
    const Started s = started(p, installed);
    const QPoint client = s.experiment.client.topLeft();
    const View view;
    const bool v = p.vertex_form;

    QVERIFY(click_at(client + QPoint(262 + 25, 69 + 11))); // ok_knopf
    screen_showing(s.before, s.screen, {segments(view, v, 1, 1, 1)}, {olive});
    QVERIFY(shows_only(grab_screen(), s.before, s.screen, {segments(view, v, 1, 1, 1)}, {olive}));

    QVERIFY(wheel_at(client + QPoint(22 + 147, 7 + 7), true, 3)); // ScrollBar1
    const QImage after_wheel =
        screen_showing(s.before, s.screen, {segments(view, v, 1.3L, 1, 1)}, {olive});
    QVERIFY(shows_only(after_wheel, s.before, s.screen, {segments(view, v, 1.3L, 1, 1)}, {olive}));

    QVERIFY(click_at(client + QPoint(320 + 24, 25 + 9))); // koeff_b
    QVERIFY(xdotool({"key", "ctrl+a"}));
    QVERIFY(xdotool({"type", "2"}));
    QVERIFY(xdotool({"key", "Tab"}));
    const QImage after_edit =
        screen_showing(s.before, s.screen, {segments(view, v, 1.3L, 2, 1)}, {olive});
    QVERIFY(shows_only(after_edit, s.before, s.screen, {segments(view, v, 1.3L, 2, 1)}, {olive}));

    QVERIFY(click_at(client + QPoint(176 + 40, 69 + 11))); // kurven_knopf
    const std::vector<std::vector<std::pair<QPoint, QPoint>>> both = {
        segments(view, v, 1.3L, 2, 1), segments(view, v, 1.3L, 2, 1.1L)};
    const QImage after_graph = screen_showing(s.before, s.screen, both, {olive, navy});
    QVERIFY(shows_only(after_graph, s.before, s.screen, both, {olive, navy}));

    QVERIFY(click_at(client + QPoint(318 + 25, 69 + 11))); // loesch_knopf
    const QImage cleared = stable_screen([&](const QImage& screen) {
        for (int y = s.screen.box.top(); y <= s.screen.box.bottom(); ++y)
            for (int x = s.screen.box.left(); x <= s.screen.box.right(); ++x)
                if (!s.screen.covered.contains(QPoint(x, y)) &&
                    screen.pixel(x, y) != s.before.pixel(x, y))
                    return false;
        return true;
    });
    QVERIFY(!cleared.isNull());
    QVERIFY(installed.stop());
}

// Zoom x 2 with a parabola shown draws it at the new scale at once.
void ParabolaOnXvfbTest::zoom_redraws_the_parabola() {
    QFETCH(QByteArray, program);
    const Program p = program_named(program);
    InstalledProgram installed(p.binary, p.settings_name);
    installed.write_settings(settings_with_ones(p.tag));
    const Started s = started(p, installed);
    const View view;
    QVERIFY(click_at(s.experiment.client.topLeft() + QPoint(262 + 25, 69 + 11)));
    screen_showing(s.before, s.screen, {segments(view, p.vertex_form, 1, 1, 1)}, {olive});

    QVERIFY(click_at(tool_button(s.plot.client, 28))); // knopf041, zoom x 2
    View zoomed;
    zoomed.xmin = -4.1;
    zoomed.xmax = 4.1;
    zoomed.ymin = -2.5;
    zoomed.ymax = 2.5;
    // the new coordinate system: the tick of x = 1 lies at column trunc(1000 / 8.2 + 500)
    const QPoint tick = s.screen.surface + zoomed.pixel(1, 0) + QPoint(0, 2);
    const QImage screen = screen_when_drawn(tick, black);
    // The first pixel of every segment of the test's zoomed parabola shows the curve.
    int on_curve = 0;
    for (const auto& [from, to] : segments(zoomed, p.vertex_form, 1, 1, 1)) {
        const QPoint at = from + s.screen.surface;
        if (!s.screen.box.contains(at) || s.screen.covered.contains(at) || from == to)
            continue;
        const QRgb pixel = screen.pixel(at);
        QVERIFY2(pixel != white,
                 qPrintable(QString("no curve at %1,%2").arg(from.x()).arg(from.y())));
        on_curve += pixel == olive;
    }
    QVERIFY(on_curve > 20);
    // No curve of the old view is left: its samples away from the new curve are back to white or
    // grid.
    int old_checked = 0;
    const auto new_curve = segments(zoomed, p.vertex_form, 1, 1, 1);
    for (const auto& [from, to] : segments(view, p.vertex_form, 1, 1, 1)) {
        const QPoint at = from + s.screen.surface;
        if (!s.screen.box.contains(at) || s.screen.covered.contains(at))
            continue;
        bool near_new = false;
        for (const auto& [f2, t2] : new_curve)
            near_new =
                near_new || (std::abs(f2.x() - from.x()) <= 4 && std::abs(f2.y() - from.y()) <= 12);
        if (near_new)
            continue;
        ++old_checked;
        QVERIFY(screen.pixel(at) != olive);
    }
    QVERIFY(old_checked > 10);
    QVERIFY(installed.stop());
}

// Esc with nothing open asks in a message box; Return answers yes, the
// program ends and writes its 28 lines.
void ParabolaOnXvfbTest::quit_question() {
    QFETCH(QByteArray, program);
    const Program p = program_named(program);
    InstalledProgram installed(p.binary, p.settings_name);
    const Started s = started(p, installed);
    QVERIFY(key_in(p.plot_caption, "Escape"));
    QVERIFY(wait_until([&] { return window_shown(p.quit_title); }));
    QVERIFY(installed.running());
    QVERIFY(key_in(p.quit_title, "Return"));
    QVERIFY(installed.wait_for_end());
    QFile settings(installed.settings_file());
    QVERIFY(settings.open(QIODevice::ReadOnly));
    QCOMPARE(settings.readAll().count("\r\n"), 28);
}

// No single-instance guard: a second copy starts beside the first.
void ParabolaOnXvfbTest::two_instances_at_once() {
    QFETCH(QByteArray, program);
    const Program p = program_named(program);
    InstalledProgram first(p.binary, p.settings_name);
    InstalledProgram second(p.binary, p.settings_name);
    first.start();
    second.start();
    QVERIFY(wait_until([&] {
        int plots = 0;
        for (const WindowId id : root_windows("_NET_CLIENT_LIST"))
            plots += tool_output("xprop", {"-id", window_id_text(id), "WM_NAME"})
                         .contains(p.plot_caption);
        return plots == 2;
    }));
    QVERIFY(first.running() && second.running());
    QVERIFY(first.stop());
    QVERIFY(second.stop());
}

// The point tool's square marker (black edge, white inside, px - 3 .. px + 2),
// then the hatch tool's click into its inside: the four by four pixels take
// the default yellow "diagonal links" of the surface's 8 x 8 cells, nothing
// else changes.
void ParabolaOnXvfbTest::point_and_hatch_in_kxquad() {
    const Program p = program_named("kxquad");
    InstalledProgram installed(p.binary, p.settings_name);
    const Started s = started(p, installed);
    // off the axes, the grid dots and their numbers; x - y a multiple of 8
    const QPoint point(600, 200);
    const QPoint at = s.screen.surface + point;
    QVERIFY(s.screen.box.contains(at) && !s.screen.covered.contains(at));
    const QRect square(at - QPoint(3, 3), QSize(6, 6));
    const QRect inside = square.adjusted(1, 1, -1, -1);
    const auto changed_only_in = [&](const QImage& screen, const QImage& before,
                                     const QRect& area) {
        for (int y = s.screen.box.top(); y <= s.screen.box.bottom(); ++y)
            for (int x = s.screen.box.left(); x <= s.screen.box.right(); ++x)
                if (!area.contains(x, y) && !s.screen.covered.contains(QPoint(x, y)) &&
                    screen.pixel(x, y) != before.pixel(x, y))
                    return false;
        return true;
    };
    for (int y = square.top() - 2; y <= square.bottom() + 2; ++y)
        for (int x = square.left() - 2; x <= square.right() + 2; ++x)
            QCOMPARE(s.before.pixel(x, y), white);

    QVERIFY(click_at(tool_button(s.plot.client, 168)) && park_pointer()); // knopf08
    QVERIFY(click_at(at) && park_pointer());
    const QImage marked = stable_screen([&](const QImage& screen) {
        return screen.pixel(square.topLeft()) == black &&
               screen.pixel(square.bottomRight()) == black;
    });
    QVERIFY(changed_only_in(marked, s.before, square));
    for (int y = square.top(); y <= square.bottom(); ++y)
        for (int x = square.left(); x <= square.right(); ++x)
            QCOMPARE(marked.pixel(x, y), inside.contains(x, y) ? white : black);

    QVERIFY(click_at(tool_button(s.plot.client, 272)) && park_pointer()); // knopf12
    QVERIFY(click_at(at) && park_pointer());
    const QRgb yellow = qRgb(255, 255, 0);
    const QImage hatched = stable_screen(
        [&](const QImage& screen) { return screen.pixel(inside.topLeft()) == yellow; });
    QVERIFY(changed_only_in(hatched, marked, inside));
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QPoint on_surface = QPoint(x, y) - s.screen.surface;
            const bool painted = (on_surface.x() & 7) == (on_surface.y() & 7);
            QCOMPARE(hatched.pixel(x, y), painted ? yellow : white);
        }
    QVERIFY(installed.stop());
}

QTEST_MAIN(ParabolaOnXvfbTest)
#include "tst_parabola_on_xvfb.moc"
