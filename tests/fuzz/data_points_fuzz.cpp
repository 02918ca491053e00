// Integrals from data points on any list of finite pairs: refused below two pairs, at most the
// first 500 taken (with the notice), sorted by X without losing or inventing a pair, the same
// value as trapezoids over any ascending order when the X are distinct, and box and table
// texts that read back to the points with their columns apart.

#include "core/numbers.hpp"
#include "fuzz_checks.hpp"
#include "fuzz_input.hpp"
#include "integrals/data_points.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

using namespace quantera;
using namespace quantera::integrals;
using quantera::fuzz::near;
using quantera::fuzz::require;

std::vector<DataPoint> anyPairs(quantera::fuzz::FuzzInput& input) {
    std::vector<DataPoint> pairs;
    // One selector in 32 gives 495 to 506 pairs, on both sides of the limit of 500; the others
    // give 0 to 23, which includes lists too short to integrate. When the bytes have run out, the
    // zeros drawn make 495 pairs of (0, 0).
    const int count = input.byte() % 32 == 0 ? 495 + input.byte() % 12 : input.byte() % 24;
    // Half of the lists take X from 0 to 3 only, so that repeated X turn up even in short lists.
    const bool fewX = input.byte() % 2 == 0;
    for (int k = 0; k < count; ++k) {
        const double x = fewX ? input.byte() % 4 : input.number();
        pairs.push_back({x, input.number()});
    }
    return pairs;
}

// Comparing bytes tells 0.0 from -0.0 and lets a NaN equal an identical NaN, which == on the
// members would not.
bool sameBits(const DataPoint& a, const DataPoint& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// This order has no numeric meaning. It only has to agree with sameBits, so that two lists of the
// same pairs sort into the same sequence even where X repeats.
bool byBits(const DataPoint& a, const DataPoint& b) {
    return std::memcmp(&a, &b, sizeof a) < 0;
}

// Both lists come by value, so sorting them here leaves the caller's order, which is checked
// later, as it was.
void checkPermutation(std::vector<DataPoint> taken, std::vector<DataPoint> sorted) {
    std::sort(taken.begin(), taken.end(), byBits);
    std::sort(sorted.begin(), sorted.end(), byBits);
    // The form of std::equal with both ends also compares the lengths, so a missing or additional
    // pair fails as well.
    require(std::equal(taken.begin(), taken.end(), sorted.begin(), sorted.end(), sameBits),
            "the sort neither loses nor invents a pair", taken.size(), " pairs");
}

double trapezoids(std::vector<DataPoint> points) {
    std::sort(points.begin(), points.end(),
              [](const DataPoint& a, const DataPoint& b) { return a.x < b.x; });
    double s = 0;
    // Writing k + 1 < size keeps an empty list from wrapping the unsigned size; no point or a
    // single one gives 0.
    for (std::size_t k = 0; k + 1 < points.size(); ++k) {
        // The caller compares this sum bit by bit, so regrouping the arithmetic can make the check
        // fail. (0, 1) and (2, 3) add 2 * 4 / 2 = 4.
        s = s + (points[k + 1].x - points[k].x) * (points[k + 1].y + points[k].y) / 2;
    }
    return s;
}

bool distinctX(std::vector<DataPoint> points) {
    std::sort(points.begin(), points.end(),
              [](const DataPoint& a, const DataPoint& b) { return a.x < b.x; });
    // Sorting has put equal X side by side, so looking at neighbours is enough. 0.0 and -0.0 count
    // as the same X here, although sameBits tells them apart.
    return std::adjacent_find(points.begin(), points.end(), [](const auto& a, const auto& b) {
               return a.x == b.x;
           }) == points.end();
}

// A number text as the box or the table shows it, read back; `decimals` is the pattern's.
void requireReadsBack(std::string_view text, double value, int decimals, std::string_view where) {
    quantera::fuzz::requireNoNanOrInf(text, where);
    if (text == OutOfRangeText) {
        require(!std::isfinite(value), "only a non-finite value is out of range", where);
        return;
    }
    // Half a unit of the last decimal, slightly widened, plus a relative part for large values,
    // whose own rounding outweighs the decimals. With 4 decimals the first part is about 0.00005.
    const double tolerance = 0.5 * std::pow(10.0, -decimals) * 1.001 + std::fabs(value) * 1e-14;
    require(near(EntryNumber(text), value, tolerance), "the text reads back to the value", where,
            " \"", text, "\" for ", value);
}

// The lines are views into the text, so the text must outlive them. The last line needs its CR LF
// too, and an empty text has no lines.
std::vector<std::string_view> lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find("\r\n");
        require(end != std::string_view::npos, "every line ends with CR LF", text);
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + 2);
    }
    return lines;
}

std::vector<std::string_view> wordsOf(std::string_view line) {
    std::vector<std::string_view> words;
    while (!line.empty()) {
        const std::size_t start = line.find_first_not_of(' ');
        // Only blanks are left, so trailing blanks make no empty word.
        if (start == std::string_view::npos) {
            break;
        }
        line.remove_prefix(start);
        // For the last word find gives npos, which the minimum turns into the length of the line.
        const std::size_t end = std::min(line.find(' '), line.size());
        words.push_back(line.substr(0, end));
        line.remove_prefix(end);
    }
    return words;
}

