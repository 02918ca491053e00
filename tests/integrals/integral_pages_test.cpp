// The two pages' descriptions: names, titles, tables, constants and help texts.

#include "integrals/integral_pages.hpp"

#include <gtest/gtest.h>
#include <initializer_list>
#include <set>
#include <string>

namespace quantera::integrals {
namespace {

// Joins its arguments with CRLF between them and none after the last, so {"A", "", "B"} gives
// "A\r\n\r\nB": an empty element shows up as a blank line. The expected help texts are built this
// way and compared as whole strings, so a changed line break fails a test just as a changed word
// does.
std::string lines(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (std::string_view line : lines) {
        // Leaves out the separator ahead of the opening element. The lists passed in this file all
        // open with non-empty text, so from the second element on text is non-empty and even a
        // blank element gets its CRLF.
        if (!text.empty() || line != *lines.begin()) {
            text += "\r\n";
        }
        text += line;
    }
    return text;
}

// Builds the expected instructions for either page: the three steps passed in differ per page,
// while step 4 and the paragraphs after it must be identical on both. In the list, a comma starts
// a new line of help text, whereas adjacent literals without a comma merge into one long line; a
// dropped or added comma therefore changes the expected text.
std::string instructions(std::string_view first, std::string_view second, std::string_view third) {
    return lines({first, second, third, "4. Select COMPUTE INTEGRAL", "",
                  "The value of the definite integral and the function representing the "
                  "indefinite integral will then be displayed.",
                  "",
                  "A line graph or a table of the selected function and of the definite integral, "
                  "between the upper and lower bounds, can be displayed by selecting the "
                  "appropriate button.",
                  "", "OR", "",
                  "If you wish to integrate a data set containing X,Y points, select the YES "
                  "button on the UNknown Function Panel. You can also use this option for a known "
                  "function which does not appear in the integral tables; however, you must hand "
                  "calculate the X,Y data from your known function before you use this option."});
}

TEST(IntegralPages, AlgebraicPageDescription) {
    const IntegralPage& page = algebraicPage();
    EXPECT_EQ(page.objectName, WindowName{"INTEGRAL"});
    EXPECT_EQ(page.title, "Integral Calculus");
    EXPECT_EQ(page.entries.size(), 50U);
    // Compares addresses, not contents: the page must refer to the very table that
    // algebraicIntegrals() exposes, so an equal copy would fail here.
    EXPECT_EQ(page.entries.data(), algebraicIntegrals().data());
    // Two columns of 25 hold the 50 entries; panelOrder() relies on the same split, so the size
    // and this number have to change together.
    EXPECT_EQ(page.entriesPerColumn, 25);
    EXPECT_TRUE(page.hasConstantC);
    EXPECT_EQ(page.otherPageItem, "&Display Page 2");
    // The two pages name each other: this value is the objectName of the trigonometric page, and
    // that page points back to "INTEGRAL" in the same way.
    EXPECT_EQ(page.otherPageObjectName, WindowName{"INTGRLP2"});
}

TEST(IntegralPages, TrigonometricPageDescription) {
    const IntegralPage& page = trigonometricPage();
    EXPECT_EQ(page.objectName, WindowName{"INTGRLP2"});
    EXPECT_EQ(page.title, "Integral Calculus - Page 2");
    EXPECT_EQ(page.entries.size(), 40U);
    EXPECT_EQ(page.entries.data(), trigonometricIntegrals().data());
    EXPECT_EQ(page.entriesPerColumn, 20);
    EXPECT_FALSE(page.hasConstantC);
    EXPECT_EQ(page.otherPageItem, "&Display Page 1");
    EXPECT_EQ(page.otherPageObjectName, WindowName{"INTEGRAL"});
}

TEST(IntegralPages, AreFoundByObjectName) {
    // Checks identity by pointer: the lookup has to return the same object as the accessor, not an
    // equal one.
    EXPECT_EQ(findIntegralPage(WindowName{"INTEGRAL"}), &algebraicPage());
    EXPECT_EQ(findIntegralPage(WindowName{"INTGRLP2"}), &trigonometricPage());
    // "INTGRAL3" is the value of DataPointsWindowName, a window that exists beside the two pages
    // but is not one of them, so the lookup yields null.
    EXPECT_EQ(findIntegralPage(WindowName{"INTGRAL3"}), nullptr);
}

TEST(IntegralPages, AlgebraicHelpTexts) {
    const IntegralPage& page = algebraicPage();
    EXPECT_EQ(page.instructions.menuCaption, "&Integrals ");
    EXPECT_EQ(page.symbols.menuCaption, "&Symbols");
    EXPECT_EQ(page.instructions.title, "Using the Integral Calculus Panel");
    // The blanks ending steps 1 and 3 are part of the expected text. Step 2 lists c among the
    // constants, in line with hasConstantC being true for this page.
    EXPECT_EQ(page.instructions.text,
              instructions("1. Select one of the 50 functions to be integrated. ",
                           "2. Enter those constants (n,a,b,c) that are applicable to the "
                           "selected function.",
                           "3. Enter the upper and the lower bounds of integration to be used in "
                           "computing the definite integral. "));
    EXPECT_EQ(page.symbols.title, "Symbols");
    EXPECT_EQ(page.symbols.text,
              lines({"Meaning of Symbols", "", "*  means times", "/  means divided by",
                     "e  means 2.718281828", "LN(X)  means natural logarithm of X",
                     "SQR(X)  means square root of X", "X^n  means X to the nth power",
                     "ATAN means ArcTangent or Inverse Tangent"}));
}

TEST(IntegralPages, TrigonometricHelpTexts) {
    const IntegralPage& page = trigonometricPage();
    EXPECT_EQ(page.instructions.menuCaption, "&Integrals ");
    EXPECT_EQ(page.symbols.menuCaption, "&Symbols");
    EXPECT_EQ(page.instructions.title, "Using the Integral Calculus Panel");
    // Unlike on the algebraic page, step 2 omits c, matching hasConstantC being false, and step 3
    // ends with the note on radians and no trailing blank.
    EXPECT_EQ(page.instructions.text,
              instructions("1. Select one of the 40 functions to be integrated. ",
                           "2. Enter those constants (n,a,b) that are applicable to the selected "
                           "function.",
                           "3. Enter the upper and the lower bounds of integration to be used in "
                           "computing the definite integral. Note: all angles MUST be in "
                           "RADIANS."));
    EXPECT_EQ(page.symbols.title, "Symbols");
    // The closing note is two elements, so a CRLF falls between "MUST" and "be in RADIANS."
    EXPECT_EQ(page.symbols.text,
              lines({"Meaning of Symbols", "", "*  means times", "/  means divided by",
                     "LN(X)  means natural logarithm of X", "SQR(X)  means square root of X",
                     "X^n  means X to the nth power", "SIN(X)  means sine of X",
                     "COS(X)  means cosine of X", "TAN(X)  means tangent of X",
                     "SEC(X)  means secant of X", "CSC(X)  means cosecant of X",
                     "COT(X)  means cotangent of X", "SIN(X)^2 means square the quantity SIN(X)",
                     "", "NOTE: All trigonometric angles MUST", "be in RADIANS."}));
}

// The panel order: the left column top to bottom, then the right one.
std::vector<std::string> panelOrder(int perColumn) {
    // For perColumn 25 the result is L1 to L25 followed by R1 to R25, 50 names in all; places
    // count from 1, not 0.
    std::vector<std::string> positions;
    for (const char* column : {"L", "R"}) {
        for (int place = 1; place <= perColumn; ++place) {
            positions.push_back(column + std::to_string(place));
        }
    }
    return positions;
}

TEST(IntegralPages, ListTheirRowsInPanelOrderWithDistinctCaptions) {
    for (const IntegralPage* page : {&algebraicPage(), &trigonometricPage()}) {
        std::vector<std::string> positions;
        // A set keeps one copy of equal captions, so its size falls below the number of entries as
        // soon as two rows share a caption.
        std::set<std::string_view> captions;
        for (const IntegralEntry& entry : page->entries) {
            positions.emplace_back(entry.position);
            captions.insert(entry.caption);
            // These are EXPECT checks, so a bad row does not stop the loop, and the streamed
            // caption tells which row failed.
            EXPECT_NE(entry.integrand, nullptr) << entry.caption;
            EXPECT_NE(entry.antiderivative.formula, nullptr) << entry.caption;
            EXPECT_FALSE(entry.antiderivative.text.empty()) << entry.caption;
        }
        // Comparing whole vectors checks order and count at once: a missing, extra or swapped row
        // fails, as does a table whose size is not twice entriesPerColumn.
        EXPECT_EQ(positions, panelOrder(page->entriesPerColumn)) << page->objectName;
        EXPECT_EQ(captions.size(), page->entries.size()) << page->objectName;
    }
}

// Captions as printed on the buttons, blanks and letter case included.
TEST(IntegralPages, KeepTheCaptionsExactly) {
    // Indexes are zero-based while positions start at 1: with 25 per column, [24] is L25 and [25]
    // is R1. Both ends of each column are among the samples.
    const auto algebraic = algebraicPage().entries;
    EXPECT_EQ(algebraic[0].caption, "X ^ n");
    EXPECT_EQ(algebraic[3].caption, "e ^ - X");
    EXPECT_EQ(algebraic[10].caption, "LN(X) ^ n /  X");
    EXPECT_EQ(algebraic[15].caption, "1 / ( a^2 - X^2)");
    EXPECT_EQ(algebraic[24].caption, "SQR(a + bX) / X");
    EXPECT_EQ(algebraic[25].caption, "1 / (a + bX)");
    // The lower-case x in "cx^2" is expected here, while the caption at [49] has "cX^2"; making
    // them uniform would break the match.
    EXPECT_EQ(algebraic[45].caption, "1 / (a + bX + cx^2)^2");
    EXPECT_EQ(algebraic[49].caption, "1 / (X * (a + bX + cX^2))");
    const auto trigonometric = trigonometricPage().entries;
    EXPECT_EQ(trigonometric[0].caption, "SIN(X)");
    // With 20 rows per column, [19] is L20 and [20] is R1.
    EXPECT_EQ(trigonometric[19].caption, "COS(X/a)");
    EXPECT_EQ(trigonometric[20].caption, "SIN(a+bX)");
    EXPECT_EQ(trigonometric[39].caption, "1 / COS(X)^2");
}

TEST(IntegralPages, KeepTheAntiderivativeTextsExactly) {
    const auto algebraic = algebraicPage().entries;
    EXPECT_EQ(algebraic[11].antiderivative.text, "X^(n+1) * (LN(X)/(n+1) - 1/(n+1)^2)");
    // The texts for [45], [46] and [49] first define shorthands such as q and j, separated by
    // colons, then give the formula. Their spelling varies, "4*a*c" against "4ac", j against J,
    // SQR against Sqr, and the comparison is case-sensitive, so each is kept as it stands.
    EXPECT_EQ(algebraic[45].antiderivative.text,
              "q=4*a*c-b^2: j=a+b*X+c*X^2: F'(X)=(2*c*X+b) / (q*j) + 2*c / "
              "q*(2/SQR(q)*ATAN((2*c*X+b) / SQR(q)))");
    EXPECT_EQ(algebraic[46].antiderivative.text,
              "q=4ac-b^2: k=4c/q: J=a+bX+cX^2: F'x=1/SQR(c)*LN(SQR(J)+X*SQR(c)+b/(2*SQR(c)))");
    EXPECT_EQ(algebraic[49].antiderivative.text,
              "q=4*a*c-b^2: j=a+b*X+c*X^2: 1/(2*a)*LN(X^2/j) - b/(2*a)*(2/SQR(q) * "
              "ATAN((2*c*X+b)/Sqr(q)))");
    const auto trigonometric = trigonometricPage().entries;
    // The blank at the start belongs to the text; the next one has a blank at both ends.
    EXPECT_EQ(trigonometric[2].antiderivative.text, " - LN(COS(X))");
    EXPECT_EQ(trigonometric[19].antiderivative.text, " a * SIN(X/a) ");
    EXPECT_EQ(trigonometric[32].antiderivative.text, "(SIN(X)) ^ (n+1) / (n+1)");
}

TEST(IntegralPages, SharedCaptions) {
    EXPECT_EQ(page_captions::FunctionPanel, "&Select Function to be Integrated, F(X)");
    EXPECT_EQ(page_captions::ConstantN, "n = ");
    EXPECT_EQ(page_captions::Antiderivative, "Indefinite Integral, F'(X)");
    // Same literal, trailing blank included, as the instructions.menuCaption expected on both
    // pages.
    EXPECT_EQ(page_captions::IntegralsItem, "&Integrals ");
    EXPECT_EQ(DataPointsWindowName, WindowName{"INTGRAL3"});
}

} // namespace
} // namespace quantera::integrals
