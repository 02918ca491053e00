#pragma once
// Test doubles of the platform services: each records what it was asked and answers from a
// script, so window tests never block on a dialog and never need a printer.

#include "platform/doubles/recording_files.hpp"
#include "platform/platform.hpp"

#include <QList>
#include <QPicture>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

namespace quantera {

class RecordingMessageBoxes final : public MessageBoxes {
public:
    MessageAnswer show(const Message& message) override;
    // Answers given in order; when the script runs out, the box's default button is pressed,
    // or answerUnscripted answers when it is set (a monkey test's random user).
    std::deque<MessageAnswer> answers;
    std::function<MessageAnswer(const Message&)> answerUnscripted;
    QList<Message> shown;
};

class RecordingInputBoxes final : public InputBoxes {
public:
    struct Question {
        QString prompt;
        QString title;
        QString proposed;
    };
    QString ask(const QString& prompt, const QString& title, const QString& proposed) override;
    // Answers given in order; when the script runs out, the proposed answer is accepted, or
    // answerUnscripted answers when it is set.
    std::deque<QString> answers;
    std::function<QString(const Question&)> answerUnscripted;
    QList<Question> asked;

    struct Form {
        QString title;
        QStringList prompts;
        QStringList proposed;
    };
    std::optional<QStringList> askAll(const QString& title, const QStringList& prompts,
                                      const QStringList& proposed) override;
    // Answers of forms in order (an empty list: cancelled); when the script runs out, the
    // proposed answers are accepted.
    std::deque<QStringList> formAnswers;
    QList<Form> formsAsked;
};

class RecordingClipboard final : public Clipboard {
public:
    void setText(const QString& text) override { text_ = text; }
    QString text() const override { return text_; }
    void setImage(const QImage& image) override { image_ = image; }
    QImage image() const { return image_; }

private:
    QString text_;
    QImage image_;
};

class RecordingCursor final : public Cursor {
public:
    void showBusy() override;
    void restore() override;
    bool busy() const { return depth_ > 0; }
    int timesShown() const { return shown_; }

private:
    int depth_ = 0;
    int shown_ = 0;
};

class FixedClock final : public Clock {
public:
    QDateTime now() const override { return time; }
    std::uint64_t ticks() const override { return tickCount; }
    QDateTime time = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5));
    std::uint64_t tickCount = 1;
};

class ScriptedRandomSources final : public RandomSources {
public:
    // Every fresh source plays `fractions` from the start, over and over.
    UniformSource freshSource() override;
    std::vector<double> fractions{0.5};
    int sourcesMade = 0;
};

// A line, or a drawing as it was painted into a rectangle of its own size (replay it with
// QPainter::drawPicture to look at it).
struct PrintedItem {
    QString line;
    QPicture drawing;
    QSizeF drawingSize;
    bool isDrawing = false;
};

struct RecordedJob {
    QList<PrintedItem> items;
    bool ended = false;
    QStringList lines() const;
};

class RecordingPrinters final : public Printers {
public:
    std::unique_ptr<PrintJob> startJob() override;
    // Owned by the double; a job stays here after the window that printed it is gone.
    std::vector<std::unique_ptr<RecordedJob>> jobs;
};

// Loads the modules that the build made, from where it made them, or from the folders a test
// names instead; records the names asked for.
class RecordingModules final : public Modules {
public:
    Loaded load(const QString& name, const QString& interfaceId) override;
    QStringList folders{builtModulesFolder()};
    QStringList asked;

    // Where the build puts the modules.
    static QString builtModulesFolder();
};

class RecordingPlatform {
public:
    Platform services() {
        return {messages, inputs,   clipboard, cursor,      clock,
                random,   printers, files,     fileDialogs, modules};
    }

    RecordingMessageBoxes messages;
    RecordingInputBoxes inputs;
    RecordingClipboard clipboard;
    RecordingCursor cursor;
    FixedClock clock;
    ScriptedRandomSources random;
    RecordingPrinters printers;
    RecordingFileSystem files;
    RecordingFileDialogs fileDialogs;
    RecordingModules modules;
};

} // namespace quantera
