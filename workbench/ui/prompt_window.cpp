/*
 * Asks the user a question and makes the caller wait for the answer. ask() fills in the texts,
 * arranges the buttons, shows the window and runs a nested event loop; clicks and keys meet in
 * answer(), which records a number and ends that loop. While waiting_ is set, a question is open.
 * Buttons are counted from 0 (yes, no, cancel) but answers from 1, so the two must not be mixed.
 * The same window serves question after question, so each ask() sets everything anew.
 */
#include "workbench/ui/prompt_window.h"

#include "platform/controls/shortcut_click.h"
#include "platform/controls/system.h"
#include "platform/fonts.h"
#include "workbench/ui/prompt_pictures.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace kx {

namespace {

// Result values of the answers 1 yes, 2 no, 3 cancel (IDYES, IDNO, IDCANCEL).
constexpr PromptAnswer result_of_answer[] = {PromptAnswer::Cancel, PromptAnswer::Yes,
                                             PromptAnswer::No, PromptAnswer::Cancel};

constexpr int text_limit = 60; // characters of each line and of the title
constexpr int button_top = 62;
constexpr QSize button_size(75, 25);
constexpr int zeile_left = 60;
constexpr int zeile_width = 245;
constexpr int zeile_height = 16;
constexpr int zeile_step = 16;
constexpr QRect strich_place(0, 56, 305, 2);

const QColor stressed(0, 0, 0);
const QColor unstressed(128, 128, 128);

struct PromptLayout {
    QSize client;
    QRect picture;
    int zeile_top;
    const char* picture_name;
};

// The first text line must leave room for the second above the rule at 56: for the question, lines
// start at 20 and 36 and end at 52; for the warning they end at 48.
PromptLayout layout_of(PromptKind kind) {
    if (kind == PromptKind::Warning)
        return {{312, 90}, {12, 10, 37, 41}, 16, "Warnung"};
    return {{306, 88}, {12, 12, 38, 40}, 20, "Frage"};
}

// Which buttons a button set shows and where; hidden ones stay where they are.
struct ButtonSet {
    std::array<bool, 3> shown;
    std::array<int, 3> left;
};

// Indexed by the PromptButtons value minus 1. Buttons are 75 wide, so the pair at 80 and 157 has a
// gap of 2 pixels and the three at 42, 118 and 194 have gaps of 1. The zeros belong to hidden
// buttons and are not used.
constexpr ButtonSet button_sets[] = {
    {{true, false, false}, {118, 0, 0}},
    {{true, true, false}, {80, 157, 0}},
    {{true, true, true}, {42, 118, 194}},
};

// The first n characters, without splitting a surrogate pair.
QString first_characters(const QString& text, int n) {
    // With n = 60 and a pair at positions 59 and 60, the cut would keep only the first half, so 59
    // characters are taken. n has to be at least 1.
    if (text.size() > n && text.at(n - 1).isHighSurrogate())
        --n;
    return text.left(n);
}

QString without_mnemonic(QString caption) {
    return caption.remove('&');
}

} // namespace

PromptWindow::PromptWindow(const WindowOutline& definition, PromptKind kind, QWidget* plot_window)
    : Prompt(definition, plot_window) {
    // With CustomizeWindowHint only the title bar parts named here are asked for, and a close
    // button is not among them.
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
    setWindowModality(Qt::ApplicationModal);
    setFont(control_font({}));
    resize(layout_of(kind).client);
    build_contents_at_first_show([this, kind] { create_controls(kind); });
}

void PromptWindow::create_controls(PromptKind kind) {
    const PromptLayout layout = layout_of(kind);

    auto* image1 = new QLabel(this);
    image1->setObjectName("Image1");
    image1->setGeometry(layout.picture);
    image1->setPixmap(
        QPixmap::fromImage(kind == PromptKind::Warning ? warning_picture() : question_picture()));
    describe_control(image1, layout.picture_name, {});

    const auto make_zeile = [this, &layout](const char* name, int row) {
        auto* zeile = new QLabel(this);
        zeile->setObjectName(name);
        zeile->setGeometry(zeile_left, layout.zeile_top + row * zeile_step, zeile_width,
                           zeile_height);
        zeile->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        return zeile;
    };
    zeile_1_ = make_zeile("zeile_1", 0);
    zeile_2_ = make_zeile("zeile_2", 1);

    auto* strich = new QFrame(this);
    strich->setObjectName("strich");
    strich->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    strich->setGeometry(strich_place);
    describe_control(strich, "Trennlinie", {});

    struct ButtonText {
        const char* name;
        const char* caption;
        const char* hint;
        QImage picture;
    };
    // The order has to match the button numbers, since the loop below uses one index for texts,
    // places and knoepfe_.
    const ButtonText texts[] = {
        {"ja_knopf", "&Ja", "Frage kann mit Ja beantwortet werden", yes_picture()},
        {"nein_knopf", "&Nein", "Frage wird mit Nein beantwortet", no_picture()},
        {"abbruch_knopf", "&Abbruch", "weiß nicht so genau", cancel_picture()},
    };
    // The three-button places serve as a start; arrange_buttons() moves the shown ones for each
    // question.
    const ButtonSet& all = button_sets[2];
    for (int i = yes; i <= cancel; ++i) {
        auto* knopf =
            new QPushButton(QIcon(QPixmap::fromImage(texts[i].picture)), texts[i].caption, this);
        knopf->setObjectName(texts[i].name);
        knopf->setGeometry(QRect(QPoint(all.left[i], button_top), button_size));
        knopf->setAutoDefault(false);
        click_on_every_shortcut(knopf);
        describe_control(knopf, without_mnemonic(texts[i].caption),
                         QString::fromUtf8(texts[i].hint));
        // Turns the button number into the answer number: the yes button, 0, gives answer 1.
        connect(knopf, &QPushButton::clicked, this, [this, i] { answer(i + 1); });
        knoepfe_[i] = knopf;
    }
}

