#pragma once

#include <QString>

class QObject;

namespace quantera {

// Parts of the program built as modules of their own and loaded when first used, so that a
// run that never needs one never loads it, nor the libraries it brings.
class Modules {
public:
    struct Loaded {
        // The module's root object, which lives as long as the program; nullptr when the
        // module cannot be loaded.
        QObject* instance = nullptr;
        // Why it cannot be loaded, for a message: "… is missing from these folders:" and the
        // folders looked in, that it is of another release, or the loader's reason.
        QString fault;
    };

    virtual ~Modules() = default;
    // The module `name` (a file lib<name>.so), loaded the first time it is asked for, when its
    // metadata names `interfaceId` as the interface it offers; a module that names another is
    // refused before any of its code runs.
    virtual Loaded load(const QString& name, const QString& interfaceId) = 0;
};

} // namespace quantera
