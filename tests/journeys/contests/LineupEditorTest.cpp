#include "tests/support/app/Journey.h"
#include "ui/navigation/deeplinks/DeepLinkManager.h"

namespace Vexlin {
namespace {

class LineupEditor : public Testing::Journey {
protected:
    void TurnContestsOn() {
        sandbox.Control("remote_config",
                        {{"section", "FeatureStates"}, {"key", "Contests"}, {"value", "On"}});
    }

    bool Follow(const QString& link) {
        return Await(DeepLinkManager::Navigate(link, DeepLinkSource::LINK_WIDGET));
    }
};

TEST_F(LineupEditor, FillsTheNextEmptySlotsAndSavesOntoTheLineupTab) {
    TurnContestsOn();
    LaunchSignedIn();
    WaitFor("ProfileHeader");
    AllowProblem("Failed to find vfx definition");
    // The scoring and standings tabs come with the contest screens.
    AllowProblem("could not be loaded. There is no such scene");
    ASSERT_TRUE(Follow("contests:lineup:welcome-cup:edit:2"));
    WaitFor("LineupEditorContent");
    WaitFor("SwapsLeft");
    StepTime(2s);
    Screenshot("contests/lineup-editor");
    EXPECT_EQ(TextOf("SwapsLeft"),
              Term("Contests/SWAPS_REMAINING").replace("{0}", Term("Contests/UNLIMITED")));

    const size_t saves = Requests("contests://contest_instances/update_lineup").size();
    Tap(Testing::Locator("SelectionAdd").In("LineupPicker").Nth(0));
    StepTime(1s);
    Screenshot("contests/lineup-editor-picked");
    Tap("ConfirmLineup");
    Tap(Term("Common/Continue"));
    WaitFor("EditLineup");
    StepTime(2s);
    Screenshot("contests/lineup-tab");
    ASSERT_EQ(Requests("contests://contest_instances/update_lineup").size(), saves + 1);
    const auto lineup =
        Requests("contests://contest_instances/update_lineup").back().Json().at("lineup").as_object();
    EXPECT_EQ(lineup.size(), 3u) << "the two saved cards and the one picked";
}

} // namespace
} // namespace Vexlin
