/*
 * Checks the price text of the season pass popup for each kind of cost. Costs are tried in the
 * order free, gems, coins, store product, and the first that applies is shown. A product the
 * platform does not know gives a localized notice instead of a price, with an optional icon and
 * colour template.
 */
#include "core/localization/I2Loc.h"
#include "features/progression/presentation/ProgressionSeasonPopups.h"

#include <gtest/gtest.h>

namespace Vexlin::Testing {
namespace {

using Progression::CurrencyCostData;
using Progression::PurchaseProgressionSeasonPassPopup;

// The notice takes the place of {0}.
constexpr auto Template = "<color=#FF8000>{0}</color>";
constexpr auto Icon = "<line-height=80%><voffset=0em><sprite=3187 color=#FF8000></voffset>";

CurrencyCostData Cost(bool free, int gems, int coins, const QString& iap = {}) {
    CurrencyCostData cost;
    cost.Free = free;
    cost.Gems = gems;
    cost.Coins = coins;
    cost.IapCode = iap;
    return cost;
}

TEST(SeasonPassPriceTest, TheFirstMatchingPriceWinsAndAnUnknownProductSaysSoInOrange) {
    // Looked up rather than written out, so the test holds in any language.
    const QString notice = I2Loc::Get("Store/CANNOT_ACCESS_GOOGLE_ACCOUNT_MSG");
    // The first row sets free, gems and coins together and still reads as free. The last four
    // cover the icon and template, each present or absent: no icon also means no leading space.
    const struct {
        CurrencyCostData cost;
        QString cannotAccessTemplate;
        QString cannotAccessIcon;
        QString shown;
    } cases[] = {
        {Cost(true, 50, 100), Template, Icon, I2Loc::Get("Common/Free")},
        {Cost(false, 50, 100), Template, Icon, "50"},
        {Cost(false, 0, 100), Template, Icon, "100"},
        // The platform does not know the product here, so it has no price to give.
        {Cost(false, 0, 0, "pass.unknown"), Template, Icon,
         QString(Icon) + " <color=#FF8000>" + notice + "</color>"},
        {Cost(false, 0, 0, "pass.unknown"), {}, Icon, QString(Icon) + " " + notice},
        {Cost(false, 0, 0, "pass.unknown"), Template, {}, "<color=#FF8000>" + notice + "</color>"},
        {Cost(false, 0, 0, "pass.unknown"), {}, {}, notice},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(PurchaseProgressionSeasonPassPopup::CostText(row.cost, row.cannotAccessTemplate,
                                                               row.cannotAccessIcon),
                  row.shown);
    }
}

} // namespace
} // namespace Vexlin::Testing
