#pragma once
// The window library (libquantera_ui.so) and the graph module are built with hidden symbols:
// they offer the program, each other and the tests only what their headers mark with this, a
// whole class where its type crosses over (its virtual table, its type and its meta-object, for
// casts and signals) and single functions elsewhere. Standard C++ only, so that the core can
// mark its own.
#define QUANTERA_EXPORT __attribute__((visibility("default")))
