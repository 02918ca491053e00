/*
 * Checks how a window takes the outcome of a step: a value is handed on, while a refusal becomes a
 * message box or goes to a function the caller gives. BareWindow makes the two AppWindow members
 * under test public, and the fixture's recorded messages tell what was shown. Each test gets a new
 * fixture and window, so the record starts empty.
 */
#include "shell/app_window.hpp"
#include "window_fixture.hpp"

using namespace quantera;

namespace {

// The smallest window there is, to take outcomes as every calculator does.
class BareWindow : public AppWindow {
public:
    explicit BareWindow(AppContext& context) : AppWindow(context, QStringLiteral("Bare")) {}

    using AppWindow::accepted;
    using AppWindow::refused;
};

const Refusal NoRoots{"There are no real roots.", "Quadratic", MessageIcon::Stop};

} // namespace

class AcceptedOutcomeTest : public QObject {
    Q_OBJECT
    std::unique_ptr<WindowFixture> fx;
    // Built on the fixture's context, so it is made after the fixture and must go before it.
    std::unique_ptr<BareWindow> window;

private slots:
    void init() {
        fx = std::make_unique<WindowFixture>();
        window = std::make_unique<BareWindow>(fx->context);
    }
    void cleanup() {
        window.reset();
        fx.reset();
    }

    void aValueIsHandedBackAndNothingShows() {
        const Outcome<std::string> outcome = std::string("19.635");
        const std::string* value = window->accepted(outcome);
        // Compares addresses, not texts: the pointer leads into the outcome itself, so it is good
        // only as long as that outcome lives.
        QVERIFY(value == &std::get<std::string>(outcome));
        QVERIFY(fx->platform.messages.shown.isEmpty());
    }

    void aRefusalShowsInAMessageBoxAndHandsBackNothing() {
        const Outcome<std::vector<double>> outcome = NoRoots;
        QVERIFY(window->accepted(outcome) == nullptr);
        // A failed QCOMPARE leaves the test, so front() is not reached on an empty list.
        QCOMPARE(fx->platform.messages.shown.size(), 1);
        const Message& shown = fx->platform.messages.shown.front();
        QCOMPARE(shown.text, QStringLiteral("There are no real roots."));
        QCOMPARE(shown.title, QStringLiteral("Quadratic"));
        QCOMPARE(shown.icon, MessageIcon::Stop);
        QCOMPARE(shown.buttons, MessageButtons::Ok);
    }

    void aStepWithoutValueIsRefusedTheSameWay() {
        // An empty optional means that nothing was refused: the answer is false and no box
        // appears.
        QVERIFY(!window->refused(std::nullopt));
        QVERIFY(fx->platform.messages.shown.isEmpty());
        QVERIFY(window->refused(NoRoots));
        QCOMPARE(fx->platform.messages.shown.size(), 1);
        QCOMPARE(fx->platform.messages.shown.front().text,
                 QStringLiteral("There are no real roots."));
    }

    // A data box shows a refusal its own way; the refusal goes there, not to a message box.
    void aRefusalGoesToTheShowGivenInstead() {
        const Outcome<int> outcome = NoRoots;
        std::vector<Refusal> handed;
        const int* value = acceptedValue(
            outcome, [&handed](const Refusal& refusal) { handed.push_back(refusal); });
        QVERIFY(value == nullptr);
        QCOMPARE(handed.size(), std::size_t(1));
        QVERIFY(handed.front() == NoRoots);
        QVERIFY(fx->platform.messages.shown.isEmpty());

        // With a value the function must not be called, so the count stays at the 1 left by the
        // refusal above.
        const Outcome<int> seven = 7;
        QCOMPARE(
            *acceptedValue(seven, [&handed](const Refusal& refusal) { handed.push_back(refusal); }),
            7);
        QCOMPARE(handed.size(), std::size_t(1));
    }
};

QTEST_MAIN(AcceptedOutcomeTest)
#include "accepted_outcome_test.moc"
