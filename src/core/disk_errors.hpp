#pragma once
// The table that turns a disk error into its message box and the answer to that box into what
// happens to the failing file step. Every file step of the file services reports through it.

#include "core/refusal.hpp"

#include <ostream>
#include <string>
#include <string_view>

namespace quantera {

enum class DiskError {
    DeviceUnavailable,
    NotReady,
    DeviceInputOutput,
    DiskFull,
    BadFileName,
    PathNotFound,
    BadFileMode,
    AlreadyOpen,
    ReadPastEnd,
    // Outside the table; shown with the system's own description.
    Unknown,
};

std::ostream& operator<<(std::ostream& out, DiskError error);

enum class ErrorAnswer { Ok, Retry, Ignore, Cancel, Abort, Yes, No };

// What happens to the failing step: tried again, skipped, or the operation given up; an error
// outside the table, or a Yes or No answer, gives up as well.
enum class ErrorOutcome { Retry = 0, Continue = 1, GiveUp = 2, NotRecognised = 3 };

inline constexpr std::string_view DiskErrorTitle = "Disk Error";

struct DiskErrorBox {
    std::string text;
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::Exclamation;

    friend bool operator==(const DiskErrorBox&, const DiskErrorBox&) = default;
};

// The box titled DiskErrorTitle. An Unknown error shows the system's description (a general
// text when there is none) with an OK button, so that no failure goes unreported.
DiskErrorBox diskErrorBoxOf(DiskError error, std::string_view systemDescription);

ErrorOutcome outcomeOf(DiskError error, ErrorAnswer answer);

// The kind of a system error number (errno) met while looking up, reading or writing a file.
DiskError diskErrorOfSystemError(int errorNumber);

} // namespace quantera
