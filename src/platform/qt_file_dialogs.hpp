#pragma once

#include "core/export.hpp"
#include "platform/file_dialogs.hpp"

#include <memory>

class QFileDialog;

namespace quantera {

class QtFileDialogs final : public FileDialogs {
public:
    ChosenFile chooseFileToOpen(const QString& title, const QString& folder,
                                const QString& proposedName,
                                const QStringList& nameFilters) override;
    ChosenFileToSave chooseFileToSave(const QString& title, const QString& folder,
                                      const QString& proposedName,
                                      const QList<FileType>& types) override;
};

// The dialogs that QtFileDialogs runs, made and sized but not shown, so that a test can show
// them without their modal loop. Each opens wide enough for the name, size, type and date
// columns of the files the program writes, within its screen.
QUANTERA_EXPORT std::unique_ptr<QFileDialog> makeOpenDialog(const QString& title,
                                                            const QString& folder,
                                                            const QString& proposedName,
                                                            const QStringList& nameFilters = {});
QUANTERA_EXPORT std::unique_ptr<QFileDialog> makeSaveDialog(const QString& title,
                                                            const QString& folder,
                                                            const QString& proposedName,
                                                            const QList<FileType>& types);

} // namespace quantera
