/*
 * Builds the lines of the printout and holds the help message of the data window.
 * dataPrintoutLines puts the heading and the value line first, then adds the data box text as cut
 * up by boxLines.
 */
#include "integrals/data_points_texts.hpp"

#include <utility>

namespace quantera::integrals {
namespace {

constexpr std::string_view LineBreak = "\r\n";

// The text "1,2", CR LF, "3,4", CR LF gives two lines, because nothing remains after the final
// break. An empty line between two breaks is kept, and a lone LF does not split a line.
std::vector<std::string> boxLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find(LineBreak);
        lines.emplace_back(text.substr(0, end));
        // Without a further break, end is npos: substr has then taken the whole rest, and the rest
        // is removed by its size, since adding the break's length to npos would wrap round.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + LineBreak.size());
    }
    return lines;
}

} // namespace

std::vector<std::string> dataPrintoutLines(const DataPrintHeader& header,
                                           std::string_view valueLabel, std::string_view boxText) {
    const std::string blanks(5, ' ');
    // The header's views are copied into strings here, so the returned lines do not depend on the
    // caller's texts staying alive.
    std::vector<std::string> lines{
        std::string(header.fileName) + blanks + std::string(header.date) + blanks +
            std::string(header.time),
        "",
        "",
        "Value of Definite Integral is " + std::string(valueLabel),
        "",
    };
    for (std::string& line : boxLines(boxText)) {
        lines.push_back(std::move(line));
    }
    return lines;
}

// The extern declaration in the header gives this constant external linkage; a const at namespace
// scope would otherwise be private to its source file.
const HelpText DataPointsHelp{"&Integrals from Data", "Integrals from Data",
                              "You must display a file that contains X & Y "
                              "data points from the function to be integrated.\r\n"
                              "\r\n"
                              "To open an existing file, choose File\r\n"
                              "then Open.\r\n"
                              "\r\n"
                              "To create a new file, first type in your "
                              "X,Y data. Use one data pair per line and "
                              "separate X from Y with either a blank space "
                              "or a comma. For example:\r\n"
                              "            21.4 10.8\r\n"
                              "            30.5 22.3\r\n"
                              "or\r\n"
                              "            21.4,10.8\r\n"
                              "            30.5,22.3\r\n"
                              "To save your new file, choose File then Save.\r\n"
                              "\r\n"
                              "To integrate the data file, select the "
                              " COMPUTE INTEGRAL button. The value of the definite integral "
                              "between your first X and last X values will then be displayed. "
                              "NOTE--Integration is performed using the trapezoidal area between "
                              "your data points; the more points that you have, the more accurate "
                              "your answer."};

} // namespace quantera::integrals
