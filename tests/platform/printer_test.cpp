#include "platform/doubles/recording_platform.hpp"
#include "platform/qt_printer.hpp"

#include <QFile>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace quantera;

namespace {

QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

int pageCount(const QString& pdf) {
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    for (const QString& line : info.split('\n')) {
        if (line.startsWith(QStringLiteral("Pages:"))) {
            return line.mid(6).trimmed().toInt();
        }
    }
    return -1;
}

} // namespace

class PrinterTest : public QObject {
    Q_OBJECT

private slots:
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
        QVERIFY(text.contains(QStringLiteral("Line number 1\n")));
        QVERIFY(text.contains(QStringLiteral("Line number 200")));
        QVERIFY(text.indexOf(QStringLiteral("Line number 57")) <
                text.indexOf(QStringLiteral("Line number 58")));
        QVERIFY(pageCount(pdf) > 1);
    }

    void withoutAnyPrinterTheJobIsSavedAsPdfAndTheUserTold() {
        if (!QPrinterInfo::availablePrinterNames().isEmpty()) {
            QSKIP("this machine has a printer");
        }
        QTemporaryDir home;
        const QByteArray previousHome = qgetenv("HOME");
        qputenv("HOME", home.path().toUtf8());
        RecordingMessageBoxes messages;
        FixedClock clock;
        QtPrinters printers(messages, clock);

        std::unique_ptr<PrintJob> job = printers.startJob();
        job->printLine(QStringLiteral("kept"));
        job->end();
        qputenv("HOME", previousHome);

        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown.front().icon, MessageIcon::Information);
        const QString saved = messages.shown.front().text.section(QStringLiteral("\r\n"), -1);
        QCOMPARE(QFileInfo(saved).fileName(),
                 QStringLiteral("Quantera+ printout 2026-01-02 03-04-05.pdf"));
        QVERIFY(QFile::exists(saved));
        const QString text = run(QStringLiteral("pdftotext"), {saved, QStringLiteral("-")});
        QFile::remove(saved);
        QVERIFY(text.contains(QStringLiteral("kept")));
    }
};

QTEST_MAIN(PrinterTest)
#include "printer_test.moc"
