/*
 * Plays short clips through a VideoPanel built from a markup scene and checks what its controls
 * and preview show. Downloads are answered from a local folder, and the panel passes its results
 * on through a load task, a status and playback notifications. Playback and loading are awaited in
 * real time, while fading is stepped by hand.
 */
#include "ui/video/VideoPanel.h"
#include "core/prefs/AppSettings.h"
#include "engine/controls/Button.h"
#include "engine/geometry/CanvasGroup.h"
#include "engine/media/AudioSource.h"
#include "engine/media/VideoPlayer.h"
#include "tests/support/engine/EngineTest.h"
#include "ui/video/VideoPanelControls.h"

#include <QFileInfo>

namespace Vexlin::Testing {
namespace {

const QString Folder = VEXLIN_SOURCE_DIR "/tests/engine/media/";

class VideoPanelTest : public EngineTest {
protected:
    void SetUp() override {
        AppSettings::Create();
        // The settings are started completely before the panel is built, and the sound test later
        // changes one of them.
        ASSERT_TRUE(Await(AppSettings::Instance()->StartupAsync()));
        // Only the file name of an address is used, so red-then-blue.mp4 is looked up in the local
        // folder and no host is contacted. A name without a file gives the error "Not found".
        VideoPlayer::SetDownloader([](const QUrl& address, const CancellationToken&) {
            const QFileInfo file(Folder + address.fileName());
            return Task<VideoDownload>::Completed(file.exists() ? VideoDownload{file.absoluteFilePath()}
                                                                : VideoDownload{.error = "Not found"});
        });
        root = Instantiate(R"(SceneObject {
            VideoPlayer { id: player }
            AudioSource { id: sound }
            RawImage { id: screen; width: 400; height: 300 }
            SceneObject { id: still; objectName: "Still" }
            VideoPanel { id: panel; videoPlayer: player; videoScreen: screen; audioSource: sound; previewObjects: [still] }
            SceneObject {
                id: overlay; objectName: "Overlay"
                CanvasGroup { id: group }
                Button { id: play; objectName: "Play" }
                Button { id: replay; objectName: "Replay" }
            }
            VideoPanelControls { videoPanel: panel; content: group; playButton: play; replayButton: replay } })");
        panel = root->GetComponent<VideoPanel>();
        controls = root->GetComponent<VideoPanelControls>();
        // Each playback change is noted in order, so a test can wait for the first true without
        // polling the player.
        panel->OnPlaybackStateChanged.Add(panel.Get(), [this](bool playing) { playingNotes << playing; });
    }

    /// Video runs in real time.
    bool WaitFor(const std::function<bool()>& condition) { return StepUntilInRealTime(condition, 10s, 5ms); }

