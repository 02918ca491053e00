#include "platform/qt_file_dialogs.hpp"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>

namespace quantera {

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
    const QFileInfo chosen(dialog.selectedFiles().constFirst());
    QString chosenFolder = chosen.absolutePath();
    if (!chosenFolder.endsWith('/')) {
        chosenFolder += '/';
    }
    return {chosenFolder, chosen.fileName()};
}

} // namespace quantera
