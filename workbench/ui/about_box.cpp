/*
 * Builds and runs a small frameless box of centred contact lines. The constructor only registers
 * create_controls; the first show or one of the accessors makes the controls, and each show then
 * refreshes the version line from the version and the state. Mouse and key events of the three
 * clickable labels and the button pass through eventFilter first, which hands a finished click to
 * run_click_handler, and from there the browser or a message box is opened. Events that no control
 * takes reach the box itself and close it.
 */
#include "workbench/ui/about_box.h"

#include "about_texts.h"
#include "platform/controls/system.h"
#include "platform/fonts.h"
#include "workbench/cp1252.h"
#include "workbench/program.h"
#include "workbench/state.h"
#include "workbench/ui/prompt_pictures.h"

#include <QDesktopServices>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QUrl>
#include <algorithm>

namespace kx {
inline namespace KX_REAL_NAMESPACE {

namespace {

constexpr QSize outer_size(241, 236);
constexpr QRect frame_place(4, 4, 225, 162);
constexpr QRect ende_knopf_place(79, 172, 75, 25);
constexpr int url_gap = 4;        // between "URL:" and the address
constexpr QPoint aside(-70, -60); // where the box steps while a message box is open

const QColor navy(0, 0, 128);
const QColor grey(128, 128, 128);
const QColor link_blue(0, 0, 255);

QLabel* make_label(QWidget* parent, const char* name, const QString& text, const QFont& font,
                   const QColor& colour, const QString& hint) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    describe_control(label, text, hint);
    // Must follow setFont: create_lines places the URL pair by the width this leaves on the
    // labels.
    label->adjustSize();
    return label;
}

// Centres a line in the frame; a line wider than the frame is cut at its edges.
void centre_line(QLabel* label, int top, int frame_width) {
    // In the frame of 225 pixels the limit is 221, so a text that is too wide starts at 2, while
    // one of 100 pixels starts at (225 - 100) / 2 = 62.
    const int width = std::min(label->sizeHint().width(), frame_width - 4);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setGeometry((frame_width - width) / 2, top, width, label->sizeHint().height());
}

} // namespace

// state is kept by reference and read again at each show, so it must outlive the box. The label
// and button pointers stay null until the controls are built.
AboutBox::AboutBox(const WindowOutline& definition, const WorkbenchState& state,
                   QWidget* plot_window, const QString& message_title, AboutVersion version)
    : ToolWindow(definition, plot_window), state_(state), version_(std::move(version)),
      open_url_(&QDesktopServices::openUrl), message_title_(message_title) {
    // Without a frame there is no title bar to close the box by, so the button, the keys and the
    // background press have to do it.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFont(control_font({}));
    resize(outer_size);
    describe_control(this, definition.caption.trimmed(), "Verlagsinformationen");
    build_contents_at_first_show([this] { create_controls(); });
}

void AboutBox::create_controls() {
    create_lines();
    ende_knopf_ = new QPushButton(QIcon(QPixmap::fromImage(close_picture())),
                                  QString::fromUtf8("schli&eßen"), this);
    ende_knopf_->setObjectName("ende_knopf");
    ende_knopf_->setGeometry(ende_knopf_place);
    describe_control(ende_knopf_, QString::fromUtf8("schließen"),
                     QString::fromUtf8("Fenster schließen"));
    // The filter lets any key on the focused button close the box; mouse events are passed on, or
    // clicked would never be emitted.
    ende_knopf_->installEventFilter(this);
    connect(ende_knopf_, &QPushButton::clicked, this, &AboutBox::ende);
}

// The labels are children of the frame, so their positions count from its corner and are centred
// by its width, not by that of the box.
void AboutBox::create_lines() {
    auto* frame = new QFrame(this);
    frame->setObjectName("rahmen");
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame->setGeometry(frame_place);
    describe_control(frame, "Verlag", {});
    const int w = frame_place.width();
    const auto text = [](const char* utf8) { return QString::fromUtf8(utf8); };

    centre_line(
        make_label(frame, "z11", "Talvora Verlag",
                   control_font({.name = "Arial", .size_pt = 14, .bold = true, .italic = true}),
                   navy, {}),
        8, w);
    centre_line(make_label(frame, "Label2", text(about_texts::street), control_font({.bold = true}),
                           grey, {}),
                36, w);
    centre_line(make_label(frame, "z21", text(about_texts::town), control_font({.bold = true}),
                           grey, text(about_texts::town_remark)),
                50, w);
    centre_line(make_label(frame, "Label1", text(about_texts::phone), control_font({}), Qt::black,
                           "Telefonnummer"),
                68, w);
    centre_line(make_label(frame, "Label3", text(about_texts::fax), control_font({}), Qt::black,
                           "Faxnummer"),
                82, w);
    centre_line(make_label(frame, "Label4", text(about_texts::email), control_font({}), Qt::black,
                           text("Adresse für EMail-Nachrichten")),
                96, w);

    auto* label5 = make_label(frame, "Label5", "URL:", control_font({}), Qt::black,
                              "Internetadresse des Verlags");
    if (version_.web_link) {
        label7_ = make_label(frame, "Label7", text(about_texts::web_address),
                             control_font({.underline = true}), link_blue,
                             "Internetverbindung zum Verlag aufbauen");
        label7_->setCursor(Qt::PointingHandCursor);
    } else {
        label7_ = make_label(frame, "Label7", text(about_texts::web_address), control_font({}),
                             Qt::black, {});
    }
    const int url_top = 112;
    // The two labels are centred as one line. With widths of 30 and 120 the line is 30 + 4 + 120 =
    // 154 wide, starts at (225 - 154) / 2 = 35 and has the address at 69. If the line is capped at
    // 221, only the address label gets narrower.
    const int url_width = std::min(label5->width() + url_gap + label7_->width(), w - 4);
    label5->move((w - url_width) / 2, url_top);
    label7_->setGeometry(label5->x() + label5->width() + url_gap, url_top,
                         url_width - label5->width() - url_gap, label7_->height());

    label6_ = make_label(frame, "Label6", version_.text, control_font({}), Qt::black, {});
    centre_line(label6_, 128, w);
    hinweis_ = make_label(frame, "hinweis", text(about_texts::thanks_line), control_font({}), grey,
                          text("kleines Dankeschön"));
    centre_line(hinweis_, 144, w);

    // label7_ is filtered even as a plain label, so a press on it does not close the box in either
    // form.
    for (QLabel* clickable : {label6_, label7_, hinweis_})
        clickable->installEventFilter(this);
}

// Searches the frame's children too; the result is null if no label has that object name.
QLabel* AboutBox::label(const char* name) {
    build_contents();
    return findChild<QLabel*>(name);
}

QPushButton* AboutBox::ende_knopf() {
    build_contents();
    return ende_knopf_;
}

// The base call has to come first, since label6_ is null until the controls exist.
void AboutBox::showEvent(QShowEvent* event) {
    ToolWindow::showEvent(event);
    // Keeps the box from being enlarged beyond the size it has when shown.
    setMaximumSize(size());
    label6_->setText(version_.text);
    // Composed anew at each show, so a system text that changed in the state appears the next time
    // the box opens.
    describe_control(label6_, version_.text,
                     version_.system_hint ? "Info zur aktuellen Programmversion (" +
                                                from_cp1252(state_.os_version_text) + ")"
                                          : QString());
}

void AboutBox::verbindung_aufbauen() {
    set_app_cursor(AppCursor::Hourglass);
    // fromUserInput also accepts an address written without a scheme and adds one.
    open_url_(QUrl::fromUserInput(QString::fromUtf8(about_texts::web_address)));
    set_app_cursor(AppCursor::Arrow);
}

void AboutBox::autor_hinweis() {
    show_message_aside(QString::fromUtf8(about_texts::credits));
}

void AboutBox::hinweis_zeigen() {
    show_message_aside(QString::fromUtf8(about_texts::thanks));
}

// exec blocks until the message is closed. The way back is taken from the position at that time: a
// box at (300, 200) waits at (230, 140) and returns, and one moved meanwhile keeps that shift.
void AboutBox::show_message_aside(const QString& text) {
    move(pos() + aside);
    QMessageBox message(QMessageBox::Information, message_title_, text, QMessageBox::Ok, this);
    message.exec();
    move(pos() - aside);
}

// Without web_link a click on the address does nothing, though eventFilter has already consumed
// it.
void AboutBox::run_click_handler(QObject* label) {
    if (label == label7_) {
        if (version_.web_link)
            verbindung_aufbauen();
    } else if (label == label6_)
        autor_hinweis();
    else if (label == hinweis_)
        hinweis_zeigen();
}

// The clickable lines keep their presses, so that only the background
// closes the box; a click is a left press and release on the line.
bool AboutBox::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    // Returning true keeps the key from the control, so Space closes the box without also pressing
    // the button.
    case QEvent::KeyPress:
        ende();
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // A press the labels did not keep would travel up to mousePressEvent and close the box.
        // Double clicks are kept as well because QWidget by default treats them as presses.
        return watched != ende_knopf_;
    case QEvent::MouseButtonRelease: {
        if (watched == ende_knopf_)
            break;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const auto* label = static_cast<QWidget*>(watched);
        // Qt sends the release to the widget that was pressed, even when the pointer has left it,
        // so the position, relative to the label, decides whether the click counts.
        if (mouse->button() == Qt::LeftButton &&
            label->rect().contains(mouse->position().toPoint()))
            run_click_handler(watched);
        return true;
    }
    default:
        break;
    }
    return ToolWindow::eventFilter(watched, event);
}

// Keys are caught here rather than in keyPressEvent because QWidget::event would use Tab to move
// the focus before that handler is called.
bool AboutBox::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        ende();
        return true;
    }
    return ToolWindow::event(event);
}

void AboutBox::mousePressEvent(QMouseEvent*) {
    ende();
}

ToolWindow* make_about_box(const WindowContext& context) {
    const ProgramDescription& program = context.program;
    // The inner braces fill AboutVersion by position, so they must follow its order: text,
    // system_hint, web_link.
    return new AboutBox(
        context.definition, context.state, context.parent, program.app_title,
        {program.about_version, program.about_version_hint, program.about_web_link});
}

} // namespace KX_REAL_NAMESPACE
} // namespace kx
