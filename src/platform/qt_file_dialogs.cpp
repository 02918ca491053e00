#include "platform/qt_file_dialogs.hpp"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <algorithm>

namespace quantera {
namespace {

ChosenFile chosenIn(const QFileDialog& dialog) {
    const QFileInfo chosen(dialog.selectedFiles().constFirst());
    QString chosenFolder = chosen.absolutePath();
    if (!chosenFolder.endsWith('/')) {
        chosenFolder += '/';
    }
    return {chosenFolder, chosen.fileName()};
}

QString nameFilterOf(const FileType& type) {
    return QStringLiteral("%1 (*.%2)").arg(type.description, type.suffix);
}

// The path of `file` with `suffix` in place of the suffix of another of `types`.
QString pathWithSuffix(const QFileInfo& file, const QList<FileType>& types, const QString& suffix) {
    for (const FileType& type : types) {
        if (type.suffix.compare(file.suffix(), Qt::CaseInsensitive) == 0) {
            return file.absolutePath() + '/' + file.completeBaseName() + '.' + suffix;
        }
    }
    return file.absoluteFilePath();
}

} // namespace

ChosenFile QtFileDialogs::chooseFileToOpen(const QString& title, const QString& folder,
                                           const QString& proposedName) {
    QFileDialog dialog(QApplication::activeWindow(), title, folder,
                       QStringLiteral("All Files (*)"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // A name that does not exist yet is accepted, so that the create question can follow.
    dialog.setFileMode(QFileDialog::AnyFile);
    if (!proposedName.isEmpty()) {
        dialog.selectFile(proposedName);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return chosenIn(dialog);
}

ChosenFileToSave QtFileDialogs::chooseFileToSave(const QString& title, const QString& folder,
                                                 const QString& proposedName,
                                                 const QList<FileType>& types) {
    QFileDialog dialog(QApplication::activeWindow(), title, folder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList filters;
    for (const FileType& type : types) {
        filters.append(nameFilterOf(type));
    }
    dialog.setNameFilters(filters);
    // The suffix follows the chosen type, also on a name already typed with another type's, so
    // that the dialog's own question before it replaces a file names the file that is written.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, &types, &filters](const QString& filter) {
                         const qsizetype index = filters.indexOf(filter);
                         if (index < 0) {
                             return;
                         }
                         dialog.setDefaultSuffix(types[index].suffix);
                         const QStringList typed = dialog.selectedFiles();
                         if (!typed.isEmpty()) {
                             dialog.selectFile(pathWithSuffix(QFileInfo(typed.constFirst()), types,
                                                              types[index].suffix));
                         }
                     });
    if (!filters.isEmpty()) {
        dialog.selectNameFilter(filters.constFirst());
        dialog.setDefaultSuffix(types.constFirst().suffix);
    }
    dialog.selectFile(proposedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    const qsizetype type = std::max<qsizetype>(0, filters.indexOf(dialog.selectedNameFilter()));
    return {chosenIn(dialog), static_cast<int>(type)};
}

} // namespace quantera
