/*
 * Fixes the printed page and the help text of the integrals from data word for word. The page is
 * built as a list of lines: file name, date and time, two empty lines, the value, an empty line,
 * and then the data box split at its line ends. The value text is put in as it stands, so its own
 * leading blank gives two blanks after "is".
 */
#include "integrals/data_points_texts.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quantera::integrals {
namespace {

const DataPrintHeader Header{"pts.dat", "03-14-2024", "09:26:53"};

TEST(DataPrintoutLines, HeaderValueLineAndTheBoxLineByLine) {
    // The box text ends with a line end, yet no empty line follows the last pair.
    const std::vector<std::string> expected{"pts.dat     03-14-2024     09:26:53",
                                            "",
                                            "",
                                            "Value of Definite Integral is  9.5",
                                            "",
                                            "0.0,0.0",
                                            "1.0,1.0",
                                            "2.0,4.0",
                                            "3.0,9.0"};
    EXPECT_EQ(dataPrintoutLines(Header, " 9.5", "0.0,0.0\r\n1.0,1.0\r\n2.0,4.0\r\n3.0,9.0\r\n"),
              expected);
}

// An empty file name keeps the five blanks that would follow it. An empty line inside the box is
// printed, and a last line without a line end is not lost.
TEST(DataPrintoutLines, BeforeAnyComputationAndWithoutFileName) {
    const std::vector<std::string> expected{
        "     1-1-2024     8:00", "", "", "Value of Definite Integral is ", "", "1 2", "", "3 4"};
    EXPECT_EQ(dataPrintoutLines({"", "1-1-2024", "8:00"}, "", "1 2\r\n\r\n3 4"), expected);
}

TEST(DataPrintoutLines, EmptyBoxPrintsNoDataLines) {
    // Five lines remain: the header, two empty lines, the value and the empty line after it.
    EXPECT_EQ(dataPrintoutLines(Header, " 1.", "").size(), 5u);
}

TEST(DataPointsHelp, ItemTitleAndText) {
    // The two blanks before COMPUTE are part of the text, which is compared character by
    // character.
    const std::string expected =
        "You must display a file that contains X & Y data points from the function to be "
        "integrated.\r\n\r\nTo open an existing file, choose File\r\nthen Open.\r\n\r\nTo create a "
        "new file, first type in your X,Y data. Use one data pair per line and separate X from Y "
        "with either a blank space or a comma. For example:\r\n            21.4 10.8\r\n"
        "            30.5 22.3\r\nor\r\n            21.4,10.8\r\n            30.5,22.3\r\nTo save "
        "your new file, choose File then Save.\r\n\r\nTo integrate the data file, select the  "
        "COMPUTE INTEGRAL button. The value of the definite integral between your first X and "
        "last X values will then be displayed. NOTE--Integration is performed using the "
        "trapezoidal area between your data points; the more points that you have, the more "
        "accurate your answer.";
    EXPECT_EQ(DataPointsHelp.text, expected);
    EXPECT_EQ(DataPointsHelp.title, "Integrals from Data");
    EXPECT_EQ(DataPointsHelp.menuCaption, "&Integrals from Data");
}

} // namespace
} // namespace quantera::integrals
