/*
 * Returns a callable that looks up a fixed list of window names afresh on each call and gathers
 * those found, in list order, leaving out `window`.
 */
#include "integrals/group_windows.hpp"

#include "integrals/window_names.hpp"
#include "shell/app_context.hpp"
#include "shell/window_names.hpp"

#include <array>

namespace quantera::integrals {

std::function<QList<QWidget*>()> restOfGroup(AppContext& context, const QWidget* window) {
    // The context is held by reference and must outlive the returned function; `window` is only
    // compared, never dereferenced.
    return [&context, window] {
        // The text output window shows the group's tables.
        const std::array names{AlgebraicPageName, TrigonometricPageName, DataPointsWindowName,
                               GraphWindowName, TextOutputWindowName};
        QList<QWidget*> open;
        for (WindowName name : names) {
            QWidget* found = context.windows().find(name);
            if (found != nullptr && found != window) {
                open.append(found);
            }
        }
        return open;
    };
}

} // namespace quantera::integrals
