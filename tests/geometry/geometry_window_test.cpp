/*
 * Drives the geometry windows through Qt Test with simulated clicks and keys, then reads the
 * outcome back from the widgets. Tests reach a window through the panel, as a user does, or open
 * it directly, and find its line edits by object name. Figure windows take entries in Text1, Text2
 * and so on, and show results from Label3 upwards. WindowFixture supplies the context, window
 * lookup and the messages shown, which the tests inspect in place of dialogs. It is rebuilt around
 * every test, so no window or message carries over.
 */
#include "geometry/figure_drawings.hpp"
#include "geometry/figure_window.hpp"
#include "geometry/figures.hpp"
#include "geometry/geometry_panel.hpp"
#include "geometry/icon_panel.hpp"
#include "geometry/triangle_window.hpp"
#include "services/form_widgets.hpp"
#include "shell/contents_panel.hpp"
#include "window_fixture.hpp"

#include <QAbstractButton>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

using namespace quantera;
using namespace quantera::geometry;

namespace {

// Searches all descendants by object name and gives null when no line edit matches. Result fields
// are line edits too, so "Label3" is found the same way as "Text1". Several callers use the
// pointer at once and so depend on these object names staying as they are.
QLineEdit* box(QWidget* window, const QString& name) {
    return window->findChild<QLineEdit*>(name);
}

// The whole text is on view, with room left for the box's frame and margins.
bool showsAllOf(const QLineEdit* field) {
    // The allowance is in pixels: text 90 wide needs a field at least 98 wide to pass.
    constexpr int frameAndMargins = 8;
    return field->fontMetrics().horizontalAdvance(field->text()) + frameAndMargins <=
           field->width();
}

} // namespace

// Holds the fixture of the running test and the helpers the tests share. Each private slot is a
// test, apart from init, cleanup and the slots ending in _data, which supply rows to the test of
// the same name.
class GeometryWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<WindowFixture> fx;

    GeometryPanel* panel() { return GeometryPanel::open(fx->context); }

    // Opens a figure window the way the user does: its icon on the panel.
    void openFromPanel(const QString& iconName) {
        // Going through panel() means a test need not open the panel first. A failed check returns
        // from this helper only, so callers test afterwards that the window they expect is there.
        auto* icon = byAccessibleName<QAbstractButton>(panel(), iconName);
        QVERIFY2(icon != nullptr, qPrintable(iconName));
        QTest::mouseClick(icon, Qt::LeftButton);
    }

    // Puts entry i into the box named Text followed by i + 1, so the order of the list is the
    // order of the boxes.
    void typeInto(QWidget* window, const QStringList& entries) {
        for (int i = 0; i < entries.size(); ++i) {
            QLineEdit* entry = box(window, QStringLiteral("Text%1").arg(i + 1));
            QVERIFY(entry != nullptr);
            // Without clearing, a second round would append: a box holding "6" would become "62"
            // instead of "2".
            entry->clear();
            QTest::keyClicks(entry, entries[i]);
        }
    }

    // Figure windows and the triangle window both name their OK button Command3D1, so one helper
    // serves both.
    void pressOk(QWidget* window) {
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Command3D1")),
                          Qt::LeftButton);
    }

