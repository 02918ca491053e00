#pragma once

#include "core/export.hpp"
#include "shell/window_names.hpp"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace quantera {

// The open windows of the program, found by object name. Windows delete themselves when
// closed, so a closed window drops out by itself and its next opening starts afresh.
class QUANTERA_EXPORT WindowRegistry {
public:
    QWidget* find(const QString& objectName) const;

    template <class Window> Window* find(const QString& objectName) const {
        return qobject_cast<Window*>(find(objectName));
    }
    QWidget* find(WindowName name) const { return find(toQt(name)); }
    template <class Window> Window* find(WindowName name) const { return find<Window>(toQt(name)); }

    // The open window of that name, or the one `make` builds. Either way it is shown, raised
    // and given the focus, with its contents as they are.
    template <class Make> auto* showSingle(WindowName name, Make make) {
        using Window = std::remove_pointer_t<decltype(make())>;
        auto* window = find<Window>(name);
        if (window == nullptr) {
            window = make();
            track(window, toQt(name));
        }
        present(window);
        return window;
    }

    // Takes a new window into the registry: closing it deletes it.
    void track(QWidget* window, const QString& objectName);
    QList<QWidget*> openWindows() const;
    void closeAll();

    // Shows the window, raised and with the focus; a minimised one comes back.
    static void present(QWidget* window);

private:
    QList<QPointer<QWidget>> windows_;
};

} // namespace quantera
