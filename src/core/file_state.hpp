#pragma once
// The program-wide file state of the data-file windows, shared by all of them. Paths are UTF-8;
// folders end with a separator.

#include <string>

namespace quantera {

struct FileState {
    // The full path that saving and opening work on; empty at start.
    std::string currentFileName;
    // A data file was loaded or saved; cleared when the user declines to save.
    bool fileLoadedFlag = false;
    // The open dialog's title and what it gave: dialogPath ends with a separator, and it and
    // dialogFile are empty after Cancel.
    std::string dialogTitle;
    std::string dialogPath;
    std::string dialogFile;
    // Where a name typed without a folder is saved: the folder of the last file opened or
    // saved; empty until then.
    std::string lastFolder;
};

} // namespace quantera
