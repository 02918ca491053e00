#include "every_window.hpp"
#include "services/form_widgets.hpp"
#include "window_fixture.hpp"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

using namespace quantera;

namespace {

// The multi-line text boxes of a window, of either kind.
QList<QAbstractScrollArea*> textBoxes(QWidget* window) {
    QList<QAbstractScrollArea*> boxes;
    for (QPlainTextEdit* box : window->findChildren<QPlainTextEdit*>()) {
        boxes.append(box);
    }
    for (QTextEdit* box : window->findChildren<QTextEdit*>()) {
        boxes.append(box);
    }
    return boxes;
}

QString plainText(QAbstractScrollArea* box) {
    if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) {
        return plain->toPlainText();
    }
    return qobject_cast<QTextEdit*>(box)->toPlainText();
}

void setPlainText(QAbstractScrollArea* box, const QString& text) {
    if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) {
        plain->setPlainText(text);
    } else {
        qobject_cast<QTextEdit*>(box)->setPlainText(text);
    }
}

// Selects the first `count` characters, or none but puts the caret at the start.
void selectFirst(QAbstractScrollArea* box, int count) {
    const auto select = [count](QTextCursor cursor) {
        cursor.setPosition(0);
        cursor.setPosition(count, QTextCursor::KeepAnchor);
        return cursor;
    };
    if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) {
        plain->setTextCursor(select(plain->textCursor()));
    } else {
        auto* rich = qobject_cast<QTextEdit*>(box);
        rich->setTextCursor(select(rich->textCursor()));
    }
}

// Whether another control of the box's window takes the focus from the Tab key.
bool sharesItsWindow(const QAbstractScrollArea* box) {
    const QList<QWidget*> controls = box->window()->findChildren<QWidget*>();
    return std::any_of(controls.begin(), controls.end(), [box](const QWidget* control) {
        return control != box && !box->isAncestorOf(control) &&
               control->isVisibleTo(box->window()) && control->isEnabled() &&
               (control->focusPolicy() & Qt::TabFocus) != 0;
    });
}

// The box's context menu, as a right click opens it, whether the box shows Qt's own or ours.
QMenu* openContextMenu(QAbstractScrollArea* box) {
    const QPoint inside(4, 4);
    QContextMenuEvent click(QContextMenuEvent::Mouse, inside, box->viewport()->mapToGlobal(inside));
    QApplication::sendEvent(box->viewport(), &click);
    return box->findChild<QMenu*>();
}

// The menu's item of that caption, its access key and any shortcut shown beside it left out.
QAction* itemOf(const QMenu* menu, const QString& caption) {
    for (QAction* action : menu->actions()) {
        if (plainCaption(action->text().section('\t', 0, 0)) == caption) {
            return action;
        }
    }
    return nullptr;
}

// What a context menu offers: each item's caption, without access key and shortcut, and
// whether it is enabled; Paste left out, as Qt's own menu asks the system's clipboard.
QStringList offered(const QMenu* menu) {
    QStringList items;
    for (const QAction* action : menu->actions()) {
        const QString caption = plainCaption(action->text().section('\t', 0, 0));
        if (!action->isSeparator() && caption != QStringLiteral("Paste")) {
            items.append(caption + (action->isEnabled() ? QString() : QStringLiteral(" (off)")));
        }
    }
    return items;
}

QStringList offeredByQt(QAbstractScrollArea* box) {
    std::unique_ptr<QMenu> menu;
    if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) {
        menu.reset(plain->createStandardContextMenu());
    } else {
        menu.reset(qobject_cast<QTextEdit*>(box)->createStandardContextMenu());
    }
    return offered(menu.get());
}

} // namespace

// The keys and the context menu of every multi-line text box in every window.
class TextBoxKeysTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> fx;

    // The box of the row, with its window shown and active and the focus in the box.
    QAbstractScrollArea* focusedBoxOfRow() {
        QFETCH(int, window);
        QFETCH(QString, name);
        QWidget* opened = openWindowOfRow(fx->context, window);
        opened->activateWindow();
        if (!QTest::qWaitForWindowActive(opened)) {
            return nullptr;
        }
        auto* box = opened->findChild<QAbstractScrollArea*>(name);
        box->setFocus(Qt::OtherFocusReason);
        return box;
    }

    static void addBoxRows() {
        WindowFixture opening;
        addEveryWindowRowsOf(opening.context, [](QWidget* window) {
            QStringList names;
            for (const QAbstractScrollArea* box : textBoxes(window)) {
                names.append(box->objectName());
            }
            return names;
        });
    }

