#include "platform/qt_modules.hpp"

#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

namespace quantera {

Modules::Loaded QtModules::load(const QString& name) {
    const QString fileName = QStringLiteral("lib%1.so").arg(name);
    for (const QString& folder : folders_) {
        const QString path = QDir(folder).absoluteFilePath(fileName);
        if (!QFileInfo(path).isFile()) {
            continue;
        }
        // A loader for the same file finds the module loaded before and its root object.
        QPluginLoader loader(path);
        if (QObject* instance = loader.instance()) {
            return {instance, {}};
        }
        return {nullptr, loader.errorString()};
    }
    const QString expected =
        folders_.isEmpty() ? fileName : QDir(folders_.constFirst()).absoluteFilePath(fileName);
    return {nullptr, QStringLiteral("%1 is missing.").arg(QDir::toNativeSeparators(expected))};
}

} // namespace quantera
