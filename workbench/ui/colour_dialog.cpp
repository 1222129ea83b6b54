/*
 * Edits the colours, widths and line style held in the shared state. The controls are a copy:
 * show_state fills them from the state, and only take_over_colours writes them back, which the
 * apply and O&K buttons reach through apply. Closing or reactivating the window without applying
 * therefore loses the changes. Alongside this, the host's colour button is set down when the
 * dialog comes forward and up when it is deactivated or closed.
 */
#include "workbench/ui/colour_dialog.h"

#include "platform/controls/system.h"
#include "platform/fonts.h"
#include "workbench/palette.h"
#include "workbench/plot_host.h"
#include "workbench/program.h"
#include "workbench/state.h"
#include "workbench/ui/colour_grid.h"
#include "workbench/ui/dialog_controls.h"
#include "workbench/ui/dialog_look.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QValidator>
#include <array>

namespace kx {
inline namespace KX_REAL_NAMESPACE {

namespace {

// The texts of line styles 1..5, in the order of the drop-down list.
const std::array<QString, 5> line_style_texts = {"normal", "gestrichelt", "gepunktet",
                                                 "strichpunktiert", "strichdoppelpunktiert"};

constexpr int typed_style_length = 12;

// At most 12 characters can be typed; a longer text of the list, put there
// by choosing it, can still be shortened. The line edit's text is already
// the new one while it asks, so the length before is kept here.
class TypedLengthValidator : public QValidator {
  public:
    // The edit is the validator's parent and deletes it. length_before_ starts at 0 whatever the
    // edit holds, which does no harm while that text has at most 12 characters.
    explicit TypedLengthValidator(QLineEdit* edit) : QValidator(edit) {
        connect(edit, &QLineEdit::textChanged, this,
                [this](const QString& text) { length_before_ = text.size(); });
    }
    State validate(QString& input, int&) const override {
        // After "strichpunktiert" (15 characters) is chosen, deleting one gives 14, which is over
        // 12 but not over 15 and so is accepted; a 16th character is refused. Texts that name no
        // style pass here and are sorted out in take_over_colours.
        return input.size() > typed_style_length && input.size() > length_before_ ? Invalid
                                                                                  : Acceptable;
    }

  private:
    qsizetype length_before_ = 0;
};

// The number the help shows for the controls (F1 is left to the desktop).
void set_help_context(std::initializer_list<QWidget*> controls, int help_context) {
    for (QWidget* control : controls)
        control->setProperty("help_context", help_context);
}

QGroupBox* create_group(QWidget* parent, const char* name, const QString& title,
                        const QString& hint, const QRect& place) {
    auto* group = new QGroupBox(title, parent);
    group->setObjectName(name);
    group->setGeometry(place);
    describe_control(group, title, hint);
    return group;
}

} // namespace

// state and host are kept as references and used until the window closes, so both must outlive it.
ColourDialog::ColourDialog(const WindowOutline& definition, WorkbenchState& state, PlotHost& host,
                           QWidget* plot_window, DialogButtonKind button_kind)
    : ApplyWindow(definition, plot_window, button_kind), state_(state), host_(host) {
    setToolTip(QString::fromUtf8("Farben für Graphen und Linien festlegen"));
    setAccessibleDescription(toolTip());
    // The window has 90 and its parts 91 to 95; captions and group boxes share the number of the
    // controls they belong to.
    set_help_context({this}, 90);
    build_at_first_show([this] { create_controls(); });
}

// This and the accessors below build the controls first, so they return a usable pointer even
// before the first show.
ColourGrid* ColourDialog::k_farbe() {
    build_contents();
    return k_farbe_;
}

ColourGrid* ColourDialog::l_farbe() {
    build_contents();
    return l_farbe_;
}

QRadioButton* ColourDialog::ein_knopf() {
    build_contents();
    return ein_knopf_;
}

QRadioButton* ColourDialog::aus_knopf() {
    build_contents();
    return aus_knopf_;
}

QSpinBox* ColourDialog::ks_breite() {
    build_contents();
    return ks_breite_;
}

QSpinBox* ColourDialog::ls_breite() {
    build_contents();
    return ls_breite_;
}

QComboBox* ColourDialog::ll_art() {
    build_contents();
    return ll_art_;
}

// Controls inside a group box are placed relative to that box. The order of creation is also Qt's
// default Tab order, so moving a block changes how the keyboard walks through the dialog.
void ColourDialog::create_controls() {
    const QString graph_hint = QString::fromUtf8("gewünschte Graphfarbe");
    const QString line_hint = QString::fromUtf8("gewünschte Linienfarbe");
    QLabel* label1 = create_caption(this, "Label1", "Graphfarbe", graph_hint, {8, 4});
    k_farbe_ = create_colour_grid(this, "k_farbe", "Graphfarbe", graph_hint, {8, 20, 84, 84});
    set_help_context({label1, k_farbe_}, 91);
    QLabel* label2 = create_caption(this, "Label2", "Linienfarbe", line_hint, {100, 4});
    l_farbe_ = create_colour_grid(this, "l_farbe", "Linienfarbe", line_hint, {100, 20, 84, 84});
    set_help_context({label2, l_farbe_}, 92);

    const QString auto_hint = QString::fromUtf8("automatische Farbänderung  EIN/AUS");
    QGroupBox* group1 = create_group(this, "GroupBox1", "Autofarbe", auto_hint, {192, 2, 66, 60});
    // Both radio buttons need group1 as their parent: Qt makes siblings exclusive, so checking one
    // clears the other.
    ein_knopf_ = new QRadioButton("EIN", group1);
    ein_knopf_->setObjectName("ein_knopf");
    ein_knopf_->setGeometry(10, 18, 50, 18);
    describe_control(ein_knopf_, "Autofarbe EIN", auto_hint);
    aus_knopf_ = new QRadioButton("AUS", group1);
    aus_knopf_->setObjectName("aus_knopf");
    aus_knopf_->setGeometry(10, 38, 50, 18);
    describe_control(aus_knopf_, "Autofarbe AUS", auto_hint);
    set_help_context({group1, ein_knopf_, aus_knopf_}, 93);

    const QString width_hint = "Linienbreite zwischen 1 und 5";
    QGroupBox* group3 =
        create_group(this, "GroupBox3", "Strichbreiten", width_hint, {264, 2, 90, 60});
    QLabel* label5 = create_caption(group3, "Label5", "Graph:", width_hint, {8, 20});
    ks_breite_ = create_width_spinner(group3, "ks_breite", "Strichbreite Graph", width_hint,
                                      {50, 16, 34, 20});
    QLabel* label6 = create_caption(group3, "Label6", "Linien:", width_hint, {8, 40});
    ls_breite_ = create_width_spinner(group3, "ls_breite", "Strichbreite Linien", width_hint,
                                      {50, 37, 34, 20});
    set_help_context({group3, label5, ks_breite_, label6, ls_breite_}, 94);

    const QString style_hint = QString::fromUtf8("Linienform für Linien");
    QGroupBox* group2 =
        create_group(this, "GroupBox2", "Linien-Strichform", style_hint, {192, 64, 162, 44});
    ll_art_ = new QComboBox(group2);
    ll_art_->setObjectName("ll_art");
    ll_art_->setEditable(true);
    // Keeps Enter from adding a typed text to the list, which must stay at the five known styles.
    ll_art_->setInsertPolicy(QComboBox::NoInsert);
    ll_art_->setFont(control_font({.bold = true}));
    ll_art_->setGeometry(8, 17, 146, 22);
    for (const QString& text : line_style_texts)
        ll_art_->addItem(text);
    // Set after setEditable, since a combo box has no line edit before that.
    ll_art_->lineEdit()->setValidator(new TypedLengthValidator(ll_art_->lineEdit()));
    describe_control(ll_art_, "Linien-Strichform", style_hint);
    set_help_context({group2, ll_art_}, 95);

    // The row is 195 wide, so starting at 159 it ends at 354, flush with the right edges of
    // GroupBox2 (192 + 162) and GroupBox3 (264 + 90).
    create_buttons(159, 114, QString::fromUtf8("geänderte Werte übernehmen"),
                   QString::fromUtf8("geänderte Werte übernehmen und Fenster schließen"));
}

// Runs on showing and again on the activation after it, so setting the button down must bear being
// repeated.
void ColourDialog::brought_forward() {
    host_.set_button_down(ToolRole::Colours, true);
}

void ColourDialog::show_state() {
    k_farbe_->set_colour_index(state_.graph_colour_index);
    l_farbe_->set_colour_index(state_.line_colour_index);
    (state_.auto_colour ? ein_knopf_ : aus_knopf_)->setChecked(true);
    // Styles count from 1 and rows from 0: style 3 shows row 2, "gepunktet". A value outside 1..5
    // leaves the text alone rather than reading past the array.
    if (state_.line_style >= 1 && state_.line_style <= int(line_style_texts.size()))
        ll_art_->setEditText(line_style_texts[std::size_t(state_.line_style - 1)]);
    ks_breite_->setValue(state_.graph_width);
    ls_breite_->setValue(state_.line_width);
}

void ColourDialog::inaktiv() {
    host_.set_button_down(ToolRole::Colours, false);
}

void ColourDialog::schliessen() {
    host_.set_button_down(ToolRole::Colours, false);
}

void ColourDialog::take_over_colours() {
    // May be called before the first show. Building then runs show_state, so the values written
    // back are the ones the state already had.
    build_contents();
    state_.graph_colour_index = k_farbe_->colour_index();
    state_.line_colour_index = l_farbe_->colour_index();
    // Called when the new colour indices are in the state but auto_colour, the style and the
    // widths are still the old ones; keep this in mind when reordering.
    reset_curve_colour(state_);
    state_.auto_colour = ein_knopf_->isChecked();
    // Compares the text in the edit field, so a typed name counts as much as a chosen one, but
    // only if it matches exactly. "gepunktet" is row 2 and gives style 3; an incomplete name
    // matches no row and the former style stays.
    for (std::size_t row = 0; row < line_style_texts.size(); ++row)
        if (ll_art_->currentText() == line_style_texts[row])
            state_.line_style = int(row) + 1;
    state_.graph_width = ks_breite_->value();
    state_.line_width = ls_breite_->value();
}

// Puts the button up here as well, so that it does not depend on a deactivation being reported
// when the window closes.
void ColourDialog::closeEvent(QCloseEvent* event) {
    ApplyWindow::closeEvent(event);
    schliessen();
}

// The program's description decides the kind of the three bottom buttons; it is only stored now
// and used when they are created.
ToolWindow* make_colour_dialog(const WindowContext& context) {
    auto* window = new ColourDialog(context.definition, context.state, context.host, context.parent,
                                    context.program.dialog_buttons);
    adopt_dialog_look(window, context.program);
    return window;
}

} // namespace KX_REAL_NAMESPACE
} // namespace kx
