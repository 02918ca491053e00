#include "platform/qt_file_system.hpp"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <optional>
#include <sys/stat.h>

namespace quantera {
namespace {

// errno is read right after the failing call; Qt's own description stands in when the call
// failed without a system error.
FileFailure FailureOf(int errorNumber, const QString& qtDescription = {}) {
    if (errorNumber == 0) {
        return {DiskError::Unknown, qtDescription};
    }
    return {DiskErrorOfSystemError(errorNumber),
            QString::fromLocal8Bit(std::strerror(errorNumber))};
}

FileFailure EmptyName() {
    return {DiskError::BadFileName, QStringLiteral("The file name is empty.")};
}

using PathDetails = struct stat;
using LookedUp = std::variant<std::optional<PathDetails>, FileFailure>;

// The details of a path; nothing when the file or a folder above it is missing; or the failure
// of the look-up itself.
LookedUp LookUp(const QString& path) {
    if (path.isEmpty()) {
        return std::optional<PathDetails>();
    }
    if (path.contains(QChar(0))) {
        return FailureOf(EINVAL);
    }
    PathDetails details{};
    errno = 0;
    if (::stat(QFile::encodeName(path).constData(), &details) == 0) {
        return std::optional<PathDetails>(details);
    }
    if (errno == ENOENT || errno == ENOTDIR) {
        return std::optional<PathDetails>();
    }
    return FailureOf(errno);
}

// The details of a path that may name a file (none when it is missing), or why it may not: an
// empty name, a failed look-up, a folder.
LookedUp LookUpFile(const QString& path) {
    if (path.isEmpty()) {
        return EmptyName();
    }
    LookedUp found = LookUp(path);
    const auto* details = std::get_if<std::optional<PathDetails>>(&found);
    if (details != nullptr && *details && S_ISDIR((*details)->st_mode)) {
        return FailureOf(EISDIR);
    }
    return found;
}

std::optional<FileFailure> UnfitForAFile(const QString& path) {
    const LookedUp found = LookUpFile(path);
    if (const auto* failure = std::get_if<FileFailure>(&found)) {
        return *failure;
    }
    return std::nullopt;
}

} // namespace

FileOutcome<bool> QtFileSystem::exists(const QString& path) {
    const LookedUp found = LookUp(path);
    if (const auto* failure = std::get_if<FileFailure>(&found)) {
        return *failure;
    }
    return std::get<std::optional<PathDetails>>(found).has_value();
}

FileOutcome<qint64> QtFileSystem::size(const QString& path) {
    const LookedUp found = LookUpFile(path);
    if (const auto* failure = std::get_if<FileFailure>(&found)) {
        return *failure;
    }
    const auto& details = std::get<std::optional<PathDetails>>(found);
    if (!details) {
        return FailureOf(ENOENT);
    }
    return static_cast<qint64>(details->st_size);
}

FileOutcome<QStringList> QtFileSystem::readLines(const QString& path) {
    if (auto unfit = UnfitForAFile(path)) {
        return *unfit;
    }
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) {
        return FailureOf(errno, file.errorString());
    }
    errno = 0;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return FailureOf(errno, file.errorString());
    }
    return TextLinesOf(bytes);
}

FileOutcome<FileDone> QtFileSystem::writeText(const QString& path, const QString& text) {
    return writeBytes(path, text.toUtf8());
}

FileOutcome<FileDone> QtFileSystem::writeBytes(const QString& path, const QByteArray& bytes) {
    if (auto unfit = UnfitForAFile(path)) {
        return *unfit;
    }
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        return FailureOf(errno, file.errorString());
    }
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const FileFailure failure = FailureOf(errno, file.errorString());
        file.cancelWriting();
        return failure;
    }
    errno = 0;
    if (!file.commit()) {
        return FailureOf(errno, file.errorString());
    }
    return FileDone{};
}

FileOutcome<FileDone> QtFileSystem::createEmpty(const QString& path) {
    if (auto unfit = UnfitForAFile(path)) {
        return *unfit;
    }
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        return FailureOf(errno, file.errorString());
    }
    return FileDone{};
}

QString QtFileSystem::defaultFolder() const {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) {
        folder = QDir::homePath();
    }
    return folder.endsWith('/') ? folder : folder + '/';
}

} // namespace quantera
