#include "workbench/ui/point_shape_window.h"

#include "platform/controls/speed_button.h"
#include "platform/controls/system.h"
#include "platform/fonts.h"
#include "workbench/point_marker.h"
#include "workbench/program.h"
#include "workbench/state.h"
#include "workbench/ui/dialog_buttons.h"
#include "workbench/ui/prompt_pictures.h"

#include <QKeyEvent>
#include <QListWidget>
#include <algorithm>

namespace kx {
inline namespace KX_REAL_NAMESPACE {

namespace {

const char* const shape_names[point_shape_count] = {
    "kein Punkt",           "Kreuz", "Kreis", "Quadrat", "Karo", "Dreieck, Spitze oben",
    "Dreieck, Spitze unten"};

} // namespace

PointShapeWindow::PointShapeWindow(const WindowOutline& definition, WorkbenchState& state,
                                   QWidget* parent)
    : ToolWindow(definition, parent), state_(state) {
    setFont(control_font({}));
    describe_control(this, definition.caption.trimmed(), "Form einer Punktmarkierung festlegen");
    setProperty("help_context", 790);
    list_box1_ = new QListWidget(this);
    list_box1_->setObjectName("ListBox1");
    list_box1_->setGeometry(6, 6, 124, 97);
    for (const char* name : shape_names)
        list_box1_->addItem(QString::fromUtf8(name));
    describe_control(list_box1_, "Punktform", QString::fromUtf8("gewünschte Punktform"));
    list_box1_->setProperty("help_context", 791);

    SpeedButton* ok_knopf = dialog_button(
        this, "ok_knopf", "O&K", QString::fromUtf8("Punktform übernehmen und Fenster schließen"),
        {136, 6, 68, 25}, yes_picture());
    SpeedButton* ueber_knopf =
        dialog_button(this, "ueber_knopf", {}, QString::fromUtf8("Punktform übernehmen"),
                      {136, 40, 68, 25}, apply_picture());
    describe_control(ueber_knopf, QString::fromUtf8("übernehmen"),
                     QString::fromUtf8("Punktform übernehmen"));
    SpeedButton* abbruch_knopf = dialog_button(
        this, "abbruch_knopf", QString::fromUtf8("schli&eßen"),
        QString::fromUtf8("Fenster ohne Übernahme der geänderten Punktform schließen"),
        {136, 76, 68, 25}, close_picture());

    connect(ok_knopf, &QToolButton::clicked, this, &PointShapeWindow::uebernehmen);
    connect(ueber_knopf, &QToolButton::clicked, this, &PointShapeWindow::ueber_nehmen);
    connect(abbruch_knopf, &QToolButton::clicked, this, &PointShapeWindow::abbruch);
    connect(list_box1_, &QListWidget::itemDoubleClicked, this, &PointShapeWindow::ListBox1Click);
    list_box1_->installEventFilter(this);
}

// A shape outside the list is none the list could show: it becomes the
// nearest one.
void PointShapeWindow::aktiv() {
    state_.point_shape = std::clamp(state_.point_shape, 1, point_shape_count);
    list_box1_->setCurrentRow(state_.point_shape - 1);
}

void PointShapeWindow::ueber_nehmen() {
    if (list_box1_->currentRow() >= 0)
        state_.point_shape = list_box1_->currentRow() + 1;
}

void PointShapeWindow::uebernehmen() {
    ueber_nehmen();
    close();
}

void PointShapeWindow::ListBox1Click() {
    uebernehmen();
}

bool PointShapeWindow::key_down(int key) {
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        uebernehmen();
        return true;
    case Qt::Key_Escape:
        abbruch();
        return true;
    default:
        return false;
    }
}

// The list would take Enter for itself.
bool PointShapeWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && key_down(static_cast<QKeyEvent*>(event)->key()))
        return true;
    return ToolWindow::eventFilter(watched, event);
}

void PointShapeWindow::keyPressEvent(QKeyEvent* event) {
    if (!key_down(event->key()))
        ToolWindow::keyPressEvent(event);
}

ToolWindow* make_point_shape_window(const WindowContext& context) {
    auto* window = new PointShapeWindow(context.definition, context.state, context.parent);
    set_close_caption(window, context.program.dialog_close_caption);
    return window;
}

} // namespace KX_REAL_NAMESPACE
} // namespace kx
