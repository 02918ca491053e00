// The graph window comes from a module that "&Graphical Display" loads: found, it shows the
// graph; missing or unfit, a message says why and the page goes on working.

#include "graph_lines.hpp"
#include "integrals/graph/graph_window.hpp"
#include "shell/contents_panel.hpp"
#include "window_fixture.hpp"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>

using namespace quantera;
using namespace quantera::integrals;

namespace {

const QString Prefix = QStringLiteral("The graph cannot be shown: ");
const QString ModuleFile = QStringLiteral("libquantera_graph.so");

// What a module folder holds instead of the graph module.
enum class Stand { Nothing, Text, OtherModule, StaleGraphModule };

const QString GraphInterface = QStringLiteral(QUANTERA_GRAPH_WINDOW_MODULE_IID);

} // namespace

// Lets the data table carry a Stand as a column. The macro specializes a Qt template, so it has to
// stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Stand)

class GraphModuleTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> fx;
    // A new folder for every test, deleted with its files when the pointer is reset, so no row
    // finds the module file of the row before.
    std::unique_ptr<QTemporaryDir> folder;

    // The algebraic page with the integral of X^2 from 0 to 1 computed.
    QWidget* computedPage() {
        // Takes the way a user takes: the contents panel opens the page, L1 picks the integral,
        // the three boxes are filled and Compute is pressed. The module folders must be set before
        // "Graphical" is pressed on the page returned.
        ContentsPanel* contents = ContentsPanel::open(fx->context);
        QTest::mouseClick(contents->findChild<QToolButton*>("GroupPush3D1"), Qt::LeftButton);
        QWidget* page = fx->window(QStringLiteral("INTEGRAL"));
        QTest::mouseClick(page->findChild<QRadioButton*>("L1"), Qt::LeftButton);
        for (const auto& [name, text] : {std::pair{"ConstantN", "2"}, std::pair{"UpperBound", "1"},
                                         std::pair{"LowerBound", "0"}}) {
            QTest::keyClicks(page->findChild<QLineEdit*>(name), text);
        }
        press(page, "Compute");
        return page;
    }

    static void press(QWidget* page, const char* name) {
        QTest::mouseClick(page->findChild<QPushButton*>(name), Qt::LeftButton);
    }

    // Stand::Nothing leaves the folder empty. A QVERIFY that fails in here marks the test as
    // failed but returns only from this helper, so the caller still runs on.
    void putInFolder(Stand stand) {
        const QString path = folder->filePath(ModuleFile);
        if (stand == Stand::Text) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not a module\n");
        } else if (stand == Stand::OtherModule) {
            // QFile::copy does not overwrite, which is enough here because init has just made the
            // folder.
            QVERIFY(QFile::copy(QStringLiteral(QUANTERA_OTHER_MODULE), path));
        } else if (stand == Stand::StaleGraphModule) {
            QVERIFY(QFile::copy(QStringLiteral(QUANTERA_STALE_GRAPH_MODULE), path));
        }
    }

