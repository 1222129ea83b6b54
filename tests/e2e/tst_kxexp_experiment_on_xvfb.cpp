// The experiment window and the calculator of the real kxexp on a 1024 x 768
// Xvfb, driven from outside with real clicks, wheel notches and keys. The
// curves on the screen are checked against curves computed here on their own.

#include "xvfb_support.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace xvfb;

namespace {

const QString calculator_caption = " Rechenknecht";
const QString question_caption = " Programmende Kalix Exponentialfunktion";

// The windows of the program started last.
ScreenLayout layout;

// The experiment window floats with its frame at (268, 532), client 488 x 133.
constexpr QPoint experiment_frame_place(268, 532);
constexpr QSize experiment_client_size(488, 133);

// Controls of the experiment window at their places in its client area.
QPoint in_experiment(QPoint client) {
    return layout.experiment_client.topLeft() + client;
}
QPoint ok_knopf() {
    return in_experiment({112 + 14, 88 + 12}); // 28 x 24 at (112, 88)
}
QPoint kurven_knopf() {
    return in_experiment({144 + 30, 88 + 12}); // 60 x 24 at (144, 88)
}
enum SliderRow { k_slider, a_slider, b_slider, c_slider };
// The sliders are 220 x 17 at (22, 8 + 20 * row); dy counts from the top.
QPoint on_slider(int row, int dy = 8) {
    return in_experiment({22 + 110, 8 + 20 * row + dy});
}

// Palette16 entries 4 .. 7: the first curve colour and the next ones of the cycle.
constexpr QRgb olive = qRgb(128, 128, 0);
constexpr QRgb navy = qRgb(0, 0, 128);
constexpr QRgb purple = qRgb(128, 0, 128);
constexpr QRgb teal = qRgb(0, 128, 128);

QRgb not_xor(QRgb under, QRgb pen) {
    return 0xff000000 | (~(under ^ pen) & 0xffffff);
}

// The standard view -8.2 .. 8.2 by -5 .. 5 on the 1000 x 635 surface.
constexpr long double xmin = -8.2L;
constexpr long double xmax = 8.2L;
constexpr long double ymin = -5;
constexpr long double ymax = 5;
constexpr long double ppu_x = 1000 / (xmax - xmin);
constexpr long double ppu_y = 63.5L;
constexpr int origin_x = 500;
constexpr int origin_y = 317;
constexpr long double magnitude(long double v) {
    return v < 0 ? -v : v;
}
constexpr long double clip_low = ymin - 4 * magnitude(ymin);
constexpr long double clip_high = ymax + 4 * magnitude(ymax);
constexpr int sample_count = 420;

// The four parameters as slider positions; a parameter is its position / 100.
struct Positions {
    int k, a, b, c;
};

struct Sample {
    bool in_band;
    QPoint pixel;
    bool exact; // far from a pixel border, so that a last-bit difference in
                // the power cannot move it
};

struct Segment {
    QPoint from, to;
    bool exact;
};

bool clear_of_border(long double position) {
    const long double fraction = position - std::floor(position);
    return fraction > 1e-6L && fraction < 1 - 1e-6L;
}

// f(x) = k * a^(b * (x + c)); the pixel by truncation toward zero.
Sample sample_at(const Positions& p, long double x) {
    const long double k = p.k / 100.0L, a = p.a / 100.0L, b = p.b / 100.0L, c = p.c / 100.0L;
    const long double y = k * std::pow(a, (x + c) * b);
    if (y < clip_low || y > clip_high)
        return {false, {}, false};
    const long double column = x * ppu_x + origin_x;
    const long double row = -y * ppu_y + origin_y;
    return {true, QPoint(int(std::trunc(column)), int(std::trunc(row))),
            clear_of_border(column) && clear_of_border(row)};
}

// 420 samples from xmin on, each one the one before plus (xmax - xmin) / 419;
// a segment only where both ends lie within the clip band.
std::vector<Segment> curve_segments(const Positions& p) {
    const long double step = (xmax - xmin) / (sample_count - 1);
    std::vector<Segment> segments;
    long double x = xmin;
    Sample previous = sample_at(p, x);
    for (int i = 1; i < sample_count; ++i) {
        x += step;
        const Sample sample = sample_at(p, x);
        if (previous.in_band && sample.in_band)
            segments.push_back({previous.pixel, sample.pixel, previous.exact && sample.exact});
        previous = sample;
    }
    return segments;
}

double distance_to_segment(QPointF p, QPointF from, QPointF to) {
    const QPointF d = to - from;
    const double length2 = QPointF::dotProduct(d, d);
    const double t =
        length2 == 0 ? 0 : std::clamp(QPointF::dotProduct(p - from, d) / length2, 0.0, 1.0);
    const QPointF nearest = from + t * d;
    return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

enum class Pen { not_xor, copy };
struct DrawnCurve {
    Positions at;
    QRgb colour;
    Pen pen;
    int width; // of the temporary curve; a fixed curve lies one pixel wide over it
};

// The temporary curve of the experiment, and a curve fixed by "&Graph": the
// copy pen one pixel wide over the temporary curve it replaces, whose pixels
// beyond that one pixel stay as they were.
DrawnCurve temporary_curve(Positions at, QRgb colour, int width = 1) {
    return {at, colour, Pen::not_xor, width};
}
DrawnCurve fixed_curve(Positions at, QRgb colour, int temporary_width = 1) {
    return {at, colour, Pen::copy, temporary_width};
}

bool hidden_by_experiment_window(QPoint surface_pixel) {
    return layout.experiment_frame.contains(layout.surface_on_screen + surface_pixel);
}
bool in_sight(QPoint surface_pixel) {
    return layout.shown_surface.contains(surface_pixel) &&
           !hidden_by_experiment_window(surface_pixel);
}

QString colour_name(QRgb colour) {
    return QColor(colour).name();
}

// The coordinate-system picture with curves drawn over it, as far as it does
// not depend on how a line is rasterised:
// - pixels beyond the reach of every curve keep the coordinate system;
// - the first pixel of a segment, where no other curve comes near, has the
//   colour of a fixed curve, or for a one-pixel temporary curve the not-xor of
//   its colour with the picture beneath;
// - where a curve crosses the y-axis, the axis shows the same colours over
//   black; beside a fixed curve that replaced a wider temporary one, also the
//   not-xor colour the temporary curve left there.
class ExpectedPicture {
  public:
    ExpectedPicture(const QImage& coordinates, const std::vector<DrawnCurve>& curves)
        : coordinates_(coordinates) {
        for (const DrawnCurve& drawn : curves) {
            Curve curve{drawn, curve_segments(drawn.at),
                        std::vector<bool>(std::size_t(layout.shown_surface.width()) *
                                          layout.shown_surface.height())};
            mark_reach(curve);
            curves_.push_back(std::move(curve));
        }
    }

    // Empty when the screen shows the picture, else what differs.
    QString mismatch(const QImage& screen) const {
        QStringList differences;
        check_away_from_curves(screen, differences);
        for (std::size_t i = 0; i < curves_.size(); ++i) {
            // The ends of the segments of a wide not-xor pen overlap and
            // invert their pixels twice, so no pixel of it is certain.
            if (curves_[i].drawn.pen == Pen::not_xor && curves_[i].drawn.width > 1)
                continue;
            check_segment_starts(screen, i, differences);
            check_axis_crossing(screen, i, differences);
        }
        return differences.join('\n');
    }

  private:
    struct Curve {
        DrawnCurve drawn;
        std::vector<Segment> segments;
        std::vector<bool> near; // over the shown surface: within the pen's reach
    };
    static constexpr int in_sight_needed = 10; // so that a check of the curve means something
    static constexpr std::size_t no_curve = SIZE_MAX;

    static std::size_t index(QPoint surface_pixel) {
        const QPoint p = surface_pixel - layout.shown_surface.topLeft();
        return std::size_t(p.y()) * layout.shown_surface.width() + p.x();
    }

    // A pixel of a thin line lies within half a pixel of it, one of a wide
    // pen within its width; one pixel more where an end may be off by one.
    static double reach(const DrawnCurve& curve, const Segment& s) {
        return (curve.width == 1 ? 1.0 : curve.width + 0.5) + (s.exact ? 0 : 1);
    }

    static void mark_reach(Curve& curve) {
        for (const Segment& s : curve.segments) {
            const double r = reach(curve.drawn, s);
            const int margin = int(std::ceil(r));
            const QRect box =
                QRect(s.from, s.to).normalized().adjusted(-margin, -margin, margin, margin) &
                layout.shown_surface;
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x)
                    if (distance_to_segment(QPointF(x, y), s.from, s.to) <= r)
                        curve.near[index({x, y})] = true;
        }
    }

    bool near_a_curve(QPoint surface_pixel, std::size_t except = no_curve) const {
        for (std::size_t i = 0; i < curves_.size(); ++i)
            if (i != except && curves_[i].near[index(surface_pixel)])
                return true;
        return false;
    }

    QRgb on_screen(const QImage& image, QPoint surface_pixel) const {
        return image.pixel(layout.surface_on_screen + surface_pixel);
    }

    // The colour of the curve's own pixels over a pixel of the coordinate system.
    static QRgb painted_over(QRgb under, const DrawnCurve& curve) {
        return curve.pen == Pen::copy ? curve.colour : not_xor(under, curve.colour);
    }

    static QString describe(const DrawnCurve& curve) {
        return QStringLiteral("%1 curve in %2 (k, a, b, c = %3, %4, %5, %6 hundredths)")
            .arg(QString(curve.pen == Pen::copy ? "fixed" : "temporary"), colour_name(curve.colour))
            .arg(curve.at.k)
            .arg(curve.at.a)
            .arg(curve.at.b)
            .arg(curve.at.c);
    }

    void check_away_from_curves(const QImage& screen, QStringList& differences) const {
        int count = 0;
        QString first;
        for (int y = layout.shown_surface.top(); y <= layout.shown_surface.bottom(); ++y)
            for (int x = layout.shown_surface.left(); x <= layout.shown_surface.right(); ++x) {
                const QPoint p(x, y);
                if (hidden_by_experiment_window(p) || near_a_curve(p))
                    continue;
                if (on_screen(screen, p) != on_screen(coordinates_, p) && count++ == 0)
                    first = QStringLiteral("surface pixel (%1, %2) is %3 instead of %4")
                                .arg(x)
                                .arg(y)
                                .arg(colour_name(on_screen(screen, p)),
                                     colour_name(on_screen(coordinates_, p)));
            }
        if (count > 0)
            differences
                << QStringLiteral(
                       "%1 pixels away from the curves differ from the coordinate system; %2")
                       .arg(count)
                       .arg(first);
    }

    void check_segment_starts(const QImage& screen, std::size_t i, QStringList& differences) const {
        const DrawnCurve& curve = curves_[i].drawn;
        int in_sight_count = 0;
        for (const Segment& s : curves_[i].segments) {
            if (!s.exact || s.from == s.to || !in_sight(s.from))
                continue;
            ++in_sight_count;
            if (near_a_curve(s.from, i))
                continue;
            const QRgb expected = painted_over(on_screen(coordinates_, s.from), curve);
            if (on_screen(screen, s.from) != expected) {
                differences << QStringLiteral("%1: surface pixel (%2, %3) is %4 instead of %5")
                                   .arg(describe(curve))
                                   .arg(s.from.x())
                                   .arg(s.from.y())
                                   .arg(colour_name(on_screen(screen, s.from)),
                                        colour_name(expected));
                return;
            }
        }
        if (in_sight_count < in_sight_needed)
            differences << QStringLiteral("%1: only %2 segments in sight")
                               .arg(describe(curve))
                               .arg(in_sight_count);
    }

    // A segment from column <= 500 to column > 500 paints column 500 between
    // its rows; a wider pen paints up to its reach above and below.
    void check_axis_crossing(const QImage& screen, std::size_t i, QStringList& differences) const {
        const DrawnCurve& curve = curves_[i].drawn;
        QList<QRgb> colours{painted_over(black, curve)};
        if (curve.pen == Pen::copy && curve.width > 1)
            colours << not_xor(black, curve.colour);
        for (const Segment& s : curves_[i].segments) {
            if (s.from.x() > origin_x || s.to.x() <= origin_x)
                continue;
            const int margin = int(std::ceil(reach(curve, s)));
            const int top = std::min(s.from.y(), s.to.y()) - margin;
            const int bottom = std::max(s.from.y(), s.to.y()) + margin;
            bool clear = s.exact;
            QList<QRgb> missing = colours;
            for (int y = top; y <= bottom && clear; ++y) {
                const QPoint p(origin_x, y);
                clear = in_sight(p) && !near_a_curve(p, i) && on_screen(coordinates_, p) == black;
                if (clear)
                    missing.removeAll(on_screen(screen, p));
            }
            if (clear && !missing.isEmpty())
                differences << QStringLiteral("%1: no pixel of the y-axis in rows %2 .. %3 is %4")
                                   .arg(describe(curve))
                                   .arg(top)
                                   .arg(bottom)
                                   .arg(colour_name(missing.first()));
        }
    }

    QImage coordinates_;
    std::vector<Curve> curves_;
};

// Waits until the screen shows the picture; the last difference if it never does.
QString wait_for_picture(const ExpectedPicture& expected) {
    QString difference;
    wait_until([&] {
        difference = expected.mismatch(grab_screen());
        return difference.isEmpty();
    });
    return difference;
}

// The curves as a list: VERIFY_PICTURE(coordinates, {curve, ...}).
#define VERIFY_PICTURE(coordinate_picture, ...)                                                    \
    do {                                                                                           \
        const QString difference =                                                                 \
            wait_for_picture(ExpectedPicture(coordinate_picture, __VA_ARGS__));                    \
        QVERIFY2(difference.isEmpty(), qPrintable(difference));                                    \
    } while (false)

// The file a regular end writes after a start without one, with some lines
// (counted from 1) replaced.
QByteArray settings_with(const QMap<int, QByteArray>& changed) {
    QByteArrayList lines{"KXEXP_V1.52", "",      "",      "-8.200", "8.200", "-5.000", "5.000", "3",
                         "2",           "1.000", "1.000", "EIN",    "5",     "4",      "7",     "1",
                         "1",           "1",     "2",     "12",     "AUS",   "AUS",    "AUS"};
    for (int line = 24; line <= 38; ++line)
        lines << (line == 37 ? "0.0" : "1.0");
    for (auto it = changed.begin(); it != changed.end(); ++it)
        lines[it.key() - 1] = it.value();
    return lines.join("\r\n") + "\r\n";
}

QByteArray parameter_settings(const QByteArrayList& k_a_b_c) {
    return settings_with({{24, k_a_b_c[0]}, {25, k_a_b_c[1]}, {26, k_a_b_c[2]}, {27, k_a_b_c[3]}});
}

// Starts the program and waits for its coordinate system with the experiment
// window in front of it; returns that picture, a null image when the windows
// do not stand at their places.
QImage start_showing_coordinates(InstalledProgram& program) {
    program.start();
    const ManagedWindow plot = plot_window_at_start();
    const ManagedWindow experiment = managed_window(experiment_caption);
    if (plot.frame() != plot_frame_at_start ||
        experiment.frame().topLeft() != experiment_frame_place ||
        experiment.client.size() != experiment_client_size) {
        qWarning() << "plot window" << plot.frame() << "experiment window" << experiment.frame();
        return {};
    }
    layout = layout_of(plot.client, experiment);
    park_pointer();
    return screen_when_drawn(layout.surface_on_screen + QPoint(origin_x, origin_y), black);
}

QImage screen_part(const QRect& rect) {
    return grab_screen().copy(rect);
}

bool has_colour(const QImage& image, QRgb colour) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour)
                return true;
    return false;
}

} // namespace

