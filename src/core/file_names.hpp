#pragma once
// File names as the "Save As:" prompt takes them: kept in the case typed, and never resolved
// against whatever the current directory happens to be.

#include <string>
#include <string_view>

namespace quantera {

// The full path of a typed name: an absolute name as it is, any other inside `baseFolder`.
// An empty name stays empty.
std::string fullPathOf(std::string_view typedName, std::string_view baseFolder);

// The folder part of a full path, with its trailing separator ("/data/a.txt" -> "/data/").
std::string folderOf(std::string_view fullPath);

} // namespace quantera
