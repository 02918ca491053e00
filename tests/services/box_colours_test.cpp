// The grounds of the boxes and the focus colour in light, dark and mid-grey schemes, and a
// box that follows a change of scheme while it is shown.
#include "contrast_check.hpp"
#include "services/box_ground.hpp"
#include "services/colours.hpp"
#include "services/focus_style.hpp"
#include "services/form_widgets.hpp"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleOption>
#include <QTest>
#include <QVBoxLayout>
#include <optional>

using namespace quantera;

namespace {

// A box no brighter than this against the base is a tint of it.
constexpr double MostTint = 3;
// Two grounds a look tells apart differ by this much in a channel at least.
constexpr int Apart = 24;

int channelDistance(const QColor& one, const QColor& other) {
    return std::max({std::abs(one.red() - other.red()), std::abs(one.green() - other.green()),
                     std::abs(one.blue() - other.blue())});
}

// The focus style's base in a test: records the identity of each scroll bar's palette, which
// a style's pixmap cache keys its images by.
class ScrollBarPalettes final : public QProxyStyle {
public:
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        if (control == CC_ScrollBar) {
            keys.append(option->palette.cacheKey());
        }
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
    mutable QList<qint64> keys;
};

} // namespace

class BoxColoursTest : public QObject {
    Q_OBJECT

    static void addDarkSchemes() {
        QTest::addColumn<QPalette>("scheme");
        QTest::newRow("dark") << darkScheme();
        QTest::newRow("mid grey") << midGreyScheme();
    }

private slots:
    void aLightSchemeShowsTheReferenceColours() {
        QCOMPARE(boxGround(EntryCyan, lightScheme()), QColor(0, 255, 255));
        QCOMPARE(boxGround(InactiveGrey, lightScheme()), QColor(192, 192, 192));
    }

    // Entry boxes, grey boxes and output boxes (the base) stay three looks, each a dark ground
    // the scheme's text reads on.
    void darkTintsKeepTheBoxesRolesApart_data() { addDarkSchemes(); }
    void darkTintsKeepTheBoxesRolesApart() {
        QFETCH(QPalette, scheme);
        const QColor base = scheme.color(QPalette::Base);
        const QColor entry = boxGround(EntryCyan, scheme);
        const QColor grey = boxGround(InactiveGrey, scheme);
        for (const QColor& ground : {entry, grey, base}) {
            QVERIFY2(wcagContrast(ground, scheme.color(QPalette::Text)) >= 4.5,
                     qPrintable(ground.name()));
            QVERIFY2(wcagContrast(ground, base) <= MostTint, qPrintable(ground.name()));
        }
        QVERIFY2(channelDistance(entry, grey) >= Apart, qPrintable(entry.name() + grey.name()));
        QVERIFY2(channelDistance(entry, base) >= Apart, qPrintable(entry.name()));
        QVERIFY2(channelDistance(grey, base) >= Apart, qPrintable(grey.name()));
        // The entry's tint is still cyan: more green and blue than red.
        QVERIFY(entry.green() > entry.red() + Apart && entry.blue() > entry.red() + Apart);
    }

    void theFocusColourStandsOutFromEveryGround_data() {
        QTest::addColumn<QPalette>("scheme");
        QTest::newRow("light") << lightScheme();
        QTest::newRow("dark") << darkScheme();
    }
    void theFocusColourStandsOutFromEveryGround() {
        QFETCH(QPalette, scheme);
        const QColor focus = focusColour(scheme);
        for (const QColor& ground : {scheme.color(QPalette::Window), scheme.color(QPalette::Base),
                                     scheme.color(QPalette::Button), boxGround(EntryCyan, scheme),
                                     boxGround(InactiveGrey, scheme)}) {
            QVERIFY2(wcagContrast(focus, ground) >= IndicatorContrast,
                     qPrintable(focus.name() + " on " + ground.name()));
        }
    }

    // The desktop switches schemes while the program runs: an entry box takes the new tint, a
    // result field the new ground, and both the new text colour.
    void boxesFollowAChangeOfScheme() {
        std::optional<ColourScheme> colours(std::in_place, lightScheme());
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        QLineEdit* entry = makeEntry(QStringLiteral("Entry"), QStringLiteral("Text1"), &window).box;
        QLineEdit* result =
            makeResultField(QStringLiteral("Result"), QStringLiteral("Label1"), &window);
        layout->addWidget(entry);
        layout->addWidget(result);
        paintEntry(entry, EntryCyan);
        window.show();
        for (const QPalette& scheme : {darkScheme(), lightScheme(), darkScheme()}) {
            colours.reset();
            colours.emplace(scheme);
            QApplication::processEvents();
            QCOMPARE(entry->palette().color(QPalette::Base), boxGround(EntryCyan, scheme));
            QCOMPARE(result->palette().color(QPalette::Base),
                     scheme.color(QPalette::AlternateBase));
            for (const QLineEdit* box : {entry, result}) {
                QCOMPARE(box->palette().color(QPalette::Text), scheme.color(QPalette::Text));
                QCOMPARE(box->palette().color(QPalette::Window), scheme.color(QPalette::Window));
            }
        }
        // A box given another role keeps following the scheme in its new one.
        paintEntry(entry, InactiveGrey);
        colours.reset();
        colours.emplace(lightScheme());
        QApplication::processEvents();
        QCOMPARE(entry->palette().color(QPalette::Base), QColor(192, 192, 192));
    }

    // Each box with a ground of its own has a palette made for it alone, and so have its
    // scroll bars: drawn as they come, a box opened again would cache its scroll bars' images
    // anew. Scroll bars of the same colours are drawn with one palette.
    void scrollBarsOfTheSameColoursAreDrawnWithOnePalette() {
        FocusStyle style{QString()};
        auto* recorder = new ScrollBarPalettes;
        style.setBaseStyle(recorder);
        const auto drawnKey = [&](QPalette::ColorRole ground) {
            QPlainTextEdit box;
            keepGround(&box, ground);
            QScrollBar* bar = box.verticalScrollBar();
            bar->setStyle(&style);
            bar->resize(16, 100);
            recorder->keys.clear();
            bar->grab();
            return recorder->keys.value(0, -1);
        };
        const qint64 first = drawnKey(QPalette::AlternateBase);
        QVERIFY(first != -1);
        QCOMPARE(drawnKey(QPalette::AlternateBase), first);
        QVERIFY(drawnKey(QPalette::Window) != first);
    }
};

QTEST_MAIN(BoxColoursTest)
#include "box_colours_test.moc"
