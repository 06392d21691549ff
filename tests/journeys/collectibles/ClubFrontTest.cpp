/*
 * Loads two soccer cards by id, checks their clubs and shows both in the card detail, taking a
 * picture of each front. The clubs are checked first because the pictures mean nothing if the
 * cards do not differ in club.
 */
#include "cards/collectibles/CardMetadata.h"
#include "cards/collectibles/CollectibleManager.h"
#include "features/collection/presentation/detail/CollectibleDetailInitializationData.h"
#include "tests/support/app/Journey.h"

namespace Vexlin::Testing {
namespace {

using ClubFront = Journey;

// Soccer's cards of "FC Dantrel" wear the club's frame and crest; a card of another club the usual ones.
TEST_F(ClubFront, ACardOfTheClubWearsItsFrameAndOneOfAnotherClubTheUsualOne) {
    LaunchSignedIn("DemoCollector", {.edition = "Soccer"});
    const auto cards = Await(Collectibles::CollectibleManager::Instance()->GetGroupedCollectiblesByIdAsync(
        {"card-12", "card-8"}, "CardDetail"));
    // Both cards must be there before At is used on them.
    ASSERT_TRUE(cards && cards->Contains("card-12") && cards->Contains("card-8"));
    ASSERT_TRUE(cards->At("card-12")->Affiliation());
    EXPECT_EQ(cards->At("card-12")->Affiliation()->Name(), "FC Dantrel");
    EXPECT_EQ(cards->At("card-8")->Affiliation()->Name(), "Kestwick Rovers");

    auto data = std::make_shared<CollectibleDetail::CollectibleDetailInitializationData>(nullptr);
    // The order matters: the detail opens on card-12, and the swipe to the left brings card-8.
    data->CollectibleList = {cards->At("card-12"), cards->At("card-8")};
    CollectibleDetail::OpenLocalCollectibleDetail(data);
    WaitFor("Mode");
    StepTime(3s);
    Screenshot("collectibles/club-front");
    Swipe("Cards", Direction::Left);
    StepTime(3s);
    Screenshot("collectibles/other-club-front");
}

} // namespace
} // namespace Vexlin::Testing
