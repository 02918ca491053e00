#pragma once
// The platform services every window reaches the outside world through. Windows receive a
// Platform (inside their AppContext) and never call QMessageBox, QClipboard, QPrinter,
// QApplication::setOverrideCursor or a clock directly, so window tests run them against the
// recording doubles in platform/doubles/.

#include "platform/clipboard.hpp"
#include "platform/clock.hpp"
#include "platform/cursor.hpp"
#include "platform/file_dialogs.hpp"
#include "platform/file_system.hpp"
#include "platform/input_boxes.hpp"
#include "platform/message_boxes.hpp"
#include "platform/modules.hpp"
#include "platform/printer.hpp"
#include "platform/random_sources.hpp"

namespace quantera {

struct Platform {
    MessageBoxes& messages;
    InputBoxes& inputs;
    Clipboard& clipboard;
    Cursor& cursor;
    Clock& clock;
    RandomSources& random;
    Printers& printers;
    FileSystem& files;
    FileDialogs& fileDialogs;
    Modules& modules;
};

} // namespace quantera
