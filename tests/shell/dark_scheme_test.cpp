// Every window in a dark scheme, opened in it or switched to it while open: every text keeps
// 4.5 : 1 against its ground, and no box or graph is brighter than the scheme's base by more
// than a tint. Drawings are held to their own rule in drawing_contrast_test.
#include "contrast_check.hpp"
#include "every_window.hpp"
#include "window_fixture.hpp"

#include <QAbstractButton>
#include <QChart>
#include <QChartView>
#include <QGroupBox>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QValueAxis>
#include <optional>

using namespace quantera;

namespace {

// A box no brighter than this against the base is a tint of it; a white box on a dark base
// has 15 : 1, a cyan one 12 : 1.
constexpr double MostTint = 3;
// A single digit shows few pixels wholly in its ink.
constexpr int FewestTextPixels = 4;

// Text to measure in boxes that are still empty.
void fillEmptyBoxes(QWidget* window) {
    // setText() also writes to a read-only box, so result fields that are still empty get a text
    // to measure as well. Boxes the window filled itself keep what they show.
    for (auto* box : window->findChildren<QLineEdit*>()) {
        if (box->text().isEmpty()) {
            box->setText(QStringLiteral("12.5"));
        }
    }
    for (auto* box : window->findChildren<QPlainTextEdit*>()) {
        if (box->toPlainText().isEmpty()) {
            box->setPlainText(QStringLiteral("12.5 3\n4 5"));
        }
    }
}

// Judges one window and gathers a line for each fault instead of stopping at the first. Each
// painted root is grabbed once and its picture kept, so a Looks must be made after the scheme and
// the texts have settled; a later change to the window would not show in its pictures.
class Looks {
public:
    explicit Looks(QWidget* window) : window_(window) {}

    // The search goes through all levels below the window. A widget on a hidden page is not
    // visible either, so it is passed over. The list grows with each call, so a second call would
    // report the same faults again.
    QStringList faults() {
        for (QWidget* widget : window_->findChildren<QWidget*>()) {
            if (widget->isVisible()) {
                look(widget);
            }
        }
        return faults_;
    }

private:
    // The area is in the widget's own coordinates and is moved to the root's before the cut. For a
    // widget at (30, 50) on its root, an area starting at (4, 4) is cut out from (34, 54).
    QImage pictureOf(QWidget* widget, QRect area) {
        QWidget* root = paintedRoot(widget);
        if (!pictures_.contains(root)) {
            pictures_.insert(root, root->grab().toImage().convertToFormat(QImage::Format_RGB32));
        }
        return pictures_.value(root).copy(area.translated(widget->mapTo(root, QPoint(0, 0))));
    }

    // An enabled widget is looked up in the Active group even when its window is not the active
    // one, and a disabled one in its own greyed colours.
    static QColor ink(const QWidget* widget, QPalette::ColorRole role) {
        return widget->palette().color(widget->isEnabled() ? QPalette::Active : QPalette::Disabled,
                                       role);
    }

    static QString nameOf(const QWidget* widget) {
        const QString name =
            widget->accessibleName().isEmpty() ? widget->objectName() : widget->accessibleName();
        return QStringLiteral("%1 \"%2\"").arg(widget->metaObject()->className(), name);
    }

    // An empty answer from legibilityFault() means that nothing is wrong; other answers are kept
    // with the widget's class and name in front.
    void legible(QWidget* widget, QRect area, const QList<QColor>& inks) {
        if (const QString fault =
                legibilityFault(pictureOf(widget, area), inks, {}, FewestTextPixels);
            !fault.isEmpty()) {
            faults_.append(nameOf(widget) + ": " + fault);
        }
    }

    // The contrast ratio is the same whichever colour is the lighter, so the luminance is compared
    // first: a ground darker than the base passes at any ratio. By the WCAG formula, a base of
    // luminance 0.01 allows a ground up to 0.13, as 0.18 / 0.06 = 3.
    void dark(QWidget* widget, QRect inside) {
        const QColor ground = groundOf(pictureOf(widget, inside));
        const QColor base = widget->window()->palette().color(QPalette::Base);
        if (relativeLuminanceOf(ground) > relativeLuminanceOf(base) &&
            wcagContrast(ground, base) > MostTint) {
            faults_.append(QStringLiteral("%1: ground %2 on the base %3")
                               .arg(nameOf(widget), ground.name(), base.name()));
        }
    }

