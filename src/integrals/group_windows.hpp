#pragma once

#include <QList>
#include <functional>

class QWidget;

namespace quantera {

class AppContext;

namespace integrals {

// What "&Contents Panel" closes besides `window`: the other open windows of the integral
// group, found at the time of the choice. They are the two pages, the integrals from data
// points, and the graph and the text output window that show their results.
std::function<QList<QWidget*>()> restOfGroup(AppContext& context, const QWidget* window);

} // namespace integrals
} // namespace quantera
