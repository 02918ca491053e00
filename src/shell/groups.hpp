#pragma once

#include <span>

namespace quantera {

class AppContext;

// Opens a group's windows (the one in front last). nullptr while the group is not built.
using GroupOpener = void (*)(AppContext&);

struct GroupRow {
    const char* name; // as the contents panel shows it, with its leading blank
    const char* buttonName;
    const char* picture;
    GroupOpener open;
};

std::span<const GroupRow> contentsRows();

} // namespace quantera
