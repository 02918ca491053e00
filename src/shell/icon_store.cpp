/*
 * Builds each icon on first request and answers later requests from the hash.
 */
#include "shell/icon_store.hpp"

namespace quantera {

const QIcon& IconStore::icon(const QString& picture) {
    auto found = icons_.find(picture);
    if (found == icons_.end()) {
        found = icons_.insert(picture, QIcon(picture));
    }
    // The reference holds until the next insertion, which may rehash the table.
    return *found;
}

} // namespace quantera
