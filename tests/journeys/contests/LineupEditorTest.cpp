/*
 * Exercises building a contest lineup: picking cards into slots, saving, counting swaps, a save
 * that the server refuses, and the list of eligible cards. Each test turns contests on, launches,
 * and then follows a link to the editor, the lineup tab or the eligible cards. Saves are checked
 * through the `update_lineup` requests, and the limits through the texts the user sees.
 */
#include "tests/support/app/Journey.h"

#include "ui/navigation/deeplinks/DeepLinkManager.h"
#include <QQuickItem>
#include <boost/json/serialize.hpp>

namespace Vexlin {
namespace {

class LineupEditor : public Testing::Journey {
protected:
    // Belongs before `LaunchSignedIn`, so that the setting is there when the app starts.
    void TurnContestsOn() {
        sandbox.Control("remote_config",
                        {{"section", "FeatureStates"}, {"key", "Contests"}, {"value", "On"}});
    }

    // Hands back the result, so the assertion stands in the test itself and a link that fails ends
    // the test there.
    bool Follow(const QString& link) {
        return Await(DeepLinkManager::Navigate(link, DeepLinkSource::LINK_WIDGET));
    }
};

TEST_F(LineupEditor, FillsTheNextEmptySlotsAndSavesOntoTheLineupTab) {
    TurnContestsOn();
    LaunchSignedIn();
    WaitFor("ProfileHeader");
    AllowProblem("Failed to find vfx definition");
    ASSERT_TRUE(Follow("contests:lineup:welcome-cup:edit:2"));
    WaitFor("LineupEditorContent");
    WaitFor("SwapsLeft");
    StepTime(2s);
    Screenshot("contests/lineup-editor");
    // One term is set into another: the word for unlimited takes the place where a number would
    // stand.
    EXPECT_EQ(TextOf("SwapsLeft"),
              Term("Contests/SWAPS_REMAINING").replace("{0}", Term("Contests/UNLIMITED")));

    const size_t saves = Requests("contests://contest_instances/update_lineup").size();
    Tap(Testing::Locator("SelectionAdd").In("LineupPicker").Nth(0));
    StepTime(1s);
    Screenshot("contests/lineup-editor-picked");
    // A slot's boost stays on its own card, clear of the name along the card's bottom.
    for (int slot = 0; slot < 3; ++slot) {
        const Testing::Locator in = Testing::Locator("ContestLineupSlot").Nth(slot);
        const Ref<QQuickItem> card = Find<QQuickItem>(Testing::Locator("SlotCard").In(in));
        const QRectF bounds = card->mapRectToScene(QRectF(0, 0, card->width(), card->height()));
        for (const char* part : {"HeatBadge", "Boost"}) {
            // A slot need not carry either mark, and only the marks on show are measured.
            if (!Sees(Testing::Locator(part).In(in))) {
                continue;
            }
            const Ref<QQuickItem> mark = Find<QQuickItem>(Testing::Locator(part).In(in));
            const QRectF rect = mark->mapRectToScene(QRectF(0, 0, mark->width(), mark->height()));
            // Scene coordinates make card and mark comparable, though each has its own local
            // origin.
            EXPECT_TRUE(bounds.contains(rect)) << part << " of slot " << slot;
            // A card from y 100 and 200 high allows marks down to just above 250, which leaves the
            // lowest quarter to the name.
            EXPECT_LT(rect.bottom(), bounds.top() + bounds.height() * 0.75) << part << " of slot " << slot;
        }
    }
    Tap("ConfirmLineup");
    Tap(Term("Common/Continue"));
    WaitFor("EditLineup");
    StepTime(2s);
    Screenshot("contests/lineup-tab");
    // Exactly one save for the whole confirmation, and it also makes sure that `back()` below
    // reads that save.
    ASSERT_EQ(Requests("contests://contest_instances/update_lineup").size(), saves + 1);
    const auto lineup =
        Requests("contests://contest_instances/update_lineup").back().Json().at("lineup").as_object();
    EXPECT_EQ(lineup.size(), 3u) << "the two saved cards and the one picked";
}

TEST_F(LineupEditor, CountsTheSwapsLeftAndReportsARefusedSave) {
    TurnContestsOn();
    LaunchSignedIn();
    WaitFor("ProfileHeader");
    AllowProblem("Failed to find vfx definition");
    // Three swaps, one of them used, and the lineup counts since the contest began.
    ASSERT_TRUE(Follow("contests:lineup:weekend-league:edit"));
    WaitFor("LineupEditorContent");
    WaitUntilTrue("the swaps shown", [&] {
        // Three swaps less the one used leave 2. Waiting for the full text also waits for the
        // lineup to load.
        return TextOf("SwapsLeft") == Term("Contests/SWAPS_REMAINING").replace("{0}", "2");
    });
    EXPECT_FALSE(Sees("ClearAll")) << "only a contest without a limit clears all";

    // Empties a slot first, so that the card added next has somewhere to go.
    Tap(Testing::Locator("SlotClear").Nth(0));
    Tap(Testing::Locator("SelectionAdd").In("LineupPicker").Nth(0));
    StepTime(1s);
    Screenshot("contests/lineup-editor-swaps");
    // A card that the saved lineup did not hold costs one swap, whichever slot it goes to.
    const QString left = TextOf("SwapsLeft");
    // The picker's first card decides the number: one new to the saved lineup brings 2 down to 1,
    // one it already held leaves 2.
    EXPECT_TRUE(left == Term("Contests/SWAPS_REMAINING").replace("{0}", "1") ||
                left == Term("Contests/SWAPS_REMAINING").replace("{0}", "2"))
        << left.toStdString();
    // Set just ahead of the tap, since it applies to the next save: that one is answered with
    // status 400 and code 13216.
    sandbox.FailNext("contests://contest_instances/update_lineup", 400, 13216);
    ExpectProblem("The sandbox was told to fail");
    Tap("ConfirmLineup");
    Tap(Term("Common/Continue"));
    // This second question is answered only if it comes up, so the test holds with or without it.
    if (Sees(Term("Contests/CONFIRM_LINEUP"))) {
        Tap(Term("Common/Yes"));
    }
    // The refusal reaches the user as the message about duplicate cards, not as a silent failure.
    WaitFor(Term("Contests/MSG_EXCEEDED_DUPLICATE_CARDS"));
    Screenshot("contests/lineup-editor-refused");
}

TEST_F(LineupEditor, ALongLineupShowsTenSlotsAndCountsTheRest) {
    TurnContestsOn();
    LaunchSignedIn();
    WaitFor("ProfileHeader");
    AllowProblem("Failed to find vfx definition");
    ASSERT_TRUE(Follow("contests:lineup:twelve-a-side"));
    WaitFor("EditLineup");
    StepTime(2s);
    Screenshot("contests/lineup-twelve");
    EXPECT_EQ(CountSeen("ContestLineupSlot"), 10);
    // Twelve slots with ten drawn leave "+2" for the label.
    EXPECT_EQ(TextOf("SlotMoreCount"), "+2");
}

TEST_F(LineupEditor, TheEligibleCardsAreThoseSomeSlotTakes) {
    TurnContestsOn();
    LaunchSignedIn();
    WaitFor("ProfileHeader");
    AllowProblem("Failed to find vfx definition");
    ASSERT_TRUE(Follow("contests:eligible:midweek-derby"));
    WaitFor(Testing::Locator("CollectionSortFilter").In("EligibleCardsCanvas"));
    StepTime(2s);
    Screenshot("contests/eligible-cards");
    // The grid indexes every card that the lineup can use, and fetches each position's pages from them.
    const auto filters =
        Requests("collectibles://collectible_binder/index").back().Json().at("filter_fields");
    // Compared as serialized text, so the order of the positions counts as well as their names.
    EXPECT_EQ(boost::json::serialize(filters.at("designation_id")),
              R"(["goalkeeper","defender","midfielder","forward"])");
    EXPECT_EQ(filters.at("is_scoring"), true);
    // An upper bound that includes 2.5 itself.
    EXPECT_EQ(filters.at("boost").at("le"), 2.5);
    EXPECT_EQ(Requests("collectibles://collectible_binder/find").back().Json().at("page_count"), 75);
}

} // namespace
} // namespace Vexlin
