// Every kind of control that takes the focus shows it with a ring at least 2 pixels thick and
// 3 : 1 against its unfocused look, in a light and a dark scheme, and after the scheme changes.
#include "algebra/algebra_window.hpp"
#include "contrast_check.hpp"
#include "conversions/conversion_page.hpp"
#include "conversions/conversion_page_rows.hpp"
#include "every_window.hpp"
#include "geometry/geometry_panel.hpp"
#include "services/colours.hpp"
#include "shell/contents_panel.hpp"
#include "window_fixture.hpp"

#include <QCheckBox>
#include <QEnterEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>
#include <QToolButton>
#include <memory>
#include <optional>

using namespace quantera;
using quantera::conversions::ConversionPage;
using quantera::conversions::pageOneRow;

namespace {

// Gives null when no child has this name, and also when the child of this name is of another
// class.
template <class Control> Control* named(QWidget* window, const char* objectName) {
    return window->findChild<Control*>(QLatin1String(objectName));
}

// isHidden() tells whether the field itself was hidden, while isVisible() would also be false for
// each field of a window not yet shown. Null means that the window has no such field, which the
// test reports as a failure.
QWidget* firstResultField(QWidget* window) {
    for (auto* field : window->findChildren<QLineEdit*>()) {
        if (field->isReadOnly() && !field->isHidden()) {
            return field;
        }
    }
    return nullptr;
}

// No window of the program has a check box; the style's ring for one is seen on its own.
QWidget* lonelyCheckBox() {
    // The window has no parent and is unknown to the fixture. Closing it deletes it together with
    // its box, which cleanup() relies on.
    auto* window = new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose);
    auto* box = new QCheckBox(QStringLiteral("Check me"), window);
    box->move(20, 20);
    window->resize(200, 70);
    return box;
}

// One kind of control: the text that names its test rows, and a function that opens a window and
// returns the control on it. The function runs inside the test, as it needs the context of that
// row's fixture.
struct FocusCase {
    const char* kind;
    std::function<QWidget*(AppContext&)> control;
};

// The table is built on the first call and kept, so an index stored by the data function means the
// same case in the test function.
const std::vector<FocusCase>& focusCases() {
    static const std::vector<FocusCase> cases{
        {"push button",
         [](AppContext& c) {
             return named<QPushButton>(ConversionPage::open(c, pageOneRow()), "Command3D1");
         }},
        {"ribbon button",
         [](AppContext& c) { return named<QToolButton>(ContentsPanel::open(c), "GroupPush3D1"); }},
        {"radio button",
         [](AppContext& c) {
             return named<QRadioButton>(ConversionPage::open(c, pageOneRow()), "Option3D1_1");
         }},
        {"entry box",
         [](AppContext& c) {
             return named<QLineEdit>(ConversionPage::open(c, pageOneRow()), "Text1");
         }},
        {"result field",
         [](AppContext& c) { return firstResultField(algebra::AlgebraWindow::open(c)); }},
        {"output box",
         [](AppContext& c) {
             return named<QPlainTextEdit>(ConversionPage::open(c, pageOneRow()), "Text2");
         }},
        {"data box",
         [](AppContext& c) {
             return named<QPlainTextEdit>(geometry::IrregularPolygonWindow::open(c), "FileTextBox");
         }},
        {"figure icon",
         [](AppContext& c) {
             return named<QWidget>(geometry::GeometryPanel::open(c), "ACIRCLEIcon");
         }},
        {"graph", [](AppContext& c) -> QWidget* { return openSmallGraph(c)->chartView(); }},
        {"check box", [](AppContext&) { return lonelyCheckBox(); }},
    };
    return cases;
}

// A control has the keyboard focus only while its window is the active one, so the focus tests
// come through here first. It takes a control or a window, as window() of a window is the window
// itself. Null means that the window did not become active in time.
QWidget* shownActive(QWidget* control) {
    QWidget* window = control->window();
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window)) {
        return nullptr;
    }
    settle();
    return window;
}

// The control as it is on its window: the window's own ground and neighbours around it.
QImage lookOf(QWidget* control) {
    // Only the control's own rectangle is taken, so two looks of a control that keeps its size and
    // place can be compared pixel by pixel. A ring painted outside that rectangle would not be
    // seen.
    QWidget* root = paintedRoot(control);
    return root->grab(QRect(control->mapTo(root, QPoint(0, 0)), control->size()))
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The event goes straight to the control and is handled before sendEvent() returns. The real
// pointer is not moved, so the result does not depend on where it rests.
void hover(QWidget* control, bool inside) {
    const QPointF middle = QRectF(control->rect()).center();
    if (inside) {
        QEnterEvent enter(middle, control->mapTo(control->window(), middle),
                          control->mapToGlobal(middle));
        QApplication::sendEvent(control, &enter);
    } else {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(control, &leave);
    }
}

} // namespace

