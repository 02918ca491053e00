// Runs on a desktop the program must fit, given to the offscreen platform by a screen file
// of desktops/ (see CMakeLists.txt): 1280 x 1024 pixels at 150 % text, or 1366 x 768 at 125 %.
// The text size is the screen's logical DPI, as QT_FONT_DPI gives it on a real desktop: the
// toolkit scales fonts, margins and indicators alike, so the window has the device-independent
// room of 853 x 683 or 1093 x 614.

#include "every_window.hpp"
#include "window_fixture.hpp"

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

using namespace quantera;

namespace {

struct Desktop {
    QSize pixels;
    int textPercent;
};

constexpr Desktop Desktops[] = {{{1280, 1024}, 150}, {{1366, 768}, 125}};

// The scroll bars the window shows for contents larger than the screen, by name.
QStringList shownScrollBars(const QWidget* window) {
    QStringList shown;
    if (const auto* area = window->findChild<QScrollArea*>(QStringLiteral("WindowScrollArea"))) {
        if (area->horizontalScrollBar()->isVisible()) {
            shown.append(QStringLiteral("horizontal"));
        }
        if (area->verticalScrollBar()->isVisible()) {
            shown.append(QStringLiteral("vertical"));
        }
    }
    return shown;
}

} // namespace

class WindowFitTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> fx;

private slots:
    // Without its screen file the test would run on the default offscreen screen and prove
    // nothing.
    void initTestCase() {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const qreal scale = screen->devicePixelRatio();
        const auto percent = qRound(screen->logicalDotsPerInch() * scale * 100 / 96);
        const bool known =
            std::any_of(std::begin(Desktops), std::end(Desktops), [&](const Desktop& desktop) {
                return desktop.pixels / scale == screen->geometry().size() &&
                       desktop.textPercent == percent;
            });
        QVERIFY2(known, qPrintable(QStringLiteral("screen %1 at %2 % text")
                                       .arg(sizeText(screen->geometry()))
                                       .arg(percent)));
    }

    void init() { fx = std::make_unique<WindowFixture>(); }
    void cleanup() { fx.reset(); }

    void everyWindowFitsWithoutScrollBars_data() { addEveryWindowRows(); }

    void everyWindowFitsWithoutScrollBars() {
        QFETCH(int, window);
        QWidget* opened = openWindowOfRow(fx->context, window);
        settle();
        // On a fractional scale a maximised window's device-independent size rounds up to one
        // pixel past the screen's.
        const QRect available = opened->screen()->availableGeometry().adjusted(0, 0, 1, 1);
        QVERIFY2(available.contains(opened->frameGeometry()),
                 qPrintable(sizeText(opened->frameGeometry()) + " on " + sizeText(available)));
        QVERIFY2(shownScrollBars(opened).isEmpty(),
                 qPrintable(shownScrollBars(opened).join(' ') + " scroll bar shown"));
    }

    // A window that opens maximised fits the screen too when it is restored.
    void everyWindowFitsRestored_data() { addEveryWindowRows(); }

    void everyWindowFitsRestored() {
        QFETCH(int, window);
        QWidget* opened = openWindowOfRow(fx->context, window);
        settle();
        opened->showNormal();
        settle();
        const QRect available = opened->screen()->availableGeometry();
        const QRect restored = opened->frameGeometry();
        QVERIFY2(available.contains(restored),
                 qPrintable(sizeText(restored) + " on " + sizeText(available)));
    }
};

QTEST_MAIN(WindowFitTest)
#include "window_fit_test.moc"