    Ref<SceneObject> root;
    Ref<VideoPanel> panel;
    Ref<VideoPanelControls> controls;
    QList<bool> playingNotes;
};

TEST_F(VideoPanelTest, AnAutoPlayedVideoHidesThePreviewAtItsFirstNewFrameAndEndsWithReplay) {
    const Task<TaskOutcome> load = panel->LoadAsync("https://videos.test/red-then-blue.mp4", true);
    // The call returns before the load is done, so the status can be seen as LOADING here.
    EXPECT_EQ(panel->LoadingStatus(), VideoPanel::LoadStatus::LOADING);
    ASSERT_TRUE(WaitFor([&] { return load.IsCompleted(); }));
    EXPECT_TRUE(load.Result().success);
    EXPECT_TRUE(panel->IsPlaying());
    // Playing already holds while the preview is still up. The preview goes with the notification
    // awaited below, so the viewer sees no empty screen in between.
    EXPECT_TRUE(root->Find("Still")->IsActive()) << "until a new frame shows";

    ASSERT_TRUE(WaitFor([&] { return playingNotes.contains(true); }));
    EXPECT_FALSE(root->Find("Still")->IsActive());
    EXPECT_FALSE(root->Find("Overlay")->IsActive()) << "the controls stay away while it plays";

    ASSERT_TRUE(WaitFor([&] { return panel->IsCompleted(); }));
    EXPECT_EQ(controls->CurrentState(), VideoPanelControls::State::COMPLETED);
    EXPECT_TRUE(root->Find("Overlay/Replay")->IsActive());
    // The end of the video brings the preview back together with the replay button.
    EXPECT_TRUE(root->Find("Still")->IsActive());
}

TEST_F(VideoPanelTest, TheControlsFadeOutWhileTheVideoPlays) {
    panel->SetClip(QUrl("qrc:/ui/video/clips/shimmer.mp4"), false);
    // Looping keeps the clip from reaching its end, where the controls would come back and disturb
    // the fade.
    panel->SetLoopPlayback(true);
    panel->Play();
    controls->ShowControlPanel();
    const Ref<CanvasGroup> group = root->Find("Overlay")->GetComponent<CanvasGroup>();
    // The controls are still fully visible after 0.5 seconds, about half faded after 1.05, and
    // their object is inactive after 1.55.
    StepTime(0.5s);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    StepTime(0.55s);
    EXPECT_NEAR(group->Alpha(), 0.5, 0.1);
    StepTime(0.5s);
    EXPECT_FALSE(root->Find("Overlay")->IsActive());
}

TEST_F(VideoPanelTest, AnAddressThatFailsGivesTheErrorAndTheMark) {
    // The problems are announced before the load starts, because the failure may be reported at
    // any time after that.
    ExpectProblem("VideoPanel error:");
    AllowProblem("Not found");
    const Task<TaskOutcome> load = panel->LoadAsync("https://videos.test/missing.mp4", false);
    ASSERT_TRUE(WaitFor([&] { return load.IsCompleted(); }));
    EXPECT_FALSE(load.Result().success);
    EXPECT_TRUE(load.Result().error.startsWith("VideoPanel error: "));
    EXPECT_EQ(controls->CurrentState(), VideoPanelControls::State::LOADING_FAILED);
    // The play button is on view in the failed state as well.
    EXPECT_TRUE(root->Find("Overlay/Play")->IsActive());
}

TEST_F(VideoPanelTest, APendingLoadEndsAsCancelledWhenThePanelIsResetOrCleanedUp) {
    root->SetActive(false);
    const Task<TaskOutcome> hidden = panel->LoadAsync("https://videos.test/red-then-blue.mp4", false);
    ASSERT_TRUE(hidden.IsCompleted());
    // The task is finished at once although nothing has loaded, so the status remains LOADING.
    // Success here does not mean that the video is ready.
    EXPECT_TRUE(hidden.Result().success) << "a hidden panel says yes at once";
    EXPECT_EQ(panel->LoadingStatus(), VideoPanel::LoadStatus::LOADING);

    // With this property off, a hidden panel no longer answers early, so the task stays open for
    // Cleanup to end.
    panel->setProperty("completeLoadIfInactive", false);
    const Task<TaskOutcome> waiting = panel->LoadAsync("https://videos.test/red-then-blue.mp4", false);
    panel->Cleanup();
    // Cleanup finishes the task within its own call, as no frame is stepped in between, and the
    // status goes back to PENDING.
    ASSERT_TRUE(waiting.IsCompleted());
    EXPECT_EQ(waiting.Result().error, "Cancelled");
    EXPECT_EQ(panel->LoadingStatus(), VideoPanel::LoadStatus::PENDING);
}

TEST_F(VideoPanelTest, TheSoundFollowsTheUsersSwitch) {
    const Ref<AudioSource> sound = root->GetComponent<AudioSource>();
    panel->SetMute(false);
    EXPECT_FALSE(sound->Mute());
    AppSettings::SetValueForSetting(AppSettings::SOUND_EFFECT_ENABLED, Value(false));
    // The same request now gives the opposite result: the switch for sound effects overrides a
    // caller who asks for sound.
    panel->SetMute(false);
    EXPECT_TRUE(sound->Mute());
}

} // namespace
} // namespace Vexlin::Testing
