#include "shell/navigator.hpp"

#include "shell/app_context.hpp"
#include "shell/contents_panel.hpp"

#include <QCoreApplication>

namespace quantera {

void Navigator::moveTo(QWidget* target, const QList<QWidget*>& leaving) {
    WindowRegistry::present(target);
    for (QWidget* window : leaving) {
        if (window != nullptr && window != target) {
            window->close();
        }
    }
}

QWidget* Navigator::moveTo(const QString& windowName, const QList<QWidget*>& leaving) {
    const NamedWindow* window = namedWindow(windowName);
    if (window == nullptr) {
        return nullptr;
    }
    QWidget* target = window->open(context_);
    moveTo(target, leaving);
    return target;
}

const NamedWindow* Navigator::namedWindow(const QString& windowName) const {
    for (const Group& group : context_.groups()) {
        for (const NamedWindow& window : group.windows) {
            if (windowName == QLatin1String(window.name)) {
                return &window;
            }
        }
    }
    return nullptr;
}

void Navigator::showContents(const QList<QWidget*>& leaving) {
    moveTo(ContentsPanel::open(context_), leaving);
}

void Navigator::exitProgram() {
    context_.windows().closeAll();
    QCoreApplication::quit();
}

} // namespace quantera
