#include "conversions/conversions_group.hpp"

#include "conversions/conversion_page.hpp"
#include "conversions/conversion_page_specs.hpp"

namespace quantera {

void openConversionsGroup(AppContext& context) {
    ConversionPage::open(context, pageTwoSpec());
    ConversionPage::open(context, pageOneSpec());
}

} // namespace quantera
