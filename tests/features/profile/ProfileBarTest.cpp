#include "features/profile/presentation/bar/UserProfileCurrencyPanel.h"
#include "tests/support/app/Journey.h"

namespace Vexlin::Testing {
namespace {

using Profile::UserProfileCurrencyPanel;

/// One counter of the profile bar, as the bar's scene authors it.
class ProfileBarCounter : public Journey {
protected:
    void SetUp() override {
        Journey::SetUp();
        Show(
            R"(CurrencyPanelTemplate { objectName: "Coins"; icon: Icons.coin; term: "ProfileBar/ADD_COINS" })");
        panel = Find<UserProfileCurrencyPanel>("Coins");
        ASSERT_TRUE(panel);
    }

    QString Amount() { return TextOf("CoinsAmount"); }
    QString Gain() { return TextOf("CoinsGain"); }

    Ref<UserProfileCurrencyPanel> panel;
};

TEST_F(ProfileBarCounter, ARiseCountsOverASecondAndHoldsTheNextUntilItsCelebrationEnds) {
    panel->SetAmount(1000, true);
    EXPECT_EQ(Amount(), "1K");
    panel->SetAmount(1000, true);
    StepTime(0.1s);
    EXPECT_EQ(Amount(), "1K") << "the same amount again changes nothing";

    panel->SetAmount(1250, true);
    StepTime(0.5s);
    EXPECT_EQ(Gain(), "+250");
    EXPECT_EQ(panel->DisplayedAmount(), 1250);
    panel->SetAmount(1400, true);
    StepTime(0.6s);
    EXPECT_EQ(Amount(), "1.2K");
    EXPECT_EQ(panel->DisplayedAmount(), 1250) << "1400 waits for the celebration";
    Screenshot("profile-bar/counter-celebrating");

    StepTime(0.3s);
    EXPECT_EQ(panel->DisplayedAmount(), 1400);
    StepTime(1.5s);
    EXPECT_EQ(Amount(), "1.4K");
}

TEST_F(ProfileBarCounter, AFallCountsDownWithoutCelebrationAndAQueuedAmountStartsAtOnce) {
    panel->SetAmount(50, false);
    EXPECT_FALSE(Sees("Coins/add")) << "no plus while it cannot be tapped";
    panel->SetAmount(20, true);
    StepTime(0.5s);
    const int halfway = Amount().toInt();
    EXPECT_GT(halfway, 20);
    EXPECT_LT(halfway, 50);
    panel->SetAmount(30, true);
    EXPECT_EQ(panel->DisplayedAmount(), 30);
    StepTime(1.2s);
    EXPECT_EQ(Amount(), "30");
}

} // namespace
} // namespace Vexlin::Testing
