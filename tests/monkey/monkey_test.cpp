// The monkey run: from the contents panel, random actions across every open window. After each
// action no visible field or label shows "nan" or "inf", the hourglass is back to normal and the
// event loop still answers. QUANTERA_MONKEY_SEEDS ("1,2,3") and QUANTERA_MONKEY_ACTIONS choose
// the seeds and the actions per seed; one seed of 2000 actions by default.
// QUANTERA_MONKEY_LOG prints every action.

#include "monkey.hpp"
#include "shell/contents_panel.hpp"
#include "window_fixture.hpp"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>
#include <cstdio>

namespace quantera::monkey {
namespace {

// A system dialog that slipped past the platform doubles would stop the run; this closes any
// that appears and names it. The program's own modal windows (the label editor) are shown,
// not run, and stay.
bool isSystemDialog(const QWidget* dialog) {
    return qobject_cast<const QMessageBox*>(dialog) != nullptr ||
           qobject_cast<const QFileDialog*>(dialog) != nullptr ||
           qobject_cast<const QInputDialog*>(dialog) != nullptr ||
           dialog->inherits("QPrintDialog") || dialog->inherits("QPageSetupDialog");
}

class ModalWatch {
public:
    ModalWatch() {
        timer_.setInterval(50);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal != nullptr && isSystemDialog(modal)) {
                seen_.append(modal->objectName() + QStringLiteral(" ") + modal->windowTitle());
                modal->close();
            }
        });
        timer_.start();
    }
    const QStringList& seen() const { return seen_; }

private:
    QTimer timer_;
    QStringList seen_;
};

// The offscreen platform says so each time a window is brought to the front.
QtMessageHandler passOn = nullptr;
void dropRaiseNotices(QtMsgType type, const QMessageLogContext& where, const QString& text) {
    if (!text.contains(QStringLiteral("does not support raise()"))) {
        passOn(type, where, text);
    }
}

bool eventLoopAnswers() {
    bool answered = false;
    QTimer::singleShot(0, [&answered] { answered = true; });
    return QTest::qWaitFor([&answered] { return answered; }, 5000);
}

QList<unsigned> seeds() {
    const QString listed = qEnvironmentVariable("QUANTERA_MONKEY_SEEDS", QStringLiteral("1"));
    QList<unsigned> seeds;
    for (const QString& seed : listed.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        seeds.append(seed.trimmed().toUInt());
    }
    return seeds;
}

int actionCount() {
    bool given = false;
    const int actions = qEnvironmentVariableIntValue("QUANTERA_MONKEY_ACTIONS", &given);
    return given ? actions : 2000;
}

} // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

private slots:
    void nanOrInfOnlyAsWords_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("shows");
        QTest::newRow("nan") << "nan" << true;
        QTest::newRow("negative inf") << "-inf" << true;
        QTest::newRow("upper case") << "X = INF" << true;
        QTest::newRow("printf nan") << "-nan(ind)" << true;
        QTest::newRow("NaN in a table") << "  1.5   NaN  " << true;
        QTest::newRow("windows infinity") << "1.#INF" << true;
        QTest::newRow("Integral") << "Indefinite Integral, F'(X)" << false;
        QTest::newRow("Information") << "Information" << false;
        QTest::newRow("Infinity") << "Infinity" << false;
        QTest::newRow("Nanometers") << "Nanometers" << false;
        QTest::newRow("out of range") << "Out of range" << false;
        QTest::newRow("exponent") << "1.00E+308" << false;
    }

    void nanOrInfOnlyAsWords() {
        QFETCH(QString, text);
        QFETCH(bool, shows);
        QCOMPARE(showsNanOrInf(text), shows);
    }

    void everyWindowSurvivesRandomActions_data() {
        QTest::addColumn<unsigned>("seed");
        for (const unsigned seed : seeds()) {
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
        }
    }

    void everyWindowSurvivesRandomActions() {
        QFETCH(unsigned, seed);
        passOn = qInstallMessageHandler(dropRaiseNotices);
        const auto restore = qScopeGuard([] { qInstallMessageHandler(passOn); });
        WindowFixture fx;
        ContentsPanel::open(fx.context);
        Monkey monkey(fx.context, fx.platform, seed);
        ModalWatch modals;
        QStringList log;
        const int actions = actionCount();
        const bool printEvery = qEnvironmentVariableIsSet("QUANTERA_MONKEY_LOG");
        for (int k = 0; k < actions; ++k) {
            log.append(monkey.act());
            if (printEvery) {
                std::printf("%d %s\n", k + 1, qPrintable(log.back()));
            }
            if (log.size() > 12) {
                log.removeFirst();
            }
            const QString recent =
                QStringLiteral("\n  after action %1 of seed %2:\n    ").arg(k + 1).arg(seed) +
                log.join(QStringLiteral("\n    "));
            const QStringList nonsense = monkey.nanOrInfTexts();
            QVERIFY2(nonsense.isEmpty(), qPrintable(nonsense.join(QStringLiteral("\n")) + recent));
            QVERIFY2(!fx.platform.cursor.busy(),
                     qPrintable(QStringLiteral("hourglass left") + recent));
            QVERIFY2(modals.seen().isEmpty(), qPrintable(QStringLiteral("a real dialog: ") +
                                                         modals.seen().join(", ") + recent));
            QVERIFY2(eventLoopAnswers(), qPrintable(QStringLiteral("event loop stuck") + recent));
        }
    }
};

} // namespace quantera::monkey

QTEST_MAIN(quantera::monkey::MonkeyTest)
#include "monkey_test.moc"
