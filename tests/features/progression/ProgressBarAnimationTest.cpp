#include "features/progression/presentation/ProgressionProgressBarAnimation.h"

#include "engine/typography/TextItem.h"
#include "tests/support/engine/EngineTest.h"

#include <limits>

namespace Vexlin::Progression {
namespace {

/// The bar of the profile bar and the home module, as its template authors it.
class ProgressBarAnimationTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        root = Instantiate<SceneObject>("ProgressionBarTemplate {}");
        bar = root->GetComponent<ProgressionProgressBarAnimation>();
        ASSERT_TRUE(bar);
    }

    QString Level() const {
        return root->FindDescendant("LevelNumber")->GetComponent<TextItem>()->PlainText();
    }

    Ref<SceneObject> root;
    Ref<ProgressionProgressBarAnimation> bar;
};

TEST_F(ProgressBarAnimationTest, ClimbsLevelByLevelWithTheLevelUpAndQueuesWhatComesMeanwhile) {
    // A fresh bar jumps to its first values.
    bar->AnimateProgressBar(40, 100, 3, 10, 240, false);
    EXPECT_EQ(Level(), "3");
    EXPECT_FLOAT_EQ(bar->Fill(), 0.4F);
    EXPECT_FALSE(bar->IsAnimating());

    // To level 5 at half: 0.6 of a bar in 1.8 s, a whole one in 3 s, then half of one in 1.5 s.
    bar->AnimateProgressBar(50, 100, 5, 10, 450, false);
    StepTime(0.9s);
    EXPECT_NEAR(bar->Fill(), 0.7F, 0.02F);
    EXPECT_EQ(Level(), "3");
    StepTime(1.2s);
    EXPECT_EQ(bar->CurrentLevel(), 4);
    EXPECT_EQ(Level(), "4") << "the level-up's event writes the number";
    // Meanwhile a second value waits behind the first.
    bar->AnimateProgressBar(80, 100, 5, 10, 480, false);
    StepTime(3s);
    EXPECT_EQ(Level(), "5");
    StepTime(1.6s);
    EXPECT_TRUE(bar->IsAnimating()) << "the second value still moves the bar";
    StepTime(1s);
    EXPECT_NEAR(bar->Fill(), 0.8F, 0.01F);
    EXPECT_FALSE(bar->IsAnimating());
    EXPECT_FALSE(root->FindDescendant("BonusLevelStar")->IsActive());

    // The same total again only puts the fill back.
    bar->AnimateProgressBar(10, 100, 5, 10, 480, false);
    EXPECT_FALSE(bar->IsAnimating());
    EXPECT_NEAR(bar->Fill(), 0.8F, 0.01F);
}

TEST_F(ProgressBarAnimationTest, TheTopLevelLeavesTheBarEmptyAndALevelPastItStopsThere) {
    bar->AnimateProgressBar(50, 100, 8, 10, 800, false);
    bar->AnimateProgressBar(30, 100, 12, 10, 1230, false);
    StepTime(12s);
    EXPECT_EQ(bar->CurrentLevel(), 10);
    EXPECT_EQ(Level(), "10");
    EXPECT_EQ(bar->Fill(), 0);
    EXPECT_FALSE(bar->IsAnimating());

    // In the bonus level the star stands in for the number and a span of 0 is an empty bar.
    bar->AnimateProgressBar(0, 0, 2, std::numeric_limits<int>::max(), 1500, true);
    StepTime(5s);
    EXPECT_TRUE(root->FindDescendant("BonusLevelStar")->IsActive());
    EXPECT_FALSE(root->FindDescendant("LevelNumber")->IsActive());
    EXPECT_EQ(bar->Fill(), 0);
}

TEST_F(ProgressBarAnimationTest, HiddenInTheMiddleOfAClimbItEndsOnTheValuesItWasClimbingTo) {
    bar->AnimateProgressBar(20, 100, 2, 10, 220, false);
    bar->AnimateProgressBar(60, 100, 4, 10, 460, false);
    bar->AnimateProgressBar(90, 100, 4, 10, 490, false);
    StepTime(1s);
    root->SetActive(false);
    StepFrames();
    EXPECT_EQ(bar->CurrentLevel(), 4);
    EXPECT_EQ(Level(), "4");
    EXPECT_FLOAT_EQ(bar->Fill(), 0.9F);
    root->SetActive(true);
    StepTime(5s);
    EXPECT_FLOAT_EQ(bar->Fill(), 0.9F) << "nothing is left to play";
}

} // namespace
} // namespace Vexlin::Progression
