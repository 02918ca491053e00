#pragma once

#include "core/export.hpp"

#include <QApplication>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quantera {

// What a program started outside a desktop session (over SSH, from a service) says instead of
// Qt's abort when no display is named.
inline constexpr std::string_view NoDisplayLine =
    "cannot open a display: start it from a desktop session, or set DISPLAY / WAYLAND_DISPLAY";
inline constexpr int NoDisplayStatus = 2;

// Whether a display can be asked for at all: a platform named by QT_QPA_PLATFORM or -platform
// (such as offscreen, which needs none), an X or Wayland display in the environment, or an X
// display named by -display.
QUANTERA_EXPORT bool displayNamed(int argc, char** argv);

// The displays the toolkit tries, as "DISPLAY=:1" or "-display :1": those of the platforms
// named, or else the Wayland display of WAYLAND_DISPLAY first and the X display of DISPLAY.
std::vector<std::string> displaysTried(int argc, char** argv);

// NoDisplayLine, or, when displays were tried, a line that names them as not answering.
QUANTERA_EXPORT std::string noDisplayLine(int argc, char** argv);

// Prints noDisplayLine, and a line break, on the standard error.
void sayNoDisplay(int argc, char** argv);

// The application object, or, when the platform it names cannot be opened (a display that
// does not answer), the program ends with noDisplayLine and NoDisplayStatus, not Qt's abort.
// Qt's messages while the application is made are held back until it stands, so that a
// failure prints that one line alone.
std::unique_ptr<QApplication> openApplication(int& argc, char** argv);

} // namespace quantera
