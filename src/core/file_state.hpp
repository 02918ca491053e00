#pragma once
// The program-wide file state of the data-file windows, shared by all of them. Paths are UTF-8;
// folders end with a separator.

#include <string>

namespace quantera {

struct FileState {
    // CurrentFileName: the full path that saving and opening work on; empty at start.
    std::string currentFileName;
    // FileLoadedFlag: a data file was loaded or saved; cleared when the user declines to save.
    bool fileLoadedFlag = false;
    // DialogTitle, DialogPath, DialogFile: the open dialog's title and what it gave; the path
    // ends with a separator, and both are empty after Cancel.
    std::string dialogTitle;
    std::string dialogPath;
    std::string dialogFile;
    // Where a name typed without a folder is saved: the folder of the last file opened or
    // saved; empty until then.
    std::string lastFolder;
};

} // namespace quantera
