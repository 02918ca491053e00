#pragma once
// Where a window opens: on the screen it opens on, whole. The window scaffold (AppWindow) places
// every window through it; a group's dialog calls it itself.

#include "core/export.hpp"

#include <QSize>

class QWidget;

namespace quantera {

// Sizes the window to the whole of its contents and places it in the middle of its screen,
// whole: a window larger than the screen's available area shrinks to it and shows its contents
// with scroll bars.
QUANTERA_EXPORT void placeOnScreen(QWidget* window);
// For a window without a natural size: `size`, at most nine tenths of the screen's available
// area each way and the frame's room left, in the middle of the screen.
QUANTERA_EXPORT void placeOnScreen(QWidget* window, QSize size);
// The size a window may take on the screen it opens on, its frame left out.
QSize roomOnScreen(const QWidget* window);

} // namespace quantera
