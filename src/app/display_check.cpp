#include "app/display_check.hpp"

#include <QList>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>

namespace quantera {
namespace {

// A variable that is set but empty counts as not set.
bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

// The value of the toolkit's option `name`, given as "-name value" or "--name value" as the
// toolkit reads it; the last one given; empty when no value follows; nothing when not given.
std::optional<std::string> optionValue(int argc, char** argv, std::string_view name) {
    std::optional<std::string> value;
    for (int index = 1; index < argc; ++index) {
        std::string_view argument = argv[index];
        if (!argument.starts_with('-')) {
            continue;
        }
        argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
        if (argument == name) {
            value = index + 1 < argc ? argv[++index] : "";
        }
    }
    return value;
}

// The platforms the toolkit tries in turn, without their options: "wayland;xcb:nograb" gives
// wayland and xcb.
std::optional<std::vector<std::string>> platformsNamed(int argc, char** argv) {
    std::optional<std::string> named = optionValue(argc, argv, "platform");
    if (!named && isSet("QT_QPA_PLATFORM")) {
        named = std::getenv("QT_QPA_PLATFORM");
    }
    if (!named) {
        return std::nullopt;
    }
    std::vector<std::string> platforms;
    std::string_view rest = *named;
    while (!rest.empty()) {
        const std::string_view entry = rest.substr(0, rest.find(';'));
        rest.remove_prefix(std::min(rest.size(), entry.size() + 1));
        platforms.emplace_back(entry.substr(0, entry.find(':')));
    }
    return platforms;
}

std::string variable(const char* name) {
    return isSet(name) ? std::string(name) + '=' + std::getenv(name) : std::string();
}

} // namespace

bool displayNamed(int argc, char** argv) {
    return platformsNamed(argc, argv) || isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") ||
           optionValue(argc, argv, "display");
}

std::vector<std::string> displaysTried(int argc, char** argv) {
    const std::optional<std::string> displayOption = optionValue(argc, argv, "display");
    const std::string x = displayOption ? "-display " + *displayOption : variable("DISPLAY");
    const std::string wayland = variable("WAYLAND_DISPLAY");
    std::vector<std::string> tried;
    const auto tries = [&tried](const std::string& display) {
        if (!display.empty() && std::find(tried.begin(), tried.end(), display) == tried.end()) {
            tried.push_back(display);
        }
    };
    if (const auto platforms = platformsNamed(argc, argv)) {
        for (const std::string& platform : *platforms) {
            tries(platform == "xcb" ? x : platform.starts_with("wayland") ? wayland : "");
        }
    } else {
        tries(wayland);
        tries(x);
    }
    return tried;
}

std::string noDisplayLine(int argc, char** argv) {
    const std::vector<std::string> tried = displaysTried(argc, argv);
    if (tried.empty()) {
        return std::string(NoDisplayLine);
    }
    std::string line = "cannot open a display: " + tried.front();
    for (std::size_t index = 1; index < tried.size(); ++index) {
        line += " and " + tried[index];
    }
    return line + (tried.size() == 1 ? " does not answer" : " do not answer") +
           "; start it from a desktop session, or set DISPLAY / WAYLAND_DISPLAY";
}

void sayNoDisplay(int argc, char** argv) {
    std::fprintf(stderr, "%s\n", noDisplayLine(argc, argv).c_str());
}

namespace {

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
    // What a failure says, made before the application object takes its options away.
    std::string noDisplay;
};

// Qt's messages while the application object is being made, from any of its threads, kept for
// the previous handler. A message handler is a plain function: it finds them only here.
HeldMessages* heldMessages = nullptr;

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", heldMessages->noDisplay.c_str());
        std::_Exit(NoDisplayStatus);
    }
    const std::scoped_lock hold(heldMessages->lock);
    heldMessages->messages.append(
        {type, context.file, context.function, context.category, context.line, text});
}

} // namespace

std::unique_ptr<QApplication> openApplication(int& argc, char** argv) {
    HeldMessages held;
    held.noDisplay = noDisplayLine(argc, argv);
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