PromptAnswer PromptWindow::ask(const QString& line1, const QString& line2, const QString& title,
                               PromptButtons buttons, PromptEmphasis emphasis) {
    // The nested loop keeps handling events, so a second call can arrive while a question is open.
    // It gets Cancel at once and leaves the open question's texts and buttons alone.
    if (waiting_)
        return result_of_answer[3];
    build_contents();
    set_texts(line1, line2, title);
    arrange_buttons(buttons);
    set_emphasis(emphasis);

    // Preset to cancel for the case that the loop ends without an answer, as when the application
    // exits.
    answer_ = 3;
    QEventLoop loop;
    waiting_ = &loop;
    show_active();
    loop.exec();
    // The loop lives on this function's stack; a pointer left behind would make a later answer()
    // call quit() on a destroyed object.
    waiting_ = nullptr;
    hide();
    return result_of_answer[answer_];
}

QPushButton* PromptWindow::button_of(int button) {
    build_contents();
    return knoepfe_[button];
}

QLabel* PromptWindow::zeile_1() {
    build_contents();
    return zeile_1_;
}

QLabel* PromptWindow::zeile_2() {
    build_contents();
    return zeile_2_;
}

void PromptWindow::set_texts(const QString& line1, const QString& line2, const QString& title) {
    const QString caption = first_characters(title, text_limit);
    setWindowTitle(caption);
    // The previous question's tooltip and description are emptied before the window is described
    // anew.
    setToolTip({});
    setAccessibleDescription({});
    describe_control(this, caption.trimmed(), caption);
    zeile_1_->setText(first_characters(line1, text_limit));
    zeile_2_->setText(first_characters(line2, text_limit));
    describe_control(zeile_1_, zeile_1_->text(), {});
    describe_control(zeile_2_, zeile_2_->text(), {});
}

void PromptWindow::arrange_buttons(PromptButtons buttons) {
    const int set_number = static_cast<int>(buttons);
    // A value outside 1 to 3 would index past button_sets; the arrangement of the previous
    // question then stays.
    if (set_number < 1 || set_number > 3)
        return;
    const ButtonSet& set = button_sets[set_number - 1];
    for (int i = yes; i <= cancel; ++i) {
        if (set.shown[i])
            knoepfe_[i]->move(set.left[i], button_top);
        knoepfe_[i]->setVisible(set.shown[i]);
    }
    // The yes button doubles as OK, so its caption is set on each call; otherwise an earlier "OK"
    // would stay on a later yes/no question.
    const QString yes_caption = buttons == PromptButtons::Ok ? "&OK" : "&Ja";
    ja_knopf()->setText(yes_caption);
    describe_control(ja_knopf(), without_mnemonic(yes_caption), {});
}

// The emphasis sets two things, the text colours and the answer Enter gives. Emphasis on neither
// yes nor no leaves all captions black.
void PromptWindow::set_emphasis(PromptEmphasis emphasis) {
    const auto colour_of = [emphasis](int button) {
        if (emphasis == PromptEmphasis::Yes)
            return button == yes ? stressed : unstressed;
        if (emphasis == PromptEmphasis::No)
            return button == no ? stressed : unstressed;
        return stressed;
    };
    for (int i = yes; i <= cancel; ++i) {
        QPalette palette = knoepfe_[i]->palette();
        palette.setColor(QPalette::ButtonText, colour_of(i));
        knoepfe_[i]->setPalette(palette);
    }
    // Any emphasis other than Yes makes Enter answer No, also when no single button stands out.
    enter_choice_ = emphasis == PromptEmphasis::Yes ? 1 : 2;
}

// The buttons pass Enter and Esc on (they are no default buttons), so the
// window answers them whichever button has the focus.
void PromptWindow::keyPressEvent(QKeyEvent* event) {
    if (!answer_key(event->key()))
        Prompt::keyPressEvent(event);
}

bool PromptWindow::answer_key(int key) {
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        answer(enter_choice_);
        return true;
    case Qt::Key_Escape:
        // Esc gives cancel even when the cancel button is hidden, so callers can receive Cancel
        // from a yes/no question.
        answer(3);
        return true;
    default:
        return false;
    }
}

void PromptWindow::answer(int chosen) {
    // Clicks and keys that arrive while no question is open are dropped here.
    if (!waiting_)
        return;
    answer_ = chosen;
    waiting_->quit();
}

// Requests to close the window are refused, so a question is settled through answer() and the
// window leaves the screen by the hide() in ask().
void PromptWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
}

} // namespace kx
