// Start-up from outside: starts a program again and again on the X display
// of $DISPLAY (an Xvfb without window manager) and takes the time from the
// start of the process until its window of the given title is mapped, and
// its resident memory a few seconds later; the program runs interleaved
// with the bare reference window, and the ratios of the medians are
// printed beside their goals.
//   xvfb-run -s "-screen 0 1024x768x24" build/bench/startup_from_outside
//       build/apps/kxexp/kxexp " Kalix Exponentialfunktion" build/bench/reference_window
// (one command line).
// Optional: --runs N (default 15), --settle SECONDS (default 3), --before PATH
// (an earlier build of the program, measured in the same runs, so that a
// change is judged against the same machine load).

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// One program under measurement. run_once adds to both lists together and only when the window
// appeared, so they keep the same length, which may be less than the number of runs.
struct Subject {
    std::string name;
    std::string path;
    std::string title;
    std::vector<double> startup_ms;
    std::vector<double> resident_mb;
};

constexpr double startup_goal = 1.5;
constexpr double memory_goal = 1.5;
constexpr std::string_view reference_title = "bare reference window";

// The title as raw bytes, whatever text type the property has; the length 1024 counts 32-bit
// units, so at most 4096 bytes are read. A window can be gone before the request reaches the
// server; the reply is then null and the title empty.
std::string window_title(xcb_connection_t* x, xcb_window_t window) {
    const auto cookie =
        xcb_get_property(x, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(x, cookie, nullptr);
    if (!reply)
        return {};
    const std::string title(static_cast<const char*>(xcb_get_property_value(reply)),
                            static_cast<std::size_t>(xcb_get_property_value_length(reply)));
    // xcb hands the reply over to the caller, so it is freed here, after the bytes were copied
    // into the string.
    std::free(reply);
    return title;
}

// The kernel gives VmRSS in kB, so a line with 51200 kB yields 50. A process that has already
// ended has no such line, and the result is 0.
double resident_megabytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atof(line.c_str() + 6) / 1024.0;
    return 0;
}

// Milliseconds from the spawn until a window titled `title` is mapped; none
// after 20 seconds.
std::optional<double> run_once(xcb_connection_t* x, Subject& subject, int settle_seconds) {
    const char* arguments[] = {subject.path.c_str(), nullptr};
    // Taken before the spawn, so that creating the process counts as part of the start-up time.
    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    // posix_spawn does not search PATH, so the path must lead to the file itself. The child
    // inherits the environment and with it DISPLAY.
    if (posix_spawn(&pid, subject.path.c_str(), nullptr, nullptr,
                    const_cast<char* const*>(arguments), environ) != 0)
        return std::nullopt;
    std::optional<double> mapped;
    pollfd watch{xcb_get_file_descriptor(x), POLLIN, 0};
    while (!mapped && Clock::now() - start < std::chrono::seconds(20)) {
        // The queue is emptied before poll is called: xcb may already have read events from the
        // socket while it waited for a title, and poll would not see those.
        while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
            // The top bit marks events sent by another client; masking it leaves the event type.
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                // The title is read when the map event is handled, so it must be set before the
                // window is shown. Other windows of the program are passed over.
                if (window_title(x, map->window) == subject.title)
                    mapped =
                        std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            }
            std::free(event);
        }
        // Waits at most 100 ms at a time, so that the 20 second limit is checked even when no
        // event arrives.
        if (!mapped)
            poll(&watch, 1, 100);
    }
    if (mapped) {
        // The start-up time is already fixed in mapped; the pause only lets the memory settle
        // before it is read.
        std::this_thread::sleep_for(std::chrono::seconds(settle_seconds));
        subject.resident_mb.push_back(resident_megabytes(pid));
        subject.startup_ms.push_back(*mapped);
    }
    // Runs on a timeout too. SIGKILL cannot be caught, so waitpid returns, and the next subject
    // does not start while this process is still running.
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return mapped;
}

