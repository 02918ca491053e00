#pragma once
// A random user of every open window. Each step looks for the windows and their controls
// afresh (findChildren), so any window the program opens is covered without naming it:
// it clicks enabled buttons, toggles option buttons, chooses enabled menu items, types or
// pastes into entry boxes and text boxes, and answers every dialog of the platform doubles
// at random. Items that end the program are left out.

#include "monkey_texts.hpp"
#include "platform/doubles/recording_platform.hpp"
#include "shell/app_context.hpp"

#include <QString>
#include <QStringList>
#include <QWidget>

namespace quantera::monkey {

class Monkey {
public:
    Monkey(AppContext& context, RecordingPlatform& platform, unsigned seed);

    // One random action in one open window; what it did, for the log of a failure.
    QString act();

    // The visible windows, the contents panel opened again when every window has closed.
    QList<QWidget*> openWindows();

    // Texts of the visible fields and labels that show "nan" or "inf", with where they are.
    QStringList nanOrInfTexts();

private:
    void answerDialogsAtRandom(RecordingPlatform& platform);
    QString clickButton(const QList<QWidget*>& windows);
    QString chooseMenuItem(const QList<QWidget*>& windows);
    QString typeText(const QList<QWidget*>& windows);
    QString pasteLines(const QList<QWidget*>& windows);

    AppContext& context_;
    Random random_;
};

} // namespace quantera::monkey
