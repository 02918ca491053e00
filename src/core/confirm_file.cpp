/*
 * Decides whether a file may be opened in a given mode, without touching the disk. confirmStepFor
 * picks the step from the file's existence and the mode, confirmQuestion words the question for an
 * Ask step, and confirmationOf combines step and answer into the final permission and mode.
 */
#include "core/confirm_file.hpp"

#include <array>

namespace quantera {

std::ostream& operator<<(std::ostream& out, ConfirmStep step) {
    // The names follow the order of ConfirmStep, whose value is the index.
    constexpr std::array Names = {"GoAhead", "Stop", "AskOverwrite", "AskCreate"};
    return out << Names[static_cast<std::size_t>(step)];
}

ConfirmStep confirmStepFor(bool fileExists, AccessMode mode) {
    if (fileExists) {
        return mode == AccessMode::Output ? ConfirmStep::AskOverwrite : ConfirmStep::GoAhead;
    }
    switch (mode) {
    case AccessMode::Input:
        return ConfirmStep::AskCreate;
    case AccessMode::Random:
    case AccessMode::Binary:
        return ConfirmStep::Stop;
    // A missing file is no obstacle to writing or appending, so these modes go ahead unasked.
    case AccessMode::Output:
    case AccessMode::Append:
        break;
    }
    return ConfirmStep::GoAhead;
}

// Any step other than AskOverwrite gets the create question, so call this for the two Ask steps
// only.
std::string confirmQuestion(ConfirmStep step, std::string_view fileName) {
    const std::string name(fileName);
    if (step == ConfirmStep::AskOverwrite) {
        return "The file " + name + " " + "already exists on disk.\r\n" +
               "Choose OK to overwrite the file, Cancel to stop.\r\n";
    }
    return "The file " + name + " doesn't exist.\r\n" + "Would you like to create and edit it?" +
           "\r\n\r\n" + "Choose OK to create the file, Cancel to stop.";
}

Confirmation confirmationOf(ConfirmStep step, AccessMode mode, bool answeredOk) {
    switch (step) {
    case ConfirmStep::GoAhead:
        return {true, mode};
    case ConfirmStep::Stop:
        return {false, mode};
    case ConfirmStep::AskOverwrite:
        return {answeredOk, mode};
    case ConfirmStep::AskCreate:
        return {answeredOk, answeredOk ? AccessMode::Output : mode};
    }
    return {false, mode};
}

} // namespace quantera
