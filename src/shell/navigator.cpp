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

void Navigator::showContents(const QList<QWidget*>& leaving) {
    context_.state().openFiles.closeAll();
    moveTo(Form3::open(context_), leaving);
}

void Navigator::exitProgram() {
    context_.state().openFiles.closeAll();
    context_.windows().closeAll();
    QCoreApplication::quit();
}

} // namespace quantera
