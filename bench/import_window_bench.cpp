// Import Data in the polygon window, for a spreadsheet's 500-row semicolon CSV with a header
// and for a 60 000-byte one: from the menu item to the dialog's preview on the screen, and
// from OK to the box filled and painted (the larger file's 500 pairs with the limit's message,
// which the recording double answers at once).
#include "app/application_groups.hpp"
#include "geometry/irregular_polygon_window.hpp"
#include "menu_items.hpp"
#include "platform/doubles/recording_platform.hpp"
#include "services/import_dialog.hpp"
#include "shell/app_context.hpp"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <benchmark/benchmark.h>

using namespace quantera;

namespace {

// "time (s);height (m)" and then rows "12;3,25" with decimal commas, up to `bytes` bytes or
// `rows` rows, whichever comes first.
QByteArray semicolonTable(int rows, qsizetype bytes) {
    QByteArray table = "time (s);height (m)\r\n";
    for (int row = 0; row < rows; ++row) {
        const QByteArray line = QByteArray::number(row) + ";" + QByteArray::number(row % 997) +
                                "," + QByteArray::number(row % 89) + "\r\n";
        if (table.size() + line.size() > bytes) {
            break;
        }
        table += line;
    }
    return table;
}

struct ImportBench {
    explicit ImportBench(const QByteArray& table)
        : window(geometry::IrregularPolygonWindow::open(context)),
          importItem(menuItem(window, {"&File", "&Import Data..."})),
          box(window->findChild<QPlainTextEdit*>(QStringLiteral("FileTextBox"))) {
        platform.files.files.insert(QStringLiteral("/data/table.csv"), table);
        platform.fileDialogs.answerUnscripted = [](const RecordingFileDialogs::Request&) {
            return ChosenFile{QStringLiteral("/data/"), QStringLiteral("table.csv")};
        };
        window->show();
        QApplication::processEvents();
    }
    ~ImportBench() {
        context.windows().closeAll();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    ImportDialog* openDialog() {
        importItem->trigger();
        auto* dialog = window->findChild<ImportDialog*>();
        benchmark::DoNotOptimize(dialog->grab());
        return dialog;
    }

    static void closeDialog(ImportDialog* dialog) {
        dialog->reject();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    RecordingPlatform platform;
    AppContext context{platform.services(), applicationGroups(), shellWindows()};
    QMainWindow* window;
    QAction* importItem;
    QPlainTextEdit* box;
};

void fileToPreview(benchmark::State& state, const QByteArray& table) {
    ImportBench bench(table);
    for (auto _ : state) {
        ImportDialog* dialog = bench.openDialog();
        state.PauseTiming();
        ImportBench::closeDialog(dialog);
        state.ResumeTiming();
    }
}

void previewToFilledBox(benchmark::State& state, const QByteArray& table) {
    ImportBench bench(table);
    for (auto _ : state) {
        state.PauseTiming();
        bench.box->clear();
        ImportDialog* dialog = bench.openDialog();
        state.ResumeTiming();
        dialog->okButton()->click();
        QApplication::sendPostedEvents();
        QApplication::processEvents();
        benchmark::DoNotOptimize(bench.window->grab());
    }
    // The 60 000 bytes hold more than 500 pairs: the limit's message is part of the import.
    if (bench.box->blockCount() < 500) {
        state.SkipWithError("the pairs did not reach the box");
    }
}

const QByteArray Rows500 = semicolonTable(500, 60000);
const QByteArray Bytes60000 = semicolonTable(100000, 60000);

} // namespace

BENCHMARK_CAPTURE(fileToPreview, Csv500Rows, Rows500)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fileToPreview, Csv60000Bytes, Bytes60000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(previewToFilledBox, Csv500Rows, Rows500)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(previewToFilledBox, Csv60000Bytes, Bytes60000)->Unit(benchmark::kMillisecond);
