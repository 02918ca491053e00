/*
 * Turns refusals and help texts from the core into messages with a single OK button; the answer is
 * ignored, as there is nothing to choose.
 */
#include "platform/message_boxes.hpp"

namespace quantera {

void showRefusal(MessageBoxes& boxes, const Refusal& refusal) {
    boxes.show({QString::fromStdString(refusal.text), QString::fromStdString(refusal.title),
                MessageButtons::Ok, refusal.icon, std::nullopt});
}

void showHelp(MessageBoxes& boxes, const HelpText& help) {
    // A string_view need not end in a null, so its length is passed along.
    const auto qt = [](std::string_view text) {
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    };
    boxes.show(
        {qt(help.text), qt(help.title), MessageButtons::Ok, MessageIcon::None, std::nullopt});
}

} // namespace quantera
