#pragma once
// The texts a graph of a function and its running integral shows besides its lines. A graph
// opens with the defaults; the label editor replaces all five at once.

#include "core/export.hpp"

#include <span>
#include <string>
#include <string_view>

namespace quantera::integrals {

struct GraphLabels {
    std::string title;
    std::string leftTitle;
    std::string bottomTitle;
    std::string functionLegend;
    std::string integralLegend;

    friend bool operator==(const GraphLabels&, const GraphLabels&) = default;
};

QUANTERA_EXPORT GraphLabels defaultGraphLabels();

// One row of the label editor, in its order: the caption beside the box and the text it edits.
struct LabelEditorRow {
    std::string_view caption;
    std::string GraphLabels::*text;
};

QUANTERA_EXPORT std::span<const LabelEditorRow> labelEditorRows();

} // namespace quantera::integrals
