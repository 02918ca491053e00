/*
 * Implements the file dialogs on QFileDialog. The class holds no state of its own: title, folder,
 * proposed name and file types come in with every call.
 */
#pragma once

#include "platform/file_dialogs.hpp"

namespace quantera {

class QtFileDialogs final : public FileDialogs {
public:
    ChosenFile chooseFileToOpen(const QString& title, const QString& folder,
                                const QString& proposedName) override;
    ChosenFileToSave chooseFileToSave(const QString& title, const QString& folder,
                                      const QString& proposedName,
                                      const QList<FileType>& types) override;
};

} // namespace quantera
