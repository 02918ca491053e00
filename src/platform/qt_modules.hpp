#pragma once

#include "core/export.hpp"
#include "platform/modules.hpp"

#include <QStringList>

namespace quantera {

// Loads modules from fixed folders only, the first that holds the module's file, never from a
// search path that the environment or the current folder could change.
class QUANTERA_EXPORT QtModules final : public Modules {
public:
    explicit QtModules(QStringList folders) : folders_(std::move(folders)) {}
    Loaded load(const QString& name, const QString& interfaceId) override;

private:
    QStringList folders_;
};

} // namespace quantera
