// Resident memory over a long session: every window opened once a round (see
// every_window_walk.hpp), over and over, offscreen, through the real navigator with the
// platform doubles. It prints, as rows of the benchmark table (CSV), the resident memory after
// the first round and after the last, and the growth a round over the last half of the rounds.
// With --rounds it prints the resident memory after every round, for finding where memory goes.
#include "app/application_groups.hpp"
#include "every_window_walk.hpp"
#include "platform/doubles/recording_platform.hpp"
#include "services/focus_style.hpp"
#include "shell/app_context.hpp"
#include "shell/contents_panel.hpp"

#include <QApplication>
#include <cstdio>
#include <cstring>
#include <vector>

using namespace quantera;

namespace {

constexpr int Rounds = 100;

// Shows and paints what the step opened, and deletes what it closed.
void settle(const char*) {
    for (int pass = 0; pass < 3; ++pass) {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void printRow(const char* name, double value, const char* unit, const QString& label) {
    std::printf("\"%s\",1,%f,,%s,,,\"%s\"\n", name, value, unit, qPrintable(label));
}

} // namespace

int main(int argc, char** argv) {
    const bool everyRound = argc > 1 && std::strcmp(argv[1], "--rounds") == 0;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    installFocusStyle();
    RecordingPlatform platform;
    AppContext context(platform.services(), applicationGroups(), shellWindows());
    Walk walk(context, &settle);

    ContentsPanel::open(context);
    settle("contents panel");
    std::vector<double> resident; // KiB after each round
    for (int round = 1; round <= Rounds; ++round) {
        walk.everyWindow();
        resident.push_back(statusKiB("VmRSS:"));
        if (everyRound) {
            std::printf("# round %3d resident %8.0f KiB\n", round, resident.back());
        }
    }

    const double first = resident.front() / 1024;
    const double last = resident.back() / 1024;
    const double perRound =
        (resident.back() - resident[Rounds / 2 - 1]) / static_cast<double>(Rounds - Rounds / 2);
    std::printf("name,iterations,real_time,cpu_time,time_unit,bytes_per_second,items_per_second,"
                "label\n");
    printRow("residentMemoryAfterFirstRound", first, "MiB", QStringLiteral("every window once"));
    printRow(
        "residentMemoryAfterRound100", last, "MiB",
        QStringLiteral("limit: first round + 3 MiB; rise %1 MiB").arg(last - first, 0, 'f', 1));
    printRow("residentGrowthPerRoundLast50", perRound, "KiB",
             QStringLiteral("limit: under 4 KiB a round"));
    return 0;
}
