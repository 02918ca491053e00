#include "algebra/algebra_group.hpp"

#include "algebra/permute_window.hpp"

namespace quantera::algebra {

void openAlgebraGroup(AppContext& context) {
    Permute::open(context);
}

} // namespace quantera::algebra
