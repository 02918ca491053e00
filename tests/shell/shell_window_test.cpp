/*
 * Checks the cover, the contents panel and the navigator that moves between windows. A test opens
 * a window in the fixture's context, works it by mouse, key, menu or a direct call, and then asks
 * the fixture by object name which windows are open. Those names differ from the titles: the
 * contents panel is found as Form3 and titled Contents. Message boxes and the busy cursor are read
 * from the fixture's platform object, which records them. Every test and data row starts with a
 * new fixture, so no window or message carries over.
 */
#include "contrast_check.hpp"
#include "every_window.hpp"
#include "shell/contents_panel.hpp"
#include "shell/cover.hpp"
#include "window_fixture.hpp"

#include <QLabel>
#include <QSvgRenderer>
#include <QTimer>
#include <QToolButton>

using namespace quantera;

// QtTest runs the private slots as tests, so the two helpers stand above that section, where they
// are not taken for tests.
class ShellWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> fx;

    ContentsPanel* openContents() {
        ContentsPanel* contents = ContentsPanel::open(fx->context);
        return contents;
    }

    // An icon's cache key is shared by its copies, while an icon built anew gets another, so equal
    // keys mean the same icon and not merely the same picture. The keys come in the order of the
    // groups, which lets two lists be compared item by item. Every group's button must be on the
    // panel, as the found pointer is used unchecked.
    QList<qint64> ribbonIconKeys(ContentsPanel* contents) const {
        QList<qint64> keys;
        for (const Group& row : fx->context.groups()) {
            keys.append(contents->findChild<QToolButton*>(QString::fromLatin1(row.buttonName))
                            ->icon()
                            .cacheKey());
        }
        return keys;
    }

