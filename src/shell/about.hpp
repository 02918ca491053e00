/*
 * Declares the function that shows the about text through the given MessageBoxes.
 */
#pragma once

namespace quantera {

class MessageBoxes;

void ShowAbout(MessageBoxes& boxes);

} // namespace quantera
