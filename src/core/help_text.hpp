#pragma once

#include <string_view>

namespace quantera {

// A help message: the menu item that shows it, and the title and text of its box (lines break
// with CR LF). Shown with showHelp (platform/message_boxes.hpp), an OK button and no icon.
struct HelpText {
    std::string_view menuCaption;
    std::string_view title;
    std::string_view text;
};

} // namespace quantera