private slots:
    void init() { fx = std::make_unique<WindowFixture>(); }
    void cleanup() { fx.reset(); }

    void coverShowsTheHourglassAndGivesWayAfterFiveSeconds() {
        Cover* cover = Cover::open(fx->context);
        QCOMPARE(cover->windowTitle(), QStringLiteral("Cover"));
        QVERIFY(fx->platform.cursor.busy());
        auto* timer = cover->findChild<QTimer*>(QStringLiteral("Timer1"));
        QVERIFY(timer != nullptr);
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 5000);

        // The five seconds have been checked by now. Setting the interval of a running timer
        // starts it again, so with 0 it fires as soon as events are processed and the test need
        // not wait. QTRY_VERIFY processes those events while it waits.
        timer->setInterval(0);
        QTRY_VERIFY(fx->window(QStringLiteral("Form3")) != nullptr);
        QTRY_VERIFY(fx->window(QStringLiteral("Cover")) == nullptr);
        QVERIFY(!fx->platform.cursor.busy());
        QCOMPARE(fx->window(QStringLiteral("Form3"))->windowTitle(), QStringLiteral("Contents"));
    }

    // Key 0 marks the row for the mouse; the other rows hold Qt key codes. The main Enter key and
    // the one on the keypad have different codes, so each has its own row.
    void coverGivesWayAtOnceOnAClickOrKey_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("click") << 0;
        QTest::newRow("Esc") << int(Qt::Key_Escape);
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    }

    void coverGivesWayAtOnceOnAClickOrKey() {
        QFETCH(int, key);
        Cover* cover = Cover::open(fx->context);
        if (key == 0) {
            QTest::mouseClick(cover->centralWidget(), Qt::LeftButton);
        } else {
            QTest::keyClick(cover, Qt::Key(key));
        }
        // These checks do not wait, unlike those of the timer test: the cover must have given way
        // by the time the click or key has been handled.
        QVERIFY(fx->window(QStringLiteral("Form3")) != nullptr);
        QVERIFY(fx->window(QStringLiteral("Cover")) == nullptr);
        QVERIFY(!fx->platform.cursor.busy());
    }

    // The group names begin with a blank, as on the panel's labels, and have to be written so
    // here.
    void contentsPanelShowsItsFiveRibbonRows_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("groupName");
        QTest::newRow("integrals") << "GroupPush3D1"
                                   << " Integral Calculus";
        QTest::newRow("algebra") << "GroupPush3D4"
                                 << " Advanced Algebra";
        QTest::newRow("geometry") << "GroupPush3D5"
                                  << " Geometry/Trigonometry";
        QTest::newRow("random") << "GroupPush3D6"
                                << " Random Numbers";
        QTest::newRow("conversions") << "GroupPush3D2"
                                     << " U.S. and Metric Conversions";
    }

    void contentsPanelShowsItsFiveRibbonRows() {
        QFETCH(QString, button);
        QFETCH(QString, groupName);
        ContentsPanel* contents = openContents();
        auto* ribbon = contents->findChild<QToolButton*>(button);
        QVERIFY(ribbon != nullptr);
        // The button is announced without the label's leading blank: " Random Numbers" on the
        // label is "Random Numbers" here.
        QCOMPARE(ribbon->accessibleName(), groupName.mid(1));
        QVERIFY(!ribbon->icon().isNull());
        QVERIFY(ribbon->focusPolicy() & Qt::TabFocus);
        bool nameShown = false;
        // The label is found by its whole text, the blank included, wherever it is on the panel.
        for (const QLabel* label : contents->findChildren<QLabel*>()) {
            nameShown = nameShown || label->text() == groupName;
        }
        QVERIFY(nameShown);
    }

    // Each row lists the colours of the marks to be measured in one picture. A picture redrawn in
    // other colours needs its row changed as well.
    void ribbonPicturesKeepTheirMarksLegible_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QList<QColor>>("marks");
        QTest::newRow("integrals: curve, integral sign")
            << "GroupPush3D1" << QList<QColor>{"#2c5282", "#1a202c"};
        QTest::newRow("algebra: x²+y, n!") << "GroupPush3D4" << QList<QColor>{"#1a202c", "#9c4221"};
        QTest::newRow("geometry: triangle, circle")
            << "GroupPush3D5" << QList<QColor>{"#22543d", "#276749"};
        QTest::newRow("random: dice") << "GroupPush3D6" << QList<QColor>{"#44337a"};
        QTest::newRow("conversions: ruler, arrows")
            << "GroupPush3D2" << QList<QColor>{"#744210", "#975a16"};
    }

    // Each picture brings its own light tile, so it reads alike in a light and a dark scheme;
    // its marks stand on the tile and on the areas drawn on it.
    void ribbonPicturesKeepTheirMarksLegible() {
        QFETCH(QString, button);
        QFETCH(QList<QColor>, marks);
        auto* ribbon = openContents()->findChild<QToolButton*>(button);
        QVERIFY(ribbon != nullptr);
        constexpr int size = 128;
        const QImage picture = ribbon->icon()
                                   .pixmap(QSize(size, size))
                                   .toImage()
                                   .convertToFormat(QImage::Format_RGB32);
        // An icon may give a smaller pixmap than asked for. The cut below counts on the full 128
        // pixels, of which it leaves 108 x 108 after taking 10 from each side.
        QCOMPARE(picture.size(), QSize(size, size));
        // Inside the tile's frame.
        const QImage tile = picture.copy(QRect(10, 10, size - 20, size - 20));
        const QString fault = legibilityFault(tile, marks);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // The click closes the panel, so it is opened again for each group. All windows are closed at
    // the end of a turn, or the window of one group would satisfy the check for the next. The
    // group's name is the message, as the loop has no data rows to tell which one failed.
    void ribbonOpensItsGroup() {
        for (const Group& row : fx->context.groups()) {
            ContentsPanel* contents = openContents();
            auto* ribbon = contents->findChild<QToolButton*>(QString::fromLatin1(row.buttonName));
            QTest::mouseClick(ribbon, Qt::LeftButton);
            QVERIFY2(fx->window(QStringLiteral("Form3")) == nullptr, row.name);
            QVERIFY2(!fx->context.windows().openWindows().isEmpty(), row.name);
            fx->context.windows().closeAll();
        }
    }

    // A ribbon's picture is drawn once for the program: the contents panel made again shows
    // the same icons, whose images Qt's pixmap cache keeps, not new ones to draw and cache.
    void everyContentsPanelShowsTheSameIcons() {
        const QList<qint64> first = ribbonIconKeys(openContents());
        // Moving to another window closes the panel given in the list. The check after it makes
        // sure that the second set of keys comes from a panel made again and not from the first
        // one still open.
        fx->context.navigator().moveTo(WindowName{"RANDUM"}, {openContents()});
        QVERIFY(fx->window(QStringLiteral("Form3")) == nullptr);

        QCOMPARE(ribbonIconKeys(openContents()), first);
    }

    void aClickOnAGroupNamePressesItsRibbon() {
        ContentsPanel* contents = openContents();
        QLabel* name = nullptr;
        // The label is picked by its text with the leading blank; the check below fails if the
        // panel has none like it.
        for (QLabel* label : contents->findChildren<QLabel*>()) {
            name = label->text() == QStringLiteral(" Geometry/Trigonometry") ? label : name;
        }
        QVERIFY(name != nullptr);

        QTest::mouseClick(name, Qt::LeftButton);

        QVERIFY(fx->window(QStringLiteral("Form3")) == nullptr);
        QVERIFY(fx->window(QStringLiteral("GEOTRIG")) != nullptr);
    }

    // The menu path is given with the & signs that mark the shortcut letters. The message is
    // compared at its start, in its middle and at its end, with its \r\n line breaks, so a change
    // of wording in these passages has to be made here too.
    void summaryOfOptionsShowsTheWholeSummary() {
        ContentsPanel* contents = openContents();
        QVERIFY(chooseMenuItem(contents, {"&Help", "&Summary of Options"}));
        QCOMPARE(fx->platform.messages.shown.size(), 1);
        const Message& shown = fx->platform.messages.shown.front();
        QCOMPARE(shown.title, QStringLiteral("Summary"));
        QCOMPARE(shown.buttons, MessageButtons::Ok);
        QVERIFY(shown.text.startsWith(
            "INTEGRAL CALCULUS: Calculates the definite integral from one of 90 selectable "
            "functions. The user chooses the upper and lower bounds. Also displays the "
            "indefinite integral. Line graphs of the function and of the definite integral can "
            "be displayed.\r\nIntegrals from Data Points: "));
        QVERIFY(shown.text.contains(
            "\r\nADVANCED ALGEBRA: (1) Sum of the First N Numbers, (2) N Factorial, (3) "
            "Permutations & Combinations, (4) Progressions, (5) Quadratic Equations, (6) Linear "
            "Equations, (7) Binomial Expansion.\r\nGEOMETRY/TRIGONOMETRY: Determines areas of 9 "
            "plane figures, volumes and surface areas of 7 solid figures, area of an irregular "
            "polygon, and parts of a triangle.\r\nRANDOM NUMBERS: Generates tables of up to 2000 "
            "random numbers between any desired bounds. Either integer or decimal values may be "
            "displayed/printed.\r\n"));
        QVERIFY(shown.text.endsWith(
            "U.S. and METRIC CONVERSIONS: Converts 11 units of length, 8 of weight, 8 of area, "
            "10 of volume, 7 of power, 6 of work, and 7 of speed to the other units in the "
            "applicable group."));
    }

    void aboutShowsNameAndVersion() {
        ContentsPanel* contents = openContents();
        QVERIFY(chooseMenuItem(contents, {"&Help", "&About"}));
        const Message& shown = fx->platform.messages.shown.front();
        QCOMPARE(shown.title, QStringLiteral("About Quantera+"));
        QCOMPARE(shown.icon, MessageIcon::None);
        QCOMPARE(shown.buttons, MessageButtons::Ok);
        QVERIFY(shown.text.startsWith("Quantera+ for Windows\r\nVersion 1.3\r\n"));
        // The macro is a string literal that the compiler joins to the one before it, so the
        // expected release follows the build. The version 1.3 above is part of the fixed text and
        // does not change with it.
        QVERIFY(shown.text.endsWith("\r\n\r\nProgram release " QUANTERA_PROJECT_VERSION));
    }

    // The picture is read from the program's built-in resources. isValid() fails if it is missing
    // there or cannot be parsed, and the default size is the one the drawing itself states.
    void programIconIsASquareScalablePicture() {
        const QSvgRenderer icon(QStringLiteral(":/shell/quantera.svg"));
        QVERIFY(icon.isValid());
        QCOMPARE(icon.defaultSize().width(), icon.defaultSize().height());
    }

    void exitClosesEveryWindow() {
        ContentsPanel* contents = openContents();
        // A plain widget, known to the program only because it is tracked under a name. It shows
        // that Exit closes all tracked windows and not just the panel whose menu was used.
        auto* other = new QWidget;
        fx->context.windows().track(other, QStringLiteral("Other"));
        other->show();

        QVERIFY(chooseMenuItem(contents, {"&File", "E&xit Quantera+"}));
        QVERIFY(fx->window(QStringLiteral("Form3")) == nullptr);
        QVERIFY(fx->window(QStringLiteral("Other")) == nullptr);
    }

    // No events are processed between the closing and the second opening, so a deletion put off by
    // the closing has not happened yet. The second call must still make a new panel, and the list
    // of open windows must hold that one alone.
    void aClosedWindowIsNotFoundEvenBeforeItIsDeleted() {
        ContentsPanel* first = openContents();
        first->close();
        ContentsPanel* second = openContents();
        QVERIFY(second != first);
        QCOMPARE(fx->context.windows().openWindows(), QList<QWidget*>{second});
    }

    void navigatorOpensAnotherGroupsWindowByName() {
        ContentsPanel* contents = openContents();
        // The request is set before the move, because the window takes its mode as it opens: the
        // window named RANDUM then comes up with the title Binomial Expansion.
        fx->context.state().modeRequest = ModeRequest::Binomial;
        QWidget* opened = fx->context.navigator().moveTo(WindowName{"RANDUM"}, {contents});
        QVERIFY(opened != nullptr);
        QCOMPARE(fx->window(QStringLiteral("RANDUM")), opened);
        QCOMPARE(opened->windowTitle(), QStringLiteral("Binomial Expansion"));
        QVERIFY(fx->window(QStringLiteral("Form3")) == nullptr);
    }

    void anUnknownWindowNameIsAnErrorThatOpensAndClosesNothing() {
        ContentsPanel* contents = openContents();
        // The expected warning has to be announced before the call that gives it, and the test
        // fails if it does not come. The panel is in the list to be closed, yet it must stay open,
        // since there is no window to take its place.
        QTest::ignoreMessage(QtWarningMsg, "No window is named NOWINDOW");
        QVERIFY(fx->context.navigator().moveTo(WindowName{"NOWINDOW"}, {contents}) == nullptr);
        QCOMPARE(fx->context.windows().openWindows(), QList<QWidget*>{contents});
    }

    // Each name a group or the shell lets others open by opens the window of that very name.
    void everyNamedWindowOpensUnderItsName_data() { addNamedWindowRows(); }

    void everyNamedWindowOpensUnderItsName() {
        QFETCH(QString, name);
        const std::string text = name.toStdString();
        // The list is empty, so nothing is closed for the new window. Its name is then checked
        // twice, on the window itself and through the fixture's search by name.
        QWidget* opened = fx->context.navigator().moveTo(WindowName{text}, {});
        QVERIFY(opened != nullptr);
        QCOMPARE(opened->objectName(), name);
        QCOMPARE(fx->window(name), opened);
    }

    void contentsPanelComesBackInItsDesignState() {
        ContentsPanel* first = openContents();
        auto* group = new QWidget;
        fx->context.windows().track(group, QStringLiteral("Group"));
        // Here the navigator gets a window that already exists instead of a name to open. The
        // panel closes all the same, and showContents() then goes the other way: the panel is back
        // and the group's window is closed.
        fx->context.navigator().moveTo(group, {first});
        QVERIFY(fx->window(QStringLiteral("Form3")) == nullptr);

        fx->context.navigator().showContents({group});
        QVERIFY(fx->window(QStringLiteral("Form3")) != nullptr);
        QVERIFY(fx->window(QStringLiteral("Group")) == nullptr);
    }
};

QTEST_MAIN(ShellWindowTest)
#include "shell_window_test.moc"
