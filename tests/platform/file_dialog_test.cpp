// The Qt file dialogs, shown without their modal loop, in a folder of files as the program
// writes them, on the desktops every window must fit (see CMakeLists.txt): every column of the
// detail view shows its texts whole, and the dialog lies within its screen.

#include "every_window.hpp"
#include "platform/qt_file_dialogs.hpp"

#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <functional>

using namespace quantera;

namespace {

using MakeDialog = std::function<std::unique_ptr<QFileDialog>(const QString& folder)>;

const QStringList TableFilters{QStringLiteral("Text files (*.txt *.dat *.csv *.tsv)"),
                               QStringLiteral("CSV files (*.csv)"),
                               QStringLiteral("All files (*)")};

} // namespace

Q_DECLARE_METATYPE(MakeDialog)

class FileDialogTest : public QObject {
    Q_OBJECT

private slots:
    // The dialogs keep their state in the user's settings; the tests keep theirs apart.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void everyColumnShowsItsTextsWhole_data() {
        QTest::addColumn<MakeDialog>("make");
        // The files of the folder that the dialog's file type shows.
        QTest::addColumn<int>("shown");
        QTest::newRow("Open") << MakeDialog([](const QString& folder) {
            return makeOpenDialog(QStringLiteral("Open File"), folder, QString());
        }) << 6;
        QTest::newRow("Open a table") << MakeDialog([](const QString& folder) {
            return makeOpenDialog(QStringLiteral("Open File"), folder, QString(), TableFilters);
        }) << 2;
        QTest::newRow("Save Picture As") << MakeDialog([](const QString& folder) {
            return makeSaveDialog(QStringLiteral("Save Picture As"), folder,
                                  QStringLiteral("graph.png"),
                                  {{QStringLiteral("PNG image"), QStringLiteral("png")},
                                   {QStringLiteral("SVG drawing"), QStringLiteral("svg")}});
        }) << 1;
        QTest::newRow("Save Data As") << MakeDialog([](const QString& folder) {
            return makeSaveDialog(QStringLiteral("Save Data As"), folder,
                                  QStringLiteral("graph.csv"),
                                  {{QStringLiteral("CSV table"), QStringLiteral("csv")}});
        }) << 1;
    }

    // The open dialog lists the kinds of file it is given, the first chosen; all files without.
    void theOpenDialogListsItsKindsOfFile() {
        const auto tables =
            makeOpenDialog(QStringLiteral("Open File"), QString(), QString(), TableFilters);
        QCOMPARE(tables->nameFilters(), TableFilters);
        QCOMPARE(tables->selectedNameFilter(), TableFilters.front());
        const auto any = makeOpenDialog(QStringLiteral("Open File"), QString(), QString());
        QCOMPARE(any->nameFilters(), QStringList{QStringLiteral("All Files (*)")});
    }

    void everyColumnShowsItsTextsWhole() {
        QFETCH(MakeDialog, make);
        QFETCH(int, shown);
        QTemporaryDir folder;
        for (const char* name : {"Quantera+ printout 2027-01-04 01-08-52.pdf",
                                 "Quantera+ printout 2027-01-04 01-08-52 (2).pdf", "graph.png",
                                 "graph.svg", "graph.csv", "measurements.txt"}) {
            QFile file(folder.filePath(QString::fromUtf8(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(1500, 'x'));
        }
        const std::unique_ptr<QFileDialog> dialog = make(folder.path());
        // The width each column's texts ask for, as the view itself measures them.
        QAbstractItemView* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        QVERIFY(view != nullptr);
        dialog->setViewMode(QFileDialog::Detail);
        dialog->show();
        QTRY_COMPARE(view->model()->rowCount(view->rootIndex()), shown);
        settle();

        const QHeaderView* header = static_cast<QTreeView*>(view)->header();
        for (int column = 0; column < header->count(); ++column) {
            QVERIFY2(header->sectionSize(column) >= view->sizeHintForColumn(column),
                     qPrintable(QStringLiteral("column %1 is %2 wide for texts of %3")
                                    .arg(column)
                                    .arg(header->sectionSize(column))
                                    .arg(view->sizeHintForColumn(column))));
        }
        // Side by side, the columns fit the view: none of them lies beyond its right edge.
        QVERIFY2(header->length() <= view->viewport()->width(),
                 qPrintable(QStringLiteral("columns of %1 in a view of %2")
                                .arg(header->length())
                                .arg(view->viewport()->width())));
        const QRect available = dialog->screen()->availableGeometry();
        QVERIFY2(available.contains(dialog->frameGeometry()),
                 qPrintable(sizeText(dialog->frameGeometry()) + " on " + sizeText(available)));
    }
};

QTEST_MAIN(FileDialogTest)
#include "file_dialog_test.moc"
