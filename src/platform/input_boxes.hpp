#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace quantera {

class InputBoxes {
public:
    virtual ~InputBoxes() = default;
    // Modal: the typed answer, or an empty text when the user cancels.
    virtual QString ask(const QString& prompt, const QString& title, const QString& proposed) = 0;
    // Modal: one box per prompt in one dialog, each holding its proposed text; the answers in
    // the prompts' order, or nothing when the user cancels.
    virtual std::optional<QStringList> askAll(const QString& title, const QStringList& prompts,
                                              const QStringList& proposed) = 0;
};

} // namespace quantera
