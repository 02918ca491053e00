// The time from starting a program to its first frame: the first window it maps has been drawn
// into, as the X server's damage report says. The program and a minimal Qt Widgets window
// start by turns on a private X server, several starts each; the medians and their ratio are
// printed as rows of the benchmark table (CSV, in milliseconds).
//
//     quantera_startup_bench PROGRAM BASELINE [ROUNDS [STARTS]]
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xcb/damage.h>
#include <xcb/xcb.h>

// Measures program starts from outside, by listening to the X server rather than asking the
// program. main brings up PrivateServer, connects one Watcher to its display, and calls timeStart
// for the two programs in turn; timeStart empties the Watcher's queue, spawns the program, waits
// for its first frame and kills it. Only one measured program runs at a time, which is what lets
// the Watcher take the first window mapped as that program's. Any failure ends the run with status
// 1 before a table is printed.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Takes a copy, so sorting leaves the caller's order alone. It needs at least one value; for an
// even count, such as 28, it averages the two middle ones, at indexes 13 and 14.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

[[noreturn]] void fail(const std::string& why) {
    std::fprintf(stderr, "quantera_startup_bench: %s\n", why.c_str());
    std::exit(1);
}

// Starts command[0] with exactly the given environment and returns without waiting; the caller
// owns the child and has to stop it. posix_spawn does not search PATH, so command[0] must be a
// path.
pid_t spawn(const std::vector<std::string>& command, const std::vector<std::string>& environment) {
    std::vector<char*> arguments, variables;
    for (const std::string& word : command) {
        // The arrays borrow the strings' storage, which outlives the call, and both must end in a
        // null pointer. The cast only satisfies the C signature.
        arguments.push_back(const_cast<char*>(word.c_str()));
    }
    arguments.push_back(nullptr);
    for (const std::string& variable : environment) {
        variables.push_back(const_cast<char*>(variable.c_str()));
    }
    variables.push_back(nullptr);
    // What the programs print (Qt's notes about the session) stays out of the table.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int status =
        posix_spawn(&child, arguments[0], &quiet, nullptr, arguments.data(), variables.data());
    posix_spawn_file_actions_destroy(&quiet);
    // posix_spawn returns its error number instead of setting errno.
    if (status != 0) {
        fail("cannot start " + command[0]);
    }
    return child;
}

void stop(pid_t child) {
    kill(child, SIGKILL);
    // Reaping the child leaves no zombie and makes sure that it has ended before the next start is
    // timed.
    waitpid(child, nullptr, 0);
}

// A private X server on the first free display, which it names through a pipe.
struct PrivateServer {
    PrivateServer() {
        int named[2];
        if (pipe(named) != 0) {
            fail("no pipe");
        }
        // The pipe's write end stays open across the spawn, so the number passed to -displayfd is
        // valid in the server too.
        server = spawn({"/usr/bin/Xvfb", "-displayfd", std::to_string(named[1]), "-screen", "0",
                        "1280x1024x24", "-nolisten", "tcp"},
                       inherited());
        // With this copy closed, a server that exits early ends the pipe, and the wait below fails
        // at once instead of after 10 seconds.
        close(named[1]);
        char number[16] = {};
        pollfd ready{named[0], POLLIN, 0};
        // Reading at most 15 of the 16 zeroed bytes keeps the text terminated for atoi; "7" and a
        // newline become ":7".
        if (poll(&ready, 1, 10000) != 1 || read(named[0], number, sizeof number - 1) <= 0) {
            fail("Xvfb did not start");
        }
        close(named[0]);
        display = std::to_string(std::atoi(number));
        display.insert(display.begin(), ':');
    }
    ~PrivateServer() { stop(server); }

    static std::vector<std::string> inherited() {
        std::vector<std::string> environment;
        for (char** variable = environ; *variable != nullptr; ++variable) {
            environment.emplace_back(*variable);
        }
        return environment;
    }

    pid_t server;
    std::string display;
};

// Follows top-level windows over one connection that serves every start. Creation and mapping are
// reported through the root window, drawing through a damage object made for each new window. Call
// drain before each start, then firstFrame.
class Watcher {
public:
    explicit Watcher(const std::string& display)
        : connection_(xcb_connect(display.c_str(), nullptr)) {
        // xcb_connect reports failure through the connection's error state, not by a null pointer.
        if (xcb_connection_has_error(connection_)) {
            fail("cannot connect to " + display);
        }
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const xcb_query_extension_reply_t* damage =
            xcb_get_extension_data(connection_, &xcb_damage_id);
        if (damage == nullptr || !damage->present) {
            fail("the X server has no DAMAGE extension");
        }
        // The server assigns extension event numbers at run time, so this one has to be computed.
        damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        // The DAMAGE protocol wants the version negotiated before its other requests; the reply
        // itself is not needed.
        free(xcb_damage_query_version_reply(connection_,
                                            xcb_damage_query_version(connection_, 1, 1), nullptr));
        // This mask reports windows created and mapped directly under the root, not the children
        // inside them.
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection_);
    }
    ~Watcher() { xcb_disconnect(connection_); }

    // Milliseconds from `started` until the first window that the program maps is drawn into.
    std::optional<double> firstFrame(Clock::time_point started) {
        std::optional<xcb_window_t> mapped;
        const auto deadline = started + std::chrono::seconds(20);
        while (Clock::now() < deadline) {
            xcb_generic_event_t* event = nextEvent(deadline);
            if (event == nullptr) {
                break;
            }
            // The top bit marks events sent by another client; without the mask a sent MapNotify
            // would read 147 instead of 19.
            const auto type = static_cast<std::uint8_t>(event->response_type & 0x7f);
            std::optional<double> frame;
            if (type == XCB_CREATE_NOTIFY) {
                // Watched from its making on, so that no drawing is missed.
                const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
                // At this level an event comes when the damage goes from empty to non-empty, and
                // nothing here empties it again, so repeated drawing does not flood the queue.
                xcb_damage_create(connection_, xcb_generate_id(connection_), created->window,
                                  XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                xcb_flush(connection_);
            } else if (type == XCB_MAP_NOTIFY && !mapped) {
                // Only the first mapping counts; windows mapped later cannot replace it, and
                // windows never mapped are passed over.
                mapped = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
            } else if (type == damageEvent_ && mapped &&
                       reinterpret_cast<xcb_damage_notify_event_t*>(event)->drawable == *mapped) {
                // Kept aside rather than returned here, so that the event is freed on every path.
                frame = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
            }
            free(event);
            if (frame) {
                return frame;
            }
        }
        return std::nullopt;
    }

    // Forgets what the last program's windows reported: a round trip brings every event due.
    void drain() {
        free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            free(event);
        }
    }

