/*
 * Checks how a failed file operation is classified, shown and answered. diskErrorOfSystemError
 * reduces an errno value to a DiskError, diskErrorBoxOf turns that kind into a message with
 * buttons and an icon, and outcomeOf turns the kind and the user's answer into what happens next.
 * Each stage has its own table and is tested alone, so a wrong mapping shows up in one suite
 * without disturbing the others. DiskError::Unknown runs through all three as the value for
 * whatever the table of messages does not cover.
 */
#include "core/disk_errors.hpp"
#include "named_rows.hpp"

#include <cerrno>
#include <gtest/gtest.h>
#include <sstream>

namespace quantera {
namespace {

using named_rows::PrintTo;

// Has no name field: the error kind identifies the row, both in failure output and in the test
// name, so a kind may appear only once in the table.
struct BoxCase {
    DiskError error;
    DiskErrorBox expected;
};

// Prints the kind alone, through the stream operator of DiskError, because the comparison already
// reports the box that was expected and the one that came back.
void PrintTo(const BoxCase& row, std::ostream* out) {
    *out << row.error;
}

class DiskErrorBoxTest : public testing::TestWithParam<BoxCase> {};

TEST_P(DiskErrorBoxTest, ShowsTheMessageButtonsAndIconOfTheTable) {
    // The second argument is a system description that must not show up: a kind from the table
    // keeps its own message whatever description comes with it.
    EXPECT_EQ(diskErrorBoxOf(GetParam().error, "ignored for known errors"), GetParam().expected);
}

// Builds the test name from the printed error kind. GoogleTest accepts only letters, digits and
// underscores in such names and requires them to be unique within an instantiation, so the stream
// operator of DiskError has to print plain, distinct identifiers.
const auto ErrorName = [](const auto& info) {
    std::ostringstream name;
    name << info.param.error;
    return name.str();
};

// The buttons vary with the kind: DeviceUnavailable and DeviceInputOutput offer Yes and No,
// DiskFull adds Cancel to those, and the others offer OK and Cancel. NotReady and DiskFull carry
// the question icon, the rest the exclamation mark. Changing the buttons of a row also changes
// which answers outcomeOf can receive for that kind.
INSTANTIATE_TEST_SUITE_P(
    Table, DiskErrorBoxTest,
    testing::Values(
        BoxCase{
            DiskError::DeviceUnavailable,
            {"That device appears unavailable.", MessageButtons::YesNo, MessageIcon::Exclamation}},
        BoxCase{DiskError::NotReady,
                {"Insert a disk in the drive and close the door.", MessageButtons::OkCancel,
                 MessageIcon::Question}},
        BoxCase{DiskError::DeviceInputOutput,
                {"Internal disk error.", MessageButtons::YesNo, MessageIcon::Exclamation}},
        BoxCase{DiskError::DiskFull,
                {"Disk is full. Continue?", MessageButtons::YesNoCancel, MessageIcon::Question}},
        BoxCase{DiskError::BadFileName,
                {"That filename is illegal", MessageButtons::OkCancel, MessageIcon::Exclamation}},
        BoxCase{DiskError::PathNotFound,
                {"That path does not exist", MessageButtons::OkCancel, MessageIcon::Exclamation}},
        BoxCase{DiskError::BadFileMode,
                {"Can't open your file for that type of access.", MessageButtons::OkCancel,
                 MessageIcon::Exclamation}},
        BoxCase{DiskError::AlreadyOpen,
                {"This file is already open", MessageButtons::OkCancel, MessageIcon::Exclamation}},
        BoxCase{DiskError::ReadPastEnd,
                {"This file has nonstandard end-of-file marker, or an attempt was made to read "
                 "beyond the end-of-file marker.",
                 MessageButtons::OkCancel, MessageIcon::Exclamation}}),
    ErrorName);

TEST(DiskErrorBox, AnErrorOutsideTheTableShowsTheSystemsDescription) {
    // The extra parentheses around the expected box are needed: the preprocessor does not treat
    // braces as grouping, so the commas inside them would otherwise split the macro's arguments.
    EXPECT_EQ(diskErrorBoxOf(DiskError::Unknown, "Stale file handle"),
              (DiskErrorBox{"Stale file handle", MessageButtons::Ok, MessageIcon::Exclamation}));
}

// An empty description would leave a box with no text, so a fixed sentence takes its place;
// buttons and icon stay the same as for any other Unknown error.
TEST(DiskErrorBox, AnErrorWithoutDescriptionIsStillReported) {
    EXPECT_EQ(
        diskErrorBoxOf(DiskError::Unknown, ""),
        (DiskErrorBox{"The file operation failed.", MessageButtons::Ok, MessageIcon::Exclamation}));
}

// The error is part of the input because the answer alone does not settle the outcome: Ok means
// Retry for NotReady but NotRecognised for Unknown.
struct OutcomeCase {
    std::string name;
    DiskError error;
    ErrorAnswer answer;
    ErrorOutcome expected;
};

class ErrorOutcomeTest : public testing::TestWithParam<OutcomeCase> {};

TEST_P(ErrorOutcomeTest, FollowsTheAnswer) {
    EXPECT_EQ(outcomeOf(GetParam().error, GetParam().answer), GetParam().expected);
}

// Ok and Retry repeat the operation, Ignore continues, and Cancel and Abort give up. Yes and No
// are NotRecognised for the three kinds whose boxes offer them, so for DiskFull only Cancel leads
// to a different outcome, GiveUp.
INSTANTIATE_TEST_SUITE_P(
    Answers, ErrorOutcomeTest,
    testing::Values(OutcomeCase{"OkRetries", DiskError::NotReady, ErrorAnswer::Ok,
                                ErrorOutcome::Retry},
                    OutcomeCase{"RetryRetries", DiskError::PathNotFound, ErrorAnswer::Retry,
                                ErrorOutcome::Retry},
                    OutcomeCase{"IgnoreContinues", DiskError::BadFileMode, ErrorAnswer::Ignore,
                                ErrorOutcome::Continue},
                    OutcomeCase{"CancelGivesUp", DiskError::NotReady, ErrorAnswer::Cancel,
                                ErrorOutcome::GiveUp},
                    OutcomeCase{"AbortGivesUp", DiskError::AlreadyOpen, ErrorAnswer::Abort,
                                ErrorOutcome::GiveUp},
                    OutcomeCase{"YesToUnavailableIsNotRecognised", DiskError::DeviceUnavailable,
                                ErrorAnswer::Yes, ErrorOutcome::NotRecognised},
                    OutcomeCase{"NoToInternalErrorIsNotRecognised", DiskError::DeviceInputOutput,
                                ErrorAnswer::No, ErrorOutcome::NotRecognised},
                    OutcomeCase{"YesToDiskFullIsNotRecognised", DiskError::DiskFull,
                                ErrorAnswer::Yes, ErrorOutcome::NotRecognised},
                    OutcomeCase{"NoToDiskFullIsNotRecognised", DiskError::DiskFull, ErrorAnswer::No,
                                ErrorOutcome::NotRecognised},
                    OutcomeCase{"CancelToDiskFullGivesUp", DiskError::DiskFull, ErrorAnswer::Cancel,
                                ErrorOutcome::GiveUp},
                    OutcomeCase{"UnknownErrorIsNotRecognisedWhateverTheAnswer", DiskError::Unknown,
                                ErrorAnswer::Ok, ErrorOutcome::NotRecognised}),
    NameOf);

struct SystemErrorCase {
    std::string name;
    // An errno value, written in the table as its macro because the numbers differ between
    // platforms.
    int errorNumber;
    DiskError expected;
};

class SystemErrorTest : public testing::TestWithParam<SystemErrorCase> {};

TEST_P(SystemErrorTest, MapsOntoTheTablesKinds) {
    EXPECT_EQ(diskErrorOfSystemError(GetParam().errorNumber), GetParam().expected);
}

// Several system errors share one kind: a full disk, an oversized file and an exceeded quota all
// count as DiskFull. EMFILE and ESTALE have no kind of their own and become Unknown, which is how
// a text such as "Stale file handle" reaches the box. ENOMEDIUM is a Linux value, not part of
// standard C++, so this table compiles only where the platform defines it.
INSTANTIATE_TEST_SUITE_P(
    SystemErrors, SystemErrorTest,
    testing::Values(SystemErrorCase{"NoSpace", ENOSPC, DiskError::DiskFull},
                    SystemErrorCase{"FileTooLarge", EFBIG, DiskError::DiskFull},
                    SystemErrorCase{"QuotaExceeded", EDQUOT, DiskError::DiskFull},
                    SystemErrorCase{"AccessDenied", EACCES, DiskError::BadFileMode},
                    SystemErrorCase{"NotPermitted", EPERM, DiskError::BadFileMode},
                    SystemErrorCase{"ReadOnlyFileSystem", EROFS, DiskError::BadFileMode},
                    SystemErrorCase{"IsAFolder", EISDIR, DiskError::BadFileMode},
                    SystemErrorCase{"FolderMissing", ENOENT, DiskError::PathNotFound},
                    SystemErrorCase{"PartIsNoFolder", ENOTDIR, DiskError::PathNotFound},
                    SystemErrorCase{"NameTooLong", ENAMETOOLONG, DiskError::BadFileName},
                    SystemErrorCase{"InvalidName", EINVAL, DiskError::BadFileName},
                    SystemErrorCase{"InputOutput", EIO, DiskError::DeviceInputOutput},
                    SystemErrorCase{"NoDevice", ENODEV, DiskError::DeviceUnavailable},
                    SystemErrorCase{"NoSuchDevice", ENXIO, DiskError::DeviceUnavailable},
                    SystemErrorCase{"NoMedium", ENOMEDIUM, DiskError::NotReady},
                    SystemErrorCase{"Busy", EBUSY, DiskError::AlreadyOpen},
                    SystemErrorCase{"TooManyOpenFiles", EMFILE, DiskError::Unknown},
                    SystemErrorCase{"StaleHandle", ESTALE, DiskError::Unknown}),
    NameOf);

} // namespace
} // namespace quantera