private slots:
    void init() { fx = std::make_unique<WindowFixture>(); }
    void cleanup() { fx.reset(); }

    void tabMovesOnWhereTheBoxIsNotAlone_data() { addBoxRows(); }

    // A tab would be printed and the number rules ignore it, so Tab and Shift+Tab move the
    // focus out of every box that shares its window with other controls. A box that is its
    // window's only control (the text output window's) keeps Tab as a character.
    void tabMovesOnWhereTheBoxIsNotAlone() {
        QAbstractScrollArea* box = focusedBoxOfRow();
        QVERIFY(box != nullptr);
        setPlainText(box, QStringLiteral("1 2\n3 4"));
        if (!sharesItsWindow(box)) {
            QTest::keyClick(box, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), box);
            QCOMPARE(plainText(box), QStringLiteral("\t1 2\n3 4"));
            return;
        }
        for (const auto& [key, modifiers] :
             {std::pair{Qt::Key_Tab, Qt::KeyboardModifiers()},
              std::pair{Qt::Key_Backtab, Qt::KeyboardModifiers(Qt::ShiftModifier)}}) {
            box->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(box, key, modifiers);
            QVERIFY2(QApplication::focusWidget() != box, qPrintable(QKeySequence(key).toString()));
            QCOMPARE(plainText(box), QStringLiteral("1 2\n3 4"));
        }
    }

    // Cut and Copy are offered only for a selection; Cut without one, chosen anyway, leaves the
    // clipboard and the box as they are.
    void cutAndCopyNeedASelection_data() { addBoxRows(); }

    void cutAndCopyNeedASelection() {
        QAbstractScrollArea* box = focusedBoxOfRow();
        QVERIFY(box != nullptr);
        setPlainText(box, QStringLiteral("alpha"));
        fx->platform.clipboard.setText(QStringLiteral("kept"));
        for (const int selected : {0, 3}) {
            selectFirst(box, selected);
            QMenu* menu = openContextMenu(box);
            QVERIFY(menu != nullptr);
            for (const QString& caption : {QStringLiteral("Cut"), QStringLiteral("Copy")}) {
                QAction* item = itemOf(menu, caption);
                QVERIFY2(item != nullptr, qPrintable(caption));
                QVERIFY2(item->isEnabled() == (selected > 0), qPrintable(caption));
            }
            if (selected == 0) {
                itemOf(menu, QStringLiteral("Cut"))->trigger();
            }
            menu->close();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QCOMPARE(fx->platform.clipboard.text(), QStringLiteral("kept"));
        QCOMPARE(plainText(box), QStringLiteral("alpha"));
    }

    void copyingGoesThroughThePlatformsClipboard_data() { addBoxRows(); }

    // No way of copying out of a box reaches the system's clipboard around the platform: the
    // box's Ctrl+C and its context menu's Copy both land in the platform's clipboard.
    void copyingGoesThroughThePlatformsClipboard() {
        QAbstractScrollArea* box = focusedBoxOfRow();
        QVERIFY(box != nullptr);
        setPlainText(box, QStringLiteral("alpha"));
        selectFirst(box, 3);
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(fx->platform.clipboard.text(), QStringLiteral("alp"));
        fx->platform.clipboard.setText(QStringLiteral("kept"));
        QMenu* menu = openContextMenu(box);
        QVERIFY(menu != nullptr);
        itemOf(menu, QStringLiteral("Copy"))->trigger();
        menu->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(fx->platform.clipboard.text(), QStringLiteral("alp"));
    }

    void theContextMenuOffersWhatQtsOwnWould_data() { addBoxRows(); }

    // Every box's context menu, Qt's own or ours (which goes through the platform's clipboard),
    // offers the items of Qt's own, each enabled when Qt's would be: in an empty box, a filled
    // one, with a selection and after an edit.
    void theContextMenuOffersWhatQtsOwnWould() {
        QAbstractScrollArea* box = focusedBoxOfRow();
        QVERIFY(box != nullptr);
        const std::vector<std::pair<const char*, std::function<void()>>> states{
            {"empty", [box] { setPlainText(box, QString()); }},
            {"filled", [box] { setPlainText(box, QStringLiteral("alpha")); }},
            {"with a selection", [box] { selectFirst(box, 3); }},
            {"after an edit", [box] { QTest::keyClicks(box, QStringLiteral("x")); }},
        };
        for (const auto& [state, reach] : states) {
            reach();
            QMenu* menu = openContextMenu(box);
            QVERIFY(menu != nullptr);
            const QString where = QString::fromLatin1(state) + QStringLiteral(": ");
            QCOMPARE(where + offered(menu).join(", "), where + offeredByQt(box).join(", "));
            menu->close();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
};

QTEST_MAIN(TextBoxKeysTest)
#include "text_box_keys_test.moc"
