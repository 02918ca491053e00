#pragma once
// The printout and the help message of the integrals-from-data window (lines break with CR LF).

#include "core/export.hpp"
#include "core/help_text.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace quantera::integrals {

struct DataPrintHeader {
    std::string_view fileName; // the current file name of the file services; empty if none
    std::string_view date;
    std::string_view time;
};

// The printed lines: file name, date and time; two empty lines; the value line; an empty line;
// then the data box line by line. `valueLabel` is the value label as shown (empty before any
// computation); `boxText` breaks its lines with CR LF, and a final break starts no line.
std::vector<std::string> dataPrintoutLines(const DataPrintHeader& header,
                                           std::string_view valueLabel, std::string_view boxText);

// Help > "&Integrals from Data".
extern QUANTERA_EXPORT const HelpText DataPointsHelp;

} // namespace quantera::integrals
