/*
 * Classifies failures of file operations, words the message for them and interprets the user's
 * answer. An errno value becomes a DiskError through diskErrorOfSystemError, diskErrorBoxOf
 * supplies the box to show, and outcomeOf turns the answer into the fate of the failing step. The
 * box and the outcome both depend on rowOf, so they agree on which errors count as known.
 */
#include "core/disk_errors.hpp"

#include <array>
#include <cerrno>

namespace quantera {
namespace {

struct TableRow {
    DiskError error;
    std::string_view text;
    MessageButtons buttons;
    MessageIcon icon;
};

// Each error has one row, and rowOf returns the first match. A DiskError without a row is treated
// like Unknown: its box shows the system's description and its outcome is NotRecognised.
constexpr std::array Table = {
    TableRow{DiskError::DeviceUnavailable, "That device appears unavailable.",
             MessageButtons::YesNo, MessageIcon::Exclamation},
    TableRow{DiskError::NotReady, "Insert a disk in the drive and close the door.",
             MessageButtons::OkCancel, MessageIcon::Question},
    TableRow{DiskError::DeviceInputOutput, "Internal disk error.", MessageButtons::YesNo,
             MessageIcon::Exclamation},
    TableRow{DiskError::DiskFull, "Disk is full. Continue?", MessageButtons::YesNoCancel,
             MessageIcon::Question},
    TableRow{DiskError::BadFileName, "That filename is illegal", MessageButtons::OkCancel,
             MessageIcon::Exclamation},
    TableRow{DiskError::PathNotFound, "That path does not exist", MessageButtons::OkCancel,
             MessageIcon::Exclamation},
    TableRow{DiskError::BadFileMode, "Can't open your file for that type of access.",
             MessageButtons::OkCancel, MessageIcon::Exclamation},
    TableRow{DiskError::AlreadyOpen, "This file is already open", MessageButtons::OkCancel,
             MessageIcon::Exclamation},
    TableRow{DiskError::ReadPastEnd,
             "This file has nonstandard end-of-file marker, or an attempt was made to read "
             "beyond the end-of-file marker.",
             MessageButtons::OkCancel, MessageIcon::Exclamation},
};

// Null means the error is outside the table. Otherwise the pointer leads into the static table and
// stays valid.
const TableRow* rowOf(DiskError error) {
    for (const TableRow& row : Table) {
        if (row.error == error) {
            return &row;
        }
    }
    return nullptr;
}

constexpr std::string_view UnknownDescription = "The file operation failed.";

} // namespace

std::ostream& operator<<(std::ostream& out, DiskError error) {
    // Indexed by the enum value, so a new DiskError needs its name at the same position here.
    constexpr std::array Names = {
        "DeviceUnavailable", "NotReady",    "DeviceInputOutput", "DiskFull",    "BadFileName",
        "PathNotFound",      "BadFileMode", "AlreadyOpen",       "ReadPastEnd", "Unknown"};
    return out << Names[static_cast<std::size_t>(error)];
}

DiskErrorBox diskErrorBoxOf(DiskError error, std::string_view systemDescription) {
    if (const TableRow* row = rowOf(error)) {
        return {std::string(row->text), row->buttons, row->icon};
    }
    const std::string_view text =
        systemDescription.empty() ? UnknownDescription : systemDescription;
    return {std::string(text), MessageButtons::Ok, MessageIcon::Exclamation};
}

ErrorOutcome outcomeOf(DiskError error, ErrorAnswer answer) {
    // This test has to come before the answer is looked at. The box of an unknown error offers
    // only OK, which below means Retry, so without it the same failing step would be run again
    // after each OK.
    if (rowOf(error) == nullptr) {
        return ErrorOutcome::NotRecognised;
    }
    switch (answer) {
    case ErrorAnswer::Ok:
    case ErrorAnswer::Retry:
        return ErrorOutcome::Retry;
    case ErrorAnswer::Ignore:
        return ErrorOutcome::Continue;
    case ErrorAnswer::Cancel:
    case ErrorAnswer::Abort:
        return ErrorOutcome::GiveUp;
    // Yes and No have no outcome of their own and end up as NotRecognised, even for errors whose
    // box offers these buttons.
    case ErrorAnswer::Yes:
    case ErrorAnswer::No:
        break;
    }
    return ErrorOutcome::NotRecognised;
}

// Groups errno values by the message that suits them: a read-only file system, a missing
// permission and a directory in place of a file all become BadFileMode. ReadPastEnd is not
// produced here, so code that needs it must set it itself.
DiskError diskErrorOfSystemError(int errorNumber) {
    switch (errorNumber) {
    case ENXIO:
    case ENODEV:
        return DiskError::DeviceUnavailable;
#ifdef ENOMEDIUM
    // Not every platform defines this number, hence the guard; the same holds for EDQUOT below.
    case ENOMEDIUM:
        return DiskError::NotReady;
#endif
    case EIO:
        return DiskError::DeviceInputOutput;
    case ENOSPC:
    case EFBIG:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return DiskError::DiskFull;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
        return DiskError::BadFileName;
    case ENOENT:
    case ENOTDIR:
        return DiskError::PathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return DiskError::BadFileMode;
    case EBUSY:
    case ETXTBSY:
        return DiskError::AlreadyOpen;
    default:
        return DiskError::Unknown;
    }
}

} // namespace quantera
