#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace quantera {

// The file chosen in an open dialog: its folder, ending with a separator, and its name; both
// empty when the user cancelled.
struct ChosenFile {
    QString folder;
    QString name;
};

// A kind of file a save dialog offers: what it is called and the suffix of its names, without
// the dot, as {"PNG image", "png"}.
struct FileType {
    QString description;
    QString suffix;
};

// The file chosen in a save dialog, and the index of the file type chosen with it.
struct ChosenFileToSave {
    ChosenFile file;
    int type = 0;
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // Modal. Opens in `folder` with `proposedName` selected when it is there; the user may also
    // type the name of a file that does not exist yet. `nameFilters` ("CSV files (*.csv)"),
    // the first chosen, are the kinds of file it lists; all files when there are none.
    virtual ChosenFile chooseFileToOpen(const QString& title, const QString& folder,
                                        const QString& proposedName,
                                        const QStringList& nameFilters) = 0;
    // Modal. Opens in `folder` proposing `proposedName`, offering `types` with the first
    // chosen. A name typed without a suffix gets the chosen type's; the dialog asks before it
    // replaces a file that exists.
    virtual ChosenFileToSave chooseFileToSave(const QString& title, const QString& folder,
                                              const QString& proposedName,
                                              const QList<FileType>& types) = 0;
};

} // namespace quantera
