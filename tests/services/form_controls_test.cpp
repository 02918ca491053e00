/*
 * Checks the helpers that build form controls: captioned entry and result boxes, output boxes,
 * headings, separator lines, and the Enter key that moves round a set of boxes. The key tests
 * share build(), which fills a ThreeBoxes with real widgets and then takes synthetic key presses;
 * the others make the few widgets they need and read their properties back. A slot ending in _data
 * fills the table for the slot of the same name, which QtTest runs once per row. No state is kept
 * between slots.
 */
#include "services/enter_cycle.hpp"
#include "services/form_widgets.hpp"
#include "services/separator_line.hpp"

#include <QAccessible>
#include <QGridLayout>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

using namespace quantera;

class FormControlsTest : public QObject {
    Q_OBJECT

    struct ThreeBoxes {
        // Parent of the boxes and the button, which are deleted with it, so the raw pointers below
        // are not owned.
        QWidget window;
        QLineEdit* boxes[3];
        QPushButton* ok;
        int computations = 0;
    };

    // Fills a form that the caller holds instead of returning one, because the click handler keeps
    // a reference to it. The form has to stay where it is while its button can be clicked.
    static void build(ThreeBoxes& form) {
        auto* layout = new QVBoxLayout(&form.window);
        for (int i = 0; i < 3; ++i) {
            form.boxes[i] = makeEntry(QStringLiteral("Box %1").arg(i),
                                      QStringLiteral("Text%1").arg(i), &form.window)
                                .box;
            layout->addWidget(form.boxes[i]);
        }
        form.ok = new QPushButton(QStringLiteral("&OK"), &form.window);
        form.ok->setDefault(true);
        layout->addWidget(form.ok);
        QObject::connect(form.ok, &QPushButton::clicked, [&form] { ++form.computations; });
        // The order of this list is the order of the round: 0, 1, 2 and back to 0.
        EnterCycle::attach({form.boxes[0], form.boxes[1], form.boxes[2]});
        form.window.show();
        // QApplication::focusWidget() is null while no window of the application is active, and
        // the key tests read it.
        QApplication::setActiveWindow(&form.window);
    }

private slots:
    // Qt reports the main key and the keypad key with different codes, so both need a row.
    void enterMovesTheFocusRoundTheBoxesAndNeverComputes_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    }

    void enterMovesTheFocusRoundTheBoxesAndNeverComputes() {
        QFETCH(int, key);
        ThreeBoxes form;
        build(form);
        form.boxes[0]->setFocus();
        QTest::keyClicks(form.boxes[0], QStringLiteral("12"));
        // Starting in box 0, four presses lead to 1, 2, 0 and 1: the third proves the wrap from
        // the last box to the first, the fourth that the round goes on after it.
        for (int expected : {1, 2, 0, 1}) {
            // The key goes to whichever box has the focus now, so each step starts from where the
            // one before it ended.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
            QCOMPARE(QApplication::focusWidget(), form.boxes[expected]);
        }
        // Box 0 has been left and entered again by now, and its text must have survived both.
        QCOMPARE(form.boxes[0]->text(), QStringLiteral("12"));
        QCOMPARE(form.computations, 0);
    }

    // Digits, a point and a capital letter must all arrive as typed, and none of them may move the
    // focus.
    void otherKeysReachTheBox() {
        ThreeBoxes form;
        build(form);
        form.boxes[1]->setFocus();
        QTest::keyClicks(form.boxes[1], QStringLiteral("2.5E3"));
        QCOMPARE(form.boxes[1]->text(), QStringLiteral("2.5E3"));
        QCOMPARE(QApplication::focusWidget(), form.boxes[1]);
    }

    void entriesAndResultsAreNamedByTheirCaption() {
        QWidget window;
        const CaptionedBox entry = makeEntry(QStringLiteral("Radius (R)"), "Text1", &window);
        QCOMPARE(entry.box->accessibleName(), QStringLiteral("Radius (R)"));
        QCOMPARE(entry.caption->buddy(), entry.box);
        QVERIFY(!entry.box->isReadOnly());

        // The & only marks the access key, so the box must be called "Area", without it.
        const CaptionedBox result = makeResult(QStringLiteral("&Area"), "Label3", &window);
        QCOMPARE(result.box->accessibleName(), QStringLiteral("Area"));
        QCOMPARE(result.caption->buddy(), result.box);
        QVERIFY(result.box->isReadOnly());
        QVERIFY(result.box->text().isEmpty());
    }

    // QLineEdit puts the cursor at the end of a new text and scrolls to it, so a narrow field
    // would show only the tail of a long number. With the cursor at 0 the sign and the leading
    // digits stay in view.
    void aLongResultShowsItsBeginning() {
        QWidget window;
        QLineEdit* field = makeResultField(QStringLiteral("SUM ="), "Label1", &window);
        field->setMaximumWidth(60);
        window.show();
        // The text is set well after the field was made, so moving the cursor once at creation
        // would not be enough.
        field->setText(QStringLiteral("-50000000000000000005000000000.0"));
        QCOMPARE(field->cursorPosition(), 0);
    }

    void captionsLoseTheirAccessKeyMarks_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("plain");
        QTest::newRow("access key") << "&OK"
                                    << "OK";
        QTest::newRow("inner key") << "E&xit Quantera+"
                                   << "Exit Quantera+";
        // A doubled ampersand stands for one literal ampersand, so it must shrink to one and not
        // vanish like a mark.
        QTest::newRow("doubled ampersand") << "Permutations && Combinations"
                                           << "Permutations & Combinations";
        QTest::newRow("none") << "SUM ="
                              << "SUM =";
    }

    void captionsLoseTheirAccessKeyMarks() {
        QFETCH(QString, caption);
        QFETCH(QString, plain);
        QCOMPARE(plainCaption(caption), plain);
    }

    // The two directions are checked apart: CR LF becomes a bare LF, with the break at the end
    // kept, and a bare LF becomes CR LF.
    void lineBreaksConvertBetweenSystemTextAndBoxes() {
        QCOMPARE(boxText("a\r\nb\r\n"), QStringLiteral("a\nb\n"));
        QCOMPARE(crlfText(QStringLiteral("a\nb")), std::string("a\r\nb"));
    }

    void outputBoxesScrollBothWaysInAFixedPitchFont() {
        QWidget window;
        QPlainTextEdit* box = makeOutputBox(QStringLiteral("Output"), "Text1", &window, true);
        QCOMPARE(box->accessibleName(), QStringLiteral("Output"));
        QCOMPARE(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        // QFontInfo describes the font the system really chose, where QFont would only repeat what
        // was asked for.
        QVERIFY(QFontInfo(box->font()).fixedPitch());
    }

    void letterSpacedHeadingsAreSpokenAsWords_data() {
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("word");
        QTest::newRow("one blank between letters") << "L E N G T H"
                                                   << "LENGTH";
        // The gap may be wider than one blank; "W E  I G H T" must still give a single word.
        QTest::newRow("two blanks in the middle") << "W E  I G H T"
                                                  << "WEIGHT";
        QTest::newRow("short word") << "A R E A"
                                    << "AREA";
    }

    void letterSpacedHeadingsAreSpokenAsWords() {
        QFETCH(QString, heading);
        QFETCH(QString, word);
        QLabel label(heading);
        nameLetterSpacedHeading(&label);
        // Only the spoken name changes; the heading on the screen keeps its blanks.
        QCOMPARE(label.text(), heading);
        QCOMPARE(QAccessible::queryAccessibleInterface(&label)->text(QAccessible::Name), word);
    }

    void separatorLinesAreDrawnButNotInTheTree_data() {
        QTest::addColumn<Qt::Orientation>("orientation");
        QTest::newRow("horizontal") << Qt::Horizontal;
        QTest::newRow("vertical") << Qt::Vertical;
    }

    // Between two labels, in a panel as the windows have them: the panel's tree holds the two
    // labels, and the line shows across the middle of its cell.
    void separatorLinesAreDrawnButNotInTheTree() {
        QFETCH(Qt::Orientation, orientation);
        QWidget window;
        QGroupBox* panel = makePanel(QStringLiteral("Units"), &window);
        (new QVBoxLayout(&window))->addWidget(panel);
        auto* grid = new QGridLayout(panel);
        // Leaves room for the background sample below: a point 6 pixels from the middle of the
        // line's cell cannot reach the next label, which starts 12 pixels after the cell.
        grid->setSpacing(12);
        // The three items stand in one column for a horizontal line, at (0,0), (1,0) and (2,0),
        // and in one row for a vertical one, at (0,0), (0,1) and (0,2).
        const bool across = orientation == Qt::Horizontal;
        grid->addWidget(new QLabel(QStringLiteral("first"), panel), 0, 0);
        addSeparatorLine(grid, orientation, across ? 1 : 0, across ? 0 : 1);
        grid->addWidget(new QLabel(QStringLiteral("second"), panel), across ? 2 : 0,
                        across ? 0 : 2);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QCOMPARE(QAccessible::queryAccessibleInterface(panel)->childCount(), 2);
        // The layout gives this rectangle in the panel's coordinates, which match the pixels of
        // the grabbed image at a device pixel ratio of 1.
        const QRect cell = grid->itemAtPosition(across ? 1 : 0, across ? 0 : 1)->geometry();
        QVERIFY(!cell.isEmpty());
        const QImage drawn = panel->grab().toImage();
        const QPoint middle = cell.center();
        const QPoint beside = middle + (across ? QPoint(0, 6) : QPoint(6, 0));
        const QPoint step = across ? QPoint(0, 1) : QPoint(1, 0);
        bool lineShows = false;
        // Walks through the cell at right angles to the line, so the test need not know at which
        // pixel it is drawn or how thick it is. One pixel that differs from the sample beside it
        // is enough.
        for (QPoint at = across ? QPoint(middle.x(), cell.top()) : QPoint(cell.left(), middle.y());
             cell.contains(at); at += step) {
            lineShows = lineShows || drawn.pixel(at) != drawn.pixel(beside);
        }
        QVERIFY(lineShows);
    }
};

QTEST_MAIN(FormControlsTest)
#include "form_controls_test.moc"
