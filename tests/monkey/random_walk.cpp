#include "random_walk.h"

#include "settings_soundness.h"

#include <QThread>
#include <array>
#include <cstdio>

namespace kx::monkey {

namespace {

// Keys of every kind the windows react to. Left out are the window
// manager's own bindings that would take windows away from the walk:
// desktop switching (Ctrl+Alt, Super), Alt+Esc, Alt+Space.
const std::array<const char*, 44> keys{
    "Tab",    "shift+Tab", "Return", "KP_Enter",   "Escape", "Up",        "Down",   "Left",
    "Right",  "Prior",     "Next",   "Home",       "End",    "BackSpace", "Delete", "space",
    "plus",   "minus",     "comma",  "period",     "0",      "1",         "5",      "9",
    "x",      "e",         "alt+g",  "alt+r",      "alt+e",  "alt+i",     "alt+s",  "alt+n",
    "alt+o",  "alt+a",     "alt+F4", "alt+Tab",    "ctrl+a", "ctrl+c",    "ctrl+v", "ctrl+x",
    "ctrl+z", "F1",        "F10",    "shift+Right"};

// Texts a pupil types: numbers with comma or point, terms, junk, umlauts.
const std::array<const char*, 20> texts{
    "1,5",  "-3.25",      "1e3",   "0", "10",  "-10",   "abc",    "2x^2+1", "sin(30)", "ÄÖÜäöüß",
    "((((", "9999999999", "-.-.-", " ", "1/0", "ln(0)", "10^101", "0.05",   "-1500",   "12"};

void pause_ms(int ms) {
    QThread::msleep(static_cast<unsigned long>(ms));
}

QString number(int value) {
    return QString::number(value);
}

} // namespace

RandomWalk::RandomWalk(const WalkPlan& plan, ProgramUnderTest& program)
    : plan_(plan), program_(program), random_(plan.seed) {}

int RandomWalk::pick(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random_);
}

bool RandomWalk::chance(double p) {
    return std::bernoulli_distribution(p)(random_);
}

QPoint RandomWalk::point_in(const QRect& rect) {
    const QRect on_screen = rect.intersected(screen_rect());
    const QRect area = on_screen.isEmpty() ? screen_rect() : on_screen;
    return {pick(area.left(), area.right()), pick(area.top(), area.bottom())};
}

void RandomWalk::send(const QStringList& arguments) {
    if (plan_.verbose) {
        std::printf("  xdotool %s\n", qPrintable(arguments.join(' ')));
        std::fflush(stdout);
    }
    xdotool(arguments);
}

void RandomWalk::print_when_changed(const std::vector<DesktopWindow>& windows) {
    QStringList names;
    for (const DesktopWindow& window : windows)
        names << QString("\"%1\" at %2,%3 %4x%5")
                     .arg(window.name)
                     .arg(window.rect.x())
                     .arg(window.rect.y())
                     .arg(window.rect.width())
                     .arg(window.rect.height());
    const QString shown = names.join(", ");
    if (shown != last_windows_)
        std::printf("windows: %s\n", qPrintable(shown.isEmpty() ? "none" : shown));
    last_windows_ = shown;
}

bool RandomWalk::done(int events) const {
    return plan_.milliseconds > 0 ? clock_.elapsed() >= plan_.milliseconds : events >= plan_.events;
}

namespace {

std::vector<DesktopWindow> windows_when_shown(qint64 pid) {
    for (int attempt = 0; attempt < 600; ++attempt) {
        std::vector<DesktopWindow> windows = visible_windows(pid);
        if (!windows.empty())
            return windows;
        pause_ms(100);
    }
    return {};
}

const DesktopWindow* named(const std::vector<DesktopWindow>& windows, const QString& name) {
    for (const DesktopWindow& window : windows)
        if (window.name == name)
            return &window;
    return nullptr;
}

// The program's main window: the largest one.
const DesktopWindow* largest(const std::vector<DesktopWindow>& windows) {
    const DesktopWindow* found = nullptr;
    for (const DesktopWindow& window : windows)
        if (!found ||
            window.rect.width() * window.rect.height() > found->rect.width() * found->rect.height())
            found = &window;
    return found;
}

} // namespace

QString RandomWalk::run() {
    clock_.start();
    if (!program_.start())
        return "the program does not start";
    if (windows_when_shown(program_.pid()).empty())
        return "no window of the program shows within a minute";
    for (int events = 0; !done(events); ++events) {
        if (const QString fault = step(); !fault.isEmpty())
            return QString("after %1 events: %2").arg(events).arg(fault) + program_state();
    }
    if (const QString fault = quit_and_check(); !fault.isEmpty())
        return fault + program_state();
    return {};
}

// What the program's end and its standard error tell, for a fault report.
QString RandomWalk::program_state() {
    program_.wait_for_end(5000);
    if (program_.running())
        return "\n(the program is still running)";
    QString state = "\n(the program " + program_.end_description() + ")";
    if (const QString report = program_.sanitizer_report(); !report.isEmpty())
        state += "\nsanitizer report:\n" + report;
    return state + "\nits last lines on standard error:\n" + program_.error_log_tail();
}