Q_DECLARE_METATYPE(Positions)

class KxexpExperimentOnXvfbTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void ok_starts_the_experiment_data();
    void ok_starts_the_experiment();
    void wheel_moves_a_slider_by_five_hundredths_data();
    void wheel_moves_a_slider_by_five_hundredths();
    void keys_move_the_focused_slider_by_one_hundredth_data();
    void keys_move_the_focused_slider_by_one_hundredth();
    void graph_fixes_curves_in_the_colour_cycle();
    void graph_fixes_a_curve_one_pixel_wide();
    void settings_file_keeps_the_texts_the_sliders_produced();
    void calculator_computes_and_escape_closes_only_it();
    void activation_fills_the_start_point_fields_from_the_saved_texts();
};

void KxexpExperimentOnXvfbTest::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
    QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), QSize(1024, 768));
}

void KxexpExperimentOnXvfbTest::ok_starts_the_experiment_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<Positions>("parameters");
    QTest::newRow("no settings file: the line y = 1")
        << QByteArray() << Positions{100, 100, 100, 100};
    QTest::newRow("saved a = 2: a rising curve")
        << parameter_settings({"1.0", "2.0", "1.0", "1.0"}) << Positions{100, 200, 100, 100};
    QTest::newRow("saved k = -0.5, a = 1.5, b = -1, c = -2.25: a curve below the axis")
        << parameter_settings({"-0.5", "1.5", "-1.0", "-2.25"}) << Positions{-50, 150, -100, -225};
}

