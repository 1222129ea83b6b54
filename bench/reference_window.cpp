// The bare reference of the start-up measurement: a plain Qt window of the
// plot window's start size on a 1024 x 768 screen (732 x 578), nothing in it.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare reference window"));
    window.resize(732, 578);
    window.show();
    return app.exec();
}
