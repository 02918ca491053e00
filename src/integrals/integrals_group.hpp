#pragma once

namespace quantera {

class AppContext;

namespace integrals {

// The "Integral Calculus" ribbon: both integral pages, the algebraic page in front.
void openIntegralsGroup(AppContext& context);

} // namespace integrals
} // namespace quantera
