#pragma once
// What the benchmarks of windows share: the platform they run on, and the
// bare reference of a plot box.

#include "apps/kxexp/kxexp_program.h"
#include "workbench/ui/program_run.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>
#include <optional>

namespace kx::bench {

// Offscreen unless the environment names a platform (figures that mean
// something come from a real window system, QT_QPA_PLATFORM=xcb on Xvfb).
// The offscreen platform cannot raise the stay-on-top tool windows and says
// so at every start of the program; that line is left out.
inline void prepare_window_platform() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static const QtMessageHandler standard_handler = qInstallMessageHandler(nullptr);
    qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (!message.contains("does not support raise()"))
                standard_handler(type, context, message);
        });
}

// kxexp on a screen of the given size, its program directory in a fresh
// temporary folder, the plot window shown with the given frame.
struct ShownProgram {
    QTemporaryDir dir;
    std::unique_ptr<kx::RunningProgram> running;

    ShownProgram(QSize screen, std::optional<QRect> frame) {
        kx::StartContext context;
        context.screen = screen;
        context.program_dir = dir.path() + "/bin";
        context.config_dir = dir.path() + "/config";
        QDir().mkpath(context.program_dir);
        running = std::make_unique<kx::RunningProgram>(kx::kxexp_program(), context);
        running->plot_window().show();
        if (frame)
            running->plot_window().setGeometry(*frame);
        QCoreApplication::processEvents();
    }
};

// A bare Qt child where the plot box would be, painting the part of an image
// that the plot box shows at the right end of the surface.
class ImageBox : public QWidget {
  public:
    ImageBox(QWidget* parent, const QImage& image) : QWidget(parent), image_(image) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(QPoint(0, 0), image_,
                          QRect(image_.width() - width(), 0, width(), height()));
    }

  private:
    QImage image_;
};

} // namespace kx::bench
