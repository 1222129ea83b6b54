// The monkey: a seeded random walk of input events over every window of a
// program on the X display of DISPLAY (run_monkey.sh provides one with a
// window manager), then the checks: no crash, no sanitizer report, the
// program still answers, and quitting leaves a settings file that reads back.
//
//   kx_monkey PROGRAM [--events N | --minutes M] [--seed S]
//
// The seed is printed; the same seed replays the same walk.

#include "program_under_test.h"
#include "random_walk.h"

#include "apps/kxexp/kxexp_settings.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>
#include <random>

using namespace kx;
using namespace kx::monkey;

namespace {

struct ProgramFacts {
    QString name;
    QString settings_name;
    QString quit_title;
    const SettingsLayout* settings;
};

// What the monkey knows of each program it can play with.
std::optional<ProgramFacts> facts_of(const QString& binary) {
    const QString name = QFileInfo(binary).fileName();
    if (name == "kxexp")
        return ProgramFacts{name, "KXEXP.INI", " Programmende Kalix Exponentialfunktion",
                            &kxexp_settings_layout()};
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addPositionalArgument("program", "the program to play with");
    parser.addOption({"events", "number of events", "N", "300"});
    parser.addOption({"minutes", "walk this long instead", "M", "0"});
    parser.addOption({"seed", "seed of the walk (default: a random one)", "S"});
    parser.addOption({"verbose", "print every event"});
    parser.process(app);
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);

    const QString binary = parser.positionalArguments().front();
    const std::optional<ProgramFacts> facts = facts_of(binary);
    if (!facts) {
        std::fprintf(stderr, "kx_monkey: no facts about %s\n", qPrintable(binary));
        return 2;
    }
    WalkPlan plan;
    plan.seed = parser.isSet("seed") ? parser.value("seed").toUInt() : std::random_device()();
    plan.events = parser.value("events").toInt();
    plan.milliseconds = static_cast<qint64>(parser.value("minutes").toDouble() * 60000);
    plan.quit_title = facts->quit_title;
    plan.settings = facts->settings;
    plan.verbose = parser.isSet("verbose");

    const QString walk = plan.milliseconds > 0 ? QString("%1 minutes").arg(parser.value("minutes"))
                                               : QString("%1 events").arg(plan.events);
    std::printf("monkey seed %u: %s over %s\n", plan.seed, qPrintable(walk),
                qPrintable(facts->name));
    std::fflush(stdout);

    ProgramUnderTest program(binary, facts->settings_name);
    const QString fault = RandomWalk(plan, program).run();
    if (!fault.isEmpty()) {
        const QString picture = QString("monkey_%1_%2.png").arg(facts->name).arg(plan.seed);
        if (grab_screen().save(picture))
            std::printf("screen at the end: %s\n",
                        qPrintable(QFileInfo(picture).absoluteFilePath()));
        std::printf("FAILED with seed %u: %s\nreplay: kx_monkey %s --seed %u %s\n", plan.seed,
                    qPrintable(fault), qPrintable(binary), plan.seed,
                    plan.milliseconds > 0 ? qPrintable("--minutes " + parser.value("minutes"))
                                          : qPrintable("--events " + parser.value("events")));
        return 1;
    }
    std::printf("monkey seed %u: no fault\n", plan.seed);
    return 0;
}
