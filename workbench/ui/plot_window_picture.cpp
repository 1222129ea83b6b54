// The plot window's picture outside the screen: the print button and the
// options menu's items for saving and copying.

#include "platform/controls/system.h"
#include "workbench/ui/picture_output.h"
#include "workbench/ui/plot_window.h"

#include <QAction>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <utility>

namespace kx {
inline namespace KX_REAL_NAMESPACE {

namespace {

QAction* picture_item(QMenu* menu, QWidget* window, const QString& text, const char* name,
                      const QKeySequence& keys, const QString& hint) {
    QAction* item = menu->addAction(text);
    item->setObjectName(name);
    item->setShortcut(keys);
    item->setToolTip(hint);
    item->setStatusTip(hint);
    // The menu is shown only on request; the window keeps the keys working.
    window->addAction(item);
    return item;
}

} // namespace

void PlotWindow::add_picture_items() {
    if (program_.print_setup_on_right_press) {
        SpeedButton* print = button(ToolRole::Print);
        print->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(print, &QWidget::customContextMenuRequested, this, &PlotWindow::drucker_dialog);
    }
    o_menu_->setToolTipsVisible(true);
    connect(picture_item(o_menu_, this, "Grafik s&peichern ...", "grafik_speichern",
                         QKeySequence(Qt::CTRL | Qt::Key_S),
                         "Grafik als PNG-Bild oder PDF-Dokument speichern"),
            &QAction::triggered, this, [this] { save_picture(); });
    connect(picture_item(o_menu_, this, "Grafik k&opieren", "grafik_kopieren",
                         QKeySequence(Qt::CTRL | Qt::Key_C),
                         "Grafik als Bild in die Zwischenablage kopieren"),
            &QAction::triggered, this, &PlotWindow::copy_picture);
}

// Failures of the print system end in a message and the offer of a PDF file
// instead; the status line and the cursor come back in every case.
void PlotWindow::graph_drucken() {
    if (any_mode_active())
        ende();
    if (print_job_open())
        return;
    print_with(nullptr);
}

// The printer set-up dialog; once it is confirmed the picture is printed at
// once on the printer chosen there.
void PlotWindow::drucker_dialog() {
    if (any_mode_active())
        ende();
    if (print_job_open())
        return;
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName("drucker_dialog");
    if (dialog.exec() == QDialog::Accepted)
        print_with(&printer);
}

void PlotWindow::print_with(QPrinter* printer) {
    fuss_->setText(status_lead() + "Druckvorgang aktiviert");
    fuss_->repaint();
    set_app_cursor(AppCursor::Hourglass);
    const QImage& picture = std::as_const(*state_.plot.surface).image();
    const QString document = "Kalix-Modulgrafik wird gedruckt";
    const PrintOutcome outcome = printer ? print_picture(*printer, picture, document)
                                         : print_on_default_printer(picture, document);
    ok_anzeige();
    if (outcome != PrintOutcome::NoPrinter && outcome != PrintOutcome::Failed)
        return;
    const QString problem = outcome == PrintOutcome::NoPrinter
                                ? "Es ist kein Drucker eingerichtet."
                                : "Der Druckauftrag konnte nicht ausgeführt werden.";
    if (prompt_question(problem, "Soll die Grafik als PDF-Datei gespeichert werden?", " Drucken",
                        PromptButtons::YesNo, PromptEmphasis::Yes) == PromptAnswer::Yes)
        save_picture(true);
}

void PlotWindow::save_picture(bool as_pdf) {
    const QString path =
        ask_picture_path(this, program_.name, as_pdf ? PictureFormat::Pdf : PictureFormat::Png);
    if (path.isEmpty())
        return;
    set_app_cursor(AppCursor::Hourglass);
    const QString reason = kx::save_picture(std::as_const(*state_.plot.surface).image(), path);
    set_app_cursor(AppCursor::Arrow);
    if (!reason.isEmpty())
        prompt_warning("Die Grafik wurde nicht gespeichert.", reason, " Grafik speichern",
                       PromptButtons::Ok, PromptEmphasis::Yes);
}

void PlotWindow::copy_picture() {
    kx::copy_picture(std::as_const(*state_.plot.surface).image());
}

} // namespace KX_REAL_NAMESPACE
} // namespace kx
