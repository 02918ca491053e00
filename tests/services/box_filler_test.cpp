/*
 * Checks that a text set through the filler arrives whole and in order, whether it goes in at
 * once, in parts between events, or is hurried along by a key, a click or finish. The tests call
 * fill and then either let the event loop run or interfere before it does, because the later parts
 * come only while events are processed.
 */
#include "services/box_filler.hpp"

#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

using namespace quantera;

namespace {

// Numbered lines, so that a lost, doubled or misplaced part shows.
QString numberedLines(int count) {
    QString text;
    for (int line = 1; line <= count; ++line) {
        text += QStringLiteral("%1,%2\n").arg(line).arg(line * 2);
    }
    return text;
}

} // namespace

class BoxFillerTest : public QObject {
    Q_OBJECT
    std::unique_ptr<QPlainTextEdit> box;
    BoxFiller* filler = nullptr;

    QString text() const { return box->toPlainText(); }

private slots:
    // Runs before each test, so no half-filled box carries over.
    void init() {
        box = std::make_unique<QPlainTextEdit>();
        filler = new BoxFiller(box.get());
        box->show();
    }
    void cleanup() { box.reset(); }

    void aShortTextIsWholeAtOnce() {
        filler->fill(numberedLines(500));
        QVERIFY(!filler->filling());
        QCOMPARE(text(), numberedLines(500));
    }

    void aLongTextShowsItsFirstLinesAtOnceAndTheRestBetweenEvents() {
        filler->fill(numberedLines(4321));
        QVERIFY(filler->filling());
        QVERIFY(text().startsWith(QStringLiteral("1,2\n2,4\n")));
        QVERIFY(text().size() < numberedLines(4321).size());
        QTRY_VERIFY(!filler->filling());
        QCOMPARE(text(), numberedLines(4321));
        // 4321 line breaks make 4322 blocks, the last one empty.
        QCOMPARE(box->blockCount(), 4322);
    }

    void aFilledBoxHasNoUndoStepAndIsUnmodified() {
        filler->fill(numberedLines(3000));
        QTRY_VERIFY(!filler->filling());
        QVERIFY(!box->document()->isUndoAvailable());
        QVERIFY(!box->document()->isModified());
        // Undo has to be on again after filling, or later typing could not be undone.
        QVERIFY(box->document()->isUndoRedoEnabled());
    }

    void finishPutsTheRestInAtOnce() {
        filler->fill(numberedLines(2500));
        filler->finish();
        QVERIFY(!filler->filling());
        QCOMPARE(text(), numberedLines(2500));
    }

    void typingBeforeTheBoxIsFullTypesIntoTheWholeText() {
        filler->fill(numberedLines(2500));
        // Ctrl+End must find the whole text in place; otherwise 9,9 would land behind the first
        // part.
        QTest::keyClick(box.get(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(box.get(), QStringLiteral("9,9"));
        QCOMPARE(text(), numberedLines(2500) + QStringLiteral("9,9"));
        QVERIFY(box->document()->isUndoAvailable());
    }

    void aClickBeforeTheBoxIsFullFillsIt() {
        filler->fill(numberedLines(2500));
        QTest::mouseClick(box->viewport(), Qt::LeftButton);
        QVERIFY(!filler->filling());
        QCOMPARE(text(), numberedLines(2500));
    }

    void aNewTextReplacesTheRestOfTheOld() {
        filler->fill(numberedLines(5000));
        filler->fill(QStringLiteral("1 1\n"));
        // The wait runs the event loop, which gives a leftover part of the old text the chance to
        // show up.
        QTest::qWait(20);
        QCOMPARE(text(), QStringLiteral("1 1\n"));
    }

    void cancelLeavesTheBoxAsItIs() {
        filler->fill(numberedLines(5000));
        const QString firstPart = text();
        filler->cancel();
        QTest::qWait(20);
        QCOMPARE(text(), firstPart);
        QVERIFY(numberedLines(5000).startsWith(firstPart));
    }

    // Set by code or a screen reader, which finish nothing; the parts must not move it.
    void theCursorStaysWhereItWasWhileTheRestComes_data() {
        // The anchor is set fromEnd characters before the end of the first part and the position
        // count characters after the anchor. With 0 and -4 the anchor is at the end and the
        // position four characters before it.
        QTest::addColumn<int>("fromEnd");
        QTest::addColumn<int>("count");
        QTest::newRow("a selection up to the end") << 4 << 4;
        QTest::newRow("the caret at the end") << 0 << 0;
        QTest::newRow("a selection from the end backwards") << 0 << -4;
    }

    void theCursorStaysWhereItWasWhileTheRestComes() {
        QFETCH(int, fromEnd);
        QFETCH(int, count);
        filler->fill(numberedLines(2500));
        // This end is where the next part goes in. A text cursor standing at an insertion point
        // normally moves along with the inserted text, which is what the rows guard against.
        const int end = static_cast<int>(text().size());
        QTextCursor cursor = box->textCursor();
        cursor.setPosition(end - fromEnd);
        cursor.setPosition(end - fromEnd + count, QTextCursor::KeepAnchor);
        box->setTextCursor(cursor);

        QTRY_VERIFY(!filler->filling());

        QCOMPARE(box->textCursor().anchor(), end - fromEnd);
        QCOMPARE(box->textCursor().position(), end - fromEnd + count);
    }

    void aTextWithoutAFinalLineBreakEndsAsItWas() {
        QString lines = numberedLines(2222);
        lines.chop(1);
        filler->fill(lines);
        filler->finish();
        QCOMPARE(text(), lines);
    }
};

QTEST_MAIN(BoxFillerTest)
#include "box_filler_test.moc"
