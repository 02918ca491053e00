#include "platform/qt_modules.hpp"

#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

namespace quantera {

Modules::Loaded QtModules::load(const QString& name, const QString& interfaceId) {
    const QString fileName = QStringLiteral("lib%1.so").arg(name);
    for (const QString& folder : folders_) {
        const QString path = QDir(folder).absoluteFilePath(fileName);
        if (!QFileInfo(path).isFile()) {
            continue;
        }
        // A loader for the same file finds the module loaded before and its root object. The
        // metadata is read from the file without loading it.
        QPluginLoader loader(path);
        const QString offered = loader.metaData().value(QStringLiteral("IID")).toString();
        if (!offered.isEmpty() && offered != interfaceId) {
            return {nullptr, QStringLiteral("the module %1 is of another release of the program "
                                            "(it offers %2, not %3).")
                                 .arg(name, offered, interfaceId)};
        }
        if (QObject* instance = loader.instance()) {
            return {instance, {}};
        }
        return {nullptr, loader.errorString()};
    }
    if (folders_.isEmpty()) {
        return {nullptr, QStringLiteral("%1 is missing.").arg(fileName)};
    }
    // Every folder is named, one a line, so that whoever looks for the file knows where it was
    // expected.
    QStringList searched;
    for (const QString& folder : folders_) {
        searched.append(QDir::toNativeSeparators(QDir(folder).absolutePath()));
    }
    return {nullptr, QStringLiteral("%1 is missing from these folders:\r\n%2")
                         .arg(fileName, searched.join(QStringLiteral("\r\n")))};
}

} // namespace quantera
