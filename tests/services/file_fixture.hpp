#pragma once
// The window fixture with a fresh file state, for tests of the file services on the doubles.

#include "core/file_state.hpp"
#include "window_fixture.hpp"

namespace quantera {

struct FileFixture : WindowFixture {
    Platform& services() { return context.platform(); }
    RecordingFileSystem& disk() { return platform.files; }
    RecordingMessageBoxes& messages() { return platform.messages; }

    FileState files;
};

inline const QString DocumentsFolder = QStringLiteral("/home/user/Documents/");

} // namespace quantera
