/*
 * Looks at trade lists from both sides: on the collector's own list a tapped card is removed with
 * one request, while another collector's list shows no editing or sharing controls. The first test
 * holds the server's answer to catch the screen while it saves.
 */
#include "cards/collectibles/CollectibleService.h"
#include "core/localization/I2Loc.h"
#include "features/profile/business/ProfileManager.h"
#include "features/trade/presentation/TradeScreens.h"
#include "tests/support/app/Journey.h"
#include "ui/navigation/Navigator.h"
#include "ui/navigation/ScreenUrls.h"

namespace Vexlin::Testing {
namespace {

using namespace Trade;
using Collectibles::CollectibleService;
/// The first trade screen explains trading once; the explanation is put away.
void PutAwayTheGuide(Journey& journey) {
    // A free function taking the journey, since CardLists is only an alias of Journey and has no
    // body to hold a helper. The second's wait lets the guide appear before it is looked for.
    journey.StepTime(1s);
    if (journey.Sees(I2Loc::Get("FTUE/GUIDE_TRADE_CLOSE"))) {
        journey.Tap(I2Loc::Get("FTUE/GUIDE_TRADE_CLOSE"));
        journey.StepTime(1s);
    }
}

using CardLists = Journey;

TEST_F(CardLists, ATapOnAListedCardTakesItOffTheOwnTradeListAtOnce) {
    LaunchSignedIn();
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain, TradeScreens::GetTradeListScreen());
    PutAwayTheGuide(*this);
    WaitFor(Locator("CollectibleThumbnail").In("TradeListCards"));
    StepTime(2s);
    Screenshot("trade/own-lists");
    EXPECT_EQ(TextOf("TradeListTitle"), Term("Cards/Trade List"));
    EXPECT_TRUE(Sees(Locator("EditList").In("TradeList")));
    EXPECT_FALSE(Sees(Locator("ShareList").In("TradeList"))) << "this edition has no timeline";

    // Set before the tap. Otherwise the answer could arrive before the spinner is looked for, and
    // the saving state would be missed.
    sandbox.HoldNext(CollectibleService::SetTradeListEndpoint);
    Tap(Locator("SelectionRemove").In("TradeListCards").Nth(0));
    StepUntilHeld();
    StepTime(1s);
    Screenshot("trade/own-list-saving");
    EXPECT_TRUE(Sees(Locator("AreaLoading").In("TradeList")))
        << "the cards make way for a spinner while saving";
    sandbox.ReleaseAnswers();
    WaitUntilTrue("the change to be sent",
                  [&] { return Requests(CollectibleService::SetTradeListEndpoint).size() == 1; });
    const QString body = Requests(CollectibleService::SetTradeListEndpoint).front().body;
    // The card's id is not known here, so only the end of the body is matched: taking a card off
    // is sent as its id with false, as in {"some-id":false}.
    EXPECT_NE(body.indexOf(R"(":false})"), -1) << body.toStdString();
    StepTime(2s);
    // Checked again two seconds later, so that a delayed second request would be caught too.
    EXPECT_EQ(Requests(CollectibleService::SetTradeListEndpoint).size(), 1u) << "one request for one tap";
}

TEST_F(CardLists, AnotherCollectorsListsAreOnlyLookedAt) {
    LaunchSignedIn();
    const auto profiles = Profile::ProfileManager::Instance();
    const Profile::ProfileModelPtr foilFinder = Await(profiles->FetchProfile("foilfinder-zezezuve", false));
    // The view model below is built from the raw pointer, so the profile has to be there.
    ASSERT_TRUE(foilFinder);
    Navigator::Url()->NavigateToUrl(
        Navigator::LayoutMiddleMain,
        TradeScreens::GetOtherUserCardListScreen(Profile::ProfileViewModel(foilFinder.get()),
                                                 Profile::ListSectionType::Tradelist, DisplayMode::Small));
    WaitFor(Locator("CollectibleThumbnail").In("TradeListCards"));
    StepTime(2s);
    Screenshot("trade/their-trade-list");
    EXPECT_EQ(TextOf("TradeListTitle"), Term("ProfileMenu/THEIR_TRADE_LIST"));
    EXPECT_FALSE(Sees("EditList"));
    EXPECT_FALSE(Sees("ShareList"));
    EXPECT_FALSE(Sees("WishListTitle")) << "only the list asked for";
}

} // namespace
} // namespace Vexlin::Testing
