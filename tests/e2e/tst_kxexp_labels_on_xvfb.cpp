// Labels typed into the real kxexp on a 1024 x 768 Xvfb under openbox: the
// label button, a click into the plot box, the text typed into the label
// window with a Shift+Enter line break, Enter to place it. The plot box is
// compared with the picture before and the lines written by this process in
// the same font at the clicked places; Esc closes the window without a label,
// and the settings file after quitting is the one of a run without labels.

#include "xvfb_support.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>

using namespace xvfb;

namespace {

const QString label_caption = " Grafik beschriften";
const QString font_dialog_caption = "Schriftart";

// The plot box down to the experiment window's frame, on the screen.
QRect plot_box_part(const ScreenLayout& layout) {
    QRect box(layout.surface_on_screen + layout.shown_surface.topLeft(),
              layout.shown_surface.size());
    box.setBottom(layout.experiment_frame.top() - 1);
    return box;
}

// The label font: the workbench's 8-point sans font, 11 pixels high, drawn
// without anti-aliasing in black (the desktop's window-text colour).
QFont label_font() {
    const QStringList families = QFontDatabase::families();
    QFont font(families.contains("Liberation Sans") ? "Liberation Sans" : "DejaVu Sans");
    font.setPixelSize(11);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// `picture` (a part of the screen starting at `origin`) with the lines
// written at the screen point `corner` on white cells, 13 pixels apart.
QImage with_label(QImage picture, QPoint origin, QPoint corner, const QStringList& lines) {
    QPainter painter(&picture);
    const QFont font = label_font();
    const QFontMetrics metrics(font, &picture);
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (int i = 0; i < lines.size(); ++i) {
        const QPoint at = corner - origin + QPoint(0, 13 * i);
        painter.fillRect(QRect(at, QSize(metrics.horizontalAdvance(lines[i]),
                                         metrics.ascent() + metrics.descent())),
                         Qt::white);
        painter.drawText(at + QPoint(0, metrics.ascent()), lines[i]);
    }
    return picture;
}

QByteArray settings_of(const InstalledProgram& program) {
    QFile file(program.settings_file());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class KxexpLabelsOnXvfbTest : public QObject {
    Q_OBJECT
  private slots:
    void labels_typed_and_placed();
    void font_dialog_opens_above_the_label_window();
};

void KxexpLabelsOnXvfbTest::labels_typed_and_placed() {
    QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
    QByteArray plain_settings;
    {
        // Stopped at the same point as the run with labels: picture drawn.
        InstalledProgram plain;
        plain.start();
        const ManagedWindow plot = plot_window_at_start();
        QVERIFY(plot.id != 0);
        const QPoint origin = surface_at_start(plot.client) + QPoint(500, 317);
        QCOMPARE(screen_when_drawn(origin, black).pixel(origin), black);
        QVERIFY(plain.stop());
        plain_settings = settings_of(plain);
        QVERIFY(!plain_settings.isEmpty());
    }

    InstalledProgram program;
    program.start();
    const ManagedWindow plot = plot_window_at_start();
    QVERIFY(plot.id != 0);
    const ScreenLayout layout = layout_of(plot.client, managed_window(experiment_caption));
    QVERIFY(park_pointer());
    const QPoint origin = layout.surface_on_screen + QPoint(500, 317);
    QCOMPARE(screen_when_drawn(origin, black).pixel(origin), black);
    const QRect box = plot_box_part(layout);
    const QImage coordinates = grab_screen().copy(box);

    QVERIFY(click_at(tool_button(plot.client, 272))); // knopf11
    const QPoint first = box.topLeft() + QPoint(40, 40);
    QVERIFY(click_at(first));
    QVERIFY(managed_window(label_caption).id != 0);
    QVERIFY(type_in(label_caption, "f(x) = 2^x"));
    QVERIFY(key_in(label_caption, "shift+Return"));
    QVERIFY(type_in(label_caption, "Wachstum"));
    QVERIFY(park_pointer());
    QVERIFY(key_in(label_caption, "Return"));
    QVERIFY(wait_until([] { return !window_shown(label_caption); }));
    const QStringList lines{"f(x) = 2^x", "Wachstum"};
    const QImage one_label = with_label(coordinates, box.topLeft(), first, lines);
    QVERIFY(one_label != coordinates);
    QCOMPARE(stable_screen([&](const QImage& s) { return s.copy(box) == one_label; }).copy(box),
             one_label);

    // The mode stays on and the text stays for the next label.
    const QPoint second = box.bottomRight() - QPoint(160, 60);
    QVERIFY(click_at(second));
    QVERIFY(managed_window(label_caption).id != 0);
    QVERIFY(park_pointer());
    QVERIFY(key_in(label_caption, "Return"));
    QVERIFY(wait_until([] { return !window_shown(label_caption); }));
    const QImage two_labels = with_label(one_label, box.topLeft(), second, lines);
    QCOMPARE(stable_screen([&](const QImage& s) { return s.copy(box) == two_labels; }).copy(box),
             two_labels);

    // Esc closes the window and writes nothing.
    QVERIFY(click_at(box.topLeft() + QPoint(300, 20)));
    QVERIFY(managed_window(label_caption).id != 0);
    QVERIFY(park_pointer());
    QVERIFY(key_in(label_caption, "Escape"));
    QVERIFY(wait_until([] { return !window_shown(label_caption); }));
    QCOMPARE(stable_screen([&](const QImage& s) { return s.copy(box) == two_labels; }).copy(box),
             two_labels);

    // Labels are pixels of the picture and are not kept.
    QVERIFY(program.stop());
    QCOMPARE(settings_of(program), plain_settings);
}

// Both stay on top; the dialog, opened from the label window, must not open
// behind it.
void KxexpLabelsOnXvfbTest::font_dialog_opens_above_the_label_window() {
    InstalledProgram program;
    program.start();
    const ManagedWindow plot = plot_window_at_start();
    QVERIFY(plot.id != 0);
    const ScreenLayout layout = layout_of(plot.client, managed_window(experiment_caption));
    QVERIFY(click_at(tool_button(plot.client, 272))); // knopf11
    QVERIFY(click_at(plot_box_part(layout).topLeft() + QPoint(40, 40)));
    const WindowId label = managed_window(label_caption).id;
    QVERIFY(label != 0);
    QVERIFY(key_in(label_caption, "alt+f"));
    const WindowId dialog = managed_window(font_dialog_caption).id;
    QVERIFY(dialog != 0);
    QVERIFY(wait_until([&] { return active_window() == dialog; }));
    // The window manager may restack a moment after the activation.
    QVERIFY(wait_until([&] {
        const QList<WindowId> stacking = root_windows("_NET_CLIENT_LIST_STACKING");
        return stacking.indexOf(dialog) > stacking.indexOf(label);
    }));

    // Esc leaves the dialog for the label window, a second Esc that too.
    QVERIFY(xdotool({"key", "Escape"}));
    QVERIFY(wait_until([] { return !window_shown(font_dialog_caption); }));
    QVERIFY(window_shown(label_caption));
    QVERIFY(key_in(label_caption, "Escape"));
    QVERIFY(wait_until([] { return !window_shown(label_caption); }));
    QVERIFY(program.stop());
}

QTEST_MAIN(KxexpLabelsOnXvfbTest)
#include "tst_kxexp_labels_on_xvfb.moc"
