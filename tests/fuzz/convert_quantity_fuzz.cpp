// ConvertQuantity on any entry text and any selected index of either page: the block has its
// heading and one line per unit of the group, every number is a pattern text or out of range,
// and the line of the selected unit itself gives back the quantity typed.

#include "conversions/units.hpp"
#include "core/numbers.hpp"
#include "fuzz_checks.hpp"
#include "fuzz_input.hpp"

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace quantera;
using namespace quantera::conversions;
using quantera::fuzz::near;
using quantera::fuzz::require;

std::vector<std::string> linesOf(std::string_view block) {
    std::vector<std::string> lines;
    while (!block.empty()) {
        const std::size_t end = block.find("\r\n");
        require(end != std::string_view::npos, "every line ends with CR LF", "block \"", block,
                "\"");
        lines.emplace_back(block.substr(0, end));
        block.remove_prefix(end + 2);
    }
    return lines;
}

// [-]digits.digits with up to eight decimals and a 0 for a zero integer part.
bool isConversionForm(std::string_view text) {
    quantera::fuzz::TextScanner scan(text);
    scan.accept('-');
    const std::string_view integer = scan.digits();
    if (integer.empty() || (integer.size() > 1 && integer[0] == '0') || !scan.accept('.')) {
        return false;
    }
    return scan.digits().size() <= 8 && scan.atEnd();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    quantera::fuzz::FuzzInput input(data, size);
    const UnitTable& table = input.byte() % 2 == 0 ? conversionPage1() : conversionPage2();
    const int requested = input.bits<std::int16_t>() % 80;
    const std::string entry = input.rest();

    const std::string block = ConvertQuantity(table, requested, entry);
    const bool inTable = requested >= 0 && requested < static_cast<int>(table.units.size());
    const int selected = inTable ? requested : 0;
    const Unit& unit = table.units[static_cast<std::size_t>(selected)];
    const UnitGroup& group = groupOfUnit(table, selected);

    // The entry is repeated as typed, line breaks and all, so the heading is found as a whole.
    const std::string heading = entry + " " + std::string(unit.caption) + " =\r\n\r\n";
    require(block.starts_with(heading), "the heading repeats the entry and the unit", "block \"",
            block, "\"");
    const std::vector<std::string> lines = linesOf(std::string_view(block).substr(heading.size()));
    require(lines.size() == static_cast<std::size_t>(group.last - group.first + 1),
            "one line per unit of the group", "block \"", block, "\"");

    const double quantity = EntryNumber(entry);
    for (int index = group.first; index <= group.last; ++index) {
        const Unit& line = table.units[static_cast<std::size_t>(index)];
        const std::string& text = lines[static_cast<std::size_t>(index - group.first)];
        require(text.ends_with(line.outputLabel), "each line ends with its unit's label", text);
        const std::string value = text.substr(0, text.size() - line.outputLabel.size());
        quantera::fuzz::requireNoNanOrInf(value, line.caption);
        require(value == OutOfRangeText || isConversionForm(value),
                "a conversion shows up to eight decimals", "text \"", text, "\"");
        if (index == selected && value != OutOfRangeText) {
            const double tolerance = 0.5e-8 * (1 + 1e-9) + std::fabs(quantity) * 1e-13;
            require(near(EntryNumber(value), quantity, tolerance),
                    "the selected unit gives back the quantity typed", "entry \"", entry,
                    "\" line \"", text, "\"");
        }
    }
    return 0;
}
