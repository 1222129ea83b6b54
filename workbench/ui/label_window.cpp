/*
 * Lets the user type a label, choose its font and colour, and write it into the picture at the
 * label tool's anchor. The controls come into being only when they are first needed: the accessors
 * and the slots that read them call build_contents first, since the pointers stay null until
 * create_controls has run. Return, Enter and Esc take one path through key_down, reached from the
 * event filter on the controls and from the window's own key handler. label_font_ holds the choice
 * between two labels, and uebernehmen joins it with the text and the anchor.
 */
#include "workbench/ui/label_window.h"

#include "platform/controls/shortcut_click.h"
#include "platform/controls/system.h"
#include "platform/fonts.h"
#include "workbench/mapping.h"
#include "workbench/plot_host.h"
#include "workbench/program.h"
#include "workbench/state.h"
#include "workbench/tools/label_text.h"
#include "workbench/ui/dialog_buttons.h"
#include "workbench/ui/dialog_look.h"
#include "workbench/ui/font_colour_choice.h"
#include "workbench/ui/prompt_pictures.h"
#include "workbench/ui/tool_icons.h"

#include <QFontDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPalette>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <algorithm>

namespace kx {
// The macro's name becomes part of the linked symbols, while inline lets callers write
// kx::LabelWindow without it.
inline namespace KX_REAL_NAMESPACE {

namespace {

// The row of buttons starts 6 pixels below the text field (6 + 84 = 90) and ends flush with its
// right edge: 258 + 81 = 6 + 333 = 339.
constexpr QRect memo_place(6, 6, 333, 84);
constexpr QRect loesch_place(6, 96, 26, 26);
constexpr QRect font_place(38, 96, 70, 26);
constexpr QRect abbruch_place(172, 96, 82, 26);
constexpr QRect ok_place(258, 96, 81, 26);

// The label font at the start: the workbench's 8-point sans font in the
// desktop's colour for window text.
Font initial_label_font() {
    Font font;
    // Read once, at construction: a later change of the desktop's colours does not reach
    // label_font_.
    font.colour = QGuiApplication::palette().color(QPalette::WindowText).rgb();
    return font;
}

// Removes every ampersand, so "O&K" is described as "OK" and "schli&eßen" as "schließen".
QString without_mnemonic(QString caption) {
    return caption.remove(QLatin1Char('&'));
}

// Qt reports the main key as Key_Return and the one on the number pad as Key_Enter.
bool is_enter(const QKeyEvent& key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

} // namespace

// state and host are kept as references and have to outlive the window.
LabelWindow::LabelWindow(const WindowOutline& definition, WorkbenchState& state, PlotHost& host,
                         QWidget* plot_window)
    : ToolWindow(definition, plot_window), state_(state), host_(host),
      label_font_(initial_label_font()) {
    setFont(control_font({}));
    describe_control(this, definition.caption.trimmed(),
                     QString::fromUtf8("bis zu 400 Zeichen Text zur Beschriftung editieren"));
    build_contents_at_first_show([this] { create_controls(); });
}

QPlainTextEdit* LabelWindow::memo1() {
    build_contents();
    return memo1_;
}

QToolButton* LabelWindow::loesch_knopf() {
    build_contents();
    return loesch_knopf_;
}

QPushButton* LabelWindow::font_knopf() {
    build_contents();
    return font_knopf_;
}

QPushButton* LabelWindow::abbruch_knopf() {
    build_contents();
    return abbruch_knopf_;
}

QPushButton* LabelWindow::ok_knopf() {
    build_contents();
    return ok_knopf_;
}

// The loop that installs the event filter has to stay last, as it reaches only children that exist
// by then. Its search is recursive and so takes in the inner widgets of the text field too.
void LabelWindow::create_controls() {
    memo1_ = new QPlainTextEdit(this);
    memo1_->setObjectName("Memo1");
    memo1_->setGeometry(memo_place);
    // What the field shows line by line is what the picture gets.
    memo1_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab moves on to the next control instead of putting a tab character into the label.
    memo1_->setTabChangesFocus(true);
    describe_control(memo1_, "Beschriftungstext", "Text zur Beschriftung");
    memo1_->setProperty("help_context", 211);
    // Listening to the document rather than to keys catches every way text can get in. The number
    // of removed characters is not needed, because the length is measured afresh.
    connect(memo1_->document(), &QTextDocument::contentsChange, this,
            [this](int position, int, int added) { keep_to_max_length(position, added); });

    loesch_knopf_ = new QToolButton(this);
    loesch_knopf_->setObjectName("loesch_knopf");
    loesch_knopf_->setGeometry(loesch_place);
    loesch_knopf_->setIcon(tool_icon("clear"));
    loesch_knopf_->setIconSize(QSize(20, 20));
    describe_control(loesch_knopf_, "Text löschen", QString::fromUtf8("alle Textzeilen löschen"));
    connect(loesch_knopf_, &QToolButton::clicked, this, &LabelWindow::loesch_knopfClick);

    font_knopf_ = create_button("font_knopf", "&Font",
                                QString::fromUtf8("Schriftart und -größe ändern"), font_place);
    abbruch_knopf_ = create_button("abbruch_knopf", QString::fromUtf8("schli&eßen"),
                                   "Fenster ohne Textausgabe verlassen", abbruch_place);
    abbruch_knopf_->setIcon(QIcon(QPixmap::fromImage(close_picture())));
    ok_knopf_ = create_button("ok_knopf", "O&K", "eingegebenen Text ausgeben", ok_place);
    ok_knopf_->setIcon(QIcon(QPixmap::fromImage(yes_picture())));
    connect(font_knopf_, &QPushButton::clicked, this, &LabelWindow::schriftart);
    connect(abbruch_knopf_, &QPushButton::clicked, this, &LabelWindow::abbruch);
    connect(ok_knopf_, &QPushButton::clicked, this, &LabelWindow::uebernehmen);

    // The window sees the keys of its controls first.
    for (QWidget* control : findChildren<QWidget*>())
        control->installEventFilter(this);
}

QPushButton* LabelWindow::create_button(const char* name, const QString& caption,
                                        const QString& hint, const QRect& place) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setGeometry(place);
    // Enter belongs to key_down, so no button may claim it as a dialog's default button.
    button->setAutoDefault(false);
    click_on_every_shortcut(button);
    describe_control(button, without_mnemonic(caption), hint);
    return button;
}

// Typing and pasting alike: what goes beyond the last allowed character of
// the text is cut from the end of the insertion.
void LabelWindow::keep_to_max_length(int position, int added) {
    QTextDocument* document = memo1_->document();
    const int length = document->characterCount() - 1; // without the closing separator
    const int excess = length - max_text_length;
    // Removing text adds nothing and needs no cut. The cut below changes the document and so leads
    // back here, where this test ends it.
    if (excess <= 0 || added <= 0)
        return;
    // With 395 characters in the field and 10 pasted at position 100, the length is 405 and the
    // excess 5. The end of the insertion is 110, so characters 105 to 110 go and the old text
    // behind them stays.
    QTextCursor cut(document);
    // Pasting into the empty field counts the document's closing separator
    // as added too.
    const int end = std::min(position + added, length);
    // Limited to what was added, so that the cut never reaches text in front of the insertion.
    cut.setPosition(end - std::min(excess, added));
    cut.setPosition(end, QTextCursor::KeepAnchor);
    cut.removeSelectedText();
}

// The base call comes first: memo1_ is read directly here and is null until the contents are
// built.
void LabelWindow::show_active() {
    ToolWindow::show_active();
    memo1_->setFocus(Qt::OtherFocusReason);
}

// The world point is taken at the middle of the anchor pixel, with the
// scroll offsets of now: the pixel's corner would come back from
// draw_label_text's truncation one pixel short about every other time.
void LabelWindow::uebernehmen() {
    build_contents();
    const PlotSurface& plot = state_.plot;
    // Half a pixel is 0.5 / ppu in world units, for example 0.0125 at 40 pixels per unit. It is
    // subtracted for y because pixel rows count downwards while world y grows upwards.
    const Real x = to_world_x(plot, state_.label_anchor.x()) + Real(0.5) / plot.ppu_x;
    const Real y = to_world_y(plot, state_.label_anchor.y()) - Real(0.5) / plot.ppu_y;
    draw_label_text(state_, host_, label_lines(memo1_->toPlainText()), label_font_, x, y);
    close();
}

// The choice takes effect with the next uebernehmen; the text field keeps its own font. Without a
// dialog from the host, or after a cancel, label_font_ stays as it was.
void LabelWindow::schriftart() {
    QFontDialog* dialog = host_.font_dialog();
    if (!dialog)
        return;
    dialog->setCurrentFont(dialog_font(label_font_));
    set_chosen_colour(*dialog, label_font_.colour);
    if (dialog->exec() == QDialog::Accepted)
        label_font_ = picture_font(dialog->selectedFont(), chosen_colour(*dialog));
}

void LabelWindow::loesch_knopfClick() {
    build_contents();
    // Qt's clear also drops the undo history, so the text cannot be brought back with undo.
    memo1_->clear();
}

// Enter writes the text and Esc closes, whichever control has the focus;
// Shift+Enter and Ctrl+Enter break the line in the text field.
bool LabelWindow::key_down(const QKeyEvent& key) {
    if (is_enter(key)) {
        // The number pad's Enter carries a keypad modifier, which is not tested here, so it writes
        // the text like Return. An inserted line break counts towards the 400 characters.
        if (key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier))
            memo1_->insertPlainText(QStringLiteral("\n"));
        else
            uebernehmen();
        return true;
    }
    if (key.key() == Qt::Key_Escape) {
        abbruch();
        return true;
    }
    return false;
}

bool LabelWindow::eventFilter(QObject* watched, QEvent* event) {
    // The type is tested before the cast, as only key events may be read as QKeyEvent. Returning
    // true keeps the key from the control, so Enter on a focused button does not press it.
    if (event->type() == QEvent::KeyPress && key_down(*static_cast<QKeyEvent*>(event)))
        return true;
    return ToolWindow::eventFilter(watched, event);
}

void LabelWindow::keyPressEvent(QKeyEvent* event) {
    if (!key_down(*event))
        ToolWindow::keyPressEvent(event);
}

ToolWindow* make_label_window(const WindowContext& context) {
    auto* window = new LabelWindow(context.definition, context.state, context.host, context.parent);
    adopt_dialog_look(window, context.program);
    return window;
}

} // namespace KX_REAL_NAMESPACE
} // namespace kx
