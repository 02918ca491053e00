#pragma once

#include <QList>
#include <QString>
#include <QWidget>

namespace quantera {

class AppContext;
struct NamedWindow;

// Moving between windows always shows the target first and then closes the windows left.
class Navigator {
public:
    explicit Navigator(AppContext& context) : context_(context) {}

    void moveTo(QWidget* target, const QList<QWidget*>& leaving);
    // Opens another group's window by its object name (see shell/groups.hpp), shows it, and
    // closes the windows left; nullptr, and nothing closed, when no group offers that name.
    QWidget* moveTo(const QString& windowName, const QList<QWidget*>& leaving);
    // The contents panel again, in its design state; the group's windows close. No file is
    // left open to close: every file step opens and closes its own.
    void showContents(const QList<QWidget*>& leaving);
    // Every window closes, which ends the program.
    void exitProgram();

private:
    const NamedWindow* namedWindow(const QString& windowName) const;

    AppContext& context_;
};

} // namespace quantera