// QtTest runs init() and cleanup() around every data row, so each row opens its windows in a fresh
// fixture and leaves none of them to take the focus from the next.
class FocusRingTest : public QObject {
    Q_OBJECT
    std::unique_ptr<WindowFixture> fx;

private slots:
    void init() { fx = std::make_unique<WindowFixture>(); }
    void cleanup() {
        fx.reset();
        // This also catches windows the fixture does not know, such as the check box's. Closing a
        // window that deletes itself only posts the deletion, so the pointers in the list stay
        // good during the loop; the posted deletions are then carried out at once, before the next
        // row.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            window->close();
        }
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void everyKindOfControlShowsItsFocus_data() {
        QTest::addColumn<int>("control");
        QTest::addColumn<QPalette>("scheme");
        for (std::size_t i = 0; i < focusCases().size(); ++i) {
            for (const auto& [name, scheme] : userSchemes()) {
                QTest::addRow("%s, %s", focusCases()[i].kind, name)
                    << static_cast<int>(i) << scheme;
            }
        }
    }
    void everyKindOfControlShowsItsFocus() {
        QFETCH(int, control);
        QFETCH(QPalette, scheme);
        // The scheme is set before the window is opened, so the control is created in these
        // colours.
        ColourScheme colours(scheme);
        QWidget* shown = focusCases()[static_cast<std::size_t>(control)].control(fx->context);
        QVERIFY(shown != nullptr);
        QVERIFY(shownActive(shown) != nullptr);
        // Opening the window may already have given this control the focus. Without clearing it,
        // both pictures would show the ring and no difference would be found.
        shown->clearFocus();
        const QImage unfocused = lookOf(shown);
        // The reason given is that of the Tab key, so the control is seen as a keyboard user
        // reaches it. The check after it makes sure that the second picture is of a control which
        // really has the focus.
        shown->setFocus(Qt::TabFocusReason);
        QVERIFY(shown->hasFocus());
        const QString fault = focusIndicatorFault(unfocused, lookOf(shown));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // Every control a window's Tab key can reach, in both schemes.
    void everyControlOfEveryWindowShowsItsFocus_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<QPalette>("scheme");
        const auto windows = everyWindow();
        for (std::size_t i = 0; i < windows.size(); ++i) {
            for (const auto& [name, scheme] : userSchemes()) {
                QTest::addRow("%s, %s", qPrintable(windows[i].name), name)
                    << static_cast<int>(i) << scheme;
            }
        }
    }
    void everyControlOfEveryWindowShowsItsFocus() {
        QFETCH(int, window);
        QFETCH(QPalette, scheme);
        ColourScheme colours(scheme);
        QWidget* shown = openWindowOfRow(fx->context, window);
        QVERIFY(shownActive(shown) != nullptr);
        QStringList faults;
        int controls = 0;
        // Controls the Tab key cannot reach are passed over. The policy is a set of bits:
        // StrongFocus is 11 and contains TabFocus, 1, while ClickFocus is 2 and does not. A
        // control with a focus proxy hands the focus on to another widget, so no ring is expected
        // on it.
        for (QWidget* control : shown->findChildren<QWidget*>()) {
            if (!control->isVisible() || !control->isEnabled() ||
                (control->focusPolicy() & Qt::TabFocus) == 0 || control->focusProxy() != nullptr) {
                continue;
            }
            ++controls;
            control->clearFocus();
            const QImage unfocused = lookOf(control);
            control->setFocus(Qt::TabFocusReason);
            // A fault is noted and the loop goes on, so one run names all the controls of the
            // window that fail.
            if (const QString fault = focusIndicatorFault(unfocused, lookOf(control));
                !fault.isEmpty()) {
                faults.append(
                    QStringLiteral("%1 \"%2\": %3")
                        .arg(control->metaObject()->className(), control->accessibleName(), fault));
            }
        }
        // A window in which no control was found would pass without anything being tested; only
        // the cover may have none.
        QVERIFY(controls > 0 || shown->objectName() == QStringLiteral("Cover"));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
    }

