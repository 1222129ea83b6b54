#pragma once
// A seeded random walk of input events over the visible windows of the
// program: clicks of every button, drags, wheel notches, keys and typed
// texts. The quit question is answered no most of the time; a yes ends the
// program, whose settings file is then checked before it starts again.

#include "program_under_test.h"
#include "x_desktop.h"

#include "workbench/settings_layout.h"

#include <QElapsedTimer>
#include <QString>
#include <random>

namespace kx::monkey {

struct WalkPlan {
    std::uint32_t seed = 0;
    int events = 300;
    qint64 milliseconds = 0; // when not 0, walk this long instead of counting events
    QString quit_title;      // the window that asks whether to quit
    const SettingsLayout* settings = nullptr;
    bool verbose = false; // print every event
};

class RandomWalk {
  public:
    RandomWalk(const WalkPlan& plan, ProgramUnderTest& program);

    // Empty when the walk and the final checks found nothing, else the fault.
    QString run();

  private:
    bool done(int events) const;
    QString step();
    void act_on(const DesktopWindow& window);
    void answer_quit_question(const DesktopWindow& prompt, bool yes);
    QString end_problem();
    QString program_state();
    QString after_end();
    QString quit_and_check();

    int pick(int low, int high);
    bool chance(double p);
    // xdotool with the arguments, printed first when verbose.
    void send(const QStringList& arguments);
    void print_when_changed(const std::vector<DesktopWindow>& windows);
    QPoint point_in(const QRect& rect);

    WalkPlan plan_;
    ProgramUnderTest& program_;
    std::mt19937 random_;
    QElapsedTimer clock_;
    int runs_ = 1;
    QString last_windows_;
};

} // namespace kx::monkey
