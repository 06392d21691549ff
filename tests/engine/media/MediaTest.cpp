/*
 * Checks sound and video playback against short clips kept beside the tests. The sound tests step
 * engine time by hand, while the video tests poll in real time. The video fixture replaces the
 * downloader with one that answers from the test folder, logs the player's events in order, and
 * draws the player's texture on a surface so that a test can judge the picture by one pixel.
 */
#include "engine/media/VideoPlayer.h"
#include "engine/rendering/SurfaceItem.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/engine/Pixels.h"

#include <QThread>

namespace Vexlin::Testing {
namespace {

const QString Folder = VEXLIN_SOURCE_DIR "/tests/engine/media/";

using AudioTest = EngineTest;

TEST_F(AudioTest, ASourceKeepsTimeWithoutADevice) {
    const Ref<AudioSource> source =
        Instantiate<AudioSource>(R"(Item { AudioSource { clip: "qrc:/tests/engine/media/beep.wav" } })");
    ASSERT_FLOAT_EQ(source->Clip()->Length(), 0.5);

    // Starting at 0.3, 0.1 s of play gives 0.4, and the paused second adds nothing. A further 0.2
    // s would reach 0.6, past the 0.5 s clip, so the source has stopped by itself.
    source->SetTime(0.3F);
    source->Play();
    StepTime(0.1s);
    source->Pause();
    StepTime(1s);
    source->UnPause();
    EXPECT_NEAR(source->Time(), 0.4, 0.02);
    StepTime(0.2s);
    EXPECT_FALSE(source->IsPlaying());

    // Playing again after the end starts from zero: 1.2 s is two passes of 0.5 s and 0.2 s of a
    // third.
    source->SetLoop(true);
    source->Play();
    StepTime(1.2s);
    EXPECT_NEAR(source->Time(), 0.2, 0.02);
    source->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, AFileThatIsNoSoundIsReported) {
    ExpectProblem("Cannot load the sound");
    EXPECT_EQ(AudioClip::Load(QUrl("qrc:/tests/engine/media/red-then-blue.mp4")), nullptr);
}

class VideoTest : public EngineTest {
protected:
    VideoTest() {
        // Only the file name of an address counts, so the host need not exist. The task is already
        // complete when it is returned, and a name with no file in the folder gives a failed
        // download.
        VideoPlayer::SetDownloader([this](const QUrl& address, const CancellationToken&) {
            fetched << address.toString();
            const QFileInfo file(Folder + address.fileName());
            return Task<VideoDownload>::Completed(file.exists() ? VideoDownload{file.absoluteFilePath()}
                                                                : VideoDownload{.error = "Not found"});
        });
        player->Prepared.Add(player.Get(), [this] { events << "prepared"; });
        player->LoopPointReached.Add(player.Get(), [this] { events << "end"; });
        player->ErrorReceived.Add(player.Get(), [this] { events << "error"; });
        // The texture is taken once, here, so the tests see later frames, and the placeholder
        // after an error, only if the player keeps drawing through this same texture.
        auto* screen = new SurfaceItem([texture = player->TargetTexture()] {
            return std::vector<Surface>{{.mesh = Mesh::ForItem({0, 0, 400, 300}), .texture = texture}};
        });
        SceneObject::Of(screen)->SetParent(player);
    }

    /// Video runs in real time.
    bool WaitFor(const std::function<bool()>& condition) { return StepUntilInRealTime(condition, 10s, 10ms); }

    // The middle of the 400 by 300 surface.
    QColor Picture() { return ColorAt(Grab(), {200, 150}); }

    Ref<VideoPlayer> player = Instantiate<VideoPlayer>("Item { VideoPlayer {} }");
    QStringList fetched;
    QStringList events;
};

TEST_F(VideoTest, ShowsTheFirstFrameThenPlaysToTheEndAndRewinds) {
    player->SetUrl("https://videos.test/red-then-blue.mp4");
    player->Prepare();
    StepFrames();
    EXPECT_EQ(events, QStringList{"prepared"});
    EXPECT_NEAR(player->Length(), 0.6, 0.05);
    EXPECT_THAT(Picture(), LooksLike("red"));

    player->Play();
    ASSERT_TRUE(WaitFor([&] { return !player->IsPlaying(); }));
    EXPECT_EQ(events.join(' '), "prepared end");
    EXPECT_THAT(Picture(), LooksLike("blue"));

    // Nothing calls Play again: seeking alone must bring the red frame back, and it may take some
    // frames to arrive, hence the wait.
    player->SetTime(0);
    EXPECT_TRUE(WaitFor([&] { return Picture().red() > 200; }));
}

// Qt's media backend waits only a few hundred milliseconds for a picture to be taken; a frame of the app
// often takes longer while a screen is made.
TEST_F(VideoTest, AFrameLongerThanTheBackendWaitsLosesNoPictureAndStopsNoVideo) {
    const auto longFrame = [] { QThread::msleep(1500); };
    player->SetUrl("https://videos.test/red-then-blue.mp4");
    player->Prepare();
    longFrame();
    StepFrames();
    EXPECT_EQ(events, QStringList{"prepared"});
    EXPECT_THAT(Picture(), LooksLike("red"));

    player->Play();
    // The sleep outlasts the whole clip of about 0.6 s, so its playing time passes without a
    // single frame of the app.
    longFrame();
    ASSERT_TRUE(WaitFor([&] { return !player->IsPlaying(); }));
    EXPECT_EQ(events.join(' '), "prepared end");
    EXPECT_THAT(Picture(), LooksLike("blue"));
}

TEST_F(VideoTest, APackagedClipLoopsAndTheEngineEndsWhileItPlays) {
    player->SetClip(QUrl("qrc:/tests/engine/media/red-then-blue.mp4"));
    player->SetIsLooping(true);
    player->Play();

    // Each pass raises the end event, yet a looping player goes on playing.
    ASSERT_TRUE(WaitFor([&] { return events.count("end") == 2; }));
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_TRUE(fetched.isEmpty());
    Grab();
}

TEST_F(VideoTest, WhatCannotBePlayedGivesOneErrorAndThePlaceholder) {
    AllowProblem("Warning:");
    AllowProblem("Error:");
    const QString localFile =
        QUrl::fromLocalFile(QFileInfo(Folder + "red-then-blue.mp4").absoluteFilePath()).toString();
    // In turn: a failed download, a file that is no media, a sound without a picture, and a local
    // address, which is refused before the downloader is asked.
    for (const QString& address :
         {QString("https://videos.test/missing.mp4"), QString("https://videos.test/MediaTest.cpp"),
          QString("https://videos.test/beep.wav"), localFile}) {
        // One player serves all the addresses, so each must start with an empty log for the single
        // error to be its own.
        events.clear();
        player->SetUrl(address);
        player->Play();
        StepFrames(2);

        EXPECT_EQ(events, QStringList{"error"}) << address.toStdString();
        EXPECT_FALSE(player->IsPlaying());
        EXPECT_EQ(Picture(), Texture::Placeholder()->ToImage().pixelColor(0, 0));
    }
    EXPECT_FALSE(fetched.contains(localFile));
}

} // namespace
} // namespace Vexlin::Testing
