#pragma once
// What ConfirmFile decides before a file is opened: go ahead, stop, or ask first whether an
// existing file may be overwritten or a missing one created. Asking is the file services' part;
// here is only the decision and its texts.

#include <ostream>
#include <string>
#include <string_view>

namespace quantera {

// The five ways a file may be opened, numbered as callers pass them.
enum class AccessMode { Output = 1, Input = 2, Append = 3, Random = 4, Binary = 5 };

enum class ConfirmStep { GoAhead, Stop, AskOverwrite, AskCreate };

std::ostream& operator<<(std::ostream& out, ConfirmStep step);

ConfirmStep confirmStepFor(bool fileExists, AccessMode mode);

inline constexpr std::string_view ConfirmTitle = "File Message";

// The question of an Ask step (OK and Cancel, information icon), with CR LF line breaks.
std::string confirmQuestion(ConfirmStep step, std::string_view fileName);

struct Confirmation {
    bool goAhead = false;
    AccessMode mode = AccessMode::Output;

    friend bool operator==(const Confirmation&, const Confirmation&) = default;
};

// OK to the create question turns the input into output, so the caller creates the file instead
// of reading it. `answeredOk` counts only for the Ask steps.
Confirmation confirmationOf(ConfirmStep step, AccessMode mode, bool answeredOk);

} // namespace quantera
