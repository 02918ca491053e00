/*
 * Checks how text is cut into lines, how blanks are trimmed and how file names are joined to
 * folders. The line breaks are tested through a table of rows, the rest through direct calls. The
 * path tests pass the base folder in, so their results do not depend on the working directory.
 */
#include "core/file_names.hpp"
#include "core/text_lines.hpp"
#include "named_rows.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quantera {
namespace {

using named_rows::PrintTo;

using Lines = std::vector<std::string_view>;

struct LinesCase {
    std::string name;
    std::string text;
    Lines expected;
};

class SplitLinesTest : public testing::TestWithParam<LinesCase> {};

TEST_P(SplitLinesTest, SplitsAsASequentialReader) {
    EXPECT_EQ(splitLines(GetParam().text), GetParam().expected);
}

// CR LF is one break but LF CR is two, so a\n\rb has an empty line in the middle. A break ends a
// line without starting another: \r\n alone gives one empty line.
INSTANTIATE_TEST_SUITE_P(
    Breaks, SplitLinesTest,
    testing::Values(LinesCase{"Empty", "", {}}, LinesCase{"OneLineWithoutBreak", "a", {"a"}},
                    LinesCase{"FinalBreakStartsNoLine", "a\r\n", {"a"}},
                    LinesCase{"CarriageReturnLineFeed", "a\r\nb", {"a", "b"}},
                    LinesCase{"LineFeedAlone", "a\nb\n", {"a", "b"}},
                    LinesCase{"CarriageReturnAlone", "a\rb\r", {"a", "b"}},
                    LinesCase{"EmptyLinesKept", "a\r\n\r\n\nb", {"a", "", "", "b"}},
                    LinesCase{"TwoFinalBreaksLeaveOneEmptyLine", "a\r\n\r\n", {"a", ""}},
                    LinesCase{"LineFeedThenCarriageReturnIsTwoBreaks", "a\n\rb", {"a", "", "b"}},
                    LinesCase{"OnlyABreak", "\r\n", {""}}),
    NameOf);

TEST(TrimBlanks, RemovesBlanksOnlyAtBothEnds) {
    EXPECT_EQ(trimBlanks("  data.txt  "), "data.txt");
    EXPECT_EQ(trimBlanks("   "), "");
    // A tab does not count as a blank here.
    EXPECT_EQ(trimBlanks("\t1 2\t"), "\t1 2\t");
    EXPECT_EQ(trimBlanks("a b"), "a b");
}

TEST(FullPathOf, PutsANameWithoutFolderIntoTheBaseFolder) {
    EXPECT_EQ(fullPathOf("data.txt", "/home/ann/Documents/"), "/home/ann/Documents/data.txt");
    // The separator is added when the base folder lacks it.
    EXPECT_EQ(fullPathOf("data.txt", "/home/ann"), "/home/ann/data.txt");
}

TEST(FullPathOf, KeepsTheCaseTyped) {
    EXPECT_EQ(fullPathOf("Data.TXT", "/work/"), "/work/Data.TXT");
}

TEST(FullPathOf, ResolvesARelativeFolderInTheBaseFolder) {
    EXPECT_EQ(fullPathOf("sets/a.txt", "/work/"), "/work/sets/a.txt");
}

TEST(FullPathOf, KeepsAnAbsoluteName) {
    EXPECT_EQ(fullPathOf("/tmp/a.txt", "/work/"), "/tmp/a.txt");
}

TEST(FullPathOf, LeavesAnEmptyNameEmpty) {
    // An empty name must not turn into the base folder itself.
    EXPECT_EQ(fullPathOf("", "/work/"), "");
}

TEST(FolderOf, EndsWithTheSeparator) {
    EXPECT_EQ(folderOf("/work/sets/a.txt"), "/work/sets/");
    EXPECT_EQ(folderOf("/a.txt"), "/");
    EXPECT_EQ(folderOf("a.txt"), "");
}

} // namespace
} // namespace quantera
