#include "platform/message_boxes.hpp"

namespace quantera {

void showRefusal(MessageBoxes& boxes, const Refusal& refusal) {
    boxes.show({QString::fromStdString(refusal.text), QString::fromStdString(refusal.title),
                MessageButtons::Ok, refusal.icon, std::nullopt});
}

} // namespace quantera
