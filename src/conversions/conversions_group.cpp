#include "conversions/conversions_group.hpp"

#include "conversions/conversion_page.hpp"
#include "conversions/conversion_page_rows.hpp"

namespace quantera {

void openConversionsGroup(AppContext& context) {
    ConversionPage::open(context, pageTwoRow());
    ConversionPage::open(context, pageOneRow());
}

} // namespace quantera
