/*
 * Carries out the platform services with Qt's dialogs, clipboard, cursor and clock, translating
 * between the program's own message types and Qt's. A message goes through qtIcon, qtButtons and
 * qtButton into a QMessageBox, and the pressed button comes back through answerOf. The dialogs run
 * modally, so a call that shows one returns only after it is closed. QtPlatform builds the
 * services and hands them out as one Platform.
 */
#include "platform/qt_platform.hpp"

#include "platform/qt_input_box.hpp"
#include "platform/qt_printer.hpp"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <chrono>
#include <memory>
#include <random>

namespace quantera {
namespace {

// With no default label a compiler can warn about an enumerator that has no case. None, like a
// value outside the cases, reaches the return below the switch.
QMessageBox::Icon qtIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Stop:
        return QMessageBox::Critical;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons qtButtons(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::Ok:
        break;
    }
    return QMessageBox::Ok;
}

QMessageBox::StandardButton qtButton(MessageAnswer answer) {
    switch (answer) {
    case MessageAnswer::Cancel:
        return QMessageBox::Cancel;
    case MessageAnswer::Yes:
        return QMessageBox::Yes;
    case MessageAnswer::No:
        return QMessageBox::No;
    case MessageAnswer::Ok:
        break;
    }
    return QMessageBox::Ok;
}

// QMessageBox::exec returns the pressed standard button as an int. Cancel shares the default
// branch with every value not named here, so an unexpected result never counts as agreement. In a
// box with OK alone, Qt takes Escape for that button, which gives Ok.
MessageAnswer answerOf(int pressed) {
    switch (pressed) {
    case QMessageBox::Ok:
        return MessageAnswer::Ok;
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    default:
        return MessageAnswer::Cancel;
    }
}

// A message box sizes itself to its text alone, so a short text would cut a long title: a
// spacer across the box keeps room for the title and the title bar's icon and buttons.
void keepRoomForTheTitle(QMessageBox& box, const QString& title) {
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    // A title 150 pixels wide in a font 16 pixels high asks for 150 + 6 * 16 = 246 pixels.
    const int width = metrics.horizontalAdvance(title) + 6 * metrics.height();
    // The spacer takes a new row below the last and spans the columns, so it widens the box
    // without moving its contents; the grid then owns it. With any other layout the cast gives
    // null and the box keeps its own width.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
}

} // namespace

MessageAnswer QtMessageBoxes::show(const Message& message) {
    // Texts may break their lines with \r\n, as the notice in QtPrinters::startJob does; dropping
    // the \r leaves the \n that Qt breaks at.
    QMessageBox box(qtIcon(message.icon), message.title, QString(message.text).remove('\r'),
                    qtButtons(message.buttons), QApplication::activeWindow());
    keepRoomForTheTitle(box, message.title);
    if (message.defaultAnswer) {
        box.setDefaultButton(qtButton(*message.defaultAnswer));
    }
    return answerOf(box.exec());
}

QString QtInputBoxes::ask(const QString& prompt, const QString& title, const QString& proposed) {
    QtInputBox box(prompt, title, proposed, QApplication::activeWindow());
    // Cancel gives an empty string, so a caller that tests only for emptiness cannot tell it from
    // OK on an empty box; askAll keeps the two apart with nullopt.
    return box.exec() == QDialog::Accepted ? box.answerBox()->text() : QString();
}

std::optional<QStringList> QtInputBoxes::askAll(const QString& title, const QStringList& prompts,
                                                const QStringList& proposed) {
    QtInputForm form(title, prompts, proposed, QApplication::activeWindow());
    if (form.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return form.answers();
}

void QtClipboard::setText(const QString& text) {
    QApplication::clipboard()->setText(text);
}

QString QtClipboard::text() const {
    return QApplication::clipboard()->text();
}

void QtClipboard::setImage(const QImage& image) {
    QApplication::clipboard()->setImage(image);
}

// Qt keeps override cursors on a stack, so each showBusy needs its own restore before the former
// cursor returns.
void QtCursor::showBusy() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void QtCursor::restore() {
    QApplication::restoreOverrideCursor();
}

QDateTime QtClock::now() const {
    return QDateTime::currentDateTime();
}

std::uint64_t QtClock::ticks() const {
    return static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

UniformSource QtRandomSources::freshSource() {
    // Copies of the returned lambda share this engine, so they continue one sequence instead of
    // repeating it. An engine value of 2^63 shifted by 11 is 2^52, which becomes 0.5.
    auto engine = std::make_shared<std::mt19937_64>(clock_.ticks());
    // The top 53 bits make a fraction that is never 1, unlike uniform_real_distribution.
    return [engine] { return static_cast<double>((*engine)() >> 11) * 0x1.0p-53; };
}

QtPlatform::QtPlatform(QStringList moduleFolders)
    : printers_(std::make_unique<QtPrinters>(messages_, clock_)),
      modules_(std::move(moduleFolders)) {}

Platform QtPlatform::services() {
    return {messages_, inputs_,    clipboard_, cursor_,      clock_,
            random_,   *printers_, files_,     fileDialogs_, modules_};
}

} // namespace quantera
