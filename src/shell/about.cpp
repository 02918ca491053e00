#include "shell/about.hpp"

#include "platform/message_boxes.hpp"
#include "shell/shell_texts.hpp"

namespace quantera {

void ShowAbout(MessageBoxes& boxes) {
    boxes.show({QString::fromUtf8(AboutText.data(), static_cast<qsizetype>(AboutText.size())),
                QStringLiteral("About Quantera+"), MessageButtons::Ok, MessageIcon::None,
                std::nullopt});
}

} // namespace quantera
