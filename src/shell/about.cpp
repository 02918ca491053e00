/*
 * Shows the program's about text in a message box with an OK button and no icon.
 */
#include "shell/about.hpp"

#include "platform/message_boxes.hpp"
#include "shell/shell_texts.hpp"

namespace quantera {

void ShowAbout(MessageBoxes& boxes) {
    boxes.show({QString::fromStdString(aboutText()), QStringLiteral("About Quantera+"),
                MessageButtons::Ok, MessageIcon::None, std::nullopt});
}

} // namespace quantera
