#include "platform/qt_input_box.hpp"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace quantera;

namespace {

const QString UpperCasePath =
    QStringLiteral("/HOME/MARGARET/DOCUMENTS/SURVEYS/NORTHFIELD/POLYGON-2024.TXT");
const QString LowerCasePath =
    QStringLiteral("/home/margaret/documents/surveys/northfield/polygon-2024.txt");

// Whether the box shows its whole text: with the cursor at the end, where a typed or proposed
// text leaves it, the first character still stands at the left edge; a text too long for the
// box would have been scrolled to bring its end into view.
bool showsWhole(QLineEdit* box) {
    box->end(false);
    const QRect inside = box->contentsRect();
    const int middle = inside.center().y();
    return box->cursorPositionAt(QPoint(inside.left() + 3, middle)) == 0 &&
           box->cursorPositionAt(QPoint(inside.right() - 1, middle)) == box->text().size();
}

} // namespace

// The Qt input box is built and shown without its modal loop, looked at, and closed.
class InputBoxTest : public QObject {
    Q_OBJECT

private slots:
    void aPathOfSixtyCharactersShowsWhole_data() {
        QTest::addColumn<QString>("proposed");
        QTest::addColumn<QString>("typed");
        QTest::newRow("proposed in upper case, as file names are kept") << UpperCasePath << "";
        QTest::newRow("proposed in lower case") << LowerCasePath << "";
        QTest::newRow("typed into an empty proposal") << "" << LowerCasePath;
        QTest::newRow("typed in upper case") << "" << UpperCasePath;
        QTest::newRow("proposed longer than sixty") << UpperCasePath + UpperCasePath.left(20) << "";
    }

    void aPathOfSixtyCharactersShowsWhole() {
        QFETCH(QString, proposed);
        QFETCH(QString, typed);
        QVERIFY(proposed.size() >= 60 || typed.size() == 60);
        QtInputBox box(QStringLiteral("Save As:"), QStringLiteral("File name."), proposed, nullptr);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QLineEdit* answer = box.answerBox();
        if (!typed.isEmpty()) {
            QTest::keyClicks(answer, typed);
        }
        QCOMPARE(answer->text(), proposed + typed);
        QVERIFY2(showsWhole(answer),
                 qPrintable(QStringLiteral("%1 pixels for %2 of text")
                                .arg(answer->contentsRect().width())
                                .arg(answer->fontMetrics().horizontalAdvance(answer->text()))));
        box.close();
    }

    // The form of several answers: each prompt names its box, a value of fifteen digits shows
    // whole, Tab goes from box to box and Return gives the answers in order.
    void aFormNamesEachAnswerAndGivesThemInOrder() {
        const QStringList prompts{QStringLiteral("X from"), QStringLiteral("X to")};
        QtInputForm form(QStringLiteral("Set View"), prompts,
                         {QStringLiteral("-0.123456789012345"), QStringLiteral("1")}, nullptr);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.windowTitle(), QStringLiteral("Set View"));
        const QList<QLabel*> labels = form.findChildren<QLabel*>();
        QCOMPARE(labels.size(), 2);
        for (qsizetype i = 0; i < prompts.size(); ++i) {
            QCOMPARE(form.answerBoxes()[i]->accessibleName(), prompts[i]);
            QCOMPARE(labels[i]->buddy(), form.answerBoxes()[i]);
        }
        QTRY_COMPARE(QApplication::focusWidget(), form.answerBoxes()[0]);
        QCOMPARE(form.answerBoxes()[0]->selectedText(), QStringLiteral("-0.123456789012345"));
        QTest::keyClicks(form.answerBoxes()[0], QStringLiteral("0.25"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form.answerBoxes()[1]);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(form.answers(), QStringList({QStringLiteral("0.25"), QStringLiteral("1")}));
        form.answerBoxes()[1]->setText(QStringLiteral("-1.23456789012345E-300"));
        QVERIFY(showsWhole(form.answerBoxes()[1]));
    }

    void promptNamesTheAnswerAndTitleIsShown() {
        QtInputBox box(QStringLiteral("Save As:"), QStringLiteral("File name."), LowerCasePath,
                       nullptr);
        QCOMPARE(box.windowTitle(), QStringLiteral("File name."));
        auto* prompt = box.findChild<QLabel*>();
        QVERIFY(prompt != nullptr);
        QCOMPARE(prompt->text(), QStringLiteral("Save As:"));
        QCOMPARE(prompt->buddy(), box.answerBox());
        QCOMPARE(box.answerBox()->accessibleName(), QStringLiteral("Save As:"));
        // Typing replaces the proposal at once; the arrow keys keep it for editing.
        QCOMPARE(box.answerBox()->selectedText(), LowerCasePath);
    }

    void returnAcceptsTheAnswerAndEscapeCancels_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("result");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(QDialog::Accepted);
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(QDialog::Rejected);
    }

    void returnAcceptsTheAnswerAndEscapeCancels() {
        QFETCH(int, key);
        QFETCH(int, result);
        QtInputBox box(QStringLiteral("Save As:"), QStringLiteral("File name."), QString(),
                       nullptr);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.answerBox()->setFocus();
        QTest::keyClicks(box.answerBox(), QStringLiteral("data.txt"));
        QTest::keyClick(box.answerBox(), static_cast<Qt::Key>(key));
        QCOMPARE(box.result(), result);
        QVERIFY(!box.isVisible());
        QCOMPARE(box.answerBox()->text(), QStringLiteral("data.txt"));
    }
};

QTEST_MAIN(InputBoxTest)
#include "input_box_test.moc"