private:
    // Returns the next event, which the caller must free, or null when the deadline passes or the
    // wait fails.
    xcb_generic_event_t* nextEvent(Clock::time_point deadline) {
        while (true) {
            // The queue is checked before the socket, because xcb may already have read an event
            // that poll would no longer show.
            if (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                return event;
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            pollfd readable{xcb_get_file_descriptor(connection_), POLLIN, 0};
            // The cast drops fractions, so 12.7 ms left counts as 12 and waits 13 rather than
            // waking early.
            if (left.count() <= 0 || poll(&readable, 1, static_cast<int>(left.count()) + 1) <= 0) {
                return nullptr;
            }
        }
    }

    xcb_connection_t* connection_;
    xcb_window_t root_;
    std::uint8_t damageEvent_;
};

// The environment of every start: this one's, on the private display, with no other platform.
std::vector<std::string> startEnvironment(const std::string& display) {
    std::vector<std::string> environment;
    for (const std::string& variable : PrivateServer::inherited()) {
        // Searching from position 0 matches only a prefix, so "DISPLAY=" does not catch
        // "WAYLAND_DISPLAY=", which needs its own test.
        if (variable.rfind("DISPLAY=", 0) != 0 && variable.rfind("WAYLAND_DISPLAY=", 0) != 0 &&
            variable.rfind("QT_QPA_PLATFORM=", 0) != 0) {
            environment.push_back(variable);
        }
    }
    environment.push_back("DISPLAY=" + display);
    return environment;
}

double timeStart(Watcher& watcher, const std::string& program,
                 const std::vector<std::string>& environment) {
    // Has to come before the start: a map event left from the last program would be taken for this
    // one's window.
    watcher.drain();
    // Read before the spawn, so that creating the process and loading its libraries count.
    const Clock::time_point started = Clock::now();
    const pid_t child = spawn({program}, environment);
    const std::optional<double> frame = watcher.firstFrame(started);
    // Stopped before the result is checked, so a program that showed nothing does not outlive the
    // failure.
    stop(child);
    if (!frame) {
        fail(program + " showed no window");
    }
    return *frame;
}

void printRow(const char* name, std::size_t iterations, double milliseconds,
              const std::string& label) {
    // The empty fields keep the eight columns of the header: cpu_time, bytes_per_second and
    // items_per_second have no value here.
    std::printf("\"%s\",%zu,%f,,ms,,,\"%s\"\n", name, iterations, milliseconds, label.c_str());
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        fail("usage: quantera_startup_bench PROGRAM BASELINE [ROUNDS [STARTS]]");
    }
    const std::string program = argv[1], baseline = argv[2];
    const int rounds = argc > 3 ? std::atoi(argv[3]) : 4;
    const int starts = argc > 4 ? std::atoi(argv[4]) : 7;
    // Declared before the watcher, so the watcher disconnects before the server is killed.
    PrivateServer server;
    Watcher watcher(server.display);
    const std::vector<std::string> environment = startEnvironment(server.display);
    // One start of each first, not counted: it brings both into the file cache.
    timeStart(watcher, program, environment);
    timeStart(watcher, baseline, environment);
    std::vector<double> programTimes, baselineTimes;
    for (int round = 0; round < rounds; ++round) {
        for (int start = 0; start < starts; ++start) {
            // Alternating the two spreads slow changes in the machine's load over both medians; by
            // default each gets 4 * 7 = 28 starts.
            programTimes.push_back(timeStart(watcher, program, environment));
            baselineTimes.push_back(timeStart(watcher, baseline, environment));
        }
    }
    const double programMedian = median(programTimes), baselineMedian = median(baselineTimes);
    char ratio[64];
    std::snprintf(ratio, sizeof ratio, "ratio %.2f to the minimal window",
                  programMedian / baselineMedian);
    std::printf("name,iterations,real_time,cpu_time,time_unit,bytes_per_second,items_per_second,"
                "label\n");
    printRow("startToCoverFirstFrame", programTimes.size(), programMedian, ratio);
    printRow("startToMinimalWindowFirstFrame", baselineTimes.size(), baselineMedian,
             "a bare Qt Widgets window built here");
    return 0;
}
