/*
 * Builds and splits paths purely as text, without looking at the disk or the current directory.
 */
#include "core/file_names.hpp"

#include <filesystem>

namespace quantera {

std::string fullPathOf(std::string_view typedName, std::string_view baseFolder) {
    // Joining an empty name would yield the base folder itself, so it is answered first.
    if (typedName.empty()) {
        return {};
    }
    // The path operator / drops the base folder when the typed name is absolute.
    return (std::filesystem::path(baseFolder) / std::filesystem::path(typedName)).string();
}

std::string folderOf(std::string_view fullPath) {
    const std::size_t separator = fullPath.find_last_of('/');
    return separator == std::string_view::npos ? std::string()
                                               : std::string(fullPath.substr(0, separator + 1));
}

} // namespace quantera
