/*
 * Drives the program's Qt windows with random clicks, menu choices, pasted lines and typed text,
 * and returns a description of each action. Each call of act gathers the open windows, performs
 * one action and delivers the events it caused. Message boxes, input boxes and file dialogs are
 * answered by callbacks that draw from the same seeded generator as the actions. Adding, removing
 * or reordering a draw therefore changes everything that follows for a given seed. A separate scan
 * reports visible texts that show NaN or infinity.
 */
#include "monkey.hpp"

#include "shell/contents_panel.hpp"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace quantera::monkey {
namespace {

// The list must not be empty, as the upper limit would then be -1, below the lower one. Each
// caller checks this first. The result refers into the list.
template <class T> T& pick(Random& random, QList<T>& items) {
    return items[std::uniform_int_distribution<qsizetype>(0, items.size() - 1)(random)];
}

QString plain(QString caption) {
    return caption.remove(QLatin1Char('&'));
}

// Items that end the program: the monkey stays inside it.
bool endsTheProgram(const QString& caption) {
    // Without removing the mnemonic mark, a caption such as "E&xit" would not match.
    return plain(caption).startsWith(QStringLiteral("Exit"), Qt::CaseInsensitive);
}

QString where(const QWidget* widget) {
    const QWidget* window = widget->window();
    return window->objectName() + QStringLiteral(" ") + widget->metaObject()->className() +
           QStringLiteral(" ") +
           (widget->accessibleName().isEmpty() ? widget->objectName() : widget->accessibleName());
}

bool usable(const QWidget* widget) {
    return widget->isVisible() && widget->isEnabled();
}

// Descends into submenus and collects only the items that act, not those that open a menu. A
// disabled or hidden submenu is skipped with everything in it.
void menuItemsOf(const QList<QAction*>& actions, QList<QAction*>& items) {
    for (QAction* action : actions) {
        if (action->isSeparator() || !action->isEnabled() || !action->isVisible()) {
            continue;
        }
        if (action->menu() != nullptr) {
            menuItemsOf(action->menu()->actions(), items);
        } else if (!endsTheProgram(action->text())) {
            items.append(action);
        }
    }
}

template <class Field> QList<Field*> editableFields(const QList<QWidget*>& windows) {
    QList<Field*> fields;
    for (QWidget* window : windows) {
        for (Field* field : window->findChildren<Field*>()) {
            if (usable(field) && !field->isReadOnly()) {
                fields.append(field);
            }
        }
    }
    return fields;
}

// Key events for what a keyboard types; other characters arrive as an input method commits them.
void typeCharacter(QLineEdit* box, QChar c) {
    if (c == QLatin1Char('\n')) {
        QTest::keyClick(box, Qt::Key_Return);
    } else if (c == QLatin1Char('\t')) {
        // Tab can move the focus away, but the characters after it still go to this box, because
        // each event is sent to it directly.
        QTest::keyClick(box, Qt::Key_Tab);
    } else if (c.unicode() >= 32 && c.unicode() < 127) {
        QTest::keyClick(box, c.toLatin1());
    } else {
        box->insert(QString(c));
    }
}

} // namespace

Monkey::Monkey(AppContext& context, RecordingPlatform& platform, unsigned seed)
    : context_(context), random_(seed) {
    // The callbacks set here capture this object and use its generator, so it must stay in place
    // and alive for as long as the platform may ask them for an answer.
    answerDialogsAtRandom(platform);
}

void Monkey::answerDialogsAtRandom(RecordingPlatform& platform) {
    platform.messages.answerUnscripted = [this](const Message&) {
        constexpr MessageAnswer answers[] = {MessageAnswer::Ok, MessageAnswer::Cancel,
                                             MessageAnswer::Yes, MessageAnswer::No};
        return answers[std::uniform_int_distribution<int>(0, 3)(random_)];
    };
    // One answer in four accepts the proposed text, the others are arbitrary text.
    platform.inputs.answerUnscripted = [this](const RecordingInputBoxes::Question& question) {
        return std::uniform_int_distribution<int>(0, 3)(random_) == 0 ? question.proposed
                                                                      : anyText(random_);
    };
    platform.files.files.insert(QStringLiteral("/data/pairs.txt"),
                                QByteArrayLiteral("0,0\r\n4,0\r\n4,3\r\n"));
    platform.files.files.insert(QStringLiteral("/data/letters.txt"),
                                QByteArrayLiteral("x,y\r\nabc\r\n"));
    // The first two X values differ by 2E308, more than a double can hold, so a plain subtraction
    // of them gives infinity.
    platform.files.files.insert(QStringLiteral("/data/huge.txt"),
                                QByteArrayLiteral("1E308,1E308\r\n-1E308,1E308\r\n1E-308,0\r\n"));
    // The empty name returns an empty choice, as a cancelled dialog would. No content is added
    // above for missing.txt, so that choice tries a file that cannot be read.
    platform.fileDialogs.answerUnscripted = [this](const RecordingFileDialogs::Request&) {
        const QStringList names{QString(), QStringLiteral("pairs.txt"),
                                QStringLiteral("letters.txt"), QStringLiteral("huge.txt"),
                                QStringLiteral("missing.txt")};
        const QString name = names[std::uniform_int_distribution<int>(0, 4)(random_)];
        return name.isEmpty() ? ChosenFile{} : ChosenFile{QStringLiteral("/data/"), name};
    };
    platform.random.fractions = {0.0, 0.999999, 0.5, 0.25, 0.75, 0.123};
}

