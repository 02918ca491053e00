#pragma once

namespace quantera {

class AppContext;

// The "Random Numbers" ribbon: the numeric list window in its random-number job.
void openRandomGroup(AppContext& context);

} // namespace quantera
