#pragma once

namespace quantera {

class MessageBoxes;

void ShowAbout(MessageBoxes& boxes);
void ShowSummary(MessageBoxes& boxes);

} // namespace quantera
