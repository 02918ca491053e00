#pragma once

namespace quantera {

class AppContext;

// The "U.S. and Metric Conversions" ribbon: both pages, page 1 in front.
void openConversionsGroup(AppContext& context);

} // namespace quantera