void KxexpExperimentOnXvfbTest::ok_starts_the_experiment() {
    QFETCH(QByteArray, settings);
    QFETCH(Positions, parameters);
    InstalledProgram program;
    if (!settings.isEmpty())
        program.write_settings(settings);
    const QImage coordinates = start_showing_coordinates(program);
    QVERIFY(!coordinates.isNull());
    QCOMPARE(coordinates.pixel(layout.surface_on_screen + QPoint(origin_x, origin_y)), black);
    const std::vector<DrawnCurve> curve{temporary_curve(parameters, olive)};
    QVERIFY2(!ExpectedPicture(coordinates, curve).mismatch(coordinates).isEmpty(),
             "the curve is there before the start");

    QVERIFY(click_at(ok_knopf()));
    QVERIFY(park_pointer());
    VERIFY_PICTURE(coordinates, curve);
    QVERIFY(program.stop());
}

void KxexpExperimentOnXvfbTest::wheel_moves_a_slider_by_five_hundredths_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<int>("slider");
    QTest::addColumn<int>("dy");
    QTest::addColumn<bool>("down");
    QTest::addColumn<int>("notches");
    QTest::addColumn<Positions>("before");
    QTest::addColumn<Positions>("after");
    const QByteArray a_2 = parameter_settings({"1.0", "2.0", "1.0", "1.0"});
    const Positions start{100, 200, 100, 100};
    QTest::newRow("k: a notch down in the middle of the slider")
        << a_2 << int(k_slider) << 8 << true << 1 << start << Positions{105, 200, 100, 100};
    QTest::newRow("k: a notch down 3 pixels above the slider")
        << a_2 << int(k_slider) << -3 << true << 1 << start << Positions{105, 200, 100, 100};
    QTest::newRow("b: a notch up")
        << a_2 << int(b_slider) << 8 << false << 1 << start << Positions{100, 200, 95, 100};
    QTest::newRow("c: three notches down 3 pixels below the slider")
        << a_2 << int(c_slider) << 20 << true << 3 << start << Positions{100, 200, 100, 115};
    QTest::newRow("a: a notch down from 9.98 stops at the maximum 10")
        << parameter_settings({"1.0", "9.98", "1.0", "1.0"}) << int(a_slider) << 8 << true << 1
        << Positions{100, 998, 100, 100} << Positions{100, 1000, 100, 100};
}

