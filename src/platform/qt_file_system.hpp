#pragma once

#include "core/export.hpp"
#include "platform/file_system.hpp"

namespace quantera {

// Files on disk. Saving writes a temporary file in the target's folder and renames it over the
// target only once every byte is written (QSaveFile). System errors (errno) are mapped onto the
// error table by diskErrorOfSystemError.
class QUANTERA_EXPORT QtFileSystem final : public FileSystem {
public:
    FileOutcome<bool> exists(const QString& path) override;
    FileOutcome<qint64> size(const QString& path) override;
    FileOutcome<QStringList> readLines(const QString& path) override;
    FileOutcome<QByteArray> readBytes(const QString& path) override;
    FileOutcome<FileDone> writeText(const QString& path, const QString& text) override;
    FileOutcome<FileDone> writeBytes(const QString& path, const QByteArray& bytes) override;
    FileOutcome<FileDone> createEmpty(const QString& path) override;
    QString defaultFolder() const override;
};

} // namespace quantera
