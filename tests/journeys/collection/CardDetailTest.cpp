#include "cards/collectibles/CollectibleService.h"
#include "tests/support/app/Journey.h"
#include "ui/navigation/deeplinks/DeepLinkManager.h"

namespace Vexlin::Testing {
namespace {

using Collectibles::CollectibleService;

struct CardDetail : Journey {
    void OpenFirstCard() {
        LaunchSignedIn();
        ASSERT_TRUE(Await(DeepLinkManager::Navigate("collection", DeepLinkSource::LINK_WIDGET)));
        WaitFor(Locator("CollectibleThumbnail").Nth(0));
        StepTime(3s);
        Tap(Locator("CollectibleThumbnail").Nth(0));
        WaitFor("Mode");
        StepTime(2s);
    }
};

TEST_F(CardDetail, OpensFromTheGridSwipesShowsInfoAndGoesBack) {
    OpenFirstCard();
    Screenshot("collection/detail");
    EXPECT_TRUE(Analytics().Metadata("card.viewed_card").contains("collection"));

    Swipe("Cards", Direction::Left);
    StepTime(2s);
    Screenshot("collection/detail-next");

    Tap("Mode");
    WaitFor("InfoPage");
    StepTime(1s);
    Screenshot("collection/detail-info");
    EXPECT_EQ(TextOf(Locator("Mode")), Term("Common/COLLECTIBLE"));
    Tap("Mode");
    WaitUntilGone("InfoPage");

    Tap(Term("NavMenu/COLLECTION"));
    WaitUntilGone("Mode");
    WaitFor(Locator("CollectibleThumbnail").Nth(0));
}

TEST_F(CardDetail, FavouritingAnOwnedCardIsPostedAndShown) {
    OpenFirstCard();
    Tap("Favorite");
    WaitUntilTrue("the favourite request",
                  [&] { return !Requests(CollectibleService::SetFavoriteEndpoint).empty(); });
    StepTime(1s);
    Screenshot("collection/detail-favourite");
    EXPECT_TRUE(Analytics().Metadata("card.added_to_favorites").contains("card_id"));
}

} // namespace
} // namespace Vexlin::Testing
