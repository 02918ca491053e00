/*
 * Reduces a start without a usable display to one line on the standard error. displayNamed looks
 * only at the environment and the arguments, without contacting a display, so it can run before
 * any application object exists. openApplication then swaps in holdMessage while QApplication is
 * constructed, and replays what was held afterwards. The two share the heldMessages pointer, which
 * is set before the handler is installed.
 */
#include "app/display_check.hpp"

#include <QList>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace quantera {
namespace {

// A variable that is set but empty counts as not set.
bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

bool namesAPlatform(int argc, char** argv) {
    for (int index = 1; index < argc; ++index) {
        const char* argument = argv[index];
        // Both spellings with a separate value need an exact match, and those with "=" compare the
        // prefix including that sign, so "-platformtheme" is not taken for a platform.
        if (std::strcmp(argument, "-platform") == 0 || std::strcmp(argument, "--platform") == 0 ||
            std::strncmp(argument, "-platform=", 10) == 0 ||
            std::strncmp(argument, "--platform=", 11) == 0) {
            return true;
        }
    }
    return false;
}

// QMessageLogContext carries bare pointers that need not outlive the handler call, so the names
// are copied into byte arrays until the replay.
struct HeldMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;

    void pass() const {
        const QMessageLogContext context(file.constData(), line, function.constData(),
                                         category.constData());
        // Goes to whichever handler is installed at that moment, so it must run after the previous
        // one is back, or the message would return to holdMessage.
        qt_message_output(type, context, text);
    }
};

struct HeldMessages {
    std::mutex lock;
    QList<HeldMessage> messages;
};

// Qt's messages while the application object is being made, from any of its threads, kept for
// the previous handler. A message handler is a plain function: it finds them only here.
HeldMessages* heldMessages = nullptr;

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // Qt aborts once a handler returns from a fatal message, so the process ends here. Messages
    // held until then are dropped.
    if (type == QtFatalMsg) {
        sayNoDisplay();
        std::_Exit(NoDisplayStatus);
    }
    const std::scoped_lock hold(heldMessages->lock);
    heldMessages->messages.append(
        {type, context.file, context.function, context.category, context.line, text});
}

} // namespace

void sayNoDisplay() {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(NoDisplayLine.size()), NoDisplayLine.data());
}

bool displayNamed(int argc, char** argv) {
    return isSet("QT_QPA_PLATFORM") || namesAPlatform(argc, argv) || isSet("DISPLAY") ||
           isSet("WAYLAND_DISPLAY");
}

std::unique_ptr<QApplication> openApplication(int& argc, char** argv) {
    HeldMessages held;
    heldMessages = &held;
    const QtMessageHandler previous = qInstallMessageHandler(holdMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    const std::scoped_lock hold(held.lock);
    heldMessages = nullptr;
    for (const HeldMessage& message : held.messages) {
        message.pass();
    }
    return application;
}

} // namespace quantera
