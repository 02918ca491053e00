/*
 * Checks that the drawings in the geometry windows stand out from their ground under each palette
 * that addSchemeRows supplies. A drawing test sets up the palette, opens a window from the
 * fixture's context, grabs the painted part and samples one pixel as the ground. drawingStyleOn
 * turns that ground into the expected ink, and legibilityFault judges the picture against it, an
 * empty text meaning a pass. The contrast count that such judgements rest on is first checked by
 * itself on known greys.
 */
#include "contrast_check.hpp"
#include "geometry/drawing_style.hpp"
#include "geometry/figure_icon_button.hpp"
#include "geometry/figure_window.hpp"
#include "geometry/figures.hpp"
#include "geometry/geometry_panel.hpp"
#include "geometry/irregular_polygon_window.hpp"
#include "geometry/triangle_window.hpp"
#include "services/form_widgets.hpp"
#include "window_fixture.hpp"

#include <QLabel>

using namespace quantera;
using namespace quantera::geometry;

namespace {

// The window is laid out and shown first, so the part has its size and place. The picture is
// the part as painted on screen: its ground, its own painting and the widgets on it.
QImage pictureOf(QWidget* window, QWidget* part) {
    window->show();
    // For a window that is never exposed the caller gets a null image, whose pixelColor is an
    // invalid colour.
    if (!QTest::qWaitForWindowExposed(window)) {
        return {};
    }
    return part->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class DrawingContrastTest : public QObject {
    Q_OBJECT
    std::unique_ptr<WindowFixture> fx;

private slots:
    // Qt Test calls init and cleanup around each data row, and cleanup also after a failed check,
    // so every palette starts with a new fixture.
    void init() { fx = std::make_unique<WindowFixture>(); }
    void cleanup() { fx.reset(); }

    void contrastIsCountedAsWcagCountsIt() {
        // White over black is (1 + 0.05) / (0 + 0.05) = 21, the highest ratio there is.
        QCOMPARE(wcagContrast(Qt::black, Qt::white), 21.0);
        QCOMPARE(wcagContrast(Qt::white, Qt::white), 1.0);
        // #767676 is the lightest grey that passes on white, #777777 the first that fails.
        QVERIFY(wcagContrast(QColor(0x76, 0x76, 0x76), Qt::white) >= 4.5);
        QVERIFY(wcagContrast(QColor(0x77, 0x77, 0x77), Qt::white) < 4.5);
    }

    void panelIconsStandOutFromTheirGround_data() { addSchemeRows(true); }
    void panelIconsStandOutFromTheirGround() {
        QFETCH(QPalette, scheme);
        // Built before the panel opens and alive until the function returns, so the panel is made,
        // shown and grabbed within its lifetime.
        ColourScheme colours(scheme);
        GeometryPanel* panel = GeometryPanel::open(fx->context);
        const auto icons = panel->findChildren<FigureIconButton*>();
        // Without the count an empty list would pass, as the loop would check nothing.
        QCOMPARE(icons.size(), 16);
        for (FigureIconButton* icon : icons) {
            const QImage picture = pictureOf(panel, icon);
            // This pixel, near the left edge and a third of the way down, has to be bare ground:
            // the expected ink is worked out from its colour, so a stroke across it would set the
            // wrong expectation.
            const QColor ground = picture.pixelColor(4, picture.height() / 3);
            const DrawingStyle style = drawingStyleOn(ground, scheme.color(QPalette::WindowText));
            const QString fault = legibilityFault(picture, {style.ink});
            QVERIFY2(fault.isEmpty(), qPrintable(icon->accessibleName() + ": " + fault));
        }
    }

    // A pressed icon stands on a wash of the highlight colour.
    void pressedIconStandsOutFromItsWash_data() { addSchemeRows(true); }
    void pressedIconStandsOutFromItsWash() {
        QFETCH(QPalette, scheme);
        ColourScheme colours(scheme);
        GeometryPanel* panel = GeometryPanel::open(fx->context);
        auto* icon = byAccessibleName<FigureIconButton>(panel, QStringLiteral("Ellipsoid"));
        QVERIFY(icon != nullptr);
        // The picture is dropped; the call shows and lays out the panel so that the press lands on
        // a visible icon.
        pictureOf(panel, icon);
        QTest::mousePress(icon, Qt::LeftButton);
        QVERIFY(icon->isDown());
        const QImage picture = pictureOf(panel, icon);
        // Released before the checks below, because a failing QVERIFY2 leaves the function at
        // once.
        QTest::mouseRelease(icon, Qt::LeftButton);
        const QColor wash = picture.pixelColor(4, picture.height() / 3);
        // If the wash equalled the window colour, the rest would only repeat the test of the
        // unpressed icon.
        QVERIFY2(wash != scheme.color(QPalette::Window), "the pressed icon shows no wash");
        const DrawingStyle style = drawingStyleOn(wash, scheme.color(QPalette::WindowText));
        const QString fault = legibilityFault(picture, {style.ink});
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    void figureDrawingsStandOutFromTheirTile_data() { addSchemeRows(true); }
    void figureDrawingsStandOutFromTheirTile() {
        QFETCH(QPalette, scheme);
        ColourScheme colours(scheme);
        for (const Figure& figure : figures()) {
            FigureWindow* window = FigureWindow::open(fx->context, figure);
            const QString name = toQt(figure.title);
            auto* drawing = byAccessibleName(window, QStringLiteral("Drawing: ") + name);
            QVERIFY2(drawing != nullptr, qPrintable(name));
            const QImage picture = pictureOf(window, drawing);
            const QColor tile = picture.pixelColor(picture.width() / 2, 3);
            const DrawingStyle style = drawingStyleOn(tile, scheme.color(QPalette::Text));
            const QString fault = legibilityFault(picture, {style.ink, style.letters});
            QVERIFY2(fault.isEmpty(), qPrintable(name + ": " + fault));
            window->close();
        }
    }

    // The six boxes lie on the board; the lines, the corner numbers and the boxes' captions
    // stand on the window and on the triangle's shade.
    void triangleBoardStandsOutFromItsGround_data() { addSchemeRows(true); }
    void triangleBoardStandsOutFromItsGround() {
        QFETCH(QPalette, scheme);
        ColourScheme colours(scheme);
        TriangleWindow* window = TriangleWindow::open(fx->context);
        auto* board = byAccessibleName(window, QStringLiteral("Triangle"));
        QVERIFY(board != nullptr);
        const QImage picture = pictureOf(window, board);
        QList<QRect> boxes;
        // Direct children only: their geometry is in the board's coordinates, while a deeper
        // widget's would be relative to its holder.
        for (const QWidget* holder : board->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            boxes.append(holder->geometry());
        }
        const QColor ground = picture.pixelColor(3, 3);
        const DrawingStyle style = drawingStyleOn(ground, scheme.color(QPalette::WindowText));
        const QString fault = legibilityFault(picture, {style.ink, style.letters}, boxes);
        QVERIFY2(fault.isEmpty(), qPrintable("lines and corner numbers: " + fault));
        const auto captions = board->findChildren<QLabel*>();
        QCOMPARE(captions.size(), 6);
        for (QLabel* caption : captions) {
            // A caption may lie inside a holder, so its corner is mapped to the board before the
            // picture is cut; each cut is then judged against that caption's own colour.
            const QRect place(caption->mapTo(board, QPoint(0, 0)), caption->size());
            const QString fault = legibilityFault(picture.copy(place),
                                                  {caption->palette().color(QPalette::WindowText)});
            QVERIFY2(fault.isEmpty(), qPrintable(caption->text() + ": " + fault));
        }
    }

    void polygonCornersStandOutFromTheirTile_data() { addSchemeRows(true); }
    void polygonCornersStandOutFromTheirTile() {
        QFETCH(QPalette, scheme);
        ColourScheme colours(scheme);
        IrregularPolygonWindow* window = IrregularPolygonWindow::open(fx->context);
        auto* drawing = byAccessibleName(window, QStringLiteral("Drawing: an irregular polygon "
                                                                "with the corners X1,Y1 to X8,Y8, "
                                                                "one line of the data box each"));
        QVERIFY(drawing != nullptr);
        const QImage picture = pictureOf(window, drawing);
        const QColor tile = picture.pixelColor(picture.width() / 2, 3);
        const DrawingStyle style = drawingStyleOn(tile, scheme.color(QPalette::Text));
        const QString fault = legibilityFault(picture, {style.ink, style.letters});
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
};

// Makes the QApplication the widgets need and runs the test slots. The moc include has to follow
// because the Q_OBJECT class is declared in this .cpp and not in a header.
QTEST_MAIN(DrawingContrastTest)
#include "drawing_contrast_test.moc"
