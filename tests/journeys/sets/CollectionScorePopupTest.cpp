/*
 * Opens the collection score popup with three scores and checks what each one shows: a top share
 * for a ranked score, a rank at the minimum score and a refusal just below it. The percentile
 * table is fetched first, and the first popup must then show its share without another request.
 */
#include "features/collectionscore/presentation/CollectionScorePopup.h"
#include "core/localization/I2Loc.h"
#include "features/collectionscore/business/CollectionScorePercentileManager.h"
#include "features/collectionscore/data/CollectionScorePercentileService.h"
#include "tests/support/app/Journey.h"

namespace Vexlin::Testing {
namespace {

using namespace CollectionScore;
using CollectionScorePopupJourney = Journey;

constexpr auto Endpoint = CollectionScorePercentileService::FetchCollectionScorePercentilesEndpoint;

TEST_F(CollectionScorePopupJourney, ShowsTheTopShareOrSaysTheScoreIsTooLow) {
    LaunchSignedIn();
    const auto [fetched, table] =
        Await(CollectionScorePercentileManager::Instance()->FetchCollectionScorePercentiles(true));
    ASSERT_TRUE(fetched && table);
    // Counted after the fetch above and before the popup opens, so an extra request can only come
    // from the popup.
    const size_t fetches = Requests(Endpoint).size();

    CollectionScorePopup::Show(table->Data()->Percentile95, 42);
    WaitFor(Term("Common/Collection Score"));
    WaitFor("Top 5%");
    EXPECT_TRUE(Sees(I2Loc::Get("Common/CARDS_IN_COLLECTION", {42})));
    EXPECT_FALSE(Sees("TooLow"));
    Screenshot("sets/collection-score-ranked");
    EXPECT_EQ(Requests(Endpoint).size(), fetches) << "the table is from today";
    Tap("Close");
    WaitUntilGone("Top 5%");

    // The minimum itself must still rank: the limit is inclusive.
    CollectionScorePopup::Show(CollectionScorePopup::MinimumCollectionScore, 3);
    WaitFor("Rank");
    Tap("Close");
    WaitUntilGone("Rank");

    // 24.99 is 0.01 short of the 25 the message names, so rounding the score up before the
    // comparison would wrongly show a rank.
    CollectionScorePopup::Show(24.99, 3);
    WaitFor("24.99");
    WaitFor(I2Loc::Get("Common/COLLECTION_SCORE_TOO_LOW", {25}));
    EXPECT_FALSE(Sees("Rank"));
    Screenshot("sets/collection-score-too-low");
    PressBack();
    WaitUntilGone("24.99");
}

} // namespace
} // namespace Vexlin::Testing
