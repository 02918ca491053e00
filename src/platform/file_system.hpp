#pragma once
// The file system as the file services use it: whole operations, each opening and closing its
// file within the call, so that no file is ever left open. Failures come back as the disk-error
// kinds of the error table, with the system's own description.

#include "core/disk_errors.hpp"
#include "core/export.hpp"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <variant>

namespace quantera {

struct FileFailure {
    DiskError kind = DiskError::Unknown;
    QString description;
};

template <class T> using FileOutcome = std::variant<T, FileFailure>;
using FileDone = std::monostate;

class FileSystem {
public:
    virtual ~FileSystem() = default;
    // A failed look-up (not a missing file or folder) is a failure.
    virtual FileOutcome<bool> exists(const QString& path) = 0;
    virtual FileOutcome<qint64> size(const QString& path) = 0;
    // The file's lines as textLinesOf splits them.
    virtual FileOutcome<QStringList> readLines(const QString& path) = 0;
    // The file's bytes as they are, for a reader that decides their encoding itself.
    virtual FileOutcome<QByteArray> readBytes(const QString& path) = 0;
    // Replaces the file's contents with the text in UTF-8 at once: the old file stays byte for
    // byte as it was unless the whole text was written.
    virtual FileOutcome<FileDone> writeText(const QString& path, const QString& text) = 0;
    // The same for bytes, such as a picture's.
    virtual FileOutcome<FileDone> writeBytes(const QString& path, const QByteArray& bytes) = 0;
    // Creates an empty file where none is.
    virtual FileOutcome<FileDone> createEmpty(const QString& path) = 0;
    // Where a name without a folder goes before any file was opened or saved: the documents
    // folder, else the home folder; with a trailing separator.
    virtual QString defaultFolder() const = 0;
};

// The lines of a file's bytes, split as a sequential text reader splits them (CR LF, LF or CR;
// no line after a final break) and read as UTF-8: an invalid sequence becomes U+FFFD, and a
// byte-order mark at the start is dropped.
QUANTERA_EXPORT QStringList textLinesOf(const QByteArray& bytes);

} // namespace quantera
