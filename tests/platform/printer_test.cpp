/*
 * Prints through the PDF print job and reads the result back with the command line tools pdftotext
 * and pdfinfo, so what is judged is the finished file and not the drawing calls. A layout test
 * starts a job on a file in a temporary folder, prints to it, ends it, and only then takes words,
 * boxes or page data from the file. The last two tests point HOME at a temporary folder and
 * control the clock, to check how fallback file names are chosen and reported.
 */
#include "platform/doubles/recording_platform.hpp"
#include "platform/qt_printer.hpp"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

using namespace quantera;

namespace {

// Waits at most 30 seconds for the tool and returns what it wrote to standard output. A tool that
// cannot be started gives an empty string, which the readers below turn into -1 pages, no words or
// a width of 0.
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Takes the number from the pdfinfo line that starts with "Pages:". Without such a line the answer
// is -1, which fails a check for more than one page.
int pageCount(const QString& pdf) {
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    for (const QString& line : info.split('\n')) {
        if (line.startsWith(QStringLiteral("Pages:"))) {
            // The label is six characters long, so "Pages:   4" leaves "   4", which trims to 4.
            return line.mid(6).trimmed().toInt();
        }
    }
    return -1;
}

// A word of a PDF page and its box, in points from the sheet's top left corner.
struct Word {
    QString text;
    double left, top, right, bottom;
};

// Keeps the words in the order pdftotext lists them, because the tests pick them by index.
// Character escapes in the listing are not decoded.
QList<Word> wordsOf(const QString& pdf) {
    const QString boxes =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QList<Word> words;
    for (auto match = word.globalMatch(boxes); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        // Captures 1 to 4 are the box and capture 5 is the text, while Word holds its text first.
        words.append({found.captured(5), found.captured(1).toDouble(), found.captured(2).toDouble(),
                      found.captured(3).toDouble(), found.captured(4).toDouble()});
    }
    return words;
}

// Only the first page tag is matched, so this is the width of the first sheet, in the same points
// as the word boxes.
double pageWidth(const QString& pdf) {
    const QString boxes =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const QRegularExpression page(QStringLiteral(R"re(<page width="([\d.]+)")re"));
    return page.match(boxes).captured(1).toDouble();
}

} // namespace

