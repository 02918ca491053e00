#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace quantera {

// The open windows of the program, found by object name. Windows delete themselves when
// closed, so a closed window drops out by itself and its next opening starts afresh.
class WindowRegistry {
public:
    QWidget* find(const QString& objectName) const;

    template <class Window> Window* find(const QString& objectName) const {
        return qobject_cast<Window*>(find(objectName));
    }

    // The open window of that name, or the one `make` builds. Either way it is shown, raised
    // and given the focus, with its contents as they are.
    template <class Make> auto* showSingle(const QString& objectName, Make make) {
        using Window = std::remove_pointer_t<decltype(make())>;
        auto* window = find<Window>(objectName);
        if (window == nullptr) {
            window = make();
            track(window, objectName);
        }
        present(window);
        return window;
    }

    // Takes a new window into the registry: closing it deletes it.
    void track(QWidget* window, const QString& objectName);
    QList<QWidget*> openWindows() const;
    void closeAll();

    static void present(QWidget* window);
    // Places a new window in the middle of the screen it opens on, whole: a window larger than
    // the screen's available area shrinks to it and shows its contents with scroll bars.
    static void centre(QWidget* window);
    // The size a window may take on the screen it opens on, its frame left out.
    static QSize room(const QWidget* window);

private:
    QList<QPointer<QWidget>> windows_;
};

} // namespace quantera