void KxexpExperimentOnXvfbTest::wheel_moves_a_slider_by_five_hundredths() {
    QFETCH(QByteArray, settings);
    QFETCH(int, slider);
    QFETCH(int, dy);
    QFETCH(bool, down);
    QFETCH(int, notches);
    QFETCH(Positions, before);
    QFETCH(Positions, after);
    InstalledProgram program;
    program.write_settings(settings);
    const QImage coordinates = start_showing_coordinates(program);
    QVERIFY(!coordinates.isNull());
    QVERIFY(click_at(ok_knopf()));
    QVERIFY(park_pointer());
    VERIFY_PICTURE(coordinates, {temporary_curve(before, olive)});

    QVERIFY(wheel_at(on_slider(slider, dy), down, notches));
    QVERIFY(park_pointer());
    VERIFY_PICTURE(coordinates, {temporary_curve(after, olive)});
    QVERIFY(program.stop());
}

void KxexpExperimentOnXvfbTest::keys_move_the_focused_slider_by_one_hundredth_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("b");
    QTest::newRow("Right: b one hundredth up") << QString("Right") << 106;
    QTest::newRow("Left: b one hundredth down") << QString("Left") << 104;
}

// A wheel notch gives the slider the focus (and moves b to 1.05).
void KxexpExperimentOnXvfbTest::keys_move_the_focused_slider_by_one_hundredth() {
    QFETCH(QString, key);
    QFETCH(int, b);
    InstalledProgram program;
    program.write_settings(parameter_settings({"1.0", "2.0", "1.0", "1.0"}));
    const QImage coordinates = start_showing_coordinates(program);
    QVERIFY(!coordinates.isNull());
    QVERIFY(click_at(ok_knopf()));
    QVERIFY(wheel_at(on_slider(b_slider), true));
    QVERIFY(park_pointer());
    VERIFY_PICTURE(coordinates, {temporary_curve({100, 200, 105, 100}, olive)});

    QVERIFY(key_in(experiment_caption, key));
    VERIFY_PICTURE(coordinates, {temporary_curve({100, 200, b, 100}, olive)});
    QVERIFY(program.stop());
}