private slots:
    void init() {
        fx = std::make_unique<WindowFixture>();
        folder = std::make_unique<QTemporaryDir>();
    }
    void cleanup() {
        // The fixture goes first, and only then the folder its module list points to.
        fx.reset();
        folder.reset();
    }

    // Keeps the two macros in step: raising the interface number without changing the id, or the
    // reverse, fails here.
    void theInterfaceIdEndsInTheInterfaceNumber() {
        QCOMPARE(GraphInterface,
                 QStringLiteral("io.github.quantera.QuanteraPlus.GraphWindowModule/%1")
                     .arg(QUANTERA_GRAPH_WINDOW_INTERFACE));
    }

    void theFirstGraphLoadsTheModuleFromTheFirstFolderThatHoldsIt() {
        // The empty folder goes in front of those the fixture already has, so the search must pass
        // over it and go on to the next.
        fx->platform.modules.folders.prepend(folder->path());
        QWidget* page = computedPage();
        press(page, "Graphical");
        auto* graph = fx->window<GraphWindow>(QStringLiteral("KNOPF3"));
        QVERIFY(graph != nullptr);
        QCOMPARE(graphLines(graph->chartView()->chart()).size(), 2);
        // The list holds one name, so the whole way from opening the page to the shown graph asked
        // for the module once.
        QCOMPARE(fx->platform.modules.asked, QStringList{QStringLiteral("quantera_graph")});
        QVERIFY(fx->platform.messages.shown.isEmpty());
    }

    void withoutAUsableModuleAMessageSaysWhyAndThePageGoesOn_data() {
        QTest::addColumn<Stand>("stand");
        // {file} is the path of the module's file in the first folder; {first} and {second}
        // are the two folders looked in.
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing")
            << Stand::Nothing
            << QStringLiteral(
                   "libquantera_graph.so is missing from these folders:\r\n{first}\r\n{second}");
        // The loader's own words name the file it refused.
        QTest::newRow("not a library") << Stand::Text << QStringLiteral("'{file}'");
        QTest::newRow("a module of something else")
            << Stand::OtherModule
            << QStringLiteral("the module quantera_graph is of another release of the program "
                              "(it offers io.github.quantera.QuanteraPlus.OtherModule/1, not ") +
                   GraphInterface + QStringLiteral(").");
        // Refused by its metadata: its code, which would offer the interface, never runs.
        QTest::newRow("a graph module of another interface number")
            << Stand::StaleGraphModule
            << QStringLiteral("the module quantera_graph is of another release of the program "
                              "(it offers io.github.quantera.QuanteraPlus.GraphWindowModule/1, "
                              "not ") +
                   GraphInterface + QStringLiteral(").");
    }

    // The second folder stays empty in every row, so what the first one holds decides the message.
    void withoutAUsableModuleAMessageSaysWhyAndThePageGoesOn() {
        QFETCH(Stand, stand);
        QFETCH(QString, reason);
        const QTemporaryDir second;
        // The paths are known only now, since init makes the folder for each row. A placeholder
        // that a row does not use is simply not found, and its text stays as it is.
        reason.replace(QStringLiteral("{file}"), QDir(folder->path()).absoluteFilePath(ModuleFile))
            .replace(QStringLiteral("{first}"), folder->path())
            .replace(QStringLiteral("{second}"), second.path());
        putInFolder(stand);
        // The list is replaced rather than extended; otherwise the fixture's own folders could
        // supply a working module.
        fx->platform.modules.folders = {folder->path(), second.path()};
        QWidget* page = computedPage();

        // The second press has to fail in the same way as the first: the count of messages goes
        // from 1 to 2, so a failed load is neither kept silent nor taken for a loaded module.
        for (int attempt = 1; attempt <= 2; ++attempt) {
            press(page, "Graphical");
            QCOMPARE(fx->platform.messages.shown.size(), attempt);
            const Message& message = fx->platform.messages.shown.back();
            QVERIFY2(message.text.startsWith(Prefix), qPrintable(message.text));
            QVERIFY2(message.text.contains(reason), qPrintable(message.text));
            QCOMPARE(message.title, QStringLiteral("Graphs of Function and Definite Integral"));
            QCOMPARE(message.icon, MessageIcon::Stop);
            QCOMPARE(message.buttons, MessageButtons::Ok);
            QVERIFY(fx->window(QStringLiteral("KNOPF3")) == nullptr);
        }

        // The same page object is still open, and another of its buttons still opens its window.
        QVERIFY(fx->window(QStringLiteral("INTEGRAL")) == page);
        press(page, "Tabular");
        QVERIFY(fx->window(QStringLiteral("Blank")) != nullptr);
    }
};

QTEST_MAIN(GraphModuleTest)
#include "graph_module_test.moc"
