/*
 * Builds the experiment window and keeps its temporary curve in step with the sliders. A moved
 * slider emits valueChanged, whose handler stores the coefficient and calls redraw_parabola(),
 * which exchanges the curve on the off-screen surface and then has the host show it. Whether an
 * older curve must first be erased is carried by flags in the shared ParabolaState: aktiv() and
 * inaktiv() hand them over between activations, and picture_cleared reports that the surface was
 * emptied meanwhile. Until skip_next_change is cleared, a slider change updates only numbers and
 * texts.
 */
#include "workbench/parabola/parabola_window.h"

#include "platform/controls/scroll_bar.h"
#include "platform/controls/system.h"
#include "platform/fonts.h"
#include "workbench/cp1252.h"
#include "workbench/palette.h"
#include "workbench/parabola/parabola_curve.h"
#include "workbench/plot_host.h"
#include "workbench/ui/ok_icon.h"
#include "workbench/ui/tool_icons.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollBar>

namespace kx {

namespace {

constexpr int window_help_context = 1230;
// Indexed by row like the name tables below, so an entry's place decides which coefficient its
// slider changes.
constexpr std::array<void (ParabolaWindow::*)(), 3> slider_handlers{
    &ParabolaWindow::ScrollBar1Change, &ParabolaWindow::ScrollBar2Change,
    &ParabolaWindow::ScrollBar3Change};
constexpr std::array<const char*, 3> slider_names{"ScrollBar1", "ScrollBar2", "ScrollBar3"};
constexpr std::array<const char*, 3> edit_names{"koeff_a", "koeff_b", "koeff_c"};
constexpr std::array<const char*, 3> label_names{"Label2", "Label3", "Label4"};
// Positions before the window is first shown: a = 0, b = c = 1.
constexpr std::array<int, 3> slider_starts{0, 10, 10};
// Slider positions count tenths: 10 stands for 1.0, and ±100 spans -10.0 to 10.0, the same range
// the edits accept.
constexpr int slider_limit = 100;
constexpr int edit_max_length = 6;

// Client area 370 x 111: the rows at the top, the prototype and the buttons
// below them, the status bar at the bottom.
// Rows 21 pixels apart keep the wheel's 3-pixel margins of two sliders apart.
constexpr int row_top = 6;
// A slider is 14 pixels high; with 3 more above and below it takes 20 of the 21, so no pointer
// position belongs to two rows.
constexpr int row_pitch = 21;
// The y values of these three boxes count from the row's top. In the first row (top 6) the slider
// covers 7 to 20 and the taller edit 4 to 22, so the -2 keeps both nearly centred on each other.
constexpr QRect label_box(4, 0, 16, 16);
constexpr QRect slider_box(22, 1, 294, 14);
constexpr QRect edit_box(320, -2, 48, 19);
constexpr QPoint prototype_place(8, 74);
constexpr int button_top = 69;
constexpr int button_height = 22;
// The buttons end at 69 + 22 = 91, just above the bar, and 92 + 19 gives the client height of 111.
constexpr int fuss_top = 92;
constexpr int fuss_height = 19;
constexpr std::array<int, 2> panel_widths{190, 50};

void set_help_context(QWidget* control) {
    control->setProperty("help_context", window_help_context);
}

QIcon graph_icon() {
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 0, 255), 2));
    QPainterPath path(QPointF(2, 2));
    // The control point lies outside the picture, but the curve gets only halfway to it: its
    // lowest point is y = (2 + 2 * 26 + 2) / 4 = 14.
    path.quadTo(QPointF(8, 26), QPointF(14, 2));
    p.drawPath(path);
    return QIcon(picture);
}

} // namespace

ParabolaWindow::ParabolaWindow(const WindowOutline& definition, const ParabolaForm& form,
                               WorkbenchState& state, PlotHost& host, QWidget* parent)
    : ExperimentWindow(definition, parent), form_(form), state_(state),
      own_state_(parabola_state(state)), host_(host) {
    setFont(control_font({}));
    describe_control(this, definition.caption.trimmed(), "Darstellung von Parabeln");
    set_help_context(this);
    create_rows();
    create_buttons();
    create_status_bar();
    // Runs after all create functions, because findChildren() returns only what exists now; a
    // control added later would get neither the help context nor the event filter.
    for (QWidget* control : findChildren<QWidget*>()) {
        set_help_context(control);
        control->installEventFilter(this);
    }
    init();
}