// Between the presses the wheel moves c by -0.5, so that the curves lie apart.
void KxexpExperimentOnXvfbTest::graph_fixes_curves_in_the_colour_cycle() {
    InstalledProgram program;
    program.write_settings(parameter_settings({"1.0", "2.0", "1.0", "1.0"}));
    const QImage coordinates = start_showing_coordinates(program);
    QVERIFY(!coordinates.isNull());
    const QRgb cycle[] = {olive, navy, purple, teal};
    Positions now{100, 200, 100, 100};
    QVERIFY(click_at(ok_knopf()));
    QVERIFY(park_pointer());
    VERIFY_PICTURE(coordinates, {temporary_curve(now, olive)});

    std::vector<DrawnCurve> curves;
    for (int press = 0; press < 3; ++press) {
        QVERIFY(click_at(kurven_knopf()));
        QVERIFY(park_pointer());
        curves.push_back(fixed_curve(now, cycle[press]));
        now.c += 1;
        curves.push_back(temporary_curve(now, cycle[press + 1]));
        VERIFY_PICTURE(coordinates, curves);

        QVERIFY(wheel_at(on_slider(c_slider), false, 10));
        QVERIFY(park_pointer());
        now.c -= 50;
        curves.back() = temporary_curve(now, cycle[press + 1]);
        VERIFY_PICTURE(coordinates, curves);
    }
    QVERIFY(program.stop());
}

