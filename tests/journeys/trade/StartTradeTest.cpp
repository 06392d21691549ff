/*
 * Walks from the trade menu through a wanted card and one of its holders to a new trade, checking
 * layout, analytics and the partner request on the way. A second journey rests one feature by
 * setting and checks that its menu entry cannot be used.
 */
#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "features/trade/presentation/start/TradeController.h"
#include "tests/support/app/Journey.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/navigation/Navigator.h"
#include "ui/navigation/ScreenUrls.h"
#include "ui/navigation/bars/FeatureScreens.h"

#include <QQuickItem>

namespace Vexlin::Testing {
namespace {

using StartTrade = Journey;

/// The first trade screen explains trading once; the explanation is put away.
void PutAwayTheGuide(Journey& journey) {
    journey.StepTime(1s);
    // Looks before tapping, because the guide is not there once it has been put away.
    if (journey.Sees(I2Loc::Get("FTUE/GUIDE_TRADE_CLOSE"))) {
        journey.Tap(I2Loc::Get("FTUE/GUIDE_TRADE_CLOSE"));
        journey.StepTime(1s);
    }
}

TEST_F(StartTrade, AWantedCardThenOneOfItsHoldersLeadsToATradeWithThem) {
    LaunchSignedIn();
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain, FeatureScreens::Trade());
    WaitFor("NewTrade");
    PutAwayTheGuide(*this);
    Tap("NewTrade");
    WaitFor("TradeForACard");
    StepTime(1s);
    Screenshot("trade/menu");
    Tap("TradeForACard");
    WaitFor("SelectionAdd");
    StepTime(2s);
    Screenshot("trade/wanted-card");
    Tap(Locator("SelectionAdd").Nth(0));
    StepTime(0.5s);
    Tap("AcceptSelection");
    WaitFor("Collector");
    StepTime(2s);
    Screenshot("trade/holders");
    // Gives an item's right edge in scene coordinates, so that items with different parents can be
    // compared: one that starts at scene x 20 and is 300 wide gives 320, unscaled.
    const auto rightEdge = [&](const char* name) {
        const QQuickItem* item = Find<QQuickItem>(Locator(name).Nth(0)).Get();
        return item->mapToScene(QPointF(item->width(), 0)).x();
    };
    EXPECT_NEAR(rightEdge("Collector"), rightEdge("UserListFilter"), 1)
        << "the rows end where the search row does";
    EXPECT_EQ(Analytics().Count("blindtrade.find_user_button.select"), 1);
    // The last partner request is the one examined, and it has to carry the id of the wanted card.
    const auto partners = Requests("trading://trade_partner");
    ASSERT_FALSE(partners.empty());
    EXPECT_NE(partners.back().body.indexOf("to_collectible_id"), -1) << partners.back().body.toStdString();
    EXPECT_TRUE(TextOf(Locator("TradeCount").Nth(0)).startsWith("x")) << "each holder shows their copies";

    Tap(Locator("Collector").Nth(0));
    WaitFor("Create");
    StepTime(2s);
    Screenshot("trade/with-holder");
    // The wanted card already lies on the partner's side, while the own side is still empty.
    EXPECT_EQ(TextOf(Locator("SideCount").In("PartnerSide")), "1/9");
    EXPECT_EQ(TextOf(Locator("SideCount").In("MySide")), "0/9");
}

TEST_F(StartTrade, ARestingBulkTradingCannotBeChosen) {
    LaunchSignedIn("DemoCollector", {.settings = "[FeatureStates]\nBulkTrading = TempOff\n"});
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain, LayoutDefinitions::GetTradesMenuScreen({}));
    WaitFor("BulkTrading");
    PutAwayTheGuide(*this);
    // A resting feature keeps its entry on the menu, faded to half opacity and closed to taps.
    EXPECT_FALSE(Find<Button>("BulkTrading")->IsInteractable());
    EXPECT_DOUBLE_EQ(Find<QQuickItem>("BulkTrading")->opacity(), 0.5);
    EXPECT_FALSE(Find<Button>("OpenTrading")->IsInteractable()) << "open trading is the one chosen";
}

} // namespace
} // namespace Vexlin::Testing