void ParabolaWindow::create_rows() {
    for (int row = 0; row < 3; ++row) {
        const CoefficientRow& r = form_.rows[row];
        const int top = row_top + row * row_pitch;
        RowControls& controls = rows_[row];
        // The accessible names use just the label's first character: a label "b =" would give
        // "Schieberegler b".
        const QString name = QString::fromUtf8(r.label).left(1);

        controls.label = new QLabel(QString::fromUtf8(r.label), this);
        controls.label->setObjectName(label_names[row]);
        controls.label->setFont(control_font({.bold = true}));
        controls.label->setGeometry(label_box.translated(0, top));
        describe_control(controls.label, controls.label->text(), QString::fromUtf8(r.label_hint));

        controls.slider = new ScrollBar(Qt::Horizontal, this);
        controls.slider->setObjectName(slider_names[row]);
        controls.slider->setGeometry(slider_box.translated(0, top));
        controls.slider->setRange(-slider_limit, slider_limit);
        controls.slider->setSingleStep(1);
        controls.slider->setPageStep(1);
        controls.slider->setValue(slider_starts[row]);
        describe_control(controls.slider, "Schieberegler " + name,
                         QString::fromUtf8(r.slider_hint));
        // Connected after setValue(), because the handler writes to this row's edit, which is
        // still null here.
        connect(controls.slider, &QScrollBar::valueChanged, this, slider_handlers[row]);

        controls.edit = new QLineEdit("1.0", this);
        controls.edit->setObjectName(edit_names[row]);
        controls.edit->setFont(control_font({.bold = true}));
        controls.edit->setMaxLength(edit_max_length);
        controls.edit->setGeometry(edit_box.translated(0, top));
        describe_control(controls.edit, "Wert " + name, QString::fromUtf8(r.edit_hint));
    }
    auto* label1 = new QLabel(QString::fromUtf8(form_.prototype), this);
    label1->setObjectName("Label1");
    label1->setFont(control_font({.bold = true}));
    label1->adjustSize();
    label1->move(prototype_place);
    describe_control(label1, label1->text(), "Prototyp der dargestellten Kurve");
}

void ParabolaWindow::create_buttons() {
    const auto make = [this](const char* name, const QString& caption, const QIcon& icon,
                             const QString& accessible_name, const QString& hint, QRect place) {
        auto* button = new QPushButton(icon, caption, this);
        button->setObjectName(name);
        button->setGeometry(place);
        // In a dialog an auto-default button becomes the default as soon as it has the focus;
        // switched off, OK keeps that role.
        button->setAutoDefault(false);
        describe_control(button, accessible_name, hint);
        return button;
    };
    kurven_knopf_ =
        make("kurven_knopf", "&Graph", graph_icon(), "Graph",
             "aktuellen Graph dauerhaft darstellen", QRect(176, button_top, 80, button_height));
    ok_knopf_ = make("ok_knopf", {}, ok_icon(), "Experiment starten",
                     QString::fromUtf8("Eingabewerte übernehmen und Experiment starten"),
                     QRect(262, button_top, 50, button_height));
    ok_knopf_->setDefault(true);
    loesch_knopf_ = make(
        "loesch_knopf", {}, tool_icon("clear"), QString::fromUtf8("Graphik löschen"),
        QString::fromUtf8("aktuelle Graphik löschen"), QRect(318, button_top, 50, button_height));
    connect(ok_knopf_, &QPushButton::clicked, this, &ParabolaWindow::ok_knopfClick);
    connect(kurven_knopf_, &QPushButton::clicked, this, &ParabolaWindow::kurve_zeichnen);
    connect(loesch_knopf_, &QPushButton::clicked, this, &ParabolaWindow::loeschen);
}

void ParabolaWindow::create_status_bar() {
    fuss_panels_ = create_term_bar(fuss_top, fuss_height, panel_widths);
}

void ParabolaWindow::init() {
    ParabolaState& p = own_state_.experiment;
    p.curve_shown = false;
    p.saved_curve_shown = false;
    p.keep_next = true;
    // Sliders may move before the first OK without drawing anything: the first change just uses up
    // this flag, while ok_knopfClick() clears it beforehand and so draws at once.
    p.skip_next_change = true;
}

void ParabolaWindow::showEvent(QShowEvent* event) {
    ExperimentWindow::showEvent(event);
    if (!event->spontaneous()) // not when restored after being minimised
        FormShow();
}

void ParabolaWindow::FormShow() {
    // The size at showing becomes the upper limit, so the window cannot be enlarged.
    setMaximumSize(size());
    ParabolaState& p = own_state_.experiment;
    // Nothing on the surface counts as this window's curve now; a following aktiv() sets both
    // flags again from picture_cleared and saved_curve_shown.
    p.curve_shown = false;
    p.keep_next = true;
    p.next_curve_colour = palette16(state_.curve_colour_index);
    if (form_.focus_ok_when_shown)
        ok_knopf_->setFocus();
}

// The sliders take the saved texts; a position that changes runs the
// slider's change handling, which may redraw.
void ParabolaWindow::aktiv() {
    ParabolaState& p = own_state_.experiment;
    for (int row = 0; row < 3; ++row) {
        const long double value =
            saved_coefficient(own_state_.coefficient_texts[row], form_.rows[row].fallback);
        p.coefficients[row] = value;
        rows_[row].slider->setValue(coefficient_position(value));
        // Written after the slider is set, since a changed position makes slider_change() put its
        // own text into the edit.
        rows_[row].edit->setText(from_cp1252(coefficient_text(value)));
    }
    prepare_parabola_sampling(p, state_.view);
    // After a clear there is no curve to take away, and erasing with the not-xor pen would draw
    // one instead. Otherwise the curve of the last activation is still on the surface and the next
    // redraw has to remove it.
    if (own_state_.picture_cleared) {
        p.curve_shown = false;
        p.keep_next = true;
    } else {
        p.curve_shown = p.saved_curve_shown;
        p.keep_next = false;
    }
    p.next_curve_colour = palette16(state_.graph_colour_index);
}