// With the graph width 3 (line 16) the fixed curve is drawn 1 pixel wide
// into the 3 pixels of the temporary one: on the y-axis the not-xor colour
// stays beside it.
void KxexpExperimentOnXvfbTest::graph_fixes_a_curve_one_pixel_wide() {
    InstalledProgram program;
    program.write_settings(settings_with({{16, "3"}, {25, "2.0"}}));
    const QImage coordinates = start_showing_coordinates(program);
    QVERIFY(!coordinates.isNull());
    QVERIFY(click_at(ok_knopf()));
    QVERIFY(park_pointer());
    VERIFY_PICTURE(coordinates, {temporary_curve({100, 200, 100, 100}, olive, 3)});

    QVERIFY(click_at(kurven_knopf()));
    QVERIFY(wheel_at(on_slider(c_slider), false, 10));
    QVERIFY(park_pointer());
    VERIFY_PICTURE(coordinates, {fixed_curve({100, 200, 100, 100}, olive, 3),
                                 temporary_curve({100, 200, 100, 51}, navy, 3)});
    QVERIFY(program.stop());
}

void KxexpExperimentOnXvfbTest::settings_file_keeps_the_texts_the_sliders_produced() {
    InstalledProgram program;
    QVERIFY(!start_showing_coordinates(program).isNull());
    QVERIFY(click_at(ok_knopf()));
    QVERIFY(wheel_at(on_slider(k_slider), true, 2));
    QVERIFY(wheel_at(on_slider(b_slider), false));
    QVERIFY(click_at(kurven_knopf()));
    QVERIFY(click_at(kurven_knopf()));

    QVERIFY(key_in(plot_caption, "Escape"));
    QTRY_VERIFY_WITH_TIMEOUT(window_shown(question_caption), patience_ms);
    QVERIFY(key_in(question_caption, "Return"));
    QVERIFY(program.wait_for_end());
    const QByteArrayList lines = settings_lines(program);
    QCOMPARE(lines.size(), 39); // 38 lines and the empty rest after the last line end
    QCOMPARE(lines.mid(23, 4), QByteArrayList({"1.1", "1", "0.95", "1.02"}));
}