// Every row of a short list; the first 30 rows and the last of a long one, whose rows are
// built alike, so that long lists cost the fuzzer less time.
std::vector<std::size_t> sampleRows(std::size_t count) {
    std::vector<std::size_t> rows;
    for (std::size_t k = 0; k < count && k < 30; ++k) {
        rows.push_back(k);
    }
    // With 31 rows the loop stops at index 29 and this adds 30, so no row is listed twice.
    if (count > 30) {
        rows.push_back(count - 1);
    }
    return rows;
}

void checkTexts(const DataIntegral& result) {
    const auto boxLines = lines(result.boxText);
    // The loop below uses a line's index for its point, so the counts must agree first.
    require(boxLines.size() == result.points.size(), "one box line per point", boxLines.size());
    for (const std::size_t k : sampleRows(boxLines.size())) {
        const std::string_view line = boxLines[k];
        const std::size_t comma = line.find(',');
        require(comma != std::string_view::npos, "a box line is X,Y", line);
        requireReadsBack(line.substr(0, comma), result.points[k].x, 5, "box X");
        requireReadsBack(line.substr(comma + 1), result.points[k].y, 5, "box Y");
    }
    const auto tableLines = lines(result.tableText);
    // Five heading lines come before the rows, so the row of point k is line k + 5.
    require(tableLines.size() == result.points.size() + 5, "the heading and one row per point",
            tableLines.size());
    for (const std::size_t k : sampleRows(result.points.size())) {
        const std::string_view row = tableLines[k + 5];
        require(row.starts_with("          ") && row[10] != ' ', "a row starts in column 11", row);
        const auto words = wordsOf(row);
        // An integral beyond the double range shows as three words of its own.
        const bool outOfRange = row.ends_with(OutOfRangeText);
        // Two columns without a blank between them would count as one word and leave two instead
        // of three.
        require(words.size() == (outOfRange ? 5u : 3u), "three columns that never run together",
                row);
        requireReadsBack(words[0], result.points[k].x, 4, "table X");
        requireReadsBack(words[1], result.points[k].y, 4, "table Y");
        if (outOfRange) {
            require(!std::isfinite(result.runningIntegral[k]),
                    "only a non-finite integral is out of range", row);
        } else {
            requireReadsBack(words[2], result.runningIntegral[k], 4, "table integral");
        }
    }
    quantera::fuzz::requireNoNanOrInf(result.valueText, "value");
    require(result.valueText == OutOfRangeText || result.valueText.starts_with(' '),
            "the value label begins with a blank", result.valueText);
    // The leading blank is cut off before the number is read back with six decimals.
    if (result.valueText != OutOfRangeText) {
        requireReadsBack(std::string_view(result.valueText).substr(1), result.value, 6, "value");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    quantera::fuzz::FuzzInput input(data, size);
    // The flag is drawn apart from the number of pairs, so the notice is also tested on short
    // lists.
    const bool limitReached = input.byte() % 16 == 0;
    const std::vector<DataPoint> pairs = anyPairs(input);
    const auto outcome = integrateDataPoints(pairs, limitReached);
    const std::size_t taken = std::min(pairs.size(), MaxDataPoints);
    if (const auto* refusal = std::get_if<Refusal>(&outcome)) {
        // This and the check after the branch are the two halves of one rule: refused exactly when
        // fewer than MinDataPoints pairs are taken.
        require(taken < MinDataPoints, "only fewer than two pairs are refused", *refusal);
        return 0;
    }
    require(taken >= MinDataPoints, "fewer than two pairs are refused", taken);
    const auto& result = std::get<DataIntegral>(outcome);
    require(result.limitNotice.has_value() == (limitReached || pairs.size() > MaxDataPoints),
            "the notice exactly when pairs were left out", pairs.size());

    // The pairs are cut in the order given, before any sorting: those past the limit are left out
    // by their place in the list, not by their X.
    const std::vector<DataPoint> first(pairs.begin(), pairs.begin() + static_cast<long>(taken));
    require(result.points.size() == taken, "the first 500 pairs at most", result.points.size());
    checkPermutation(first, result.points);
    // Equal neighbours pass, so the order among pairs with the same X is left open.
    require(std::is_sorted(result.points.begin(), result.points.end(),
                           [](const DataPoint& a, const DataPoint& b) { return a.x < b.x; }),
            "ascending X", taken, " pairs");
    require(result.runningIntegral.size() == taken && result.runningIntegral.front() == 0,
            "a running integral per point, 0 at the first", result.runningIntegral.size());
    // Bits are compared because sums that overflow can end in NaN, which is not equal to itself;
    // the 0 merely fills Y.
    require(sameBits({result.value, 0}, {result.runningIntegral.back(), 0}),
            "the value is the running integral at the last point", result.value);
    // With repeated X the sum depends on the order of the tied pairs: (0, 0), (1, 1), (1, 3), (3,
    // 0) give 0.5 + 0 + 3 = 3.5, but 1.5 + 0 + 1 = 2.5 with the middle two swapped.
    if (distinctX(first)) {
        const double expected = trapezoids(first);
        // Two NaN may differ in sign or payload, so any NaN matches any other.
        require(sameBits({result.value, 0}, {expected, 0}) ||
                    (std::isnan(result.value) && std::isnan(expected)),
                "distinct X give the trapezoids of the ascending order", result.value, " vs ",
                expected);
    }
    // The texts come last because their checks index the points and the running integral by row,
    // relying on the sizes required above.
    checkTexts(result);
    return 0;
}
