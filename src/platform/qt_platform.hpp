/*
 * Declares thin Qt classes behind the platform's interfaces, and QtPlatform, which holds one of
 * each and wires together those that need one another. The random sources take their seed from the
 * clock, and the printers use both the clock and the message boxes.
 */
#pragma once
// The Qt implementations of the platform services, owned together by the application.

#include "core/export.hpp"
#include "platform/platform.hpp"
#include "platform/qt_file_dialogs.hpp"
#include "platform/qt_file_system.hpp"
#include "platform/qt_modules.hpp"

namespace quantera {

class QUANTERA_EXPORT QtMessageBoxes final : public MessageBoxes {
public:
    MessageAnswer show(const Message& message) override;
};

class QtInputBoxes final : public InputBoxes {
public:
    QString ask(const QString& prompt, const QString& title, const QString& proposed) override;
    std::optional<QStringList> askAll(const QString& title, const QStringList& prompts,
                                      const QStringList& proposed) override;
};

class QtClipboard final : public Clipboard {
public:
    void setText(const QString& text) override;
    QString text() const override;
    void setImage(const QImage& image) override;
};

class QtCursor final : public Cursor {
public:
    void showBusy() override;
    void restore() override;
};

class QtClock final : public Clock {
public:
    QDateTime now() const override;
    std::uint64_t ticks() const override;
};

class QtRandomSources final : public RandomSources {
public:
    // Keeps a reference, so the clock must outlive this object; its ticks are read anew at each
    // freshSource call.
    explicit QtRandomSources(Clock& clock) : clock_(clock) {}
    UniformSource freshSource() override;

private:
    Clock& clock_;
};

// Must stay where it was built: random_ and the printers refer to its own clock_ and messages_,
// and moving it would leave them referring to the old object.
class QUANTERA_EXPORT QtPlatform {
public:
    // Modules are loaded from the first of `moduleFolders` that holds them.
    explicit QtPlatform(QStringList moduleFolders);
    Platform services();

private:
    QtMessageBoxes messages_;
    QtInputBoxes inputs_;
    QtClipboard clipboard_;
    QtCursor cursor_;
    QtClock clock_;
    // Members are built in the order declared, so clock_ has to stand above this one, and
    // messages_ and clock_ above printers_.
    QtRandomSources random_{clock_};
    std::unique_ptr<Printers> printers_;
    QtFileSystem files_;
    QtFileDialogs fileDialogs_;
    QtModules modules_;
};

} // namespace quantera
