#include "shell/contents_panel.hpp"
#include "shell/groups.hpp"
#include "window_fixture.hpp"

#include <QAbstractButton>
#include <QAccessible>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>

using namespace quantera;

// Every window of every group keeps the conventions that let a screen reader speak it: a
// title, a name for every box and for every button without a caption.
class WindowConventionsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> fx;

    static QString where(const QWidget* window, const QWidget* control) {
        return window->objectName() + '/' + control->objectName();
    }

    static QString spokenName(QWidget* control) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        return accessible == nullptr ? QString() : accessible->text(QAccessible::Name);
    }

    static void checkWindow(QWidget* window) {
        QVERIFY2(qobject_cast<QMainWindow*>(window) != nullptr ||
                     qobject_cast<QDialog*>(window) != nullptr,
                 qPrintable(window->objectName()));
        QVERIFY2(!window->windowTitle().isEmpty(), qPrintable(window->objectName()));
        for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
            QVERIFY2(!box->accessibleName().trimmed().isEmpty(), qPrintable(where(window, box)));
        }
        for (QPlainTextEdit* box : window->findChildren<QPlainTextEdit*>()) {
            QVERIFY2(!box->accessibleName().trimmed().isEmpty(), qPrintable(where(window, box)));
        }
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            if (!button->isVisibleTo(window)) {
                continue;
            }
            QVERIFY2(!spokenName(button).trimmed().isEmpty(), qPrintable(where(window, button)));
        }
    }

private slots:
    void init() { fx = std::make_unique<WindowFixture>(); }
    void cleanup() { fx.reset(); }

    void contentsPanelKeepsTheConventions() { checkWindow(Form3::open(fx->context)); }

    void everyGroupWindowKeepsTheConventions() {
        for (const GroupRow& row : contentsRows()) {
            if (row.open == nullptr) {
                continue;
            }
            row.open(fx->context);
            const QList<QWidget*> windows = fx->context.windows().openWindows();
            QVERIFY2(!windows.isEmpty(), row.name);
            for (QWidget* window : windows) {
                checkWindow(window);
            }
            fx->context.windows().closeAll();
        }
    }
};

QTEST_MAIN(WindowConventionsTest)
#include "window_conventions_test.moc"