QString RandomWalk::step() {
    if (!program_.running())
        return after_end();
    const std::vector<DesktopWindow> windows = visible_windows(program_.pid());
    if (plan_.verbose)
        print_when_changed(windows);
    if (windows.empty()) {
        // Between two windows, or ending: look again.
        pause_ms(50);
        return {};
    }
    if (const DesktopWindow* prompt = named(windows, plan_.quit_title)) {
        answer_quit_question(*prompt, chance(0.1));
        return {};
    }
    act_on(windows[static_cast<std::size_t>(pick(0, static_cast<int>(windows.size()) - 1))]);
    pause_ms(10);
    return {};
}

void RandomWalk::act_on(const DesktopWindow& window) {
    const QPoint p = point_in(window.rect);
    const QString x = number(p.x()), y = number(p.y());
    const int roll = pick(0, 99);
    if (roll < 22) {
        send({"mousemove", x, y, "click", "1"});
    } else if (roll < 25) {
        send({"mousemove", x, y, "click", "--repeat", "2", "--delay", "40", "1"});
    } else if (roll < 29) {
        send({"mousemove", x, y, "click", "3"});
    } else if (roll < 32) {
        send({"mousemove", x, y, "click", "2"});
    } else if (roll < 40) {
        // A drag in a few steps, mostly with the left button.
        const QString button = chance(0.8) ? "1" : "3";
        QStringList drag{"mousemove", x, y, "mousedown", button};
        for (int moves = pick(1, 4); moves > 0; --moves) {
            const QPoint to = point_in(window.rect);
            drag << "mousemove" << number(to.x()) << number(to.y());
        }
        drag << "mouseup" << button;
        send(drag);
    } else if (roll < 47) {
        send({"mousemove", x, y, "click", "--repeat", number(pick(1, 3)), "--delay", "20",
              chance(0.5) ? "4" : "5"});
    } else if (roll < 65) {
        send({"key", keys[static_cast<std::size_t>(pick(0, keys.size() - 1))]});
    } else if (roll < 73) {
        send({"type", "--delay", "5", texts[static_cast<std::size_t>(pick(0, texts.size() - 1))]});
    } else if (roll < 77) {
        send({"windowactivate", window.id});
    } else {
        // The tool bar and the buttons along the top edge of a window.
        const QRect top(window.rect.left(), window.rect.top(), window.rect.width(), 30);
        const QPoint t = point_in(top);
        send({"mousemove", number(t.x()), number(t.y()), "click", "1"});
    }
}

void RandomWalk::answer_quit_question(const DesktopWindow& prompt, bool yes) {
    // The keyboard focus straight to the prompt: it may be a window that the
    // window manager does not manage and so cannot activate.
    send({"windowfocus", "--sync", prompt.id});
    send({"key", yes ? "alt+j" : chance(0.5) ? "Escape" : "alt+n"});
    if (yes)
        program_.wait_for_end(30000);
}

// After an end: it must have been the regular one, with no sanitizer report
// and a sound settings file. Empty when so, else the fault.
QString RandomWalk::end_problem() {
    program_.wait_for_end(30000);
    if (!program_.ended_cleanly())
        return "the program " + program_.end_description();
    if (!program_.sanitizer_report().isEmpty())
        return "a sanitizer report on standard error";
    if (const QString problem = test::settings_problem(*plan_.settings, program_.settings_file(),
                                                       program_.scratch_file());
        !problem.isEmpty())
        return "settings file after run " + number(runs_) + ": " + problem;
    std::printf("run %d ended; settings file sound\n", runs_);
    std::fflush(stdout);
    return {};
}

// The program has ended during the walk (a yes to the quit question): check
// the end, then start it again.
QString RandomWalk::after_end() {
    if (const QString fault = end_problem(); !fault.isEmpty())
        return fault;
    ++runs_;
    if (!program_.start() || windows_when_shown(program_.pid()).empty())
        return "the program does not start again";
    return {};
}

// After the walk: the program still answers a key (the screen changes and the
// quit question comes), ends on yes, and leaves a sound settings file.
QString RandomWalk::quit_and_check() {
    bool answered = false;
    for (int attempt = 0; attempt < 30 && program_.running(); ++attempt) {
        const std::vector<DesktopWindow> windows = visible_windows(program_.pid());
        if (plan_.verbose)
            print_when_changed(windows);
        const DesktopWindow* prompt = named(windows, plan_.quit_title);
        if (prompt && answered) {
            answer_quit_question(*prompt, true);
            break;
        }
        const DesktopWindow* target = prompt ? prompt : largest(windows);
        if (!target) {
            pause_ms(100);
            continue;
        }
        // Away from the windows, so that no hint comes up by itself.
        send({"mousemove", number(screen_rect().right()), number(screen_rect().bottom())});
        send({"windowactivate", "--sync", target->id});
        const QImage before = grab_screen();
        send({"key", "Escape"});
        for (int look = 0; look < 50 && !answered; ++look) {
            pause_ms(100);
            answered = grab_screen() != before;
        }
    }
    if (program_.running() && !program_.wait_for_end(30000))
        return "the program does not end on Esc and yes";
    if (!answered)
        return "the screen never changed after a key";
    return end_problem();
}

} // namespace kx::monkey
