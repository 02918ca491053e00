/*
 * Turns a graph's rows into CSV text and a picture's file name into its format. It works on values
 * alone and touches no file; a suffix it knows in the name outranks the type passed in.
 */
#include "integrals/graph/graph_export.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace quantera::integrals {
namespace {

constexpr std::string_view LineBreak = "\r\n";

void appendShortest(std::string& text, double value) {
    std::array<char, 32> digits{};
    // The longest such text, as for -1.7976931348623157e+308, has 24 characters, so it fits
    // without an error check. The decimal sign is a point in every locale and can't be taken for
    // the comma between columns.
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    text.append(digits.data(), written.ptr);
}

bool endsWithSuffix(std::string_view name, std::string_view suffix) {
    // The name must be longer than the suffix, or the dot's index would wrap below zero: "svg" is
    // no match, ".svg" is.
    if (name.size() <= suffix.size() || name[name.size() - suffix.size() - 1] != '.') {
        return false;
    }
    return std::equal(suffix.begin(), suffix.end(), name.end() - suffix.size(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
    });
}

} // namespace

std::string graphCsvText(std::span<const GraphRow> rows) {
    std::string text(GraphCsvHeader);
    text += LineBreak;
    for (const GraphRow& row : rows) {
        appendShortest(text, row.x);
        text += ',';
        appendShortest(text, row.function);
        text += ',';
        appendShortest(text, row.integral);
        text += LineBreak;
    }
    return text;
}

std::string_view suffixOf(PictureFormat format) {
    return format == PictureFormat::Svg ? "svg" : "png";
}

PictureFormat pictureFormatOf(std::string_view fileName, PictureFormat chosenType) {
    for (PictureFormat format : {PictureFormat::Png, PictureFormat::Svg}) {
        if (endsWithSuffix(fileName, suffixOf(format))) {
            return format;
        }
    }
    return chosenType;
}

} // namespace quantera::integrals
