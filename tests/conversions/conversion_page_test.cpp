// Expected blocks were worked out by hand from the written factors, rounded to eight decimals.

#include "conversions/conversion_page.hpp"
#include "shell/contents_panel.hpp"
#include "window_fixture.hpp"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

using namespace quantera;
using namespace quantera::conversions;

namespace {

// A block is a heading, an empty line and one line for each unit of the group, the chosen unit
// included. The metric values rest on 3.28 feet to the meter: 5280 / 3.28 = 1609.75609756. Whole
// values keep their point, and the last line also ends in a line break.
const QString OneMileBlock = QStringLiteral("1 Miles =\n\n"
                                            "1. Miles\n"
                                            "80. Chains\n"
                                            "320. Rods\n"
                                            "880. Fathoms\n"
                                            "1760. Yards\n"
                                            "5280. Feet\n"
                                            "63360. Inches\n"
                                            "1.6097561 Kilometers\n"
                                            "1609.75609756 Meters\n"
                                            "160975.6097561 Centimeters\n"
                                            "1609756.09756098 Millimeters\n");

const QString TenKilometersBlock = QStringLiteral("10 Kilometers =\n\n"
                                                  "6.21212121 Miles\n"
                                                  "496.96969697 Chains\n"
                                                  "1987.87878788 Rods\n"
                                                  "5466.66666667 Fathoms\n"
                                                  "10933.33333333 Yards\n"
                                                  "32800. Feet\n"
                                                  "393600. Inches\n"
                                                  "10. Kilometers\n"
                                                  "10000. Meters\n"
                                                  "1000000. Centimeters\n"
                                                  "10000000. Millimeters\n");

// Values such as 1100.00000011 come from factors that are not round, and are compared digit by
// digit. The unit names in the lines are also shorter than those on the buttons, for example
// "KG-CAL/Minute" for "Kilogram-Cal. per Min.".
const QString TwoHorsepowerBlock = QStringLiteral("2 Horsepower =\n\n"
                                                  "2. Horsepower\n"
                                                  "84.82000178 BTU's/Minute\n"
                                                  "1100.00000011 Foot-LBS/Sec.\n"
                                                  "1.48999998 Kilowatts\n"
                                                  "2.02764977 Horsepower(Metric)\n"
                                                  "21.37142873 KG-CAL/Minute\n"
                                                  "1489.99997691 Joules/Sec.\n");

// The heading uses the name on the button, "Miles per Hour", while the line below writes
// "Miles/Hour". One mile a minute gives 5280 feet a minute and 5280 / 60 = 88 feet a second.
const QString SixtyMilesPerHourBlock = QStringLiteral("60 Miles per Hour =\n\n"
                                                      "52.10526487 KNOTS\n"
                                                      "60. Miles/Hour\n"
                                                      "5280. Feet/Minute\n"
                                                      "88. Feet/Second\n"
                                                      "96.58536526 Kilometers/Hour\n"
                                                      "1609.75609756 Meters/Minute\n"
                                                      "26.82926829 Meters/Second\n");

// The help text is compared character by character, with its spacing and its "\r\n" line ends.
const QString ConversionsHelp = QStringLiteral(
    "Select a unit for conversion; units of length are in the top group, units of weight are "
    "in in the second group, units of area are in the third group, and units of volume are in "
    "the bottom group (units of Power, Work, and Speed are on Page 2). Then enter the the "
    "unit's quantity in the cyan box and select OK.\r\n"
    "The values for all of the other units in that group will then be displayed in the white "
    "output box. These values may then be optionally printed (select FILE then PRINT). You may "
    "also add or delete text in the output box before printing.\r\n\r\n"
    "For example: To convert 10 Kilometers to the other units of length, select Kilometers in "
    "the upper group, enter 10 in the cyan box labeled ENTER NUMBER OF KILOMETERS,  and then "
    "select OK.");

const QString AbbreviationsHelp = QStringLiteral("BTU - British Thermal Unit\r\n"
                                                 "Cal. - Calories\r\n"
                                                 "Knots - Nautical Miles per Hour\r\n"
                                                 "LBS - Pounds\r\n"
                                                 "Min. - Minutes\r\n"
                                                 "Sec. - Seconds\r\n");

// Lies outside the button indexes, which start at 0, and marks rows that test the page as it
// opens.
constexpr int NoClick = -1;

// Both pages use the same object names for their boxes, so these helpers need to be given the page
// to search.
QLineEdit* entryBox(QWidget* page) {
    return page->findChild<QLineEdit*>("Text1");
}
QPlainTextEdit* outputBox(QWidget* page) {
    return page->findChild<QPlainTextEdit*>("Text2");
}

// The index runs on through the groups of a page, 0 to 36 on page 1 and 0 to 19 on page 2. Beyond
// the last unit the result is null, which pageShowsItsGroupsInTwoColumns relies on.
QRadioButton* unitButton(QWidget* page, int index) {
    return page->findChild<QRadioButton*>(QStringLiteral("Option3D1_%1").arg(index));
}

void clickUnit(QWidget* page, int index) {
    if (index != NoClick) {
        QTest::mouseClick(unitButton(page, index), Qt::LeftButton);
    }
}

// Types the quantity and presses OK. The box is not cleared first, so the callers use it on a page
// whose entry box is still empty.
void convert(QWidget* page, const QString& quantity) {
    QTest::keyClicks(entryBox(page), quantity);
    QTest::mouseClick(page->findChild<QPushButton*>("Command3D1"), Qt::LeftButton);
}

} // namespace

