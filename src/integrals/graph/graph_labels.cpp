/*
 * Supplies the texts a graph starts with and the table that ties each caption of the label editor
 * to the field it edits. The rows hold member pointers, so one loop can read or fill any
 * GraphLabels.
 */
#include "integrals/graph/graph_labels.hpp"

#include <array>

namespace quantera::integrals {

GraphLabels defaultGraphLabels() {
    return {.title = "",
            .leftTitle = "Y Value(blue) or Integral Value(red)",
            .bottomTitle = "X Value(blue) or Upper Bound Value(red)",
            .functionLegend = "Function F(X)",
            .integralLegend = "Integral F'(X)"};
}

std::span<const LabelEditorRow> labelEditorRows() {
    // Static, as the returned span only points at the rows and must stay valid after the call.
    static constexpr std::array rows{
        LabelEditorRow{"Graph Title", &GraphLabels::title},
        LabelEditorRow{"Y - Axis Label", &GraphLabels::leftTitle},
        LabelEditorRow{"X - Axis Label", &GraphLabels::bottomTitle},
        LabelEditorRow{"Legend 1", &GraphLabels::functionLegend},
        LabelEditorRow{"Legend 2", &GraphLabels::integralLegend},
    };
    return rows;
}

} // namespace quantera::integrals
