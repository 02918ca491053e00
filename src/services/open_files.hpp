#pragma once
// The files the program holds open, by file number. Files live for one operation; Contents
// Panel and Exit close whatever is left.

#include <fstream>
#include <map>
#include <memory>
#include <string>

namespace quantera {

class OpenFiles {
public:
    // The next free file number, or 0 when the file cannot be opened.
    int open(const std::string& path, std::ios::openmode mode);
    std::fstream* file(int number);
    void close(int number);
    void closeAll();
    std::size_t count() const { return files_.size(); }

private:
    std::map<int, std::unique_ptr<std::fstream>> files_;
};

} // namespace quantera
