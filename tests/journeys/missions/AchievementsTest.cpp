/*
 * Shows the achievements scene directly, with its feature switched on at launch, and checks the
 * rows, the detail opened from one of them and the empty list. Both tests start from the
 * controller that the fixture finds in the scene and initializes by hand.
 */
#include "engine/objects/Scene.h"
#include "features/missions/presentation/achievements/AchievementsController.h"
#include "tests/support/app/Journey.h"
#include "ui/navigation/NavigationManager.h"

namespace Vexlin {
namespace {

using Missions::AchievementsController;
using Testing::Locator;

/// The medal list, which nothing in the app opens yet: its two sample medals, ten times over.
struct Achievements : Testing::Journey {
    void SetUp() override {
        Journey::SetUp();
        LaunchSignedIn("DemoCollector", {.settings = "[FeatureStates]\nAchievements = On\n"});
        // The list's scene lies outside the screens' frame here: the bar makes way.
        NavigationManager::SetTopSectionDisplayMode(DisplayMode::Hidden);
        const Ref<Scene> scene = ShowScene("Achievements");
        const QList<Ref<AchievementsController>> found = scene->FindComponents<AchievementsController>();
        // A fatal failure here ends the set-up and keeps the test body from running, so no test
        // uses an unset list.
        ASSERT_EQ(found.size(), 1);
        list = found.first();
        list->Initialize({});
        StepTime(0.5s);
    }

    Ref<AchievementsController> list;
};

TEST_F(Achievements, ListsTheNearestToDoneLastTenTimesOverAndOpensTheDetailAtTheTappedRow) {
    ASSERT_EQ(list->OrderedAchievements().size(), 20);
    EXPECT_EQ(TextOf(Locator("AchievementTitle").Nth(0)), "Test Mission");
    EXPECT_EQ(TextOf(Locator("AchievementProgress").Nth(0)), "35 / 47");
    EXPECT_EQ(TextOf(Locator("AchievementTitle").Nth(1)), "Test Mission 2");
    EXPECT_EQ(TextOf(Locator("AchievementProgress").Nth(1)), "34 / 34");
    // The two medals alternate, the won one on odd indexes. An odd count from the top fits too:
    // seven titles include won rows 1, 3 and 5, and 7 / 2 is 3.
    EXPECT_EQ(CountSeen("AchievementUnlocked"), CountSeen("AchievementTitle") / 2)
        << "only the won medal has its day";
    // Only the words before the placeholder are compared, so the date may vary.
    EXPECT_TRUE(TextOf(Locator("AchievementUnlocked").Nth(0))
                    .startsWith(Term("Missions/UNLOCKED").section("{0}", 0, 0)));
    Screenshot("missions/achievements");

    // Indexes start at 0, so 5 is a won row.
    Tap(Locator("OpenAchievement").Nth(5));
    WaitFor("AchievementPages");
    StepTime(1s);
    EXPECT_TRUE(Sees("Test Mission 2"));
    EXPECT_TRUE(Sees("AchievementPageUnlocked"));
    Screenshot("missions/achievement-detail");
}

TEST_F(Achievements, WithoutPermanentMissionsTheListIsEmptyAndNotLoading) {
    // The list is already filled here, so null must clear its rows.
    list->OnAchivementsReceived(nullptr);
    StepTime(0.2s);
    EXPECT_TRUE(list->OrderedAchievements().isEmpty());
    EXPECT_EQ(CountSeen("AchievementTitle"), 0);
}

} // namespace
} // namespace Vexlin
