/*
 * Lets the user choose the marker shape held in the shared WorkbenchState. Each activation copies
 * the state into the list, and only accepting copies the chosen row back, so a selection that was
 * not accepted is lost at the next activation. Buttons, double click and keys all end in the same
 * few handlers. The controls are built late, so handlers that use the list call build_contents()
 * first.
 */
#include "workbench/ui/point_shape_window.h"

#include "platform/controls/system.h"
#include "platform/fonts.h"
#include "workbench/point_marker.h"
#include "workbench/program.h"
#include "workbench/state.h"
#include "workbench/ui/dialog_buttons.h"
#include "workbench/ui/dialog_look.h"
#include "workbench/ui/prompt_pictures.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QListWidget>
#include <algorithm>

namespace kx {
inline namespace KX_REAL_NAMESPACE {

namespace {

// The order is part of the stored value: row 0 stands for shape 1, row 6 for shape 7. Moving a
// name changes what an already stored number selects.
const char* const shape_names[point_shape_count] = {
    "kein Punkt",           "Kreuz", "Kreis", "Quadrat", "Karo", "Dreieck, Spitze oben",
    "Dreieck, Spitze unten"};

} // namespace

PointShapeWindow::PointShapeWindow(const WindowOutline& definition, WorkbenchState& state,
                                   QWidget* parent, DialogButtonKind button_kind)
    : ToolWindow(definition, parent), state_(state) {
    setFont(control_font({}));
    describe_control(this, definition.caption.trimmed(), "Form einer Punktmarkierung festlegen");
    setProperty("help_context", 790);
    // The button kind is captured by value because the builder runs after the constructor has
    // returned.
    build_contents_at_first_show([this, button_kind] { create_controls(button_kind); });
}

QListWidget* PointShapeWindow::list_box1() {
    build_contents();
    return list_box1_;
}

void PointShapeWindow::create_controls(DialogButtonKind button_kind) {
    list_box1_ = new QListWidget(this);
    list_box1_->setObjectName("ListBox1");
    list_box1_->setGeometry(6, 6, 124, 97);
    for (const char* name : shape_names)
        list_box1_->addItem(QString::fromUtf8(name));
    describe_control(list_box1_, "Punktform", QString::fromUtf8("gewünschte Punktform"));
    list_box1_->setProperty("help_context", 791);

    QAbstractButton* ok_knopf = dialog_button(
        this, "ok_knopf", "O&K", QString::fromUtf8("Punktform übernehmen und Fenster schließen"),
        {136, 6, 68, 25}, yes_picture(), button_kind);
    QAbstractButton* ueber_knopf =
        dialog_button(this, "ueber_knopf", {}, QString::fromUtf8("Punktform übernehmen"),
                      {136, 40, 68, 25}, apply_picture(), button_kind);
    // The button is made with an empty caption, so its name is supplied here separately.
    describe_control(ueber_knopf, QString::fromUtf8("übernehmen"),
                     QString::fromUtf8("Punktform übernehmen"));
    QAbstractButton* abbruch_knopf = dialog_button(
        this, "abbruch_knopf", QString::fromUtf8("schli&eßen"),
        QString::fromUtf8("Fenster ohne Übernahme der geänderten Punktform schließen"),
        {136, 76, 68, 25}, close_picture(), button_kind);

    connect(ok_knopf, &QAbstractButton::clicked, this, &PointShapeWindow::uebernehmen);
    connect(ueber_knopf, &QAbstractButton::clicked, this, &PointShapeWindow::ueber_nehmen);
    connect(abbruch_knopf, &QAbstractButton::clicked, this, &PointShapeWindow::abbruch);
    connect(list_box1_, &QListWidget::itemDoubleClicked, this, &PointShapeWindow::ListBox1Click);
    // The filter sees the list's key presses before the list does; create_controls() has to
    // install it, as the list does not exist earlier.
    list_box1_->installEventFilter(this);
}

// A shape outside the list is none the list could show: it becomes the
// nearest one.
void PointShapeWindow::aktiv() {
    build_contents();
    // The corrected number goes back into the state, so merely activating the window can change
    // it: a stored 0 becomes 1 and selects row 0.
    state_.point_shape = std::clamp(state_.point_shape, 1, point_shape_count);
    list_box1_->setCurrentRow(state_.point_shape - 1);
}

void PointShapeWindow::ueber_nehmen() {
    build_contents();
    // currentRow() is -1 while no row is current; the state then keeps its shape instead of
    // becoming 0.
    if (list_box1_->currentRow() >= 0)
        state_.point_shape = list_box1_->currentRow() + 1;
}

void PointShapeWindow::uebernehmen() {
    ueber_nehmen();
    close();
}

// Connected to the double click, not to a single one, which only moves the selection.
void PointShapeWindow::ListBox1Click() {
    uebernehmen();
}

// Shared by the event filter and keyPressEvent(), so the keys work the same with the focus on the
// list or elsewhere. True means the key is used up.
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
    // The type is tested first because the cast is valid for key events only. Arrow keys and the
    // like give false and still reach the list.
    if (event->type() == QEvent::KeyPress && key_down(static_cast<QKeyEvent*>(event)->key()))
        return true;
    return ToolWindow::eventFilter(watched, event);
}

void PointShapeWindow::keyPressEvent(QKeyEvent* event) {
    if (!key_down(event->key()))
        ToolWindow::keyPressEvent(event);
}

ToolWindow* make_point_shape_window(const WindowContext& context) {
    auto* window = new PointShapeWindow(context.definition, context.state, context.parent,
                                        context.program.dialog_buttons);
    adopt_dialog_look(window, context.program);
    return window;
}

} // namespace KX_REAL_NAMESPACE
} // namespace kx
