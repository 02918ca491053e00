#pragma once

namespace quantera {
class AppContext;
}

namespace quantera::algebra {

// The "Advanced Algebra" ribbon: opens the algebra window.
void openAlgebraGroup(AppContext& context);

} // namespace quantera::algebra
