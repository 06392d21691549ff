#include "core/prefs/NorkaPlayerPrefs.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"
#include "engine/objects/Engine.h"
#include "engine/space/Transform.h"
#include "features/redemption/business/RedemptionAcquisitionHelper.h"
#include "features/redemption/presentation/reveal/CollectibleRedemptionListSequence.h"
#include "features/redemption/presentation/reveal/CollectibleRedemptionSlotSequence.h"
#include "features/sets/data/SetCollectionService.h"
#include "tests/journeys/redemption/CelebrationTaps.h"

#include <memory>

namespace Vexlin::Testing {
namespace {

using namespace Redemption;

/// A pack is opened: it arrives, tears open at a tap, and its cards turn onto the stage one by one.
class CardReveal : public CelebrationTaps {
protected:
    void SetUp() override {
        Journey::SetUp();
        LaunchSignedIn();
        WaitFor("Seasoned Collector");
    }

    /// By default a pack whose cards include some the user lacks, so that their set progress follows them.
    Task<bool> OpenPack(const QString& instanceId = "elite-with-new-cards") {
        Task<bool> celebration =
            RedemptionAcquisitionHelper::AcquireAsync(ClaimPack("pack-elite", instanceId), false, nullptr);
        WaitFor("PackStep");
        // The pack opens and brings its cards out on its own timelines before they are revealed.
        for (int taps = 0; taps < 12 && !Sees("RevealStrip"); ++taps) {
            StepTime(1s);
            if (Sees("Continue")) {
                Tap("Continue");
            }
        }
        WaitFor("RevealStrip");
        StepTime(2s);
        return celebration;
    }

    Ref<CollectibleRedemptionListSequence> List() {
        return Find<SceneObject>("PackStep")->GetComponentInChildren<CollectibleRedemptionListSequence>();
    }

    QString CardsLeft() { return TextOf("CardsLeft"); }
};

TEST_F(CardReveal, EachTapTurnsTheNextCardAndTheCounterFallsToTheEnd) {
    // Shared, since the stage that holds the subscription outlives the test's frame.
    const auto chimes = std::make_shared<int>(0);
    AudioSource::ClipStarted.Add(Engine::Stage(), [chimes](const AudioClipPtr& clip) {
        *chimes += clip && clip->Source().fileName() == "reveal_chime.wav" ? 1 : 0;
    });
    const Task<bool> celebration = OpenPack();
    EXPECT_EQ(*chimes, 1) << "the first card rings as it lands, and the cards still waiting do not";
    const Ref<CollectibleRedemptionListSequence> list = List();
    ASSERT_TRUE(list);
    Screenshot("redemption/reveal-first-card");
    EXPECT_EQ(list->CurrentSlotIdx(), 0);
    EXPECT_EQ(CardsLeft(), "4");
    EXPECT_TRUE(Sees("RevealTapHint")) << "the hint shows in a user's first reveals";
    EXPECT_LE(list->PreparedIndexes().size(), CollectibleRedemptionListSequence::MAX_SLOT_SEQUENCE_COUNT);

    // Each card celebrates as it lands, and a tap while it celebrates only ends the celebration: the taps
    // here come once it is over.
    for (int next = 1; next < 5; ++next) {
        TapCelebration();
        StepTime(3s);
        EXPECT_EQ(list->CurrentSlotIdx(), next);
        EXPECT_EQ(CardsLeft(), QString::number(4 - next));
        if (next == 2) {
            Screenshot("redemption/reveal-third-card");
        }
    }
    EXPECT_EQ(*chimes, 5) << "each card rings once as it lands";
    // A tap after the last card ends the reveal; the set progress of the pack's cards follows.
    TapCelebration();
    WaitFor("SetProgressStep");
    EXPECT_FALSE(Sees("RevealStrip"));
    EXPECT_EQ(Requests(Sets::SetCollectionService::VariantsSummaryEndpoint).size(), 1U)
        << "one summary for all the pack's cards";
    StepTime(1s);
    Screenshot("redemption/reveal-set-progress");
    for (int page = 0; page < 5 && celebration.IsRunning() && Sees("SummaryContinue"); ++page) {
        Tap("SummaryContinue");
        StepTime(2s);
    }
    EXPECT_FALSE(celebration.IsRunning()) << "the pack and its set progress are the only steps";
    // The pack holds cards that spark at a touch, whose data has no mask; their flat faces hint without one.
    EXPECT_FALSE(WasLogged("failed to get mask texture"));
}

TEST_F(CardReveal, TheSelectedSlotTurnsItsCardOverAndASeenSlotShowsItsCardAgain) {
    const Task<bool> celebration = OpenPack();
    const Ref<CollectibleRedemptionListSequence> list = List();
    ASSERT_TRUE(list);
    TapCelebration();
    StepTime(3s);
    ASSERT_EQ(list->CurrentSlotIdx(), 1);

    const auto pivotAngle = [&] {
        const Ref<CollectibleRedemptionSlotSequence> current = list->CurrentSequence();
        return current ? current->IsShowing() : false;
    };
    EXPECT_TRUE(pivotAngle());
    Tap("SelectedRing");
    StepTime(1s);
    Screenshot("redemption/reveal-flipped");
    EXPECT_EQ(list->CurrentSlotIdx(), 1) << "a flip keeps the card on stage";

    const QList<int> unviewed = list->UnviewedIndexes();
    // The first card's slot sits left of the selected one.
    Tap(Locator("SlotButton").Nth(0));
    StepTime(3s);
    EXPECT_EQ(list->CurrentSlotIdx(), 0);
    EXPECT_EQ(list->UnviewedIndexes(), unviewed) << "seeing a card again changes nothing to come";
    EXPECT_TRUE(celebration.IsRunning());
}

TEST_F(CardReveal, TheTapHintShowsInTheFirstThreeRevealsOnly) {
    NorkaPlayerPrefs::RedemptionContainerTapHintViews.SetValue(1);
    Task<bool> first = OpenPack();
    EXPECT_TRUE(Sees("RevealTapHint"));
    EXPECT_EQ(NorkaPlayerPrefs::RedemptionContainerTapHintViews.Value(), 0);
    PressBack();
    StepTime(2s);
    ASSERT_FALSE(first.IsRunning());

    Task<bool> second = OpenPack("another-elite");
    EXPECT_FALSE(Sees("RevealTapHint"));
    EXPECT_EQ(NorkaPlayerPrefs::RedemptionContainerTapHintViews.Value(), 0) << "the count never goes below 0";
}

} // namespace
} // namespace Vexlin::Testing
