#include "every_window.hpp"
#include "window_fixture.hpp"

#include <QAbstractScrollArea>
#include <QFrame>
#include <QGroupBox>
#include <QScreen>

using namespace quantera;

namespace {

// The application font at a share of its size, for as long as the guard lives: the text size a
// user sets for the desktop.
class ScaledFont {
public:
    explicit ScaledFont(double share) {
        QFont scaled = previous_;
        scaled.setPointSizeF(previous_.pointSizeF() * share);
        QApplication::setFont(scaled);
    }
    ~ScaledFont() { QApplication::setFont(previous_); }
    ScaledFont(const ScaledFont&) = delete;
    ScaledFont& operator=(const ScaledFont&) = delete;

private:
    QFont previous_ = QApplication::font();
};

// Whether a widget inside the box takes extra height for its own use, as a text box or a
// drawing does.
bool holdsAGrowingPart(const QWidget* box) {
    for (const QWidget* child : box->findChildren<QWidget*>()) {
        if (child->isVisibleTo(box) &&
            (child->sizePolicy().verticalPolicy() & QSizePolicy::ExpandFlag)) {
            return true;
        }
    }
    return false;
}

// Whether the widget is drawn as a box: a captioned panel, or a frame or label with a border.
bool isBox(const QWidget* widget) {
    if (qobject_cast<const QGroupBox*>(widget) != nullptr) {
        return true;
    }
    const auto* frame = qobject_cast<const QFrame*>(widget);
    return frame != nullptr && qobject_cast<const QAbstractScrollArea*>(frame) == nullptr &&
           frame->frameShape() != QFrame::NoFrame && frame->frameShape() != QFrame::HLine &&
           frame->frameShape() != QFrame::VLine;
}

// The boxes of the window whose extra height could only be empty room.
QList<QWidget*> boxesWithoutAGrowingPart(QWidget* window) {
    QList<QWidget*> boxes;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (isBox(widget) && widget->isVisibleTo(window) && !holdsAGrowingPart(widget)) {
            boxes.append(widget);
        }
    }
    return boxes;
}

} // namespace

class WindowLayoutTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> fx;

private slots:
    void init() { fx = std::make_unique<WindowFixture>(); }
    void cleanup() { fx.reset(); }

    void everyWindowOpensWholeOnASmallScreen_data() {
        QTest::addColumn<double>("textSize");
        QTest::addColumn<int>("window");
        const auto windows = everyWindow();
        for (const double textSize : {1.0, 1.5, 2.0}) {
            for (std::size_t i = 0; i < windows.size(); ++i) {
                const QString tag =
                    QStringLiteral("%1% %2").arg(textSize * 100).arg(windows[i].name);
                QTest::newRow(qPrintable(tag)) << textSize << static_cast<int>(i);
            }
        }
    }

    // The offscreen screen is 800 x 800, narrower than any desktop the program meets.
    void everyWindowOpensWholeOnASmallScreen() {
        QFETCH(double, textSize);
        QFETCH(int, window);
        const ScaledFont font(textSize);
        QWidget* opened = openWindowOfRow(fx->context, window);
        settle();
        const QRect available = opened->screen()->availableGeometry();
        QVERIFY2(available.contains(opened->frameGeometry()),
                 qPrintable(sizeText(opened->frameGeometry()) + " on " + sizeText(available)));
    }

    void extraSpaceNeverMakesAnEmptyBox_data() { addEveryWindowRows(); }

    // Enlarging a window gives its extra height to text boxes and drawings, or to nothing; a
    // panel or framed label with nothing inside that grows never turns into a large empty box.
    void extraSpaceNeverMakesAnEmptyBox() {
        QFETCH(int, window);
        QWidget* opened = openWindowOfRow(fx->context, window);
        if (opened->windowState() & Qt::WindowMaximized) {
            QSKIP("opens maximised");
        }
        settle();
        const QList<QWidget*> boxes = boxesWithoutAGrowingPart(opened);
        QList<int> heights;
        for (const QWidget* box : boxes) {
            heights.append(box->height());
        }

        opened->resize(opened->width() + 200, opened->height() + 300);
        settle();

        for (qsizetype i = 0; i < boxes.size(); ++i) {
            const QString what = boxes[i]->metaObject()->className() + QStringLiteral(" ") +
                                 boxes[i]->objectName() + ' ' + boxes[i]->accessibleName() + ' ' +
                                 QString::number(heights[i]) + " -> " +
                                 QString::number(boxes[i]->height());
            QVERIFY2(boxes[i]->height() <= heights[i] + 2, qPrintable(what));
        }
    }
};

QTEST_MAIN(WindowLayoutTest)
#include "window_layout_test.moc"
