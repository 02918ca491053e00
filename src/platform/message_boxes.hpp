#pragma once

#include "core/export.hpp"
#include "core/help_text.hpp"
#include "core/refusal.hpp"

#include <QString>
#include <optional>

namespace quantera {

enum class MessageAnswer { Ok, Cancel, Yes, No };

struct Message {
    QString text;
    QString title;
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::None;
    // The button that Enter presses; the first button of the set when not given.
    std::optional<MessageAnswer> defaultAnswer;
};

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Modal: returns the button the user pressed.
    virtual MessageAnswer show(const Message& message) = 0;
};

// Shows a calculator's refusal with its OK button.
QUANTERA_EXPORT void showRefusal(MessageBoxes& boxes, const Refusal& refusal);

// Shows a help message with its OK button and no icon.
void showHelp(MessageBoxes& boxes, const HelpText& help);

} // namespace quantera