// Counterpart of aktiv(): what is saved here, the curve flag and the three texts, is what the next
// activation starts from.
void ParabolaWindow::inaktiv() {
    ParabolaState& p = own_state_.experiment;
    p.saved_curve_shown = p.curve_shown;
    host_.ok_anzeige();
    p.keep_next = false;
    store_input_texts();
}

// Takes the texts as they stand, checked or not; aktiv() turns them into numbers, with the form's
// fallback for each row.
void ParabolaWindow::store_input_texts() {
    for (int row = 0; row < 3; ++row)
        own_state_.coefficient_texts[row] = to_cp1252(rows_[row].edit->text()).substr(0, 10);
}

void ParabolaWindow::schliessen() {
    ParabolaState& p = own_state_.experiment;
    p.keep_next = false;
    store_input_texts();
    // The temporary curve is drawn with a not-xor pen, and later drawing on the same canvas would
    // inherit that mode. The surface is optional, so it is tested first.
    if (state_.plot.surface)
        state_.plot.surface->pen.mode = PenMode::Copy;
    p.skip_next_change = false;
    p.saved_curve_shown = true;
}

// Close box, system menu and Alt+F4 leave the window open.
void ParabolaWindow::closeEvent(QCloseEvent* event) {
    // These steps run although the window stays open, so a slider change afterwards draws at once.
    schliessen();
    event->ignore();
}

void ParabolaWindow::redraw_parabola() {
    // The curve changes only on the off-screen surface; without show_surface() after it the plot
    // box would keep the old picture.
    replace_temporary_parabola(state_, form_);
    host_.show_surface();
    // From here a curve is on the surface again. Were the flag left set, the next aktiv() would
    // take that curve for gone and it would never be erased.
    own_state_.picture_cleared = false;
    fuss_panels_[0]->setText(from_cp1252(form_.term_text(own_state_.experiment.coefficients)));
}

// Calls the handler directly, because an unmoved slider emits no signal. The first coefficient is
// read again from its slider position, while the other two keep their values, typed ones included.
// While a line is in progress nothing is drawn.
void ParabolaWindow::ok_knopfClick() {
    own_state_.experiment.skip_next_change = false;
    ScrollBar1Change();
}

// The temporary curve is painted over and stays; the next one, for the third
// coefficient moved by one step, appears beside it in the next colour.
void ParabolaWindow::kurve_zeichnen() {
    ParabolaState& p = own_state_.experiment;
    // No slider change has been allowed to draw yet, so there is no curve to fix.
    if (p.skip_next_change)
        return;
    if (!p.keep_next) {
        fix_parabola(state_);
        host_.show_surface();
    }
    if (state_.auto_colour) {
        advance_curve_colour(state_);
        p.next_curve_colour = state_.curve_colour;
    }
    // Must be set before the slider moves: setValue() runs the redraw at once, and that would
    // otherwise erase the curve just fixed.
    p.keep_next = true;
    QScrollBar* third = rows_[2].slider;
    // At the upper end the step goes down, so the position changes in every case: 10 becomes 11
    // (1.0 to 1.1), but 100 becomes 99.
    third->setValue(third->value() < third->maximum() ? third->value() + 1 : third->value() - 1);
    ScrollBar3Change();
}

// The plot window's clear operation sets picture_cleared, by which the
// temporary curve counts as gone.
void ParabolaWindow::loeschen() {
    host_.loeschen();
    ParabolaState& p = own_state_.experiment;
    if (own_state_.picture_cleared) {
        p.curve_shown = false;
        p.keep_next = true;
    }
}

// Leaves the curve flags alone: loeschen() or the next aktiv() derives them from picture_cleared,
// and redraw_parabola() takes it back.
void ParabolaWindow::reset_after_clearing() {
    reset_curve_colour(state_);
    own_state_.picture_cleared = true;
}

// The focus on OK activates the window; its activation steps run here at
// once, so that the redraw samples the new view and erases nothing of the
// cleared picture.
void ParabolaWindow::after_view_change() {
    // Enabling comes first, since a disabled window can neither be activated nor give a control
    // the focus.
    setEnabled(true);
    show_active();
    ok_knopf_->setFocus();
    aktiv();
    // Unlike ok_knopfClick() this leaves skip_next_change as it is; if still set, the call uses it
    // up and no curve appears.
    ScrollBar1Change();
}

// The window keeps references to the form, the state and the host, so all three must outlive it.
ToolWindow* make_parabola_window(const WindowContext& context, const ParabolaForm& form) {
    return new ParabolaWindow(context.definition, form, context.state, context.host,
                              context.parent);
}

} // namespace kx