private slots:
    // Qt Test calls init before every test function and every data row, and cleanup after it even
    // when the test failed. Checks that exactly one message was shown rely on the list starting
    // empty each time.
    void init() { fx = std::make_unique<WindowFixture>(); }
    void cleanup() { fx.reset(); }

    void okShowsTheResultsThroughTheirPatterns_data() {
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("results");
        // Each row holds the accessible name of the icon, the object name of the window, its
        // title, the entries and the expected results. Here PI * 2.5^2 = 19.63495 is shown rounded
        // to three decimals.
        QTest::newRow("circle") << "Circle"
                                << "ACIRCLE"
                                << "Circle" << QStringList{"2.5"} << QStringList{"19.635"};
        // Radius 10 and an angle of 60 degrees give 10^2 / 2 * (1.0472 - 0.8660) = 9.059. The
        // angle is entered in degrees and must become radians before it is used on its own.
        QTest::newRow("segment of circle")
            << "Segment of Circle"
            << "ACIRCSEG"
            << "Segment of a Circle" << QStringList{"10", "60"} << QStringList{"9.059"};
        // A whole result loses its trailing zeros but keeps the decimal point, so 3 * 4 reads
        // "12." and not "12" or "12.000".
        QTest::newRow("parallelogram")
            << "Parallelogram"
            << "APARALEL"
            << "Parallelogram" << QStringList{"3", "4"} << QStringList{"12."};
        // The height comes first, then the two parallel sides: 2 * (3 + 5) / 2 = 8.
        QTest::newRow("trapezoid")
            << "Trapezoid"
            << "ATRAPZOD"
            << "Trapezoid" << QStringList{"2", "3", "5"} << QStringList{"8."};
        // Height 1 and radius 2: the volume is 2/3 * PI * 2^2 * 1 = 8.378. The surface adds the
        // cone to the cap, PI * 2 * (2 * 1 + sqrt(3)) = 23.449.
        QTest::newRow("sector of sphere")
            << "Sector of Sphere"
            << "ASPHSECT"
            << "Sector of a Sphere" << QStringList{"1", "2"} << QStringList{"8.378", "23.449"};
        // The entries are semi-axes, the long one first: 4/3 * PI * 2 * 1^2 = 8.378. Swapping them
        // would double the volume.
        QTest::newRow("ellipsoid") << "Ellipsoid"
                                   << "AELLSOID"
                                   << "Ellipsoid (Prolate Spheroid)" << QStringList{"2", "1"}
                                   << QStringList{"8.378", "21.478"};
        // Height 2 comes before radius 1, giving a volume of PI * 1^2 * 2 = 6.283. The surface is
        // the curved side alone, 2 * PI * 1 * 2 = 12.566, without the two ends.
        QTest::newRow("cylinder") << "Cylinder"
                                  << "ACYLINDR"
                                  << "Cylinder" << QStringList{"2", "1"}
                                  << QStringList{"6.283", "12.566"};
    }

    void okShowsTheResultsThroughTheirPatterns() {
        QFETCH(QString, icon);
        QFETCH(QString, window);
        QFETCH(QString, title);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, results);
        openFromPanel(icon);
        auto* figure = fx->window(window);
        QVERIFY(figure != nullptr);
        QCOMPARE(figure->windowTitle(), title);
        typeInto(figure, entries);
        // Results start at Label3 whatever the number of entries, one for the circle or three for
        // the trapezoid. They must still be empty here, which shows that typing alone computes
        // nothing.
        for (int i = 0; i < results.size(); ++i) {
            QVERIFY(box(figure, QStringLiteral("Label%1").arg(i + 3))->text().isEmpty());
        }
        pressOk(figure);
        for (int i = 0; i < results.size(); ++i) {
            QLineEdit* output = box(figure, QStringLiteral("Label%1").arg(i + 3));
            QCOMPARE(output->text(), results[i]);
            QVERIFY(output->isReadOnly());
        }
        // A successful calculation must not bring up a message.
        QVERIFY(fx->platform.messages.shown.isEmpty());
    }

    void altOComputesLikeTheButton() {
        auto* circle = FigureWindow::open(fx->context, *findFigure("ACIRCLE"));
        // Qt delivers an access key only within the active window, so the test waits for
        // activation before sending Alt+O.
        QApplication::setActiveWindow(circle);
        QVERIFY(QTest::qWaitForWindowActive(circle));
        QTest::keyClicks(box(circle, QStringLiteral("Text1")), "1");
        QTest::keyClick(box(circle, QStringLiteral("Text1")), Qt::Key_O, Qt::AltModifier);
        // The access key presses the button as a short animated click.
        QTRY_COMPARE(box(circle, QStringLiteral("Label3"))->text(), QStringLiteral("3.142"));
    }

    void boxesAndResultsAreNamedByTheirCaptions() {
        auto* segment = FigureWindow::open(fx->context, *findFigure("ASPHSEG"));
        QCOMPARE(box(segment, QStringLiteral("Text1"))->accessibleName(),
                 QStringLiteral("Height (H) of Segment"));
        QCOMPARE(box(segment, QStringLiteral("Text2"))->accessibleName(),
                 QStringLiteral("Radius (R) of Sphere"));
        // Label4 is the second result. With two results, the accessible name is what tells a
        // screen reader which value is the surface area.
        QCOMPARE(box(segment, QStringLiteral("Label4"))->accessibleName(),
                 QStringLiteral("Spherical Surface Area"));
        auto* formula = segment->findChild<QLabel*>(QStringLiteral("Formula"));
        QCOMPARE(formula->text(),
                 QStringLiteral("V = PI * H^2 * (R - H/3) : SSA = 2 * PI * R * H"));
    }

    // Checks both Return and the keypad's Enter, and that leaving the last box leads round to the
    // first.
    void enterMovesThroughTheBoxesAndNeverComputes() {
        auto* trapezoid = FigureWindow::open(fx->context, *findFigure("ATRAPZOD"));
        QApplication::setActiveWindow(trapezoid);
        QLineEdit* height = box(trapezoid, QStringLiteral("Text1"));
        QLineEdit* top = box(trapezoid, QStringLiteral("Text2"));
        QLineEdit* base = box(trapezoid, QStringLiteral("Text3"));
        // Activation and focus can arrive after the window opens, so this polls instead of
        // comparing once. The first box has to receive focus without being clicked.
        QTRY_COMPARE(QApplication::focusWidget(), height);
        QTest::keyClicks(height, "2");
        QTest::keyClick(height, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), top);
        QTest::keyClicks(top, "3");
        QTest::keyClick(top, Qt::Key_Enter);
        QCOMPARE(QApplication::focusWidget(), base);
        QTest::keyClicks(base, "5");
        QTest::keyClick(base, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), height);
        // All three boxes are now filled with values that would give "8." if computed, so an empty
        // Label3 shows that Enter only moved the focus.
        QCOMPARE(base->text(), QStringLiteral("5"));
        QVERIFY(box(trapezoid, QStringLiteral("Label3"))->text().isEmpty());
    }

    void refusalKeepsThePreviousResult() {
        auto* polygon = FigureWindow::open(fx->context, *findFigure("APOLYGON"));
        // Six sides of length 1 make six equilateral triangles of area 0.433 each, 2.598 in all.
        // This leaves a result on view for the refusal to preserve.
        typeInto(polygon, {"1", "6"});
        pressOk(polygon);
        QCOMPARE(box(polygon, QStringLiteral("Label3"))->text(), QStringLiteral("2.598"));
        // Two sides enclose no area, so N = 2 is the largest whole number that has to be refused.
        typeInto(polygon, {"1", "2"});
        pressOk(polygon);
        QCOMPARE(fx->platform.messages.shown.size(), 1);
        const Message& shown = fx->platform.messages.shown.front();
        QCOMPARE(shown.text, QStringLiteral("N must be greater than 2"));
        QCOMPARE(shown.title, QStringLiteral("Check Inputs"));
        QCOMPARE(shown.icon, MessageIcon::Exclamation);
        QCOMPARE(shown.buttons, MessageButtons::Ok);
        QCOMPARE(box(polygon, QStringLiteral("Label3"))->text(), QStringLiteral("2.598"));
    }

    // Typing "7" marks the first window. If the second click built a new one, the pointer would
    // differ or the box would be empty.
    void aSecondClickRaisesTheOpenWindowWithItsContents() {
        openFromPanel(QStringLiteral("Circle"));
        auto* circle = fx->window(QStringLiteral("ACIRCLE"));
        QVERIFY(circle != nullptr);
        QTest::keyClicks(box(circle, QStringLiteral("Text1")), "7");
        openFromPanel(QStringLiteral("Circle"));
        QCOMPARE(fx->window(QStringLiteral("ACIRCLE")), circle);
        QCOMPARE(box(circle, QStringLiteral("Text1"))->text(), QStringLiteral("7"));
        int circles = 0;
        // The lookup by name returns a single window and could not reveal a duplicate, so the open
        // windows are counted by object name.
        for (QWidget* window : fx->context.windows().openWindows()) {
            circles += window->objectName() == QStringLiteral("ACIRCLE") ? 1 : 0;
        }
        QCOMPARE(circles, 1);
        QVERIFY(fx->window(QStringLiteral("GEOTRIG")) != nullptr);
    }

    void closedFigureWindowReopensEmpty() {
        auto* circle = FigureWindow::open(fx->context, *findFigure("ACIRCLE"));
        QTest::keyClicks(box(circle, QStringLiteral("Text1")), "7");
        circle->close();
        // The lookup must fail directly after close, with no event loop run in between. The old
        // pointer is not used again before it is reassigned.
        QVERIFY(fx->window(QStringLiteral("ACIRCLE")) == nullptr);
        circle = FigureWindow::open(fx->context, *findFigure("ACIRCLE"));
        QVERIFY(box(circle, QStringLiteral("Text1"))->text().isEmpty());
    }

    void everyFigureHasADrawingWithAPlaceForEachLetter() {
        for (const Figure& figure : figures()) {
            // The letters come from the figure and their places from its shape, so the two counts
            // can drift apart when either is edited. The failure text is read as a C string, so
            // figure.name must end in a null character.
            const std::size_t letters = drawingLetters(figure).size();
            QVERIFY2(letters > 0, figure.name.data());
            QVERIFY2(letterPlaces(figure.shape).size() == letters, figure.name.data());
        }
    }

    void panelIconsAreButtonsForEveryFigure() {
        GeometryPanel* geometry = panel();
        for (const Figure& figure : figures()) {
            auto* icon =
                byAccessibleName<QAbstractButton>(geometry, toQt(figure.icon.accessibleName));
            QVERIFY2(icon != nullptr, figure.name.data());
            // Masking is needed because wider policies such as Qt::StrongFocus include the tab bit
            // along with others.
            QCOMPARE(icon->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
        }
        auto* ellipse = byAccessibleName<QAbstractButton>(geometry, QStringLiteral("Ellipse"));
        // Space on the focused icon has to open the window just as a click does, which covers use
        // without a mouse.
        ellipse->setFocus();
        QTest::keyClick(ellipse, Qt::Key_Space);
        QVERIFY(fx->window(QStringLiteral("AELLIPSE")) != nullptr);
    }

    // Nine icons wrap into rows of five and four, then three rows of three, in table order,
    // each row starting at the left; a line stands between neighbours only.
    void iconPanelWrapsIntoRowsOfEqualLength() {
        IconPanel icons(QStringLiteral("Plane Figures"), nullptr);
        for (int place = 0; place < 9; ++place) {
            // The buttons are children of the panel on the stack and are destroyed with it.
            icons.addIcon(new QPushButton(QString::number(place), &icons));
        }
        // Groups the buttons by their y position. QMap keeps its keys sorted, so the rows come out
        // from top to bottom. The size is adjusted first so that the positions reflect the latest
        // wrap.
        const auto rowsOf = [&icons] {
            icons.adjustSize();
            QMap<int, QStringList> rows;
            for (const QPushButton* icon : icons.findChildren<QPushButton*>()) {
                rows[icon->y()].append(icon->text());
            }
            return rows.values();
        };
        // The lines are drawn by the panel: the spacer items that hold their place.
        const auto lines = [&icons] {
            int count = 0;
            for (int index = 0; index < icons.layout()->count(); ++index) {
                count += icons.layout()->itemAt(index)->spacerItem() != nullptr ? 1 : 0;
            }
            return count;
        };
        // Lines stand only between neighbours in a row, so their number is icons minus rows: 9 - 1
        // = 8, then 7 for two rows, 6 for three and 0 for nine.
        QCOMPARE(rowsOf().size(), 1);
        QCOMPARE(lines(), 8);
        QVERIFY(icons.wrap());
        QCOMPARE(rowsOf(), (QList<QStringList>{{"0", "1", "2", "3", "4"}, {"5", "6", "7", "8"}}));
        QCOMPARE(lines(), 7);
        QVERIFY(icons.wrap());
        QCOMPARE(rowsOf(), (QList<QStringList>{{"0", "1", "2"}, {"3", "4", "5"}, {"6", "7", "8"}}));
        QCOMPARE(lines(), 6);
        // The condition does the work: each call wraps further until wrap() returns false, which
        // must happen once every icon has a row of its own.
        while (icons.wrap()) {
        }
        QCOMPARE(rowsOf().size(), 9);
        QCOMPARE(lines(), 0);
    }

    void otherButtonsOpenTheirWindowsBesideThePanel_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("title");
        QTest::newRow("upper: irregular polygon") << "Irregular Polygon with N Sides"
                                                  << "IRRPOLY"
                                                  << "Irregular Polygon with N Sides";
        QTest::newRow("lower: triangle") << "Sides, Angles of a Triangle"
                                         << "ATRIPART"
                                         << "Parts of a Triangle";
    }

    void otherButtonsOpenTheirWindowsBesideThePanel() {
        QFETCH(QString, button);
        QFETCH(QString, window);
        QFETCH(QString, title);
        auto* other = byAccessibleName<QPushButton>(panel(), button);
        QVERIFY(other != nullptr);
        // A simulated click on a disabled button does nothing, so checking this first gives a
        // clearer failure than a missing window.
        QVERIFY(other->isEnabled());
        QTest::mouseClick(other, Qt::LeftButton);
        auto* opened = fx->window(window);
        QVERIFY(opened != nullptr);
        QCOMPARE(opened->windowTitle(), title);
        // Opening one of these windows from the panel leaves the panel open as well.
        QVERIFY(fx->window(QStringLiteral("GEOTRIG")) != nullptr);
    }

    // The buttons carry no text of their own; pointing at one tells what it opens.
    void otherButtonsTellTheirCaptionsAsTooltips_data() {
        QTest::addColumn<QString>("caption");
        QTest::newRow("irregular polygon") << "Irregular Polygon with N Sides";
        QTest::newRow("triangle") << "Sides, Angles of a Triangle";
    }

    void otherButtonsTellTheirCaptionsAsTooltips() {
        QFETCH(QString, caption);
        auto* button = byAccessibleName<QPushButton>(panel(), caption);
        QVERIFY(button != nullptr);
        QCOMPARE(button->toolTip(), caption);
    }

    void contentsPanelLeavesTheFigureWindowsOpen() {
        GeometryPanel* geometry = panel();
        FigureWindow::open(fx->context, *findFigure("ACIRCLE"));
        // The contents panel, found as Form3, takes the place of the geometry panel, while figure
        // windows stay open.
        QVERIFY(chooseMenuItem(geometry, {"&File", "&Contents Panel"}));
        QVERIFY(fx->window(QStringLiteral("Form3")) != nullptr);
        QVERIFY(fx->window(QStringLiteral("GEOTRIG")) == nullptr);
        QVERIFY(fx->window(QStringLiteral("ACIRCLE")) != nullptr);
    }

    void exitClosesEveryWindow() {
        GeometryPanel* geometry = panel();
        FigureWindow::open(fx->context, *findFigure("ACONE"));
        QVERIFY(chooseMenuItem(geometry, {"&File", "E&xit Quantera"}));
        QVERIFY(fx->window(QStringLiteral("ACONE")) == nullptr);
        QVERIFY(fx->window(QStringLiteral("GEOTRIG")) == nullptr);
        // Exit is judged by the list of open windows being empty, so the test process itself
        // carries on to the next test.
        QVERIFY(fx->context.windows().openWindows().isEmpty());
    }

    void panelHelpAndAbout() {
        GeometryPanel* geometry = panel();
        QVERIFY(chooseMenuItem(geometry, {"&Help", "&Using this panel"}));
        QCOMPARE(fx->platform.messages.shown.size(), 1);
        // This refers to an element of the message list. All its uses come before the About
        // message is added, since a growing list may move its elements.
        const Message& help = fx->platform.messages.shown.front();
        QCOMPARE(help.title, QStringLiteral("Help"));
        QCOMPARE(help.icon, MessageIcon::None);
        QVERIFY(help.text.startsWith(QStringLiteral("To calculate the area of a plane figure, ")));
        QVERIFY(help.text.endsWith(QStringLiteral("click on the bottom button.")));
        QCOMPARE(help.text,
                 QStringLiteral("To calculate the area of a plane figure, click on one "
                                "of the nine icons in the top row and then enter the "
                                "required values in the window which has been displayed. "
                                "To calculate volume and surface area of a three dimensional "
                                "figure, click on one of the seven icons in the second row. "
                                "To calculate the area of an irregular polygon, click on "
                                "the top button on the panel marked OTHER; to calculate parts "
                                "of a triangle, click on the bottom button."));
        QCOMPARE(help.buttons, MessageButtons::Ok);
        QVERIFY(chooseMenuItem(geometry, {"&Help", "&About"}));
        QCOMPARE(fx->platform.messages.shown.size(), 2);
    }

    // Two angles and the side between them: angle 3 is 180 - 60 - 60 = 60, so all sides are 10 and
    // the area is 10^2 * sqrt(3) / 4 = 43.301.
    void triangleSolvesIntoItsBoxes() {
        auto* parts = TriangleWindow::open(fx->context);
        QTest::keyClicks(box(parts, QStringLiteral("LA1")), "60");
        QTest::keyClicks(box(parts, QStringLiteral("LS3")), "10");
        QTest::keyClicks(box(parts, QStringLiteral("LA2")), "60");
        pressOk(parts);
        QCOMPARE(box(parts, QStringLiteral("LA3"))->text(), QStringLiteral("60."));
        QCOMPARE(box(parts, QStringLiteral("LS1"))->text(), QStringLiteral("10."));
        QCOMPARE(box(parts, QStringLiteral("LS2"))->text(), QStringLiteral("10."));
        QCOMPARE(box(parts, QStringLiteral("LAREA"))->text(), QStringLiteral("43.301"));
        QVERIFY(box(parts, QStringLiteral("LAREA"))->isReadOnly());
    }

    // Large values produce long texts, and the fields must be wide enough for them. The text is
    // compared before the width, because a field that cut the digits short could otherwise pass as
    // wide enough.
    void longResultsShowWhole() {
        auto* parts = TriangleWindow::open(fx->context);
        QTest::keyClicks(box(parts, QStringLiteral("LA1")), "30");
        QTest::keyClicks(box(parts, QStringLiteral("LS3")), "1000000");
        QTest::keyClicks(box(parts, QStringLiteral("LA2")), "45");
        pressOk(parts);
        QCOMPARE(box(parts, QStringLiteral("LS2"))->text(), QStringLiteral("732050.944"));
        QCOMPARE(box(parts, QStringLiteral("LAREA"))->text(), QStringLiteral("183012807136.803"));
        for (const char* name : {"LA3", "LS1", "LS2", "LAREA"}) {
            QVERIFY2(showsAllOf(box(parts, QString::fromLatin1(name))), name);
        }
        auto* parallelogram = FigureWindow::open(fx->context, *findFigure("APARALEL"));
        // Multiplying by 1 should return the digits unchanged, and .25 is exact in binary. The
        // result also shows that a missing third decimal is not padded with a zero.
        typeInto(parallelogram, {"1234567890123.25", "1"});
        pressOk(parallelogram);
        QLineEdit* area = box(parallelogram, QStringLiteral("Label3"));
        QCOMPARE(area->text(), QStringLiteral("1234567890123.25"));
        QVERIFY(showsAllOf(area));
    }

    // Side 1 lies opposite angle 1, so the sine of angle 2 would have to be 10 * sin(40) / 3 =
    // 2.14. No angle has a sine above 1, so the parts cannot form a triangle.
    void triangleRefusalLeavesEverythingAsItWas() {
        auto* parts = TriangleWindow::open(fx->context);
        QTest::keyClicks(box(parts, QStringLiteral("LS1")), "3");
        QTest::keyClicks(box(parts, QStringLiteral("LS2")), "10");
        QTest::keyClicks(box(parts, QStringLiteral("LA1")), "40");
        pressOk(parts);
        QCOMPARE(fx->platform.messages.shown.size(), 1);
        QCOMPARE(fx->platform.messages.shown.front().text,
                 QStringLiteral("No solution is possible"));
        QCOMPARE(fx->platform.messages.shown.front().icon, MessageIcon::Exclamation);
        QVERIFY(box(parts, QStringLiteral("LS3"))->text().isEmpty());
        QVERIFY(box(parts, QStringLiteral("LAREA"))->text().isEmpty());
    }

    // Three angles fix the shape but not the size. Unlike parts that contradict each other, this
    // case brings no message and simply leaves the area empty.
    void triangleWithoutASideDoesNothing() {
        auto* parts = TriangleWindow::open(fx->context);
        for (const char* name : {"LA1", "LA2", "LA3"}) {
            QTest::keyClicks(box(parts, QString::fromLatin1(name)), "60");
        }
        pressOk(parts);
        QVERIFY(fx->platform.messages.shown.isEmpty());
        QVERIFY(box(parts, QStringLiteral("LAREA"))->text().isEmpty());
    }

    void triangleBoxesByColourAndName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("accessibleName");
        QTest::addColumn<QColor>("colour");
        // Angles are green and sides cyan, the colours the help text tells the user to look for.
        QTest::newRow("angle 1") << "LA1"
                                 << "Angle 1" << QColor(0, 255, 0);
        QTest::newRow("angle 3") << "LA3"
                                 << "Angle 3" << QColor(0, 255, 0);
        QTest::newRow("side 1") << "LS1"
                                << "Side 1" << QColor(0, 255, 255);
        QTest::newRow("side 3") << "LS3"
                                << "Side 3" << QColor(0, 255, 255);
    }

    void triangleBoxesByColourAndName() {
        QFETCH(QString, name);
        QFETCH(QString, accessibleName);
        QFETCH(QColor, colour);
        QLineEdit* part = box(TriangleWindow::open(fx->context), name);
        QVERIFY(part != nullptr);
        QCOMPARE(part->accessibleName(), accessibleName);
        // QPalette::Base is the background colour of a text entry field.
        QCOMPARE(part->palette().color(QPalette::Base), colour);
    }

    // Follows the focus chain for seven stops from LA1. The sides come in the order 3, 2, 1, and
    // the OK button follows them.
    void triangleTabOrder() {
        auto* parts = TriangleWindow::open(fx->context);
        QStringList order;
        QWidget* widget = box(parts, QStringLiteral("LA1"));
        for (int i = 0; i < 7; ++i) {
            order << widget->objectName();
            widget = widget->nextInFocusChain();
            // The chain also holds widgets that take no focus at all, such as plain containers,
            // and these are skipped. A widget focusable by click alone would still count as a
            // stop.
            while (widget->focusPolicy() == Qt::NoFocus) {
                widget = widget->nextInFocusChain();
            }
        }
        QCOMPARE(order, (QStringList{"LA1", "LA2", "LA3", "LS3", "LS2", "LS1", "Command3D1"}));
    }

    // A 3-4-5 triangle has area 3 * 4 / 2 = 6. Solving it first fills the angles and the area, so
    // Clear has to empty computed values as well as typed ones.
    void triangleClearEmptiesEveryBox() {
        auto* parts = TriangleWindow::open(fx->context);
        QTest::keyClicks(box(parts, QStringLiteral("LS1")), "3");
        QTest::keyClicks(box(parts, QStringLiteral("LS2")), "4");
        QTest::keyClicks(box(parts, QStringLiteral("LS3")), "5");
        pressOk(parts);
        QCOMPARE(box(parts, QStringLiteral("LAREA"))->text(), QStringLiteral("6."));
        QVERIFY(chooseMenuItem(parts, {"&File", "C&lear"}));
        for (const char* name : {"LA1", "LA2", "LA3", "LS1", "LS2", "LS3", "LAREA"}) {
            QVERIFY2(box(parts, QString::fromLatin1(name))->text().isEmpty(), name);
        }
    }

    void triangleCloseReturnsToThePanel() {
        auto* parts = TriangleWindow::open(fx->context);
        // The triangle window was opened directly, so no panel exists yet. Finding one after Close
        // shows that closing opens it, not that it had stayed behind.
        QVERIFY(fx->window(QStringLiteral("GEOTRIG")) == nullptr);
        QVERIFY(chooseMenuItem(parts, {"&File", "&Close"}));
        QVERIFY(fx->window(QStringLiteral("ATRIPART")) == nullptr);
        QVERIFY(fx->window(QStringLiteral("GEOTRIG")) != nullptr);
    }

    void triangleHelp() {
        auto* parts = TriangleWindow::open(fx->context);
        // The path has a single entry because Help is chosen on the menu bar itself, with no
        // submenu.
        QVERIFY(chooseMenuItem(parts, {"&Help"}));
        QCOMPARE(fx->platform.messages.shown.size(), 1);
        const Message& help = fx->platform.messages.shown.front();
        QCOMPARE(help.title, QStringLiteral("Using this panel"));
        QCOMPARE(help.icon, MessageIcon::None);
        QVERIFY(help.text.contains(
            QStringLiteral("may be used:\r\n\r\nSide, Angle, Side\r\nAngle, Side, Angle\r\n")));
        QVERIFY(help.text.endsWith(QStringLiteral("is unacceptable as no solution is possible.")));
        // The whole text is compared, so the \r\n line ends and blank lines must match exactly
        // too.
        QCOMPARE(help.text,
                 QStringLiteral("Three parts must be entered; the remaining three "
                                "will then be calculated and displayed (as will the "
                                "area). Enter angles(DEGREES) in the green boxes; "
                                "enter sides in the cyan boxes. Then choose OK. Any one "
                                "of the following combinations may be used:\r\n\r\n"
                                "Side, Angle, Side\r\nAngle, Side, Angle\r\nSide, Side, Angle\r\n"
                                "Angle, Angle, Side\r\nSide, Side, Side\r\n\r\n"
                                "At least ONE SIDE must be entered; (Angle, Angle, Angle) "
                                "is unacceptable as no solution is possible."));
        QCOMPARE(help.buttons, MessageButtons::Ok);
    }
};

// Supplies main, which creates the application object and runs the test slots. The moc include
// after it is needed because a class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(GeometryWindowTest)
#include "geometry_window_test.moc"
