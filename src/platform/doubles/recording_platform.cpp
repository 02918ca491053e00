/*
 * Plays the user, the printer and the other services for a test, so that no call waits for a
 * person. A box notes each request in a public list before it answers, then takes the next
 * scripted answer or, with the script used up, a fallback. Print jobs write into records that the
 * printers double owns, which a test can read once the job is gone. Modules are the exception:
 * they are looked up and loaded for real.
 */
#include "platform/doubles/recording_platform.hpp"

#include "platform/qt_modules.hpp"

#include <QPainter>
#include <memory>

namespace quantera {
namespace {

// OkCancel gives Ok; a set not named here gives Yes, so one that starts with another button needs
// its own case.
MessageAnswer firstButton(MessageButtons buttons) {
    return buttons == MessageButtons::Ok || buttons == MessageButtons::OkCancel
               ? MessageAnswer::Ok
               : MessageAnswer::Yes;
}

class RecordingJob final : public PrintJob {
public:
    // Holds a reference only, so the record has to outlive the job.
    explicit RecordingJob(RecordedJob& record) : record_(record) {}
    void printLine(const QString& line) override {
        PrintedItem item;
        item.line = line;
        record_.items.append(item);
    }

    void printDrawing(const Drawing& drawing) override {
        PrintedItem item;
        item.isDrawing = true;
        item.drawingSize = drawing.size;
        QPainter painter(&item.drawing);
        drawing.paint(painter, QRectF(QPointF(), drawing.size));
        // The picture is complete only once the painter has ended, so this comes before the item
        // is copied into the record.
        painter.end();
        record_.items.append(item);
    }
    void end() override { record_.ended = true; }

private:
    RecordedJob& record_;
};

} // namespace

MessageAnswer RecordingMessageBoxes::show(const Message& message) {
    shown.append(message);
    if (answers.empty() && answerUnscripted) {
        return answerUnscripted(message);
    }
    if (answers.empty()) {
        return message.defaultAnswer.value_or(firstButton(message.buttons));
    }
    const MessageAnswer answer = answers.front();
    answers.pop_front();
    return answer;
}

QString RecordingInputBoxes::ask(const QString& prompt, const QString& title,
                                 const QString& proposed) {
    asked.append({prompt, title, proposed});
    if (answers.empty() && answerUnscripted) {
        return answerUnscripted(asked.back());
    }
    if (answers.empty()) {
        return proposed;
    }
    QString answer = answers.front();
    answers.pop_front();
    return answer;
}

std::optional<QStringList> RecordingInputBoxes::askAll(const QString& title,
                                                       const QStringList& prompts,
                                                       const QStringList& proposed) {
    formsAsked.append({title, prompts, proposed});
    if (formAnswers.empty()) {
        return proposed;
    }
    const QStringList answer = formAnswers.front();
    formAnswers.pop_front();
    // A scripted empty list means Cancel, while the fallback above returns even an empty proposal
    // as an answer.
    if (answer.isEmpty()) {
        return std::nullopt;
    }
    return answer;
}

// Calls nest: after two of these and one restore the depth is 1, still busy, while the count of
// showings stays 2.
void RecordingCursor::showBusy() {
    ++depth_;
    ++shown_;
}

void RecordingCursor::restore() {
    --depth_;
}

UniformSource ScriptedRandomSources::freshSource() {
    ++sourcesMade;
    // Each source owns a copy of the fractions and its own position, so later edits reach only
    // later sources. With 0.2 and 0.7 it yields 0.2, 0.7, 0.2. The list must not be empty, as the
    // index is taken modulo its size.
    return [values = fractions, next = std::size_t{0}]() mutable {
        const double value = values[next % values.size()];
        ++next;
        return value;
    };
}

QStringList RecordedJob::lines() const {
    QStringList result;
    for (const PrintedItem& item : items) {
        if (!item.isDrawing) {
            result.append(item.line);
        }
    }
    return result;
}

std::unique_ptr<PrintJob> RecordingPrinters::startJob() {
    // Each record has its own allocation, so the job's reference stays valid when the vector
    // grows.
    jobs.push_back(std::make_unique<RecordedJob>());
    return std::make_unique<RecordingJob>(*jobs.back());
}

Modules::Loaded RecordingModules::load(const QString& name, const QString& interfaceId) {
    asked.append(name);
    // The loader is made anew on each call, so a change to the folders counts from the next load.
    return QtModules(folders).load(name, interfaceId);
}

QString RecordingModules::builtModulesFolder() {
    return QStringLiteral(QUANTERA_BUILT_MODULES);
}

} // namespace quantera