// Takes a copy, so sorting leaves the samples in run order. An even count gives the mean of the
// middle two: 290, 300, 310, 330 yield 305. An empty list gives 0.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Needs at least one start-up sample, since low and high are dereferenced; main returns before
// this call if a subject has none.
void print(const Subject& s) {
    const auto [low, high] = std::minmax_element(s.startup_ms.begin(), s.startup_ms.end());
    std::printf("  %-28s start -> mapped: median %7.1f ms (%.1f .. %.1f), resident %6.1f MB\n",
                s.name.c_str(), median(s.startup_ms), *low, *high, median(s.resident_mb));
}

void print_ratio(const char* what, double value, double goal) {
    std::printf("  %-28s %6.2f   goal <= %.2f   %s\n", what, value, goal,
                value <= goal ? "met" : "NOT met");
}

} // namespace

int main(int argc, char** argv) {
    int runs = 15;
    int settle_seconds = 3;
    std::string before_path;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // An option without its value falls through to the positional arguments, so a trailing
        // --runs after the three expected ones makes four and brings up the usage text.
        if (argument == "--runs" && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (argument == "--settle" && i + 1 < argc)
            settle_seconds = std::max(0, std::atoi(argv[++i]));
        else if (argument == "--before" && i + 1 < argc)
            before_path = argv[++i];
        else
            positional.push_back(argument);
    }
    if (positional.size() != 3) {
        std::fprintf(stderr,
                     "usage: %s [--runs N] [--settle SECONDS] [--before PATH] PROGRAM TITLE "
                     "REFERENCE\n",
                     argv[0]);
        return 2;
    }
    // xcb_connect does not return null on failure; the error has to be asked for.
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "%s: no X display\n", argv[0]);
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    // Reports the mapping of direct children of the root window. Without a window manager to
    // reparent them, these are the programs' top-level windows.
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    // Requests are buffered; without the flush the selection might not reach the server before the
    // first program maps its window.
    xcb_flush(x);

    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name.
    const auto file_name = [](const std::string& path) { return path.substr(path.rfind('/') + 1); };
    Subject program{file_name(positional[0]), positional[0], positional[1], {}, {}};
    Subject reference{
        file_name(positional[2]), positional[2], std::string(reference_title), {}, {}};
    // Built even without --before, but measured only once it is in the list below. It is
    // recognised by the same title as the program.
    Subject before{"earlier " + file_name(before_path), before_path, positional[1], {}, {}};
    std::vector<Subject*> subjects{&program, &reference};
    if (!before_path.empty())
        subjects.push_back(&before);
    // Each run starts with another subject, so none always comes first.
    for (int run = 0; run < runs; ++run)
        for (std::size_t i = 0; i < subjects.size(); ++i) {
            // With three subjects, run 0 goes program, reference, before, and run 1 goes
            // reference, before, program.
            Subject* subject = subjects[(i + static_cast<std::size_t>(run)) % subjects.size()];
            if (!run_once(x, *subject, settle_seconds))
                std::fprintf(stderr, "%s: no window \"%s\" within 20 s\n", subject->path.c_str(),
                             subject->title.c_str());
        }
    xcb_disconnect(x);
    // One sample per subject is enough to go on. This check also keeps the medians below from
    // dividing by the 0 of an empty list.
    for (const Subject* subject : subjects)
        if (subject->startup_ms.empty())
            return 1;
    std::printf("%d runs each, interleaved:\n", runs);
    for (const Subject* subject : subjects)
        print(*subject);
    std::printf("ratio of the medians (program / bare window):\n");
    print_ratio("start -> window mapped", median(program.startup_ms) / median(reference.startup_ms),
                startup_goal);
    print_ratio("resident memory", median(program.resident_mb) / median(reference.resident_mb),
                memory_goal);
    if (!before_path.empty()) {
        std::printf("the earlier build beside the same bare window:\n");
        print_ratio("start -> window mapped",
                    median(before.startup_ms) / median(reference.startup_ms), startup_goal);
        print_ratio("resident memory", median(before.resident_mb) / median(reference.resident_mb),
                    memory_goal);
    }
    // A missed goal is only printed; it does not change the exit status.
    return 0;
}
