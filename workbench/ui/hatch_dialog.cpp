/*
 * Lets the user choose colour and pattern of the hatch and writes both to the shared
 * WorkbenchState. The controls are null until create_controls has run, so the accessors and
 * handlers call build_contents before they touch them. show_state carries the state into the
 * controls; listeClick writes the pattern back as soon as the row changes, while take_over_hatch
 * writes colour and pattern together.
 */
#include "workbench/ui/hatch_dialog.h"

#include "platform/controls/system.h"
#include "platform/fonts.h"
#include "workbench/program.h"
#include "workbench/state.h"
#include "workbench/ui/colour_grid.h"
#include "workbench/ui/dialog_controls.h"
#include "workbench/ui/dialog_look.h"

#include <QListWidget>
#include <algorithm>

namespace kx {
inline namespace KX_REAL_NAMESPACE {

namespace {

// The patterns of hatch styles 1..7, in the order of the list.
const char* const pattern_texts[] = {"ausgefüllt",       "diagonal links", "diagonal rechts",
                                     "horizontal",       "vertikal",       "karriert",
                                     "diagonal karriert"};

// Counted from the table, so the list's height and the range check in show_state follow when a
// pattern is added.
constexpr int pattern_count = int(std::size(pattern_texts));
constexpr int row_height = 12; // all seven rows in view

} // namespace

HatchDialog::HatchDialog(const WindowOutline& definition, WorkbenchState& state,
                         QWidget* plot_window, DialogButtonKind button_kind)
    : ApplyWindow(definition, plot_window, button_kind), state_(state) {
    setToolTip(QString::fromUtf8("Farbe und Art der Schraffur wählen"));
    setAccessibleDescription(toolTip());
    build_at_first_show([this] { create_controls(); });
}

ColourGrid* HatchDialog::farbe() {
    build_contents();
    return farbe_;
}

QListWidget* HatchDialog::liste() {
    build_contents();
    return liste_;
}

void HatchDialog::create_controls() {
    create_caption(this, "Label1", "Schraffurfarbe:", "Schraffurfarbe", {8, 2});
    farbe_ = create_colour_grid(this, "farbe", "Schraffurfarbe", "Schraffurfarbe", {8, 18, 84, 84});

    const QString list_hint = "Art der Schraffur";
    const int list_left = 100;
    create_caption(this, "Label2", "Art der Schraffur:", list_hint, {list_left, 2});
    liste_ = new QListWidget(this);
    liste_->setObjectName("liste");
    liste_->setFont(control_font({.bold = true}));
    liste_->setUniformItemSizes(true);
    for (const char* text : pattern_texts) {
        // Giving the list as parent appends the item and hands over its ownership, so the order of
        // the texts is the order of the rows.
        auto* item = new QListWidgetItem(QString::fromUtf8(text), liste_);
        // Seven rows of 12 pixels make 84; the list's height below adds the frame twice, for its
        // top and bottom edge.
        item->setSizeHint(QSize(0, row_height));
    }
    // The list reaches to 8 pixels before the right edge: the programs' windows
    // differ in width.
    liste_->setGeometry(list_left, 16, definition().width - list_left - 8,
                        pattern_count * row_height + 2 * liste_->frameWidth());
    describe_control(liste_, list_hint, list_hint);
    // From here on a row set by the program, as in show_state, reaches listeClick just like one
    // picked by the user.
    connect(liste_, &QListWidget::currentRowChanged, this, &HatchDialog::listeClick);

    // 10 pixels from the left, or centred where the window is narrower.
    create_buttons(std::min(10, (definition().width - button_row_width) / 2), 108,
                   QString::fromUtf8("aktuelle Werte übernehmen"),
                   QString::fromUtf8("neue Werte übernehmen und Fenster schließen"));
}

// The state's row is shown; selecting it again changes nothing.
void HatchDialog::show_state() {
    // Styles count from 1 and rows from 0: style 3 selects row 2, and listeClick then stores 2 + 1
    // = 3 again. A style outside 1..7 leaves the selection as it is.
    if (state_.hatch_style >= 1 && state_.hatch_style <= pattern_count)
        liste_->setCurrentRow(state_.hatch_style - 1);
    farbe_->set_colour_index(state_.hatch_colour_index);
}

void HatchDialog::listeClick() {
    build_contents();
    // With no current row the list reports -1, which would otherwise be stored as style 0, outside
    // the range of the patterns.
    if (liste_->currentRow() >= 0)
        state_.hatch_style = liste_->currentRow() + 1;
}

void HatchDialog::take_over_hatch() {
    build_contents();
    state_.hatch_colour_index = farbe_->colour_index();
    // Stores the shown row once more, in case the state's style was changed elsewhere since it was
    // picked.
    listeClick();
}

ToolWindow* make_hatch_dialog(const WindowContext& context) {
    // The dialog keeps a reference to the state, which must therefore outlive it.
    auto* window = new HatchDialog(context.definition, context.state, context.parent,
                                   context.program.dialog_buttons);
    adopt_dialog_look(window, context.program);
    return window;
}

} // namespace KX_REAL_NAMESPACE
} // namespace kx
