/*
 * Checks the editable text display: how text enters it, how the Edit menu and the keyboard move
 * text to and from the clipboard, and what is printed. Clipboard, printer, messages and cursor all
 * belong to the fixture's platform, so a test can set and read them directly. Text comes in with
 * CR LF breaks, but the box gives it back with LF alone, and the expected strings follow that.
 */
#include "shell/text_output_window.hpp"
#include "window_fixture.hpp"

#include <QPlainTextEdit>

using namespace quantera;

class TextOutputWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> fx;

    TextOutputWindow* show(const QString& text) {
        return TextOutputWindow::showText(fx->context, text);
    }

    // Selects the characters from "from" up to but not including "to", a line break counting as
    // one. The first setPosition moves both ends of the selection and the second only the free
    // end. textCursor() returns a copy, so nothing changes in the box until the cursor is set
    // back.
    static void select(QPlainTextEdit* box, int from, int to) {
        QTextCursor cursor = box->textCursor();
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        box->setTextCursor(cursor);
    }

private slots:
    void init() { fx = std::make_unique<WindowFixture>(); }
    void cleanup() { fx.reset(); }

    void showsTextMaximisedInAFixedPitchFont() {
        TextOutputWindow* blank = show("X\r\n1\r\n2");
        QCOMPARE(blank->windowTitle(), QString());
        // Tests one bit, as the window state can hold other flags too.
        QVERIFY(blank->windowState() & Qt::WindowMaximized);
        QCOMPARE(blank->textBox()->toPlainText(), QStringLiteral("X\n1\n2"));
        // QFontInfo describes the font really found on the system, whereas QFont would only repeat
        // what was asked for.
        QVERIFY(QFontInfo(blank->textBox()->font()).fixedPitch());
        QVERIFY(!blank->textBox()->isReadOnly());
    }

    void showingAgainReplacesTheWholeTextOfTheSameWindow() {
        TextOutputWindow* first = show("first");
        first->textBox()->appendPlainText("edited");
        TextOutputWindow* second = show("second");
        // The same pointer shows that the window is reused. The edit made above must be gone with
        // the old text, not kept or added to.
        QCOMPARE(second, first);
        QCOMPARE(second->textBox()->toPlainText(), QStringLiteral("second"));
    }

    void copyAndCutPutTheSelectionOnTheClipboard() {
        TextOutputWindow* blank = show("alpha\r\nbeta");
        // In "alpha\nbeta" the break is position 5, so 3 to 8 takes "ha", the break and "be".
        select(blank->textBox(), 3, 8);
        QVERIFY(chooseMenuItem(blank, {"&Edit", "C&opy"}));
        QCOMPARE(fx->platform.clipboard.text(), QStringLiteral("ha\nbe"));
        QCOMPARE(blank->textBox()->toPlainText(), QStringLiteral("alpha\nbeta"));

        // Copy leaves the selection standing, so Cut works on the same range; "alp" and "ta" then
        // join into "alpta".
        QVERIFY(chooseMenuItem(blank, {"&Edit", "&Cut"}));
        QCOMPARE(fx->platform.clipboard.text(), QStringLiteral("ha\nbe"));
        QCOMPARE(blank->textBox()->toPlainText(), QStringLiteral("alpta"));
    }

    void cutWithNothingSelectedPutsAnEmptyText() {
        TextOutputWindow* blank = show("alpha");
        // The old text shows that Cut really writes to the clipboard: with nothing selected, it
        // must be replaced by an empty text, not left alone.
        fx->platform.clipboard.setText("old");
        QVERIFY(chooseMenuItem(blank, {"&Edit", "&Cut"}));
        QCOMPARE(fx->platform.clipboard.text(), QString());
        QCOMPARE(blank->textBox()->toPlainText(), QStringLiteral("alpha"));
    }

    void pasteReplacesTheSelectionAndEmptyClipboardInsertsNothing() {
        TextOutputWindow* blank = show("alpha");
        // Selects "lph", so the paste lands between the two letters "a" and gives "a12\n3a".
        select(blank->textBox(), 1, 4);
        fx->platform.clipboard.setText("12\r\n3");
        QVERIFY(chooseMenuItem(blank, {"&Edit", "&Paste"}));
        QCOMPARE(blank->textBox()->toPlainText(), QStringLiteral("a12\n3a"));

        fx->platform.clipboard.setText(QString());
        QVERIFY(chooseMenuItem(blank, {"&Edit", "&Paste"}));
        QCOMPARE(blank->textBox()->toPlainText(), QStringLiteral("a12\n3a"));
    }

    // No CR reaches the box, and none goes unseen: each line break of the clipboard's text,
    // whatever its kind, stays a line break.
    void pasteBreaksLinesAtEveryKindOfBreak_data() {
        QTest::addColumn<QString>("clipboard");
        QTest::newRow("CR LF") << "12\r\n3\r\n4";
        QTest::newRow("CR alone") << "12\r3\r4";
        QTest::newRow("LF alone") << "12\n3\n4";
        // CR LF must count as one break even beside a lone CR: this row gives three lines, not
        // four.
        QTest::newRow("all three") << "12\r3\r\n4";
    }

    void pasteBreaksLinesAtEveryKindOfBreak() {
        QFETCH(QString, clipboard);
        TextOutputWindow* blank = show("alpha");
        select(blank->textBox(), 1, 4);
        fx->platform.clipboard.setText(clipboard);

        QVERIFY(chooseMenuItem(blank, {"&Edit", "&Paste"}));

        QCOMPARE(blank->textBox()->toPlainText(), QStringLiteral("a12\n3\n4a"));
        // toPlainText() also writes a line separator inside a block as LF, so the text alone can't
        // prove real line breaks; three blocks do.
        QCOMPARE(blank->textBox()->blockCount(), 3);
    }

    void theEditMenuShowsTheClipboardKeys() {
        TextOutputWindow* blank = show("alpha");
        // Copy is underlined at "o" because "C" already belongs to Cut.
        QCOMPARE(menuCaptions(blank, {"&Edit"}),
                 (QStringList{"&Cut", "C&opy", "&Paste", "-", "&Help"}));
        QCOMPARE(menuItem(blank, {"&Edit", "&Cut"})->shortcut(), QKeySequence("Ctrl+X"));
        QCOMPARE(menuItem(blank, {"&Edit", "C&opy"})->shortcut(), QKeySequence("Ctrl+C"));
        QCOMPARE(menuItem(blank, {"&Edit", "&Paste"})->shortcut(), QKeySequence("Ctrl+V"));
    }

    void clipboardKeysGoThroughThePlatform() {
        TextOutputWindow* blank = show("alpha\r\nbeta");
        QPlainTextEdit* box = blank->textBox();
        select(box, 0, 5);
        // The key goes to the box, not to the window. If the box handled it by itself, the text
        // would go to the system clipboard and the fixture's would stay unchanged.
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(fx->platform.clipboard.text(), QStringLiteral("alpha"));
        select(box, 6, 10);
        QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(fx->platform.clipboard.text(), QStringLiteral("beta"));
        fx->platform.clipboard.setText(QStringLiteral("gamma"));
        // Cutting "beta" left "alpha\n" with the cursor at position 6, so the paste fills the
        // second line.
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box->toPlainText(), QStringLiteral("alpha\ngamma"));
    }

    void printSendsAnEmptyLineThenTheTextWithEdits() {
        TextOutputWindow* blank = show("line 1\r\nline 2");
        // appendPlainText starts a new paragraph, so the edit should print as a line of its own.
        blank->textBox()->appendPlainText("pasted");
        QVERIFY(chooseMenuItem(blank, {"&File", "&Print"}));
        QCOMPARE(fx->platform.printers.jobs.size(), std::size_t{1});
        const RecordedJob& job = *fx->platform.printers.jobs.front();
        QCOMPARE(job.lines(), (QStringList{"", "line 1", "line 2", "pasted"}));
        QVERIFY(job.ended);
        // The hourglass appears once for the whole job and is gone when printing returns.
        QCOMPARE(fx->platform.cursor.timesShown(), 1);
        QVERIFY(!fx->platform.cursor.busy());
    }

    void printingAnEmptyWindowPrintsOneEmptyLine() {
        TextOutputWindow* blank = show(QString());
        QVERIFY(chooseMenuItem(blank, {"&File", "&Print"}));
        const RecordedJob& job = *fx->platform.printers.jobs.front();
        // The empty line sent first is the only one: an empty text adds no second line.
        QCOMPARE(job.lines(), QStringList{QString()});
        QVERIFY(job.ended);
    }

    void helpExplainsTheEditOptions() {
        TextOutputWindow* blank = show("x");
        QVERIFY(chooseMenuItem(blank, {"&Edit", "&Help"}));
        const Message& shown = fx->platform.messages.shown.front();
        QCOMPARE(shown.title, QStringLiteral("Help on Edit Options"));
        // Compared in full, so the CR LF breaks and the lack of one at the end count too.
        QCOMPARE(shown.text,
                 QStringLiteral("The Cut, Copy, and Paste edit options are for moving\r\n"
                                "text to or from the Windows Clipboard so that the\r\n"
                                "screen display can be transported into another\r\n"
                                "Windows application. Use of the edit options will\r\n"
                                "NOT alter your original file."));
    }

    void closeDisplayDiscardsTheText() {
        TextOutputWindow* blank = show("x");
        QVERIFY(chooseMenuItem(blank, {"&File", "&Close Display"}));
        QVERIFY(fx->window(QStringLiteral("Blank")) == nullptr);
        // Opening the display again after the close must show only the new text, with nothing left
        // of "x".
        QCOMPARE(show("y")->textBox()->toPlainText(), QStringLiteral("y"));
    }
};

QTEST_MAIN(TextOutputWindowTest)
#include "text_output_window_test.moc"
