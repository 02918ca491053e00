// The check before the application object is made: whether a display is named at all, and what
// the one line says when the displays named do not answer. No X server or Wayland compositor
// runs in the tests: the check reads the environment and the command line alone.

#include "app/display_check.hpp"

#include <QTest>
#include <array>
#include <vector>

using namespace quantera;

namespace {

// Each variable that a data row sets must stand in this list, or its value would stay set for the
// rows after it.
constexpr std::array Variables{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};

// The line about displays that were tried and do not answer.
QString notAnswering(const QString& displays) {
    return QStringLiteral("cannot open a display: ") + displays +
           QStringLiteral("; start it from a desktop session, or set DISPLAY / WAYLAND_DISPLAY");
}

// A command line as main() receives it, the program's name first.
class Arguments {
public:
    // The pointers are taken in a second loop, once texts_ has its final size. A push_back can
    // move the strings to new memory, and pointers taken earlier would then dangle.
    explicit Arguments(const QStringList& arguments) {
        texts_.push_back("quantera");
        for (const QString& argument : arguments) {
            texts_.push_back(argument.toStdString());
        }
        for (std::string& text : texts_) {
            pointers_.push_back(text.data());
        }
    }
    // The count includes the program's name, as argc does.
    int count() const { return static_cast<int>(pointers_.size()); }
    char** values() { return pointers_.data(); }

private:
    std::vector<std::string> texts_;
    // These point into texts_, so they hold only as long as this object lives and its texts stay
    // unchanged.
    std::vector<char*> pointers_;
};

} // namespace

class DisplayCheckTest : public QObject {
    Q_OBJECT

    std::vector<std::pair<const char*, QByteArray>> saved;

private slots:
    // Runs before each data row, so a row starts with none of the variables set, whatever session
    // the tests are started from.
    void init() {
        for (const char* name : Variables) {
            saved.emplace_back(name, qgetenv(name));
            qunsetenv(name);
        }
    }

    void cleanup() {
        for (const auto& [name, value] : saved) {
            // A null value means the variable was not set at all, which differs from one set to an
            // empty text; each is put back as it was.
            if (value.isNull()) {
                qunsetenv(name);
            } else {
                qputenv(name, value);
            }
        }
        // init appends to the list, so without this it would grow with each row.
        saved.clear();
    }

    // The columns "named" and "line" are separate because they can disagree: a platform such as
    // offscreen counts as named, yet there is no display to list and the plain line is expected.
    void namesTheDisplaysThatDoNotAnswer_data() {
        // The environment as NAME=VALUE pairs separated by "|".
        QTest::addColumn<QString>("environment");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("named");
        QTest::addColumn<QString>("line");
        // The size is passed along, so the conversion does not rely on a closing zero byte.
        const QString none = QString::fromUtf8(NoDisplayLine.data(), NoDisplayLine.size());
        QTest::newRow("nothing named") << "" << QStringList{} << false << none;
        QTest::newRow("an empty DISPLAY") << "DISPLAY=" << QStringList{} << false << none;
        QTest::newRow("X") << "DISPLAY=:99" << QStringList{} << true
                           << notAnswering("DISPLAY=:99 does not answer");
        QTest::newRow("Wayland alone") << "WAYLAND_DISPLAY=wayland-0" << QStringList{} << true
                                       << notAnswering("WAYLAND_DISPLAY=wayland-0 does not answer");
        // With no platform chosen, Wayland is listed before X, and two displays change the verb to
        // "do not answer".
        QTest::newRow("Wayland before X")
            << "DISPLAY=:99|WAYLAND_DISPLAY=wayland-0" << QStringList{} << true
            << notAnswering("WAYLAND_DISPLAY=wayland-0 and DISPLAY=:99 do not answer");
        QTest::newRow("X by option") << "" << QStringList{"-display", ":5"} << true
                                     << notAnswering("-display :5 does not answer");
        // The option replaces DISPLAY, and the line writes it with one dash even when it was given
        // with two.
        QTest::newRow("the option before DISPLAY")
            << "DISPLAY=:99" << QStringList{"--display", ":5"} << true
            << notAnswering("-display :5 does not answer");
        // A named platform narrows the list to its own display, so the Wayland one is left out
        // although it is set.
        QTest::newRow("platform xcb by environment")
            << "DISPLAY=:99|WAYLAND_DISPLAY=wayland-0|QT_QPA_PLATFORM=xcb" << QStringList{} << true
            << notAnswering("DISPLAY=:99 does not answer");
        QTest::newRow("platform wayland by option, over the environment's")
            << "DISPLAY=:99|WAYLAND_DISPLAY=wayland-1|QT_QPA_PLATFORM=xcb"
            << QStringList{"-platform", "wayland-egl"} << true
            << notAnswering("WAYLAND_DISPLAY=wayland-1 does not answer");
        // The semicolon separates platforms and ":nograb" is an option of the first. The displays
        // follow the order of the platforms, so here X comes before Wayland.
        QTest::newRow("platforms in turn, with options")
            << "DISPLAY=:99|WAYLAND_DISPLAY=wayland-0"
            << QStringList{"-platform", "xcb:nograb;wayland"} << true
            << notAnswering("DISPLAY=:99 and WAYLAND_DISPLAY=wayland-0 do not answer");
        QTest::newRow("a platform that needs no display")
            << "QT_QPA_PLATFORM=offscreen" << QStringList{} << true << none;
        // The toolkit takes no "=" in its options: that platform is not named.
        QTest::newRow("a platform with =")
            << "" << QStringList{"-platform=offscreen"} << false << none;
        QTest::newRow("xcb named without a display")
            << "QT_QPA_PLATFORM=xcb" << QStringList{} << true << none;
    }

    void namesTheDisplaysThatDoNotAnswer() {
        QFETCH(QString, environment);
        QFETCH(QStringList, arguments);
        QFETCH(bool, named);
        QFETCH(QString, line);
        // The empty parts are skipped so that a row with an empty environment sets nothing.
        for (const QString& setting : environment.split('|', Qt::SkipEmptyParts)) {
            // The value is the part after the first "=", so "DISPLAY=" sets an empty text and does
            // not leave the variable unset.
            qputenv(qPrintable(setting.section('=', 0, 0)), setting.section('=', 1).toUtf8());
        }
        Arguments command(arguments);

        QCOMPARE(displayNamed(command.count(), command.values()), named);
        QCOMPARE(QString::fromStdString(noDisplayLine(command.count(), command.values())), line);
    }
};

// This main makes no GUI application, so the tests themselves need no display.
QTEST_GUILESS_MAIN(DisplayCheckTest)
#include "display_check_test.moc"
