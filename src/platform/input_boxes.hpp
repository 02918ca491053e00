#pragma once

#include <QString>

namespace quantera {

class InputBoxes {
public:
    virtual ~InputBoxes() = default;
    // Modal: the typed answer, or an empty text when the user cancels.
    virtual QString ask(const QString& prompt, const QString& title, const QString& proposed) = 0;
};

} // namespace quantera
