#pragma once
// The two jobs of the numeric list window, random-number tables and the binomial expansion, as
// rows: the texts the window shows for each, and what its OK and Print do. The window serves
// the row of the program-wide mode request.

#include "core/export.hpp"
#include "core/help_text.hpp"
#include "core/mode_request.hpp"
#include "core/refusal.hpp"
#include "core/uniform_source.hpp"
#include "random/random_list.hpp"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quantera::random {

// The window's boxes as read: the upper box, the lower box, the quantity box and the kind of
// value chosen (the binomial job reads A, B and N from the same boxes).
using ListBoxes = RandomListRequest;

struct ListJob {
    ModeRequest mode;
    std::string_view windowTitle;
    std::string_view selectCaption;
    bool showsValueOptions;
    std::string_view upperLabel;
    std::string_view lowerLabel;
    std::string_view quantityLabel;
    HelpText help;
    // OK draws from a fresh random source: the output box empties at once, and the list is made
    // under the hourglass.
    bool drawsRandomNumbers;
    // The refusal known before the list is made; nullptr when there is none.
    std::optional<Refusal> (*check)(const ListBoxes& boxes);
    // The list text, or the refusal that leaves the output box as it is.
    Outcome<std::string> (*list)(const ListBoxes& boxes, const UniformSource& draw);
    // The question asked before printing, for the typed quantity; nullptr when printing starts
    // at once.
    std::optional<std::string> (*printQuestion)(double quantity);
};

std::span<const ListJob> listJobs();
QUANTERA_EXPORT const ListJob& listJobFor(ModeRequest mode);

} // namespace quantera::random
