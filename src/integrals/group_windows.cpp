/*
 * Looks up a fixed list of window names on each call, so the answer follows what is open then.
 */
#include "integrals/group_windows.hpp"

#include "integrals/integral_pages.hpp"
#include "services/form_widgets.hpp"
#include "shell/app_context.hpp"

#include <array>

namespace quantera::integrals {

// The result holds `context` by reference, so the context must outlive it; `window` is only
// compared, never dereferenced.
std::function<QList<QWidget*>()> restOfGroup(AppContext& context, const QWidget* window) {
    return [&context, window] {
        // "Blank" is the text output window, which shows the group's tables.
        const std::array names{algebraicPage().objectName, trigonometricPage().objectName,
                               DataPointsWindowName, GraphWindowName, std::string_view("Blank")};
        QList<QWidget*> open;
        for (std::string_view name : names) {
            QWidget* found = context.windows().find(toQt(name));
            // A name without a window is skipped, so the list may be empty.
            if (found != nullptr && found != window) {
                open.append(found);
            }
        }
        return open;
    };
}

} // namespace quantera::integrals