QList<QWidget*> Monkey::openWindows() {
    // Processing events does not by itself carry out every deleteLater, so pending deletions are
    // delivered here, before the windows are listed and their pointers used.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QList<QWidget*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // Open menus and drop-down lists are popups and are left out; menu items are reached
        // through the menu bar instead.
        if (widget->isVisible() && !widget->windowFlags().testFlag(Qt::Popup) &&
            !widget->windowFlags().testFlag(Qt::ToolTip)) {
            windows.append(widget);
        }
    }
    // When the last window has been closed the contents panel is opened again, so the list
    // returned is not empty.
    if (windows.isEmpty()) {
        windows.append(ContentsPanel::open(context_));
    }
    return windows;
}

QString Monkey::act() {
    const QList<QWidget*> windows = openWindows();
    QString done;
    // Of ten equal draws, four click a button, two choose a menu item, one pastes, and the
    // remaining three type.
    switch (std::uniform_int_distribution<int>(0, 9)(random_)) {
    case 0:
    case 1:
    case 2:
    case 3:
        done = clickButton(windows);
        break;
    case 4:
    case 5:
        done = chooseMenuItem(windows);
        break;
    case 6:
        done = pasteLines(windows);
        break;
    default:
        done = typeText(windows);
        break;
    }
    // Lets the action's posted events take effect before the caller looks at the windows or acts
    // again.
    QApplication::sendPostedEvents();
    QApplication::processEvents();
    return done.isEmpty() ? QStringLiteral("nothing to do") : done;
}

QString Monkey::clickButton(const QList<QWidget*>& windows) {
    QList<QAbstractButton*> buttons;
    for (QWidget* window : windows) {
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            const auto* push = qobject_cast<QPushButton*>(button);
            const auto* tool = qobject_cast<QToolButton*>(button);
            // Clicking a button with a menu can open that menu in an event loop of its own, which
            // would wait for a choice that nobody makes.
            const bool opensMenu =
                (push != nullptr && push->menu() != nullptr) || (tool != nullptr && tool->menu());
            if (usable(button) && !opensMenu && !endsTheProgram(button->text())) {
                buttons.append(button);
            }
        }
    }
    if (buttons.isEmpty()) {
        return {};
    }
    QAbstractButton* button = pick(random_, buttons);
    // The description is taken before the click, since the click may close the window and delete
    // the button.
    const QString done =
        QStringLiteral("click \"%1\" in %2").arg(plain(button->text()), where(button));
    button->click();
    return done;
}

QString Monkey::chooseMenuItem(const QList<QWidget*>& windows) {
    QList<QAction*> items;
    for (QWidget* window : windows) {
        if (auto* bar = window->findChild<QMenuBar*>(); bar != nullptr) {
            menuItemsOf(bar->actions(), items);
        }
    }
    if (items.isEmpty()) {
        return {};
    }
    QAction* item = pick(random_, items);
    const QString done = QStringLiteral("menu \"%1\"").arg(plain(item->text()));
    // Triggers the action directly, without opening the menu that holds it.
    item->trigger();
    return done;
}

QString Monkey::typeText(const QList<QWidget*>& windows) {
    QList<QLineEdit*> boxes = editableFields<QLineEdit>(windows);
    if (boxes.isEmpty()) {
        return pasteLines(windows);
    }
    QLineEdit* box = pick(random_, boxes);
    const QString text = anyText(random_);
    const QString done = QStringLiteral("type \"%1\" into %2").arg(text, where(box));
    box->setFocus();
    // Two times in three the old text is deleted first; otherwise the new text joins what is
    // there.
    if (std::uniform_int_distribution<int>(0, 2)(random_) != 0) {
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
    }
    // At most 64 characters are typed, although the description holds the whole text.
    for (const QChar c : text.left(64)) {
        typeCharacter(box, c);
    }
    if (std::uniform_int_distribution<int>(0, 3)(random_) == 0) {
        QTest::keyClick(box, Qt::Key_Return);
    }
    return done;
}

// Prefers multi-line boxes and falls back to single-line fields. The empty result, when there are
// neither, becomes "nothing to do" in act.
QString Monkey::pasteLines(const QList<QWidget*>& windows) {
    QList<QPlainTextEdit*> boxes = editableFields<QPlainTextEdit>(windows);
    if (boxes.isEmpty()) {
        QList<QLineEdit*> entries = editableFields<QLineEdit>(windows);
        if (entries.isEmpty()) {
            return {};
        }
        QLineEdit* entry = pick(random_, entries);
        const QString text = pastedLines(random_);
        entry->insert(text);
        return QStringLiteral("paste %1 characters into %2").arg(text.size()).arg(where(entry));
    }
    QPlainTextEdit* box = pick(random_, boxes);
    const QString text = pastedLines(random_);
    // Half of the pastes replace the content, the others insert at the cursor.
    if (std::uniform_int_distribution<int>(0, 1)(random_) == 0) {
        box->clear();
    }
    box->insertPlainText(text);
    return QStringLiteral("paste %1 characters into %2").arg(text.size()).arg(where(box));
}

QStringList Monkey::nanOrInfTexts() {
    QStringList found;
    const auto check = [&found](const QWidget* widget, const QString& text) {
        if (widget->isVisible() && showsNanOrInf(text)) {
            found.append(where(widget) + QStringLiteral(": \"") + text.left(200) +
                         QStringLiteral("\""));
        }
    };
    // Goes through the top-level widgets directly rather than through openWindows, so that the
    // scan neither opens a panel nor deletes a window. Hidden widgets are dropped in check.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        for (const QLineEdit* field : window->findChildren<QLineEdit*>()) {
            check(field, field->text());
        }
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            check(label, label->text());
        }
        for (const QPlainTextEdit* box : window->findChildren<QPlainTextEdit*>()) {
            check(box, box->toPlainText());
        }
    }
    return found;
}

} // namespace quantera::monkey
