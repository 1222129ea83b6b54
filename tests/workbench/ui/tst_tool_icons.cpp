// The tool-bar pictures: one for every picture button, drawn at any size.

#include "apps/kxexp/kxexp_program.h"
#include "workbench/ui/tool_icons.h"

#include <QImage>
#include <QPixmap>
#include <QtTest>

using namespace kx;

namespace {

int opaque_pixels(const QImage& image) {
    int count = 0;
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
    void unknown_name_has_none();
};

void ToolIconsTest::every_picture_button_has_a_picture_at_every_size_data() {
    QTest::addColumn<QString>("icon");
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
        QVERIFY2(opaque_pixels(drawn) > size, qPrintable(QString("size %1").arg(size)));
    }
}

void ToolIconsTest::unknown_name_has_none() {
    QVERIFY(tool_icon("no_such_picture").isNull());
    QVERIFY(tool_icon({}).isNull());
}

QTEST_MAIN(ToolIconsTest)
#include "tst_tool_icons.moc"
