#include "platform/qt_platform.hpp"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace quantera;

// The Qt message box is shown for real and answered by a timer, as a user would answer it.
class MessageBoxTest : public QObject {
    Q_OBJECT

    // Shows the message and reports the width of its box, pressing the button.
    static int shownWidth(const Message& message) {
        int width = 0;
        QTimer answer;
        answer.setInterval(10);
        connect(&answer, &QTimer::timeout, [&width] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                width = box->width();
                box->buttons().front()->click();
            }
        });
        answer.start();
        QtMessageBoxes().show(message);
        return width;
    }

private slots:
    void boxIsAsWideAsItsTitle_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::newRow("factorial refusal") << "Please reduce N."
                                           << "N! is out of Range";
        QTest::newRow("short text, long title") << "OK?"
                                                << "A title far longer than the text of the box";
    }

    // The title bar also holds the window's icon and its buttons, about a line high each.
    void boxIsAsWideAsItsTitle() {
        QFETCH(QString, text);
        QFETCH(QString, title);
        const QFontMetrics metrics(QApplication::font());
        const int titleBar = metrics.horizontalAdvance(title) + 4 * metrics.height();
        const Message message{text, title, MessageButtons::Ok, MessageIcon::Exclamation,
                              std::nullopt};
        QVERIFY2(shownWidth(message) >= titleBar, qPrintable(title));
    }
};

QTEST_MAIN(MessageBoxTest)
#include "message_box_test.moc"
