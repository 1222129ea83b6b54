// The tool-bar pictures: one for every picture button, drawn at any size.

#include "apps/kxexp/kxexp_program.h"
#include "workbench/ui/tool_icons.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QtTest>

using namespace kx;

namespace {

// Checks that tool_icon() delivers a picture for each tool button without a caption, and that its
// output equals, pixel for pixel, what a plain QIcon makes of the same SVG resource. The rows come
// from the program's button definitions, so a new picture button is tested without a change here.
// An unknown or empty name must give a null icon.
int opaque_pixels(const QImage& image) {
    int count = 0;
    // Any alpha above zero counts, so the soft edges of a drawing are included.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 0;
    return count;
}

} // namespace

class ToolIconsTest : public QObject {
    Q_OBJECT
  private slots:
    void every_picture_button_has_a_picture_at_every_size_data();
    void every_picture_button_has_a_picture_at_every_size();
    void pictures_are_those_of_qts_svg_engine_data();
    void pictures_are_those_of_qts_svg_engine();
    void unknown_name_has_none();
};

void ToolIconsTest::every_picture_button_has_a_picture_at_every_size_data() {
    QTest::addColumn<QString>("icon");
    // Buttons with a caption show text, so they are left out.
    for (const ToolButtonDefinition& button : kxexp_program().tool_buttons)
        if (button.caption.isEmpty())
            QTest::newRow(qPrintable(button.name)) << button.icon;
}

// A projector's scaled desktop asks for twice the size; the picture is drawn
// anew there, not blown up from 20 pixels.
void ToolIconsTest::every_picture_button_has_a_picture_at_every_size() {
    QFETCH(QString, icon);
    const QIcon picture = tool_icon(icon);
    QVERIFY(!picture.isNull());
    for (int size : {20, 40}) {
        const QImage drawn = picture.pixmap(QSize(size, size)).toImage();
        QCOMPARE(drawn.size(), QSize(size, size));
        // A low bar that an empty picture cannot pass: more than 20 of 400 pixels, or more than 40
        // of 1600.
        QVERIFY2(opaque_pixels(drawn) > size, qPrintable(QString("size %1").arg(size)));
    }
}

void ToolIconsTest::pictures_are_those_of_qts_svg_engine_data() {
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QIcon::Mode>("mode");
    QTest::addColumn<double>("ratio");
    const std::pair<const char*, QIcon::Mode> modes[] = {{"normal", QIcon::Normal},
                                                         {"disabled", QIcon::Disabled},
                                                         {"active", QIcon::Active},
                                                         {"selected", QIcon::Selected}};
    // Four modes at two ratios make eight rows for each picture button.
    for (const ToolButtonDefinition& button : kxexp_program().tool_buttons)
        if (button.caption.isEmpty())
            for (const auto& [mode_name, mode] : modes)
                for (double ratio : {1.0, 2.0})
                    QTest::addRow("%s %s %g", qPrintable(button.icon), mode_name, ratio)
                        << button.icon << mode << ratio;
}

// The tool bar's pictures read their files late, but draw exactly what Qt's
// SVG icon engine draws: at every size, in every mode, on a scaled screen.
void ToolIconsTest::pictures_are_those_of_qts_svg_engine() {
    QFETCH(QString, icon);
    QFETCH(QIcon::Mode, mode);
    QFETCH(double, ratio);
    const QIcon ours = tool_icon(icon);
    const QIcon qts(":/icons/" + icon + ".svg");
    for (int size : {16, 20, 26, 40}) {
        // Taller than wide, such as 20 x 23, so that fitting a picture into an area that is not
        // square is compared too.
        const QSize asked(size, size + 3);
        QCOMPARE(ours.actualSize(asked, mode), qts.actualSize(asked, mode));
        QCOMPARE(ours.pixmap(asked, ratio, mode).toImage(),
                 qts.pixmap(asked, ratio, mode).toImage());
        QImage painted[2];
        int i = 0;
        for (const QIcon* picture : {&ours, &qts}) {
            // At ratio 2 a size of 26 gives 52 x 52 real pixels, while the painter still counts in
            // 26 units. The fill is needed because a new QImage holds undefined pixels.
            painted[i] = QImage(QSize(size, size) * ratio, QImage::Format_ARGB32_Premultiplied);
            painted[i].setDevicePixelRatio(ratio);
            painted[i].fill(Qt::white);
            QPainter painter(&painted[i]);
            // An offset, uneven target, 18 x 17 for size 20, brings the alignment into the
            // comparison. The painter ends with each pass, before the images are compared.
            picture->paint(&painter, QRect(1, 2, size - 2, size - 3), Qt::AlignCenter, mode);
            ++i;
        }
        QCOMPARE(painted[0], painted[1]);
    }
}

void ToolIconsTest::unknown_name_has_none() {
    QVERIFY(tool_icon("no_such_picture").isNull());
    QVERIFY(tool_icon({}).isNull());
}

QTEST_MAIN(ToolIconsTest)
#include "tst_tool_icons.moc"
