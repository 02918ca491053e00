#pragma once
// The two jobs of the numeric list window: random-number tables and the binomial expansion.
// They share one window and differ only in the texts and visibility held here.

#include <string_view>

namespace quantera {

inline constexpr std::string_view RandomMode = "RANDOM";
inline constexpr std::string_view BinomialMode = "BINOMIAL";

struct ListJob {
    std::string_view windowTitle;
    std::string_view selectCaption;
    bool showsValueOptions;
    std::string_view upperLabel;
    std::string_view lowerLabel;
    std::string_view quantityLabel;
    std::string_view helpTitle;
    std::string_view helpText;
};

// The binomial job for "BINOMIAL"; the random-number job for any other mode.
const ListJob& ListJobFor(std::string_view modeRequest);

// Only the random job, named exactly, estimates sheets before printing.
bool AsksSheetEstimate(std::string_view modeRequest);

} // namespace quantera
