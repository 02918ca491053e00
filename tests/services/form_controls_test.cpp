/*
 * Drives widgets from the form helpers with simulated keys and checks their focus, text, names and
 * scroll settings. The keyboard tests share build, which fills a ThreeBoxes with three entries and
 * a button, joins the entries through EnterCycle and activates the window. The other tests make
 * single widgets or call the text converters directly. A slot ending in _data supplies rows that
 * Qt Test feeds, one at a time, to the slot of the same name without that ending.
 */
#include "services/enter_cycle.hpp"
#include "services/form_widgets.hpp"

#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

using namespace quantera;

class FormControlsTest : public QObject {
    Q_OBJECT

    struct ThreeBoxes {
        // Held by value and parent of the boxes and the button, so it deletes them and the raw
        // pointers below need no cleanup.
        QWidget window;
        QLineEdit* boxes[3];
        QPushButton* ok;
        int computations = 0;
    };

    // Fills the form in place because the click handler keeps a reference to it: the form must
    // stay where it is for as long as its button lives.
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
        // Enter follows the order of this list: 0, 1, 2 and back to 0.
        EnterCycle::attach({form.boxes[0], form.boxes[1], form.boxes[2]});
        form.window.show();
        // Qt reports a focus widget only within the active window, and the tests read
        // QApplication::focusWidget().
        QApplication::setActiveWindow(&form.window);
    }

private slots:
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
        for (int expected : {1, 2, 0, 1}) {
            // The key goes to the box that has the focus now, so each press starts where the last
            // one ended: from box 0 to 1, 2, round to 0, then 1.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
            QCOMPARE(QApplication::focusWidget(), form.boxes[expected]);
        }
        QCOMPARE(form.boxes[0]->text(), QStringLiteral("12"));
        QCOMPARE(form.computations, 0);
    }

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

        const CaptionedBox result = makeResult(QStringLiteral("&Area"), "Label3", &window);
        QCOMPARE(result.box->accessibleName(), QStringLiteral("Area"));
        QCOMPARE(result.caption->buddy(), result.box);
        QVERIFY(result.box->isReadOnly());
        QVERIFY(result.box->text().isEmpty());
    }

    void aLongResultShowsItsBeginning() {
        QWidget window;
        QLineEdit* field = makeResultField(QStringLiteral("SUM ="), "Label1", &window);
        field->setMaximumWidth(60);
        window.show();
        // QLineEdit leaves the cursor at the end after setText and scrolls to keep it in view, so
        // position 0 means the field has moved it back to show the leading digits.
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
        // A doubled ampersand stands for one literal ampersand, so it shrinks to one instead of
        // vanishing.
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
        // QFontInfo describes the font really in use, which can differ from the one asked for.
        QVERIFY(QFontInfo(box->font()).fixedPitch());
    }
};

QTEST_MAIN(FormControlsTest)
#include "form_controls_test.moc"
