#include "random/random_group.hpp"

#include "random/list_jobs.hpp"
#include "random/randum_window.hpp"
#include "shell/app_context.hpp"

namespace quantera {

void openRandomGroup(AppContext& context) {
    context.state().modeRequest = RandomMode;
    Randum::open(context);
}

} // namespace quantera
