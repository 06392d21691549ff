/*
 * Plays a whole sheet of effects at once and takes screenshots of it midway and at the end. The
 * adjustors, counters, typer and video are given their inputs first, then the action chain runs
 * until its task completes. Besides the pictures, the test checks that the video advances and
 * which sounds were started.
 */
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"
#include "engine/media/VideoPlayer.h"
#include "engine/objects/Engine.h"
#include "tests/support/engine/EngineTest.h"
#include "ui/art/MaterialAdjustor.h"
#include "ui/art/TextTyper.h"
#include "ui/sequences/SequenceActionChain.h"
#include "ui/sequences/SequenceActionIncrementCountTransition.h"
#include "ui/sequences/SequenceActionMeterProgress.h"
#include "ui/video/VideoPanel.h"

namespace Vexlin::Testing {
namespace {

class ShowcaseTest : public EngineTest {};

TEST_F(ShowcaseTest, StepsArtShadersAndTheVideoPanelLookRightTogether) {
    ShowWindow();
    QStringList sounds;
    // Subscribed before the sheet exists, so a clip started while it loads is recorded too.
    AudioSource::ClipStarted.Add(Engine::Stage(),
                                 [&](const AudioClipPtr& clip) { sounds << clip->Source().fileName(); });
    const Ref<SceneObject> sheet = Instantiate("import \"qrc:/tests/ui/art\"\nEffectsShowcase {}");
    for (const Ref<MaterialAdjustor>& adjustor : sheet->GetComponentsInChildren<MaterialAdjustor>()) {
        adjustor->UpdateMaterial();
    }
    const Ref<SequenceActionChain> chain = sheet->GetComponentInChildren<SequenceActionChain>();
    // The counting and meter actions get their numbers before the chain executes.
    sheet->GetComponentInChildren<SequenceActionIncrementCountTransition>()->Init(250);
    sheet->GetComponentInChildren<SequenceActionMeterProgress>()->Init(
        {.Total = 10, .Current = 7, .Previous = 4});
    sheet->GetComponentInChildren<TextTyper>()->SetText(
        {"Gold pack opened", "Seven of ten cards in the set"});
    sheet->GetComponentInChildren<TextTyper>()->Type();
    const Ref<VideoPanel> video = sheet->GetComponentInChildren<VideoPanel>();
    video->SetLoopPlayback(true);
    video->SetClip(QUrl("qrc:/ui/video/clips/shimmer.mp4"), true);

    const Task<bool> run = chain->Execute();
    StepTime(0.8s);
    Screenshot("effects/showcase-midway");
    ASSERT_TRUE(StepUntil([&] { return run.IsCompleted(); }));
    // The video is waited for in real time, unlike the stepped waits around it, for up to five
    // seconds.
    EXPECT_TRUE(StepUntilInRealTime([&] { return video->Player()->FramesShown() > 3; }, 5s, 5ms));
    StepTime(1.5s);
    Screenshot("effects/showcase");
    // Comparing the whole list also fails on a second clip or a repeat.
    EXPECT_EQ(sounds, QStringList{"reveal_chime.wav"}) << "the burst's composite effect played its sound";
}

} // namespace
} // namespace Vexlin::Testing
