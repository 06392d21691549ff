/*
 * Shows the mystery box popup in a signed-in app and reads the result off the screen by text and
 * object name. The box details come from JSON literals turned into models, so a case controls the
 * sets and variants it needs. One case opens a box that is still counting down and expands its
 * variants; the other opens a box whose time has passed and which has no sets.
 */
#include "features/mysterybox/presentation/MysteryBoxPopup.h"
#include "engine/records/Json.h"
#include "engine/time/Clock.h"
#include "tests/support/app/Journey.h"

namespace Vexlin::Testing {
namespace {

using namespace MysteryBox;

MysteryBoxDetailModelPtr Details(const char* json) {
    return std::make_shared<MysteryBoxDetailModel>(FromJson<MysteryBoxDetailData>(QByteArray(json)));
}

// Gold stands at 9 of 10 and Base at 5 of 10, so Gold is the one to lead. Empty has a maximum of
// 0, the case in which no share can be divided out, and it sits in a second wave.
constexpr auto OneSet = R"({"id": "box", "description": "A free pack every day.", "summaries": [
    {"set_id": "s1", "set_name": "Skyline Legends", "set_image": "s1", "set_description": "Stars of the skyline.",
     "waves": [{"wave_id": "w1", "wave_name": "First", "variants": [
        {"variant_id": "v1", "variant_name": "Base", "max_card_count": 10, "owned_collectibles": 5},
        {"variant_id": "v2", "variant_name": "Gold", "max_card_count": 10, "owned_collectibles": 9}]},
      {"wave_id": "w2", "wave_name": "Second", "variants": [
        {"variant_id": "v3", "variant_name": "Empty", "max_card_count": 0, "owned_collectibles": 0}]}]}]})";

class MysteryBoxPopupJourney : public Journey {
protected:
    void SetUp() override {
        Journey::SetUp();
        LaunchSignedIn();
        WaitFor("Seasoned Collector");
    }
};

TEST_F(MysteryBoxPopupJourney, TheBestCompletedVariantLeadsAndTheRestFollowOnceExpanded) {
    // The test's set has no picture on the image host.
    AllowProblem("Failed to fetch 'https://zezezuve.assets.vexlin.test/images/sets/s1.png'");
    const Ref<MysteryBoxPopup> popup = MysteryBoxPopup::Show(
        "Daily mystery box", Clock::UtcNow() + TimeSpan::FromMinutes(90), Details(OneSet));
    ASSERT_TRUE(popup);
    WaitFor("MysteryBoxPopup");
    EXPECT_TRUE(Sees(Locator::Containing("1:30:00")));
    StepTime(2s);
    // The text stops at the tens of seconds: two seconds off 1:30:00 leaves about 1:29:58, and a
    // slightly later frame still matches.
    EXPECT_TRUE(Sees(Locator::Containing("1:29:5")));
    EXPECT_TRUE(Sees("Gold"));
    EXPECT_FALSE(Sees("Base"));
    Screenshot("redemption/mystery-box");

    Tap("ViewAllVariants");
    WaitFor("Base");
    const QStringList shown = VisibleTexts(Locator("OtherVariants"));
    ASSERT_GE(shown.size(), 2);
    // indexOf gives -1 for a missing text, so this also fails when Empty is not listed.
    EXPECT_LT(shown.indexOf("Base"), shown.indexOf("Empty"));
    // A variant without cards reads 0 of 0 and is not marked complete.
    EXPECT_TRUE(shown.contains("0 / 0"));
    Screenshot("redemption/mystery-box-expanded");

    Tap("Exit");
    WaitUntilGone("MysteryBoxPopup");
}

TEST_F(MysteryBoxPopupJourney, ABoxThatIsReadyHidesItsCountdownAndNoSetsSaySo) {
    MysteryBoxPopup::Show("Ready box", Clock::UtcNow() - TimeSpan::FromMinutes(1),
                          Details(R"({"id": "box"})"));
    WaitFor("MysteryBoxPopup");
    EXPECT_FALSE(Sees("Countdown"));
    EXPECT_TRUE(Sees(Term("MysteryBox/NO_SETS")));
    Screenshot("redemption/mystery-box-empty");
}

} // namespace
} // namespace Vexlin::Testing
