/*
 * Keeps open file streams in a map under small numbers that callers use to reach and close them.
 */
#include "services/open_files.hpp"

namespace quantera {

int OpenFiles::open(const std::string& path, std::ios::openmode mode) {
    auto stream = std::make_unique<std::fstream>(path, mode);
    if (!stream->is_open()) {
        return 0;
    }
    int number = 1;
    // The lowest gap is reused: with 1 and 3 open, the next file gets 2.
    while (files_.contains(number)) {
        ++number;
    }
    files_.emplace(number, std::move(stream));
    return number;
}

std::fstream* OpenFiles::file(int number) {
    const auto found = files_.find(number);
    return found == files_.end() ? nullptr : found->second.get();
}

void OpenFiles::close(int number) {
    // Erasing destroys the stream, which closes the file and ends the life of pointers got from
    // file(); an unknown number does nothing.
    files_.erase(number);
}

void OpenFiles::closeAll() {
    files_.clear();
}

} // namespace quantera
