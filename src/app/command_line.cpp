/*
 * Decides from the arguments alone whether the program ends at once, and with which exit status.
 * The parser learns the program's own options and those of the toolkit, then reads the whole line.
 * A fault is answered first, on the standard error, then help, then version, both on the standard
 * output. An empty result lets the start go on with the caller's argc and argv unchanged.
 */
#include "app/command_line.hpp"

#include "shell/program_identity.hpp"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <array>
#include <cstdio>
#include <vector>

namespace quantera {

namespace {

// The name is written without dashes. takesValue must match how the option is used: in "-style
// fusion" the parser takes "fusion" as the value, but without the flag it would count as a
// positional argument and be refused.
struct ToolkitOption {
    const char* name;
    bool takesValue;
};

// The options QApplication reads for itself; they pass through to it untouched.
constexpr std::array ToolkitOptions{
    ToolkitOption{"platform", true},        ToolkitOption{"platformpluginpath", true},
    ToolkitOption{"platformtheme", true},   ToolkitOption{"plugin", true},
    ToolkitOption{"qwindowgeometry", true}, ToolkitOption{"geometry", true},
    ToolkitOption{"qwindowtitle", true},    ToolkitOption{"title", true},
    ToolkitOption{"qwindowicon", true},     ToolkitOption{"icon", true},
    ToolkitOption{"display", true},         ToolkitOption{"name", true},
    ToolkitOption{"session", true},         ToolkitOption{"style", true},
    ToolkitOption{"stylesheet", true},      ToolkitOption{"qmljsdebugger", true},
    ToolkitOption{"reverse", false},        ToolkitOption{"widgetcount", false},
    ToolkitOption{"nograb", false},         ToolkitOption{"dograb", false},
    ToolkitOption{"sync", false},           ToolkitOption{"testability", false},
};

void addToolkitOptions(QCommandLineParser& parser) {
    for (const ToolkitOption& toolkit : ToolkitOptions) {
        QCommandLineOption option(QString::fromLatin1(toolkit.name));
        if (toolkit.takesValue) {
            // Only an option with a value name expects a value, so this call is what makes the
            // parser consume the next argument.
            option.setValueName(QStringLiteral("value"));
        }
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// The program's own name stays in front, because QCommandLineParser::parse skips the first entry
// as the program name.
QStringList argumentList(int argc, char** argv) {
    QStringList arguments;
    for (int index = 0; index < argc; ++index) {
        arguments << QString::fromLocal8Bit(argv[index]);
    }
    return arguments;
}

// What is wrong with the command line, or nothing.
std::optional<QString> commandLineFault(QCommandLineParser& parser, const QStringList& arguments) {
    // parse only reports a fault, whereas process would print its own message and end the program,
    // leaving no choice of text or status here.
    if (!parser.parse(arguments)) {
        return parser.errorText();
    }
    if (!parser.positionalArguments().isEmpty()) {
        return QStringLiteral("Unexpected argument '%1'.")
            .arg(parser.positionalArguments().constFirst());
    }
    return std::nullopt;
}

// The usage line names the program as it was started, which only an application object knows.
// A core application needs no display; it is gone again before the real one is made.
QString usageText(const QCommandLineParser& parser, int argc, char** argv) {
    // The application object may remove arguments it recognises from the array it is given. It
    // works on a copy of the pointers, so the caller's argv stays whole for the real QApplication.
    std::vector<char*> arguments(argv, argv + argc);
    // The closing null follows the convention for argv and is not part of the count.
    arguments.push_back(nullptr);
    // QCoreApplication keeps a reference to the count, so it must be a variable that outlives the
    // probe.
    int count = argc;
    const QCoreApplication probe(count, arguments.data());
    return parser.helpText();
}

void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// Differs from the 0 of help and version, so a script can tell a refused command line from an
// answered one.
constexpr int UsageFault = 2;

} // namespace

std::optional<int> answerCommandLine(int argc, char** argv) {
    QCommandLineParser parser;
    // Without this mode "-platform" would be read as a cluster of one-letter options, p, l, a and
    // so on, and be refused as unknown.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral(
        "Quantera+, a mathematics workbook of calculators for integrals, algebra,\n"
        "geometry, random numbers and unit conversions. Qt's own options, such as -style\n"
        "and -platform, are passed on to it."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help and ends."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Shows the release number and ends."));
    parser.addOption(help);
    parser.addOption(version);
    addToolkitOptions(parser);

    // The fault comes before help, so "--help extra" prints the complaint with the usage text and
    // returns 2.
    if (const std::optional<QString> fault = commandLineFault(parser, argumentList(argc, argv))) {
        print(stderr, *fault + QStringLiteral("\n\n") + usageText(parser, argc, argv));
        return UsageFault;
    }
    // When help and version are both given, help is answered and version is not.
    if (parser.isSet(help)) {
        print(stdout, usageText(parser, argc, argv));
        return 0;
    }
    if (parser.isSet(version)) {
        print(stdout, QStringLiteral("Quantera+ %1\n")
                          .arg(QString::fromUtf8(ProgramRelease.data(), ProgramRelease.size())));
        return 0;
    }
    return std::nullopt;
}

} // namespace quantera