    // A pointer resting on an icon lays a faint wash on it; the focus is the ring, which stands
    // out from the wash as much as from the plain icon.
    void aFocusedIconDiffersFromAHoveredOne_data() { addSchemeRows(); }
    void aFocusedIconDiffersFromAHoveredOne() {
        QFETCH(QPalette, scheme);
        ColourScheme colours(scheme);
        auto* icon = geometry::GeometryPanel::open(fx->context)->findChild<QWidget*>("ACIRCLEIcon");
        QVERIFY(icon != nullptr);
        QVERIFY(shownActive(icon) != nullptr);
        icon->clearFocus();
        const QImage plain = lookOf(icon);
        hover(icon, true);
        const QImage hovered = lookOf(icon);
        // The pointer leaves before the focus comes, so the last picture has the ring without the
        // wash. It is then compared with the hovered look instead of the plain one.
        hover(icon, false);
        // Two conditions on the wash: it must change the picture at all, or the event did nothing
        // and the rest would prove little, and it must fall short of what counts as a focus ring.
        QVERIFY2(hovered != plain, "a hovered icon looks like a plain one");
        QVERIFY2(!focusIndicatorFault(plain, hovered).isEmpty(),
                 "a hovered icon looks like a focused one");
        icon->setFocus(Qt::TabFocusReason);
        const QString fault = focusIndicatorFault(hovered, lookOf(icon));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // An option's mark and a check box's are shapes a user must see to know what they are:
    // their outline stands out from the window at 3 : 1 on every side, checked or not.
    void optionMarksStandOutFromTheirWindow_data() {
        QTest::addColumn<bool>("radio");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QPalette>("scheme");
        for (const auto& [name, scheme] : userSchemes(true)) {
            for (const bool radio : {true, false}) {
                for (const bool checked : {false, true}) {
                    QTest::addRow("%s, %s, %s", radio ? "option" : "check box",
                                  checked ? "checked" : "unchecked", name)
                        << radio << checked << scheme;
                }
            }
        }
    }
    void optionMarksStandOutFromTheirWindow() {
        QFETCH(bool, radio);
        QFETCH(bool, checked);
        QFETCH(QPalette, scheme);
        ColourScheme colours(scheme);
        // The window is declared after the scheme and so is destroyed before it, and takes the
        // button with it as its child.
        QWidget window;
        // The two classes have no common pointer type by themselves; the cast of one to the base
        // lets the conditional expression compile.
        QAbstractButton* button =
            radio ? static_cast<QAbstractButton*>(new QRadioButton("Mark", &window))
                  : new QCheckBox(QStringLiteral("Mark"), &window);
        button->setChecked(checked);
        button->move(10, 10);
        window.resize(120, 50);
        window.show();
        settle();
        QStyleOptionButton option;
        option.initFrom(button);
        // The style gives the mark's rectangle in the button's coordinates, which are also those
        // of the picture grabbed from the button.
        const QRect mark = button->style()->subElementRect(radio ? QStyle::SE_RadioButtonIndicator
                                                                 : QStyle::SE_CheckBoxIndicator,
                                                           &option, button);
        const QImage look = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QColor ground = window.palette().color(QPalette::Window);
        // Walks over the mark one step at a time and stops with true at the first pixel that
        // reaches the contrast; false means that the walk left the mark without meeting one.
        // Softened edge pixels may fall short, so the first pixel alone does not decide. The
        // starting points lie inside: a mark from 0 with a width of 13 has its right() at 12.
        const auto standsOut = [&](QPoint from, QPoint step) {
            for (QPoint at = from; mark.contains(at); at += step) {
                if (wcagContrast(look.pixelColor(at), ground) >= IndicatorContrast) {
                    return true;
                }
            }
            return false;
        };
        const QPoint middle = mark.center();
        QVERIFY2(standsOut({mark.left(), middle.y()}, {1, 0}), "left side");
        QVERIFY2(standsOut({mark.right(), middle.y()}, {-1, 0}), "right side");
        QVERIFY2(standsOut({middle.x(), mark.top()}, {0, 1}), "top side");
        QVERIFY2(standsOut({middle.x(), mark.bottom()}, {0, -1}), "bottom side");
    }

    // The desktop switches to a dark scheme while a window is open: the ring takes the dark
    // scheme's colour at once.
    void theRingFollowsAChangeOfScheme() {
        std::optional<ColourScheme> colours(std::in_place, lightScheme());
        QWidget* page = ConversionPage::open(fx->context, pageOneRow());
        auto* entry = page->findChild<QLineEdit*>("Text1");
        QVERIFY(shownActive(entry) != nullptr);
        entry->setFocus(Qt::TabFocusReason);
        // The outermost pixel of the left side, halfway down and so clear of the corners: (0, 12)
        // for a box 24 pixels high.
        const QPoint edge(0, entry->height() / 2);
        const QColor lightRing = lookOf(entry).pixelColor(edge);
        QCOMPARE(lightRing, focusColour(entry->palette()));
        // The page stays open during the change, so the ring seen afterwards is drawn by the same
        // entry box and not by a new one.
        colours.reset();
        colours.emplace(darkScheme());
        settle();
        const QColor darkRing = lookOf(entry).pixelColor(edge);
        QCOMPARE(darkRing, focusColour(entry->palette()));
        // The comparison with the entry's own palette would also hold if neither the palette nor
        // the ring had changed. A brighter ring than before shows that both followed the scheme.
        QVERIFY(relativeLuminanceOf(darkRing) > relativeLuminanceOf(lightRing));
        entry->clearFocus();
        // The same pixel without the focus must contrast with the ring, or the ring would be the
        // dark scheme's colour and still go unnoticed.
        QVERIFY(wcagContrast(lookOf(entry).pixelColor(edge), darkRing) >= IndicatorContrast);
    }
};

QTEST_MAIN(FocusRingTest)
#include "focus_ring_test.moc"
