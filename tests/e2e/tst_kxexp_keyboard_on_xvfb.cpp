// The real kxexp on a 1024 x 768 Xvfb worked by the keyboard: Tab reaches
// each slider, which shows its focus, and the arrow and page keys move it;
// the about box opened by a click takes the next key; thirty fast Alt+G
// presses fix thirty curves. A picture reached by keys is compared with the
// picture of a second run started with the same parameters in its settings
// file, or reached by slow presses.

#include "xvfb_support.h"

using namespace xvfb;

namespace {

const QString about_caption = " Info";

// The windows of the program started last.
ScreenLayout layout;

// The sliders are 220 x 17 at (22, 8 + 20 * row) of the experiment window.
QRect slider_on_screen(int row) {
    return QRect(layout.experiment_client.topLeft() + QPoint(22, 8 + 20 * row), QSize(220, 17));
}

// The focused slider's thumb is marked in the desktop's highlight colour, a
// blue that no part of an unfocused scroll bar has.
bool shows_focus(const QImage& part) {
    for (int y = 0; y < part.height(); ++y)
        for (int x = 0; x < part.width(); ++x) {
            const QRgb pixel = part.pixel(x, y);
            if (qBlue(pixel) - qRed(pixel) > 60)
                return true;
        }
    return false;
}

int focused_slider() {
    const QImage screen = grab_screen();
    for (int row = 0; row < 4; ++row)
        if (shows_focus(screen.copy(slider_on_screen(row))))
            return row;
    return -1;
}

QImage plot_picture() {
    // the plot box down to the experiment window's frame
    QRect box(layout.surface_on_screen + layout.shown_surface.topLeft(),
              layout.shown_surface.size());
    box.setBottom(layout.experiment_frame.top() - 1);
    return grab_screen().copy(box);
}

// Waits until the plot box shows `expected`.
bool plot_shows(const QImage& expected) {
    return QTest::qWaitFor([&] { return plot_picture() == expected; }, 10000);
}

// Waits until the plot box differs from `before`; the new picture, or a
// null one when it stays.
QImage plot_changed_from(const QImage& before) {
    QImage now;
    const bool changed = QTest::qWaitFor(
        [&] {
            now = plot_picture();
            return now != before;
        },
        10000);
    return changed ? now : QImage();
}

// Presses Tab until the slider of `row` shows the focus; a control that is
// no slider shows no mark, so each press waits a while for it.
bool tab_to_slider(const QString& window, int row) {
    for (int press = 0; press < 25; ++press) {
        if (!key_in(window, "Tab"))
            return false;
        if (QTest::qWaitFor([row] { return focused_slider() == row; }, 2000))
            return true;
    }
    return false;
}

// Waits for the coordinate system with the experiment window in front of it.
bool start_showing_coordinates(InstalledProgram& program) {
    program.start();
    const ManagedWindow plot = plot_window_at_start();
    layout = layout_of(plot.client, managed_window(experiment_caption));
    park_pointer();
    const QPoint origin = layout.surface_on_screen + QPoint(500, 317);
    return screen_when_drawn(origin, black).pixel(origin) == black;
}

// Enter in the experiment window starts the experiment: its curve appears.
QImage start_by_enter(const QImage& coordinates) {
    if (!key_in(experiment_caption, "Return"))
        return {};
    return plot_changed_from(coordinates);
}

} // namespace

class KxexpKeyboardOnXvfbTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void sliders_move_by_keys_alone();
    void about_box_takes_the_next_key();
    void thirty_fast_alt_g_presses_fix_thirty_curves();

  private:
    // The settings file of a run with k, a, b, c saved as these texts.
    QByteArray settings_with_parameters(const QByteArrayList& k_a_b_c) const;
    // The plot box of a run started by Enter with these saved parameters.
    QImage reference_picture(const QByteArrayList& k_a_b_c) const;

    QByteArrayList written_settings_; // the lines a run without a settings file writes
};

// A run without a settings file writes the default settings, the base of the
// files of the other runs.
void KxexpKeyboardOnXvfbTest::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
    InstalledProgram program;
    program.start();
    window_on_screen(plot_caption);
    QVERIFY(program.stop());
    QFile file(program.settings_file());
    QVERIFY(file.open(QIODevice::ReadOnly));
    written_settings_ = file.readAll().split('\n');
    QCOMPARE(written_settings_.size(), 39);
}