class PrinterTest : public QObject {
    Q_OBJECT

private slots:
    // A skip raised in initTestCase skips the tests of the whole class, not just this function.
    void initTestCase() {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
            QSKIP("pdftotext (poppler-utils) is not installed");
        }
    }

    void longTextRunsOntoNewSheets() {
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("job.pdf"));
        std::unique_ptr<PrintJob> job = startPdfJob(pdf);
        job->printLine(QString());
        for (int line = 1; line <= 200; ++line) {
            job->printLine(QStringLiteral("Line number %1").arg(line));
        }
        job->end();

        const QString text =
            run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        // The line break belongs to the search: without it "Line number 10" or "Line number 100"
        // would satisfy the check too.
        QVERIFY(text.contains(QStringLiteral("Line number 1\n")));
        QVERIFY(text.contains(QStringLiteral("Line number 200")));
        // Neither number is the start of a longer one up to 200, so indexOf finds exactly these
        // two lines and their order can be compared.
        QVERIFY(text.indexOf(QStringLiteral("Line number 57")) <
                text.indexOf(QStringLiteral("Line number 58")));
        QVERIFY(pageCount(pdf) > 1);
    }

    // Narrow and wide letters take the same width, and a line of 80 of them fits the sheet,
    // so the columns of a printed table line up as they do on screen.
    void linesAreFixedPitchAndEightyColumnsFitAcrossTheSheet() {
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("columns.pdf"));
        std::unique_ptr<PrintJob> job = startPdfJob(pdf);
        job->printLine(QString(80, QLatin1Char('i')));
        job->printLine(QString(80, QLatin1Char('W')));
        // One letter, 78 blanks and one letter make 80 columns, so the W stands in the last column
        // while the i stands in the first.
        job->printLine(QStringLiteral("i") + QString(78, QLatin1Char(' ')) + QStringLiteral("W"));
        job->end();

        const QList<Word> words = wordsOf(pdf);
        // The two solid lines are one word each, and the blanks split the third line into two: 1 +
        // 1 + 2 = 4. The indexes below depend on this count.
        QCOMPARE(words.size(), 4);
        const Word narrow = words[0];
        const Word wide = words[1];
        QVERIFY(narrow.text.startsWith(QStringLiteral("iiii")));
        QVERIFY(wide.text.startsWith(QStringLiteral("WWWW")));
        QVERIFY2(std::abs(narrow.right - wide.right) < 1,
                 qPrintable(QStringLiteral("%1 against %2").arg(narrow.right).arg(wide.right)));
        // The last column of the third line lies under the last column of the others.
        QVERIFY(std::abs(words[3].right - wide.right) < 1);
        QVERIFY(std::abs(words[2].left - wide.left) < 1);
        // The left edge of the text serves as the margin, and the right margin must be as wide,
        // give or take a point.
        QVERIFY(wide.right <= pageWidth(pdf) - wide.left + 1);
        // Not shrunk to a size nobody reads: 80 columns take most of the printable width.
        QVERIFY(wide.right - wide.left > 0.8 * (pageWidth(pdf) - 2 * wide.left));
    }

    // A drawing of aspect 2 : 1 takes the sheet's width and half as much height, and its
    // text stays text.
    void aDrawingFillsTheWidthWithItsAspectKept() {
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("drawing.pdf"));
        std::unique_ptr<PrintJob> job = startPdfJob(pdf);
        // The font size is a tenth of the target's height, so the text scales with the rectangle
        // the job hands in. The two words sit in opposite corners and so mark the extent of the
        // drawing on the sheet.
        job->printDrawing({QSizeF(200, 100), [](QPainter& painter, const QRectF& target) {
                               QFont font = painter.font();
                               font.setPixelSize(static_cast<int>(target.height() / 10));
                               painter.setFont(font);
                               painter.drawText(target, Qt::AlignLeft | Qt::AlignTop,
                                                QStringLiteral("TopLeft"));
                               painter.drawText(target, Qt::AlignRight | Qt::AlignBottom,
                                                QStringLiteral("BottomRight"));
                           }});
        job->end();

        const QList<Word> words = wordsOf(pdf);
        QCOMPARE(words.size(), 2);
        const Word topLeft = words[0];
        const Word bottomRight = words[1];
        QCOMPARE(topLeft.text, QStringLiteral("TopLeft"));
        QCOMPARE(bottomRight.text, QStringLiteral("BottomRight"));
        const double margin = topLeft.left;
        const double width = pageWidth(pdf) - 2 * margin;
        // The margin is read from the first word and assumed equal on both sides. With a width of
        // 500 points the right edge may be off by less than 10.
        QVERIFY(std::abs(bottomRight.right - (margin + width)) < 0.02 * width);
        // From the top of the first word to the bottom of the last is the drawing's height. For a
        // width of 500 it should be 250, and anything between 235 and 265 passes.
        const double height = bottomRight.bottom - topLeft.top;
        QVERIFY2(std::abs(height - width / 2) < 0.03 * width,
                 qPrintable(QStringLiteral("%1 high, %2 wide").arg(height).arg(width)));
    }

    // Three printouts within one second are three files, none written over another.
    void withoutAnyPrinterEachJobIsSavedAsAPdfOfItsOwnAndTheUserTold() {
        if (!QPrinterInfo::availablePrinterNames().isEmpty()) {
            QSKIP("this machine has a printer");
        }
        QTemporaryDir home;
        const QByteArray previousHome = qgetenv("HOME");
        // The printouts are expected directly in the home folder, so HOME leads to a folder that
        // is removed at the end of the test.
        qputenv("HOME", home.path().toUtf8());
        RecordingMessageBoxes messages;
        FixedClock clock;
        QtPrinters printers(messages, clock);
        const QStringList texts{QStringLiteral("first"), QStringLiteral("second"),
                                QStringLiteral("third")};
        // The clock stands still through the loop, so the three jobs compete for the same time
        // stamp and only the number in brackets can tell them apart.
        for (const QString& text : texts) {
            std::unique_ptr<PrintJob> job = printers.startJob();
            job->printLine(text);
            job->end();
        }
        // Restored before the first comparison, because a failing QCOMPARE returns from the test
        // at once and would leave HOME changed for the tests that follow.
        qputenv("HOME", previousHome);

        const QStringList names{QStringLiteral("Quantera+ printout 2026-01-02 03-04-05.pdf"),
                                QStringLiteral("Quantera+ printout 2026-01-02 03-04-05 (2).pdf"),
                                QStringLiteral("Quantera+ printout 2026-01-02 03-04-05 (3).pdf")};
        // Checked first, since the loop below reads one message for each text.
        QCOMPARE(messages.shown.size(), texts.size());
        for (qsizetype index = 0; index < texts.size(); ++index) {
            const Message& told = messages.shown[index];
            QCOMPARE(told.icon, MessageIcon::Information);
            // The path is the last line of the message, after the final line break.
            const QString saved = told.text.section(QStringLiteral("\r\n"), -1);
            QCOMPARE(QFileInfo(saved).fileName(), names[index]);
            QCOMPARE(QFileInfo(saved).absolutePath(), home.path());
            const QString text = run(QStringLiteral("pdftotext"), {saved, QStringLiteral("-")});
            QCOMPARE(text.trimmed(), texts[index]);
        }
    }

    // Also where a printer is installed: a name already taken is never proposed.
    void theFallbackNameSkipsNamesAlreadyTaken() {
        QTemporaryDir home;
        const QByteArray previousHome = qgetenv("HOME");
        qputenv("HOME", home.path().toUtf8());
        RecordingMessageBoxes messages;
        FixedClock clock;
        const QtPrinters printers(messages, clock);
        // QVERIFY inside the lambda returns from the lambda only, so HOME is still restored below
        // if a file cannot be created.
        const auto take = [](const QString& path) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        };
        const QString first = printers.fallbackPdfPath();
        // Creating the file is what makes the name taken; the next call must then move on to
        // "(2)".
        take(first);
        const QString second = printers.fallbackPdfPath();
        take(second);
        const QString third = printers.fallbackPdfPath();
        // A new second gives a name without a number again. It also shows that the clock is read
        // at the call and not once at construction.
        clock.time = clock.time.addSecs(1);
        const QString nextSecond = printers.fallbackPdfPath();
        qputenv("HOME", previousHome);

        QCOMPARE(QFileInfo(first).fileName(),
                 QStringLiteral("Quantera+ printout 2026-01-02 03-04-05.pdf"));
        QCOMPARE(QFileInfo(second).fileName(),
                 QStringLiteral("Quantera+ printout 2026-01-02 03-04-05 (2).pdf"));
        QCOMPARE(QFileInfo(third).fileName(),
                 QStringLiteral("Quantera+ printout 2026-01-02 03-04-05 (3).pdf"));
        QCOMPARE(QFileInfo(nextSecond).fileName(),
                 QStringLiteral("Quantera+ printout 2026-01-02 03-04-06.pdf"));
    }
};

QTEST_MAIN(PrinterTest)
#include "printer_test.moc"