    void look(QWidget* widget) {
        // Four pixels less on each side keep the frame out of the ground's colour: a box of 100 x
        // 25 is judged on its inner 92 x 17.
        const QRect inside = widget->rect().adjusted(4, 4, -4, -4);
        if (auto* box = qobject_cast<QLineEdit*>(widget)) {
            legible(box, box->rect(), {ink(box, QPalette::Text)});
            dark(box, inside);
        } else if (auto* box = qobject_cast<QPlainTextEdit*>(widget)) {
            // The viewport leaves out the frame and the scroll bars, so only the text and its
            // ground are measured.
            const QRect text(box->viewport()->mapTo(box, QPoint(0, 0)), box->viewport()->size());
            legible(box, text, {ink(box, QPalette::Text)});
            dark(box, text);
        } else if (auto* chart = qobject_cast<QChartView*>(widget)) {
            lookAt(chart);
        } else if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty()) {
            legible(label, label->rect(), {ink(label, label->foregroundRole())});
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget);
                   button && !button->text().isEmpty()) {
            legible(button, button->rect(), {ink(button, button->foregroundRole())});
        } else if (auto* panel = qobject_cast<QGroupBox*>(widget);
                   panel && !panel->title().isEmpty()) {
            // Only the strip of the title is measured, 18 pixels high for a font of height 16. The
            // controls inside the group are children of their own and get their own turn.
            legible(panel, QRect(0, 0, panel->width(), panel->fontMetrics().height() + 2),
                    {ink(panel, QPalette::WindowText)});
        } else if (auto* bar = qobject_cast<QMenuBar*>(widget)) {
            legible(bar, bar->rect(), {ink(bar, bar->foregroundRole())});
        }
    }

    void lookAt(QChartView* view) {
        const QChart* chart = view->chart();
        // The plot area is in the chart's coordinates. It is mapped to the scene, taken as a place
        // in the viewport, and then moved by the viewport's offset in the view.
        const QRect plot = chart->mapToScene(chart->plotArea()).boundingRect().toRect();
        dark(view,
             view->viewport()->geometry().intersected(plot.translated(view->viewport()->pos())));
        // The lines are inks too, and so are the legend's marks in their colours.
        QList<QColor> inks{chart->titleBrush().color(), chart->legend()->labelColor()};
        for (const QAbstractSeries* series : chart->series()) {
            // The graph's shaded areas are tints under the lines, not inks.
            if (const auto* line = qobject_cast<const QLineSeries*>(series)) {
                inks.append(line->pen().color());
            }
        }
        for (const QAbstractAxis* axis : chart->axes()) {
            inks.append(axis->labelsBrush().color());
            inks.append(axis->titleBrush().color());
        }
        // Title, legend, axis texts and lines are measured in one picture, so all their colours
        // have to be in the list by now.
        legible(view, QRect(view->viewport()->pos(), view->viewport()->size()), inks);
    }

    QWidget* window_;
    QHash<QWidget*, QImage> pictures_;
    QStringList faults_;
};

} // namespace

class DarkSchemeTest : public QObject {
    Q_OBJECT
    std::unique_ptr<WindowFixture> fx;

private slots:
    void init() { fx = std::make_unique<WindowFixture>(); }
    void cleanup() { fx.reset(); }

    // A row carries the window's index in everyWindow(), not the window, which is opened in the
    // test itself with that row's own fixture.
    void everyWindowIsDarkAllTheWayThrough_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<bool>("switched");
        const auto windows = everyWindow();
        for (std::size_t i = 0; i < windows.size(); ++i) {
            for (const bool switched : {false, true}) {
                QTest::addRow("%s, %s", qPrintable(windows[i].name),
                              switched ? "switched to dark" : "opened dark")
                    << static_cast<int>(i) << switched;
            }
        }
    }
    void everyWindowIsDarkAllTheWayThrough() {
        QFETCH(int, window);
        QFETCH(bool, switched);
        // The optional lets the scheme begin either before the window is opened or after it has
        // been exposed. In both cases it lasts until the function returns, so the pictures are
        // taken while it holds.
        std::optional<ColourScheme> colours;
        if (!switched) {
            colours.emplace(darkScheme());
        }
        QWidget* shown = openWindowOfRow(fx->context, window);
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        if (switched) {
            colours.emplace(darkScheme());
        }
        // The boxes are filled before settle() and before Looks takes its pictures, so the new
        // texts are on the window when it is measured.
        fillEmptyBoxes(shown);
        settle();
        const QStringList faults = Looks(shown).faults();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
    }
};

QTEST_MAIN(DarkSchemeTest)
#include "dark_scheme_test.moc"