QByteArray KxexpKeyboardOnXvfbTest::settings_with_parameters(const QByteArrayList& k_a_b_c) const {
    QByteArrayList lines = written_settings_;
    for (int i = 0; i < 4; ++i)
        lines[23 + i] = k_a_b_c[i] + "\r"; // lines 24 .. 27
    return lines.join('\n');
}

QImage KxexpKeyboardOnXvfbTest::reference_picture(const QByteArrayList& k_a_b_c) const {
    InstalledProgram program;
    program.write_settings(settings_with_parameters(k_a_b_c));
    if (!start_showing_coordinates(program))
        return {};
    const QImage picture = start_by_enter(plot_picture());
    program.stop();
    return picture;
}

// k, a, b, c start at 1, 2, 1, 1; each slider in turn is reached by Tab and
// moved by one key.
void KxexpKeyboardOnXvfbTest::sliders_move_by_keys_alone() {
    struct Step {
        int row;
        const char* key;
        QByteArrayList parameters; // after the key
    };
    const Step steps[] = {
        {0, "Right", {"1.01", "2.0", "1.0", "1.0"}},
        {1, "Left", {"1.01", "1.99", "1.0", "1.0"}},
        {2, "Next", {"1.01", "1.99", "1.01", "1.0"}},   // Page Down
        {3, "Prior", {"1.01", "1.99", "1.01", "0.99"}}, // Page Up
    };
    std::vector<QImage> expected;
    for (const Step& step : steps) {
        expected.push_back(reference_picture(step.parameters));
        QVERIFY(!expected.back().isNull());
    }

    InstalledProgram program;
    program.write_settings(settings_with_parameters({"1.0", "2.0", "1.0", "1.0"}));
    QVERIFY(start_showing_coordinates(program));
    QImage picture = start_by_enter(plot_picture());
    QVERIFY(!picture.isNull());
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        const Step& step = steps[i];
        QVERIFY(tab_to_slider(experiment_caption, step.row));
        QCOMPARE(plot_picture(), picture); // Tab moves no slider
        QVERIFY(key_in(experiment_caption, step.key));
        QVERIFY2(plot_shows(expected[i]), step.key);
        picture = expected[i];
    }
    QVERIFY(program.stop());
}

// No key_in here: the key goes to whichever window has the keyboard.
void KxexpKeyboardOnXvfbTest::about_box_takes_the_next_key() {
    InstalledProgram program;
    QVERIFY(start_showing_coordinates(program));
    const QRect plot = window_on_screen(plot_caption);
    QVERIFY(click_at(tool_button(plot, 506, 38)));
    QTRY_VERIFY(window_shown(about_caption));
    QVERIFY(park_pointer());
    QVERIFY(xdotool({"key", "x"}));
    QTRY_VERIFY(!window_shown(about_caption));
    QVERIFY(program.running());
    QVERIFY(program.stop());
}

// The same thirty presses, one after the other once the picture has changed,
// give the picture the fast presses must give.
void KxexpKeyboardOnXvfbTest::thirty_fast_alt_g_presses_fix_thirty_curves() {
    const QByteArrayList parameters{"1.0", "2.0", "1.0", "1.0"};
    QImage slowly;
    {
        InstalledProgram program;
        program.write_settings(settings_with_parameters(parameters));
        QVERIFY(start_showing_coordinates(program));
        slowly = start_by_enter(plot_picture());
        for (int press = 0; press < 30; ++press) {
            QVERIFY(key_in(experiment_caption, "alt+g"));
            slowly = plot_changed_from(slowly);
            QVERIFY(!slowly.isNull());
        }
        QVERIFY(program.stop());
    }

    InstalledProgram program;
    program.write_settings(settings_with_parameters(parameters));
    QVERIFY(start_showing_coordinates(program));
    start_by_enter(plot_picture());
    QStringList presses{"key", "--delay", "20"};
    for (int press = 0; press < 30; ++press)
        presses << "alt+g";
    QVERIFY(key_in(experiment_caption, "Shift")); // the keyboard to the experiment window
    QVERIFY(xdotool(presses));
    QVERIFY(plot_shows(slowly));
    QVERIFY(program.stop());
}

QTEST_MAIN(KxexpKeyboardOnXvfbTest)
#include "tst_kxexp_keyboard_on_xvfb.moc"
