/*
 * Carries out whole-file operations on the disk and turns each failure into a DiskError with a
 * description. Reading, writing and creating first look the path up, which turns away empty names,
 * folders and failed look-ups before a file is opened; a missing file passes, and opening it
 * decides. The cause of a failure travels in errno, so it is cleared before a step and read before
 * anything else can change it. Text takes the same route as bytes, converted on the way.
 */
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
FileFailure failureOf(int errorNumber, const QString& qtDescription = {}) {
    // Zero means that no system call reported an error, which is why callers clear errno first.
    if (errorNumber == 0) {
        return {DiskError::Unknown, qtDescription};
    }
    // The system's text comes in the locale's encoding, not necessarily UTF-8.
    return {diskErrorOfSystemError(errorNumber),
            QString::fromLocal8Bit(std::strerror(errorNumber))};
}

FileFailure emptyName() {
    return {DiskError::BadFileName, QStringLiteral("The file name is empty.")};
}

using PathDetails = struct stat;
using LookedUp = std::variant<std::optional<PathDetails>, FileFailure>;

// The details of a path; nothing when the file or a folder above it is missing; or the failure
// of the look-up itself.
LookedUp lookUp(const QString& path) {
    // An empty path counts as missing here, so exists answers false for it; lookUpFile reports it
    // as a bad name instead.
    if (path.isEmpty()) {
        return std::optional<PathDetails>();
    }
    // The system call would stop at the null character and look up a shorter path, "a" for "a",
    // null, "b".
    if (path.contains(QChar(0))) {
        return failureOf(EINVAL);
    }
    PathDetails details{};
    errno = 0;
    // Follows symbolic links, so a link whose target is gone counts as missing.
    if (::stat(QFile::encodeName(path).constData(), &details) == 0) {
        return std::optional<PathDetails>(details);
    }
    // ENOTDIR arises when a file stands where the path needs a folder, as in notes.txt/a.
    if (errno == ENOENT || errno == ENOTDIR) {
        return std::optional<PathDetails>();
    }
    return failureOf(errno);
}

// The details of a path that may name a file (none when it is missing), or why it may not: an
// empty name, a failed look-up, a folder.
LookedUp lookUpFile(const QString& path) {
    if (path.isEmpty()) {
        return emptyName();
    }
    LookedUp found = lookUp(path);
    const auto* details = std::get_if<std::optional<PathDetails>>(&found);
    // The pointer is null when the look-up failed and the optional is empty when the file is
    // missing; both results pass on unchanged.
    if (details != nullptr && *details && S_ISDIR((*details)->st_mode)) {
        return failureOf(EISDIR);
    }
    return found;
}

// A missing file is no obstacle, since writing and creating must be able to start from none.
std::optional<FileFailure> unfitForAFile(const QString& path) {
    const LookedUp found = lookUpFile(path);
    if (const auto* failure = std::get_if<FileFailure>(&found)) {
        return *failure;
    }
    return std::nullopt;
}

} // namespace

FileOutcome<bool> QtFileSystem::exists(const QString& path) {
    const LookedUp found = lookUp(path);
    if (const auto* failure = std::get_if<FileFailure>(&found)) {
        return *failure;
    }
    // True for a folder as well as for a file.
    return std::get<std::optional<PathDetails>>(found).has_value();
}

FileOutcome<qint64> QtFileSystem::size(const QString& path) {
    const LookedUp found = lookUpFile(path);
    if (const auto* failure = std::get_if<FileFailure>(&found)) {
        return *failure;
    }
    const auto& details = std::get<std::optional<PathDetails>>(found);
    if (!details) {
        // A missing file has no size, so what exists reports as false is a failure here.
        return failureOf(ENOENT);
    }
    return static_cast<qint64>(details->st_size);
}

FileOutcome<QStringList> QtFileSystem::readLines(const QString& path) {
    FileOutcome<QByteArray> bytes = readBytes(path);
    if (const auto* failure = std::get_if<FileFailure>(&bytes)) {
        return *failure;
    }
    return textLinesOf(std::get<QByteArray>(bytes));
}

FileOutcome<QByteArray> QtFileSystem::readBytes(const QString& path) {
    if (auto unfit = unfitForAFile(path)) {
        return *unfit;
    }
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) {
        return failureOf(errno, file.errorString());
    }
    // Even a successful open may leave errno set, so it is cleared again.
    errno = 0;
    const QByteArray bytes = file.readAll();
    // An empty result alone does not tell an empty file from a failed read; the error state does.
    if (file.error() != QFileDevice::NoError) {
        return failureOf(errno, file.errorString());
    }
    return bytes;
}

FileOutcome<FileDone> QtFileSystem::writeText(const QString& path, const QString& text) {
    return writeBytes(path, text.toUtf8());
}

FileOutcome<FileDone> QtFileSystem::writeBytes(const QString& path, const QByteArray& bytes) {
    if (auto unfit = unfitForAFile(path)) {
        return *unfit;
    }
    // The bytes go to a temporary file first, and the old contents stay in place until commit.
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        return failureOf(errno, file.errorString());
    }
    errno = 0;
    // Flushing hands buffered bytes to the system now, so that a full disk can show up before
    // commit.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        // Taken before cancelWriting, whose own work could change errno.
        const FileFailure failure = failureOf(errno, file.errorString());
        file.cancelWriting();
        return failure;
    }
    errno = 0;
    if (!file.commit()) {
        return failureOf(errno, file.errorString());
    }
    return FileDone{};
}

FileOutcome<FileDone> QtFileSystem::createEmpty(const QString& path) {
    if (auto unfit = unfitForAFile(path)) {
        return *unfit;
    }
    QFile file(path);
    errno = 0;
    // NewOnly makes the open fail if the file exists, even if it appeared after the look-up, so
    // existing contents are never cut to nothing.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        return failureOf(errno, file.errorString());
    }
    return FileDone{};
}

QString QtFileSystem::defaultFolder() const {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Qt may name a documents folder that is not on the disk.
    if (folder.isEmpty() || !QDir(folder).exists()) {
        folder = QDir::homePath();
    }
    // A root folder already ends with the separator and gets no second one.
    return folder.endsWith('/') ? folder : folder + '/';
}

} // namespace quantera