// Drives the two conversion pages as a user would, by mouse, keys and menus, and reads the outcome
// from the widgets and from the messages and print jobs recorded in the fixture. Widgets are found
// by object name, so renaming one in the page breaks these tests.
class ConversionPageTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> fx;

    // Both pages as the contents panel's ribbon opens them.
    QWidget* openGroupAt(const QString& pageName) {
        // One click on the ribbon button opens both pages; pageName only chooses which of them is
        // returned. A test can therefore ask for page 1 here and fetch page 2 from the fixture
        // afterwards.
        ContentsPanel* contents = ContentsPanel::open(fx->context);
        QTest::mouseClick(contents->findChild<QToolButton*>("GroupPush3D2"), Qt::LeftButton);
        return fx->window(pageName);
    }

private slots:
    // Qt Test calls this for each data row, so no window, message or print job carries over from
    // one row to the next.
    void init() { fx = std::make_unique<WindowFixture>(); }
    void cleanup() { fx.reset(); }

    void ribbonOpensBothPagesWithPageOneInFront() {
        QWidget* page1 = openGroupAt("Conversn");
        QWidget* page2 = fx->window("Convers2");
        QVERIFY(page1 != nullptr && page2 != nullptr);
        QCOMPARE(page1->windowTitle(), QStringLiteral("U.S. and Metric Conversions"));
        QCOMPARE(page2->windowTitle(), QStringLiteral("U.S. and Metric Conversions - Page 2"));
        // Both windows are open, so being the active one is what shows that page 1 lies in front.
        QVERIFY(QTest::qWaitForWindowActive(page1));
        // Form3 is the contents panel, which must be gone once the pages are open.
        QVERIFY(fx->window("Form3") == nullptr);
    }

    // The metric units are those expected in the right column; the other units of the page must
    // stand in the left one. That makes 37 - 14 = 23 on the left of page 1 and 20 - 11 = 9 on page
    // 2.
    void pageShowsItsGroupsInTwoColumns_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("headings");
        QTest::addColumn<int>("unitCount");
        QTest::addColumn<QStringList>("metricUnits");
        QTest::newRow("page 1") << "Conversn"
                                << QStringList{"L E N G T H", "W E  I G H T", "A R E A",
                                               "V O L U M E"}
                                << 37 << QStringList{"Kilometers",
                                                     "Meters",
                                                     "Centimeters",
                                                     "Millimeters",
                                                     "Tons (Metric)",
                                                     "Kilograms",
                                                     "Grams",
                                                     "Milligrams",
                                                     "Square Kilometers",
                                                     "Square Meters",
                                                     "Square Centimeters",
                                                     "Cubic Meters",
                                                     "Liters",
                                                     "Cubic Centimeters"};
        QTest::newRow("page 2") << "Convers2" << QStringList{"P O W E R", "W O R K", "S P E E D"}
                                << 20 << QStringList{"Kilowatts",
                                                     "Horsepower (Metric)",
                                                     "Kilogram-Cal. per Min.",
                                                     "Joules per Second",
                                                     "Kilowatt-Hours",
                                                     "Kilogram-Calories",
                                                     "Kilogram-Meters",
                                                     "Joules",
                                                     "Kilometers per Hour",
                                                     "Meters per Minute",
                                                     "Meters per Second"};
    }

    void pageShowsItsGroupsInTwoColumns() {
        QFETCH(QString, page);
        QFETCH(QStringList, headings);
        QFETCH(int, unitCount);
        QFETCH(QStringList, metricUnits);
        QWidget* window = openGroupAt(page);
        // Headings are numbered from 1, the list from 0.
        for (int number = 1; number <= headings.size(); ++number) {
            auto* heading = window->findChild<QLabel*>(QStringLiteral("Label%1").arg(number));
            QVERIFY(heading != nullptr);
            QCOMPARE(heading->text(), headings[number - 1]);
        }
        // geometry() is measured from the button's parent, so the comparison needs that parent to
        // share its left edge with Frame3D1.
        const int middle = window->findChild<QWidget*>("Frame3D1")->width() / 2;
        for (int index = 0; index < unitCount; ++index) {
            QRadioButton* button = unitButton(window, index);
            QVERIFY(button != nullptr);
            // No button is marked on a new page, although a unit is already in force, as the rows
            // "before any click" show.
            QVERIFY(!button->isChecked());
            const bool inRightColumn = button->geometry().center().x() > middle;
            // Comparing the two answers checks both directions: a metric unit on the left fails,
            // and so does a U.S. unit on the right.
            QVERIFY2(inRightColumn == metricUnits.contains(button->text()),
                     qPrintable(button->text()));
        }
        // The index after the last must find nothing, so an extra unit on the page is noticed too.
        QVERIFY(unitButton(window, unitCount) == nullptr);
    }

    // The label that names the unit follows the headings in number: page 1 has four headings and
    // uses Label5, page 2 has three and uses Label4.
    void unitLabelFollowsTheClickedUnit_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("unitLabel");
        QTest::addColumn<int>("clicked");
        QTest::addColumn<QString>("shown");
        QTest::newRow("page 1 before any click") << "Conversn"
                                                 << "Label5" << NoClick << "Miles";
        QTest::newRow("page 1 Kilometers") << "Conversn"
                                           << "Label5" << 7 << "Kilometers";
        QTest::newRow("page 1 Tons (Metric)") << "Conversn"
                                              << "Label5" << 15 << "Tons (Metric)";
        QTest::newRow("page 2 before any click") << "Convers2"
                                                 << "Label4" << NoClick << "Horsepower";
        QTest::newRow("page 2 Knots") << "Convers2"
                                      << "Label4" << 13 << "Knots";
    }

    void unitLabelFollowsTheClickedUnit() {
        QFETCH(QString, page);
        QFETCH(QString, unitLabel);
        QFETCH(int, clicked);
        QFETCH(QString, shown);
        QWidget* window = openGroupAt(page);
        clickUnit(window, clicked);
        QCOMPARE(window->findChild<QLabel*>(unitLabel)->text(), shown);
        QCOMPARE(window->findChild<QGroupBox*>("Frame3D2")->title(),
                 QStringLiteral("Enter Number of"));
        // The accessible name joins the frame's title and the unit, so a screen reader hears both
        // at the entry box.
        QCOMPARE(entryBox(window)->accessibleName(), "Enter Number of " + shown);
        // Choosing a unit alone converts nothing; the output stays empty until OK is pressed.
        QCOMPARE(outputBox(window)->toPlainText(), QString());
    }

    void unitChosenWithTheToggleActionIsConverted_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("unitLabel");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("block");
        QTest::newRow("page 1 Kilometers") << "Conversn"
                                           << "Label5" << 7 << "10"
                                           << "Kilometers" << TenKilometersBlock;
        QTest::newRow("page 2 Miles per Hour") << "Convers2"
                                               << "Label4" << 14 << "60"
                                               << "Miles per Hour" << SixtyMilesPerHourBlock;
    }

    // A screen reader's Toggle action checks the unit without any click.
    void unitChosenWithTheToggleActionIsConverted() {
        QFETCH(QString, page);
        QFETCH(QString, unitLabel);
        QFETCH(int, chosen);
        QFETCH(QString, quantity);
        QFETCH(QString, shown);
        QFETCH(QString, block);
        QWidget* window = openGroupAt(page);
        // toggle() makes the button emit toggled() but not clicked(). A page that listened to
        // clicks alone would keep Miles and convert 10 miles instead of 10 kilometers.
        unitButton(window, chosen)->toggle();
        QCOMPARE(window->findChild<QLabel*>(unitLabel)->text(), shown);
        QCOMPARE(entryBox(window)->accessibleName(), "Enter Number of " + shown);
        // The conversion is checked as well as the label, since the two could follow different
        // units.
        convert(window, quantity);
        QCOMPARE(outputBox(window)->toPlainText(), block);
    }

    // In the length group the U.S. units are 0 to 6 and the metric ones 7 to 10; the weight group
    // starts at 11, with its metric units from 15.
    void keysMoveTheChosenUnit_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("reached");
        QTest::addColumn<QString>("shown");
        // Feet is in the sixth row, but the metric column has only four, so the move ends on its
        // last unit, 10.
        QTest::newRow("Right past the shorter metric column to its last unit")
            << 5 << int(Qt::Key_Right) << 10 << "Millimeters";
        // Meters is second in its column, and so is Chains, index 1, in the other.
        QTest::newRow("Left to the same row") << 8 << int(Qt::Key_Left) << 1 << "Chains";
        QTest::newRow("Down from a group's last U.S. unit into the next group")
            << 6 << int(Qt::Key_Down) << 11 << "Tons";
        // Tons (Metric) opens its column, so moving up stays in the metric column and ends on the
        // last metric unit of length.
        QTest::newRow("Up from a group's first metric unit into the group above")
            << 15 << int(Qt::Key_Up) << 10 << "Millimeters";
        QTest::newRow("End") << 0 << int(Qt::Key_End) << 36 << "Cubic Centimeters";
        QTest::newRow("Home") << 20 << int(Qt::Key_Home) << 0 << "Miles";
    }

    // The choice follows the focus along the two columns of every group.
    void keysMoveTheChosenUnit() {
        QFETCH(int, start);
        QFETCH(int, key);
        QFETCH(int, reached);
        QFETCH(QString, shown);
        QWidget* window = openGroupAt("Conversn");
        // A widget has the keyboard focus only while its window is active, so the focus check
        // below would fail without this wait.
        QVERIFY(QTest::qWaitForWindowActive(window));
        // The click sets the starting choice; the key is then sent to that same button.
        clickUnit(window, start);
        QTest::keyClick(unitButton(window, start), Qt::Key(key));
        QVERIFY(unitButton(window, reached)->isChecked());
        // The mark and the focus must arrive together, or the next key press would start from
        // another unit than the one shown.
        QVERIFY(unitButton(window, reached)->hasFocus());
        QCOMPARE(window->findChild<QLabel*>("Label5")->text(), shown);
    }

    // The rows without a click show which unit a new page converts: the first in its list, just as
    // if it had been clicked.
    void okWritesTheBlock_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("clicked");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("block");
        QTest::newRow("page 1 nothing selected converts miles")
            << "Conversn" << NoClick << "1" << OneMileBlock;
        QTest::newRow("page 1 Miles clicked") << "Conversn" << 0 << "1" << OneMileBlock;
        QTest::newRow("page 1 ten Kilometers") << "Conversn" << 7 << "10" << TenKilometersBlock;
        QTest::newRow("page 2 nothing selected converts horsepower")
            << "Convers2" << NoClick << "2" << TwoHorsepowerBlock;
        QTest::newRow("page 2 sixty Miles per Hour")
            << "Convers2" << 14 << "60" << SixtyMilesPerHourBlock;
    }

    void okWritesTheBlock() {
        QFETCH(QString, page);
        QFETCH(int, clicked);
        QFETCH(QString, quantity);
        QFETCH(QString, block);
        QWidget* window = openGroupAt(page);
        clickUnit(window, clicked);
        // Text left in the box beforehand shows that OK replaces the contents and does not add to
        // them.
        outputBox(window)->setPlainText("earlier text");
        convert(window, quantity);
        QCOMPARE(outputBox(window)->toPlainText(), block);
        QCOMPARE(outputBox(window)->accessibleName(), QStringLiteral("Calculated Values"));
        // The box must stay open to typing, because its text can be edited before printing.
        QVERIFY(!outputBox(window)->isReadOnly());
    }

    // Converts on page 1, goes to page 2 and back, and then compares the label, the quantity and
    // the output with what was left there. Page 2 must also keep its own state while it lies
    // behind.
    void switchingPagesKeepsTheirState() {
        // A QPointer turns null when its widget is destroyed, so a page that was closed and built
        // again would be noticed; a plain pointer would dangle.
        QPointer<QWidget> page1 = openGroupAt("Conversn");
        clickUnit(page1, 7);
        convert(page1, "10");

        QVERIFY(chooseMenuItem(page1, {"&Display Page 2"}));
        QPointer<QWidget> page2 = fx->window("Convers2");
        QVERIFY(QTest::qWaitForWindowActive(page2));
        clickUnit(page2, 14);
        convert(page2, "60");

        QVERIFY(chooseMenuItem(page2, {"&Display Page 1"}));
        QVERIFY(QTest::qWaitForWindowActive(page1));
        // Page 2 must still exist after the way back, so the menu only changes which window is in
        // front.
        QVERIFY(page2 != nullptr);
        QCOMPARE(page1->findChild<QLabel*>("Label5")->text(), QStringLiteral("Kilometers"));
        QVERIFY(unitButton(page1, 7)->isChecked());
        QCOMPARE(entryBox(page1)->text(), QStringLiteral("10"));
        QCOMPARE(outputBox(page1)->toPlainText(), TenKilometersBlock);
        QCOMPARE(page2->findChild<QLabel*>("Label4")->text(), QStringLiteral("Miles per Hour"));
        QCOMPARE(outputBox(page2)->toPlainText(), SixtyMilesPerHourBlock);
    }

    void displayPageReopensAClosedPageAfresh() {
        QWidget* page1 = openGroupAt("Conversn");
        // Page 2 is given some output first; without it the empty box at the end would prove
        // nothing.
        convert(fx->window("Convers2"), "2");
        fx->window("Convers2")->close();
        // The closed page must already be gone here, or the menu item would only bring the old
        // window forward.
        QVERIFY(fx->window("Convers2") == nullptr);
        QVERIFY(chooseMenuItem(page1, {"&Display Page 2"}));
        QWidget* page2 = fx->window("Convers2");
        QVERIFY(page2 != nullptr);
        // An empty output box shows that a reopened page starts anew and does not take back its
        // earlier text.
        QCOMPARE(outputBox(page2)->toPlainText(), QString());
    }

    // Both rows expect the same result, because leaving from either page must also close the other
    // one.
    void contentsPanelClosesBothPages_data() {
        QTest::addColumn<QString>("page");
        QTest::newRow("from page 1") << "Conversn";
        QTest::newRow("from page 2") << "Convers2";
    }

    void contentsPanelClosesBothPages() {
        QFETCH(QString, page);
        QWidget* window = openGroupAt(page);
        QVERIFY(chooseMenuItem(window, {"&File", "&Contents Panel"}));
        QVERIFY(fx->window("Conversn") == nullptr);
        QVERIFY(fx->window("Convers2") == nullptr);
        // The contents panel was closed when the pages opened, so finding it here means it has
        // been opened again.
        QVERIFY(fx->window("Form3") != nullptr);
    }

    // Exit is chosen on page 2, and page 1, which lies open beside it, must close as well.
    void exitClosesBothPages() {
        QWidget* page2 = openGroupAt("Convers2");
        QVERIFY(chooseMenuItem(page2, {"&File", "E&xit Quantera"}));
        QVERIFY(fx->window("Conversn") == nullptr);
        QVERIFY(fx->window("Convers2") == nullptr);
    }

    // The print item has its own column because the two pages place the "&" of its shortcut letter
    // differently.
    void printingSendsTheEditedOutputBox_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("printItem");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("block");
        QTest::newRow("page 1") << "Conversn"
                                << "Calculated &Values"
                                << "1" << OneMileBlock;
        QTest::newRow("page 2") << "Convers2"
                                << "&Calculated Values"
                                << "2" << TwoHorsepowerBlock;
    }

    void printingSendsTheEditedOutputBox() {
        QFETCH(QString, page);
        QFETCH(QString, printItem);
        QFETCH(QString, quantity);
        QFETCH(QString, block);
        QWidget* window = openGroupAt(page);
        convert(window, quantity);
        // The cursor is moved to the end so that the typed words come after the block and not in
        // the middle of it.
        outputBox(window)->moveCursor(QTextCursor::End);
        QTest::keyClicks(outputBox(window), "Checked by hand");

        QVERIFY(chooseMenuItem(window, {"&File", "&Print", printItem}));
        // The count is checked before front() is used, which needs at least one job.
        QCOMPARE(fx->platform.printers.jobs.size(), std::size_t{1});
        const RecordedJob& job = *fx->platform.printers.jobs.front();
        // The job starts with an empty line. The block ends in a line break, so the typed words
        // form a last line of their own: for one mile that makes 1 + 13 + 1 = 15 lines.
        QCOMPARE(job.lines(), QStringList{""} + (block + "Checked by hand").split('\n'));
        QVERIFY(job.ended);
        // The busy cursor must appear once during printing and be gone afterwards; one left on
        // would make the program look stuck.
        QCOMPARE(fx->platform.cursor.timesShown(), 1);
        QVERIFY(!fx->platform.cursor.busy());
    }

    // By the pattern of the test above, an empty box would give two empty lines, the leading one
    // and its own. Just one is expected, so the empty box is a case of its own.
    void printingAnEmptyOutputBoxPrintsOneEmptyLine() {
        QWidget* page1 = openGroupAt("Conversn");
        QVERIFY(chooseMenuItem(page1, {"&File", "&Print", "Calculated &Values"}));
        const RecordedJob& job = *fx->platform.printers.jobs.front();
        QCOMPARE(job.lines(), QStringList{QString()});
        QVERIFY(job.ended);
    }

    // An item is the path of menu texts to follow. On page 2 "&Help" is itself the item, while on
    // page 1 it is a menu with entries below it.
    void helpShowsItsText_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("item");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("page 1 conversions") << "Conversn" << QStringList{"&Help", "&Conversions"}
                                            << "Conversions" << ConversionsHelp;
        QTest::newRow("page 2 abbreviations")
            << "Convers2" << QStringList{"&Help"} << "Abbreviations" << AbbreviationsHelp;
        // The empty text means that the wording is left unchecked for this row; the title and the
        // button still count.
        QTest::newRow("page 1 about")
            << "Conversn" << QStringList{"&Help", "&About"} << "About Quantera+" << QString();
    }

    void helpShowsItsText() {
        QFETCH(QString, page);
        QFETCH(QStringList, item);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QWidget* window = openGroupAt(page);
        QVERIFY(chooseMenuItem(window, item));
        // The fixture records the message, so the text can be read without a dialog waiting for an
        // answer. Exactly one must have been shown.
        QCOMPARE(fx->platform.messages.shown.size(), 1);
        const Message& shown = fx->platform.messages.shown.front();
        QCOMPARE(shown.title, title);
        if (!text.isEmpty()) {
            QCOMPARE(shown.text, text);
        }
        QCOMPARE(shown.buttons, MessageButtons::Ok);
    }
};

// These tests use widgets, so they need the main that makes a full QApplication.
QTEST_MAIN(ConversionPageTest)
#include "conversion_page_test.moc"
