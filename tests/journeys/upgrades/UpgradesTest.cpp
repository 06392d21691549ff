/*
 * Drives the upgrades screen through the running app, once from the navigation bar and twice by a
 * deep link that arrives with a card already chosen. Each test signs in, chooses a card, confirms
 * in a popup and then follows the result through the texts on the screen; the first two also look
 * at the requests that the sandbox recorded. Waits stand before most checks and pictures, because
 * answers and transitions take frames to arrive. The balance ties the tests together: it starts at
 * 100 tokens, an upgrade brings it to 75 and a burn takes it above 100.
 */
#include "cards/collectibles/CollectibleManager.h"
#include "cards/collectibles/CollectibleService.h"
#include "core/localization/I2Loc.h"
#include "features/fusion/data/FusionService.h"
#include "features/profile/business/ProfileManager.h"
#include "tests/journeys/redemption/CelebrationTaps.h"
#include "ui/navigation/deeplinks/DeepLinkManager.h"

namespace Vexlin::Testing {
namespace {

using Fusion::FusionService;

class Upgrades : public CelebrationTaps {
protected:
    /// Opens the upgrades screen through its deep link, selecting in `mode` with the user's first card of
    /// the Ascension set chosen.
    void OpenWithFirstCardChosen(const QString& mode) {
        const auto cards = Collectibles::CollectibleManager::Instance();
        // The link has to name a card that the profile can use, so the id is taken from the first
        // page of its upgradeable cards.
        const auto page = Await(
            cards->GetCollectiblesAsync(ValueMap{{"set_id", "ascension"}}, std::nullopt, "upgradeables",
                                        QString(), Profile::ProfileManager::Instance()->ProfileId(), 1, 10));
        // A failed ASSERT leaves only this method, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_TRUE(page && !page->Cards.isEmpty());
        const Collectibles::CollectibleModelPtr card = page->Cards.first();
        // With the mode "burn" and a card "c1" the link reads "upgrades:set:ascension:burn:c1".
        ASSERT_TRUE(Await(DeepLinkManager::Navigate("upgrades:set:ascension:" + mode + ":" + card->Id(),
                                                    DeepLinkSource::LINK_WIDGET)));
        WaitFor("SelectionBar");
        WaitUntilTrue("the linked card chosen", [this] { return TextOf("SelectedCount") == "1"; });
    }
};

TEST_F(Upgrades, TheBarOpensUpgradesWhereASetIsChosenAndACardUpgraded) {
    LaunchSignedIn();
    Tap("More");
    Tap(Term("NavBar/CRAFTING"));
    WaitFor(Term("Upgrades/SELECT_SET"));
    Screenshot("upgrades/opened");

    Tap("ChooseSet");
    WaitFor("Ascension");
    StepTime(1s);
    Screenshot("upgrades/set-picker");
    // A set of two waves offers each of them and then all of them.
    Tap("Ascension");
    WaitFor("WavePage");
    WaitUntilTrue("three waves", [this] { return CountSeen("WaveRow") == 3; });
    // Nth counts from 0, so Nth(2) is the last of the three rows.
    EXPECT_EQ(TextOf(Locator("WaveRow").Nth(2)), Term("Sets/ALL_WAVES"));
    StepTime(1s);
    Screenshot("upgrades/wave-picker");
    Tap("Wave 1");
    Tap("WavesAccept");
    WaitFor("SetName");
    WaitUntilTrue("the balance of 100 tokens", [this] { return TextOf("TokenBalance") == "100"; });
    // The picture and the tap on a card wait until the picker's button is gone from the screen.
    WaitUntilGone("SetsAccept");
    StepTime(3s);
    Screenshot("upgrades/set-chosen");

    Tap(Locator("CollectibleThumbnail").Nth(0));
    WaitFor(Term("Upgrades/UPGRADE").toUpper());
    Screenshot("upgrades/card-menu");
    Tap(Term("Upgrades/UPGRADE").toUpper());
    WaitFor("SelectionBar");
    WaitUntilTrue("one copy chosen", [this] { return TextOf("SelectedCount") == "1"; });
    EXPECT_EQ(TextOf("SelectLimit"), "/20");
    Screenshot("upgrades/selecting");

    Tap("Upgrade");
    WaitFor("ConfirmUpgrade");
    StepTime(1s);
    Screenshot("upgrades/confirmation");
    Tap("ConfirmUpgrade");
    // The recorded request shows that the confirmation reached the server, apart from whatever the
    // celebration then shows.
    WaitUntilTrue("the upgrade sent", [this] { return !Requests(FusionService::UpgradeEndpoint).empty(); });
    WaitFor(Locator::Containing("upgraded"));
    Screenshot("upgrades/celebration");
    // Stops as soon as the celebration has closed, so that no spare tap lands on the screen
    // beneath; the bound keeps one that never closes from looping forever.
    for (int taps = 0; CelebrationShows() && taps < TapsToEnd; ++taps) {
        TapCelebration();
        StepTime(0.5s);
    }
    WaitUntilTrue("the balance after the upgrade", [this] { return TextOf("TokenBalance") == "75"; });
    StepTime(2s);
    Screenshot("upgrades/after-upgrade");
    EXPECT_FALSE(Sees("SelectionBar"));
}

TEST_F(Upgrades, ABurnLinkChoosesTheCardAndABurnEarnsTheSetsTokens) {
    LaunchSignedIn();
    ASSERT_NO_FATAL_FAILURE(OpenWithFirstCardChosen("burn"));
    EXPECT_EQ(TextOf("SelectLimit"), "/50");
    EXPECT_TRUE(Sees("Burn"));
    EXPECT_FALSE(Sees("Upgrade"));
    StepTime(2s);
    Screenshot("upgrades/burn-link");

    Tap("Burn");
    WaitFor("ConfirmBurn");
    StepTime(1s);
    Screenshot("upgrades/burn-confirmation");
    Tap("ConfirmBurn");
    WaitUntilTrue("the burn sent", [this] { return !Requests(Fusion::FusionService::BurnEndpoint).empty(); });
    // The wait above is met by one request or more. Here exactly one gives 1 and any other number
    // gives 0, so a burn sent twice fails the next check.
    const int earned = Requests(Fusion::FusionService::BurnEndpoint).size() == 1 ? 1 : 0;
    EXPECT_EQ(earned, 1);
    // The first three taps go out even if no celebration is seen yet; from the fourth on, a tap
    // needs one on the screen.
    for (int taps = 0; taps < TapsToEnd && (taps < 3 || CelebrationShows()); ++taps) {
        TapCelebration();
        StepTime(0.5s);
    }
    WaitUntilTrue("back to browsing", [this] { return !Sees("SelectionBar"); });
    // toInt gives 0 for a text that is not a number, so a balance still empty does not pass.
    WaitUntilTrue("the tokens earned", [this] { return TextOf("TokenBalance").toInt() > 100; });
    Screenshot("upgrades/after-burn");

    // Rank 3 asks for cards of that level; undo goes back to the choice before.
    Tap("UpgradesSortFilter");
    WaitFor("SortFilterAccept");
    StepTime(1s);
    // Looked for inside "Ranks" alone, since a bare "3" could match other text on the screen.
    ScrollTo(Locator("3").In("Ranks"), "UpgradesChoices");
    Tap(Locator("3").In("Ranks"));
    Screenshot("upgrades/sort-filter");
    Tap("SortFilterAccept");
    // Searches all requests recorded so far. The endpoint is matched by its beginning, and the
    // body by its exact text, without spaces.
    const auto asksForRank = [this] {
        for (const SandboxRequest& sent : Requests()) {
            if (sent.endpoint.startsWith("collectibles://collectible_binder/") &&
                sent.body.contains("\"level\":[3]")) {
                return true;
            }
        }
        return false;
    };
    WaitUntilTrue("the rank sent", asksForRank);
    WaitUntilTrue("the filter counted", [this] { return TextOf("FilterCount") == "1"; });
    // Requests made before the rank was chosen have no level either and would satisfy the next
    // wait at once. Only those from this index on can come from the undo: with 12 recorded, the
    // search starts at index 12.
    const size_t before = Requests().size();
    Tap("UndoSortFilter");
    WaitUntilTrue("the rank undone", [this, before] {
        const auto sent = Requests();
        for (size_t index = before; index < sent.size(); ++index) {
            if (sent[index].endpoint.startsWith("collectibles://collectible_binder/") &&
                !sent[index].body.contains("\"level\"")) {
                return true;
            }
        }
        return false;
    });
    // With nothing filtered the counter disappears rather than showing 0.
    WaitUntilTrue("no filter counted", [this] { return !Sees("FilterCount"); });
}

TEST_F(Upgrades, AnUpgradeWhoseNewCardsCannotBeShownSaysSoAndStillEnds) {
    LaunchSignedIn();
    ASSERT_NO_FATAL_FAILURE(OpenWithFirstCardChosen("upgrade"));
    Tap("Upgrade");
    WaitFor("ConfirmUpgrade");
    StepTime(1s);

    // The server upgrades the card but names no new card to show.
    sandbox.AnswerNext(FusionService::UpgradeEndpoint,
                       boost::json::parse(R"({"status": 200, "data": {"count": 25, "collectibles": {}}})"));
    // The answer and the expected problem are both set up before the tap that brings them about.
    ExpectProblem("without a celebration");
    Tap("ConfirmUpgrade");
    WaitFor(Term("Common/MSG_APP_ENCOUNTERED_ERROR"));
    StepTime(1s);
    Screenshot("upgrades/upgraded-without-celebration");
    Tap(Term("Common/Ok"));
    WaitUntilTrue("back to browsing", [this] { return !Sees("SelectionBar"); });
    // The upgrade holds despite the error: the balance falls from 100 to 75 just as it does with a
    // celebration.
    WaitUntilTrue("the tokens paid", [this] { return TextOf("TokenBalance") == "75"; });
}

} // namespace
} // namespace Vexlin::Testing
