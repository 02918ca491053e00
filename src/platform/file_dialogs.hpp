#pragma once

#include <QString>

namespace quantera {

// The file chosen in an open dialog: its folder, ending with a separator, and its name; both
// empty when the user cancelled.
struct ChosenFile {
    QString folder;
    QString name;
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // Modal. Opens in `folder` with `proposedName` selected when it is there; the user may also
    // type the name of a file that does not exist yet.
    virtual ChosenFile chooseFileToOpen(const QString& title, const QString& folder,
                                        const QString& proposedName) = 0;
};

} // namespace quantera