// knopf14 at left 360 of the tool bar opens the calculator; its result field
// is 121 x 21 at (112, 51).
void KxexpExperimentOnXvfbTest::calculator_computes_and_escape_closes_only_it() {
    InstalledProgram program;
    QVERIFY(!start_showing_coordinates(program).isNull());
    const QRect plot = window_on_screen(plot_caption);
    QVERIFY(!window_shown(calculator_caption));
    QVERIFY(click_at(tool_button(plot, 360)));
    QTRY_VERIFY_WITH_TIMEOUT(window_shown(calculator_caption), patience_ms);
    // at the plot window's frame left + 500, top + 80; client 292 x 116
    const ManagedWindow calculator_window = managed_window(calculator_caption);
    QCOMPARE(calculator_window.frame().topLeft(), QPoint(646, 175));
    QCOMPARE(calculator_window.client.size(), QSize(292, 116));
    const QRect calculator = calculator_window.client;
    const QRect result_field(calculator.topLeft() + QPoint(112, 51), QSize(121, 21));
    QTRY_VERIFY_WITH_TIMEOUT(has_colour(screen_part(result_field), black),
                             patience_ms); // the text "0"
    const QImage zero = screen_part(result_field);

    QVERIFY(key_in(calculator_caption, "ctrl+a"));
    QVERIFY(type_in(calculator_caption, "1/3"));
    QVERIFY(key_in(calculator_caption, "Return"));
    QTRY_VERIFY_WITH_TIMEOUT(screen_part(result_field) != zero, patience_ms);
    // A whole power shows as the whole number: the field looks the same as
    // for the number typed out
    const std::pair<QString, QString> powers[] = {{"10^12", "1000000000000"},
                                                  {"5^19", "19073486328125"}};
    for (const auto& [power, number] : powers) {
        QImage shown[2];
        for (int i = 0; i < 2; ++i) {
            const QImage before = screen_part(result_field);
            QVERIFY(key_in(calculator_caption, "ctrl+a"));
            QVERIFY(type_in(calculator_caption, i == 0 ? power : number));
            QVERIFY(key_in(calculator_caption, "Return"));
            if (i == 0)
                QTRY_VERIFY_WITH_TIMEOUT(screen_part(result_field) != before, patience_ms);
            shown[i] = stable_screen([](const QImage&) { return true; }).copy(result_field);
        }
        QCOMPARE(shown[0], shown[1]);
    }
    // sin(180) in degrees gives 0: the first picture of the field comes back
    QVERIFY(key_in(calculator_caption, "ctrl+a"));
    QVERIFY(type_in(calculator_caption, "sin(180)"));
    QVERIFY(key_in(calculator_caption, "Return"));
    QTRY_VERIFY_WITH_TIMEOUT(screen_part(result_field) == zero, patience_ms);

    QVERIFY(key_in(calculator_caption, "Escape"));
    QTRY_VERIFY_WITH_TIMEOUT(!window_shown(calculator_caption), patience_ms);
    // No question is open: the plot window still takes a click and opens the calculator again.
    QVERIFY(click_at(tool_button(plot, 360)));
    QTRY_VERIFY_WITH_TIMEOUT(window_shown(calculator_caption), patience_ms);
    QVERIFY(!window_shown(question_caption));
    QVERIFY(program.running());
    QVERIFY(program.stop());
}

// The window manager activates the experiment window when it shows, and
// again here as a click on its frame would; the start-point fields then show
// the texts of lines 36 and 37. The activation of the plot window afterwards
// stores the fields' texts again, so the settings file written at the end
// holds what the fields showed.
void KxexpExperimentOnXvfbTest::activation_fills_the_start_point_fields_from_the_saved_texts() {
    const QByteArrayList saved[] = {{"3.5", "0.5"}, {"-2.25", "0.25"}};
    QImage pictures[2];
    for (int start = 0; start < 2; ++start) {
        InstalledProgram program;
        program.write_settings(settings_with({{36, saved[start][0]}, {37, saved[start][1]}}));
        QVERIFY(!start_showing_coordinates(program).isNull());
        QVERIFY(activate(experiment_caption));
        QVERIFY(activate(plot_caption)); // no text cursor in the fields
        QVERIFY(park_pointer());
        // s_x0 and s_schritt, 90 x 19 at (388, 8) and (388, 29)
        const QRect fields(in_experiment({388, 8}), QSize(90, 40));
        pictures[start] = stable_screen([](const QImage&) { return true; }).copy(fields);

        QVERIFY(key_in(plot_caption, "Escape"));
        QTRY_VERIFY_WITH_TIMEOUT(window_shown(question_caption), patience_ms);
        QVERIFY(key_in(question_caption, "Return"));
        QVERIFY(program.wait_for_end());
        QCOMPARE(settings_lines(program).mid(35, 2), saved[start]);
    }
    QVERIFY(pictures[0] != pictures[1]);
}

QTEST_MAIN(KxexpExperimentOnXvfbTest)
#include "tst_kxexp_experiment_on_xvfb.moc"
