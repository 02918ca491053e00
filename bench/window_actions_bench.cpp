// Every action of the windows at its largest, from the press to the result on the screen.
#include "algebra/algebra_window.hpp"
#include "algebra/linear_equations_window.hpp"
#include "app/application_groups.hpp"
#include "conversions/conversion_page.hpp"
#include "conversions/conversion_page_rows.hpp"
#include "geometry/figure_window.hpp"
#include "geometry/figures.hpp"
#include "geometry/irregular_polygon_window.hpp"
#include "geometry/triangle_window.hpp"
#include "integrals/data_integral_window.hpp"
#include "integrals/integral_engine.hpp"
#include "integrals/integral_page_window.hpp"
#include "integrals/integral_pages.hpp"
#include "platform/doubles/recording_platform.hpp"
#include "press_to_result.hpp"
#include "random/numeric_list_window.hpp"
#include "shell/app_context.hpp"

#include <QAction>
#include <QRadioButton>
#include <cmath>
#include <functional>
#include <memory>

using namespace quantera;
using namespace quantera::bench;

namespace {

// A fresh program for each benchmark; its windows close with it.
struct Program {
    Program() { platform.random.fractions = {0.1, 0.7, 0.35, 0.9}; }
    // No event loop runs between benchmarks, so the deferred deletions of the closed windows are
    // sent here by hand; otherwise the windows could outlive the context and the platform, which
    // are destroyed right after this body.
    ~Program() {
        context.windows().closeAll();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Declared before the context, whose initializer asks it for its services, and so destroyed
    // after it.
    RecordingPlatform platform;
    AppContext context{platform.services(), applicationGroups(), shellWindows()};
};

// Reports a run that ended in a message box, which would measure something else than meant.
void requireNoMessage(benchmark::State& state, const Program& program) {
    if (!program.platform.messages.shown.isEmpty()) {
        state.SkipWithError(qPrintable(program.platform.messages.shown.front().text));
    }
}

void figureWindowWithLargestEntries(benchmark::State& state) {
    Program program;
    const geometry::Figure& figure = geometry::figures()[static_cast<std::size_t>(state.range(0))];
    QWidget* window = geometry::FigureWindow::open(program.context, figure);
    state.SetLabel(window->objectName().toStdString());
    Entries entries;
    // The boxes are filled here by type and not by name, leaving out the read-only results, so
    // pressToResult gets an empty list and types nothing more.
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
        if (!box->isReadOnly()) {
            box->setText(QStringLiteral("9999999"));
        }
    }
    pressToResult(state, window, entries, "Command3D1");
}
// DenseRange includes its upper end, so the last index is the size less one. Registration runs
// before main, and so does this call of figures().
BENCHMARK(figureWindowWithLargestEntries)
    ->DenseRange(0, static_cast<int>(geometry::figures().size()) - 1)
    ->Unit(benchmark::kMillisecond);

void triangleFromTwoAnglesAndASide(benchmark::State& state) {
    Program program;
    QWidget* window = geometry::TriangleWindow::open(program.context);
    pressToResult(state, window, {{"LA1", "30"}, {"LS3", "1000000"}, {"LA2", "45"}}, "Command3D1");
}
BENCHMARK(triangleFromTwoAnglesAndASide)->Unit(benchmark::kMillisecond);

// One case: the label in the report, the entries by object name and the button to press. A name
// that the window lacks ends the whole run through qFatal.
struct Calculator {
    const char* name;
    Entries entries;
    const char* button;
};

const std::vector<Calculator>& calculators() {
    // Built at the first call and kept for the whole run, so references into it stay valid. The
    // quadratic has the discriminant 16 - 48 = -32, so its roots are complex.
    static const std::vector<Calculator> calculators{
        {"sum", {{"SumUpper", "9999999"}, {"SumLower", "-9999999"}}, "SumProcess"},
        {"factorial", {{"FactorialN", "170"}}, "FactorialProcess"},
        {"counting", {{"CountingN", "33"}, {"CountingR", "32"}}, "CountingProcess"},
        {"arithmetic",
         {{"ArithmeticFirst", "5"}, {"ArithmeticDifference", "2"}, {"ArithmeticCount", "9999999"}},
         "ArithmeticProcess"},
        {"geometric",
         {{"GeometricFirst", "3"}, {"GeometricRatio", "1.0001"}, {"GeometricCount", "9999999"}},
         "GeometricProcess"},
        {"quadratic",
         {{"QuadraticA", "2"}, {"QuadraticB", "-4"}, {"QuadraticC", "6"}},
         "QuadraticProcess"},
    };
    return calculators;
}

void algebraCalculator(benchmark::State& state) {
    Program program;
    const Calculator& calculator = calculators()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(calculator.name);
    pressToResult(state, algebra::AlgebraWindow::open(program.context), calculator.entries,
                  calculator.button);
    requireNoMessage(state, program);
}
// The bounds are the first and last index of calculators(), which is read unchecked: a row added
// there is measured only once the 5 is raised.
BENCHMARK(algebraCalculator)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

void linearSystemOfSeven(benchmark::State& state) {
    Program program;
    QWidget* window = algebra::LinearEquationsWindow::open(program.context);
    window->findChild<QRadioButton*>(QStringLiteral("Option7"))->click();
    const char* columns[] = {"Y", "C1", "C2", "C3", "C4", "C5", "C6", "C7"};
    for (int r = 1; r <= 7; ++r) {
        for (int c = 0; c < 8; ++c) {
            // Y gets ten times the row number, the diagonal 9 and the rest 1 to 5. Row 2 starts
            // with Y = 20; then C1 is 2 % 5 + 1 = 3, C2 is 9 and C3 is 6 % 5 + 1 = 2.
            const int value = c == 0 ? r * 10 : (c == r ? 9 : (r * c) % 5 + 1);
            window->findChild<QLineEdit*>(QStringLiteral("Equation%1%2").arg(r).arg(columns[c]))
                ->setText(QString::number(value));
        }
    }
    pressToResult(state, window, {}, "OK");
}
BENCHMARK(linearSystemOfSeven)->Unit(benchmark::kMillisecond);

void listOf(benchmark::State& state, ModeRequest mode, const Entries& entries) {
    Program program;
    // Set before the window opens, because the window takes its job from the request at that
    // moment.
    program.context.state().modeRequest = mode;
    pressToResult(state, random::NumericListWindow::open(program.context), entries, "OkButton");
}

void randomNumbers2000(benchmark::State& state) {
    listOf(state, ModeRequest::Random,
           {{"UpperBox", "1000000"}, {"LowerBox", "-1000000"}, {"QuantityBox", "2000"}});
}
BENCHMARK(randomNumbers2000)->Unit(benchmark::kMillisecond);

void binomialExpansionAt170(benchmark::State& state) {
    listOf(state, ModeRequest::Binomial,
           {{"UpperBox", "1"}, {"LowerBox", "1"}, {"QuantityBox", "170"}});
}
BENCHMARK(binomialExpansionAt170)->Unit(benchmark::kMillisecond);

void conversion(benchmark::State& state) {
    Program program;
    QWidget* page = conversions::ConversionPage::open(program.context, conversions::pageOneRow());
    page->findChild<QRadioButton*>(QStringLiteral("Option3D1_0"))->click();
    pressToResult(state, page, {{"Text1", "1E300"}}, "Command3D1");
    requireNoMessage(state, program);
}
BENCHMARK(conversion)->Unit(benchmark::kMillisecond);

// The narrowest span whose table still fits: 500 rows, then the value.
void integralWith500TableRows(benchmark::State& state) {
    Program program;
    QWidget* page =
        integrals::IntegralPageWindow::open(program.context, integrals::algebraicPage());
    for (const integrals::IntegralEntry& entry : integrals::algebraicIntegrals()) {
        if (entry.caption == "1 / (X * (a + bX + cX^2))") {
            page->findChild<QRadioButton*>(
                    QString::fromUtf8(entry.position.data(), entry.position.size()))
                ->click();
        }
    }
    // With a = 2, b = 1 and c = 1 the quadratic has the discriminant 1 - 8 = -7 and no real zero,
    // so the integrand stays finite between the bounds, near 1 / 4.
    pressToResult(state, page,
                  {{"ConstantN", "0"},
                   {"ConstantA", "2"},
                   {"ConstantB", "1"},
                   {"ConstantC", "1"},
                   {"UpperBound", "1.0000417"},
                   {"LowerBound", "1"}},
                  "Compute");
    requireNoMessage(state, program);
}
BENCHMARK(integralWith500TableRows)->Unit(benchmark::kMillisecond);

void polygonOf500Vertices(benchmark::State& state) {
    Program program;
    QString vertices;
    for (int i = 0; i < 500; ++i) {
        // The vertices go once around a circle of radius 1000 without repeating the first: i = 125
        // is a quarter turn, near (0, 1000). arg writes six significant digits, so an x that is
        // almost zero appears with an exponent.
        const double angle = 2 * 3.141592653589793 * i / 500;
        vertices +=
            QStringLiteral("%1,%2\n").arg(1000 * std::cos(angle)).arg(1000 * std::sin(angle));
    }
    pressToResult(state, geometry::IrregularPolygonWindow::open(program.context),
                  {{"FileTextBox", vertices}}, "Command3D1");
    requireNoMessage(state, program);
}
BENCHMARK(polygonOf500Vertices)->Unit(benchmark::kMillisecond);

// 500 data points, unsorted, from the box to the value shown.
void dataPoints500(benchmark::State& state) {
    Program program;
    QString points;
    for (int i = 0; i < 500; ++i) {
        // 277 and 500 share no factor, so x takes each value from 0 to 499 once, in mixed order:
        // 0, 277, 54, 331, 108. No two points have the same x.
        const int x = (i * 277) % 500;
        points += QStringLiteral("%1,%2\n").arg(x * 0.01).arg(std::sin(x * 0.01));
    }
    pressToResult(state, integrals::DataIntegralWindow::open(program.context),
                  {{"FileTextBox", points}}, "Compute");
    requireNoMessage(state, program);
}
BENCHMARK(dataPoints500)->Unit(benchmark::kMillisecond);

QAction* menuItemStartingWith(QWidget* window, const QString& caption) {
    for (QAction* action : window->findChildren<QAction*>()) {
        // text() returns a copy, so removing the mnemonic marks leaves the menu as it is; "&Open"
        // is compared as "Open".
        if (action->text().remove(QLatin1Char('&')).startsWith(caption)) {
            return action;
        }
    }
    qFatal("no menu item %s", qPrintable(caption));
}

// The largest file the data box reads, opened from the polygon window: until the box shows
// its first lines, and, with the events between its parts, until the box holds all of it.
void readA60000ByteFile(benchmark::State& state, bool wholeText) {
    Program program;
    QByteArray bytes;
    int lines = 0;
    // The longest line, 996.5,990.25 with its line end, takes 14 bytes, so a reserve of 16 never
    // lets the text pass 60000.
    for (; bytes.size() + 16 <= 60000; ++lines) {
        bytes += QStringLiteral("%1.5,%2.25\r\n").arg(lines % 997).arg(lines % 991).toLatin1();
    }
    // Between 2 and 15 spaces bring the size to exactly 60000. They stand after the last line end,
    // so the full text has one block more than lines counts.
    bytes += QByteArray(60000 - bytes.size(), ' ');
    program.platform.files.files.insert(QStringLiteral("/data/sixty.txt"), bytes);
    program.platform.fileDialogs.answerUnscripted = [](const RecordingFileDialogs::Request&) {
        return ChosenFile{QStringLiteral("/data/"), QStringLiteral("sixty.txt")};
    };
    QWidget* window = geometry::IrregularPolygonWindow::open(program.context);
    window->show();
    QAction* open = menuItemStartingWith(window, QStringLiteral("Open"));
    QAction* clear = menuItemStartingWith(window, QStringLiteral("Clear"));
    auto* box = window->findChild<QPlainTextEdit*>(QStringLiteral("FileTextBox"));
    for (auto _ : state) {
        state.PauseTiming();
        // Emptied outside the timing, so that the block count of the previous round cannot end the
        // wait below at once.
        clear->trigger();
        QApplication::processEvents();
        state.ResumeTiming();
        open->trigger();
        QApplication::sendPostedEvents();
        QApplication::processEvents();
        // Each turn lets further parts arrive until the block count passes lines; the limit of 100
        // turns ends the wait if it never does.
        for (int turn = 0; wholeText && box->blockCount() <= lines && turn < 100; ++turn) {
            QApplication::processEvents();
        }
    }
    // Looks at the box after the last iteration. An empty document has one block, so both limits
    // catch a file that was not read.
    if (box->blockCount() <= (wholeText ? lines : 1000)) {
        state.SkipWithError("the file did not reach the box");
    }
}
BENCHMARK_CAPTURE(readA60000ByteFile, FirstLines, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(readA60000ByteFile, WholeText, true)->Unit(benchmark::kMillisecond);

} // namespace
