/*
 * Checks that the video fields hand an address or a clip to their panel, and that they refuse what
 * is not a web address. The fixture replaces the downloader with one that serves files from the
 * test folder, so no network is needed and each address asked for is noted. The panel's loading
 * status tells whether a field reached it: it stays PENDING until something is loaded.
 */
#include "ui/fields/VideoFields.h"
#include "core/prefs/AppSettings.h"
#include "engine/media/VideoPlayer.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/ui/fields/FieldProbes.h"
#include "ui/video/VideoPanel.h"

#include <QFileInfo>

namespace Vexlin::Testing {
namespace {

const QString Folder = VEXLIN_SOURCE_DIR "/tests/engine/media/";

class VideoFieldsTest : public EngineTest {
protected:
    void SetUp() override {
        AppSettings::Create();
        ASSERT_TRUE(Await(AppSettings::Instance()->StartupAsync()));
        VideoPlayer::SetDownloader([this](const QUrl& address, const CancellationToken&) {
            downloads << address.toString();
            const QFileInfo file(Folder + address.fileName());
            return Task<VideoDownload>::Completed(file.exists() ? VideoDownload{file.absoluteFilePath()}
                                                                : VideoDownload{.error = "Not found"});
        });
        // The map field is given both the panel and a player that the panel does not use, so a
        // test can see which of the two it prefers.
        root = Instantiate(R"(SceneObject {
            objectName: "Face"
            VideoPlayer { id: player }
            VideoPlayer { id: spare }
            RawImage { id: screen; width: 400; height: 300 }
            VideoPanel { id: panel; videoPlayer: player; videoScreen: screen }
            VideoUrlPropertyField { videoPanel: panel }
            VideoClipMapPropertyField {
                videoPanel: panel; videoPlayer: spare
                keyPairs: [KeyVideoClipPair { key: "foil"; clip: "qrc:/ui/video/clips/shimmer.mp4" }]
            }
            VideoClipSwapPropertyField {
                videoPanel: panel
                groups: [VideoClipSwapGroup { value: "qrc:/ui/video/clips/shimmer.mp4"; comparisons: [OrderedSwapKeyComparison { key: "IsFoil" }] }]
            } })");
        panel = root->GetComponent<VideoPanel>();
    }

    /// Video runs in real time.
    bool WaitFor(const std::function<bool()>& condition) { return StepUntilInRealTime(condition, 10s, 5ms); }

    Ref<SceneObject> root;
    Ref<VideoPanel> panel;
    QStringList downloads;
};

TEST_F(VideoFieldsTest, AnAddressFieldLoadsOnlyWebAddressesIntoItsPanel) {
    const Ref<VideoUrlPropertyField> field = root->GetComponent<VideoUrlPropertyField>();
    EXPECT_EQ(field->SetValue(Value()).Result(), TaskOutcome::Success());
    EXPECT_EQ(field->SetValue("").Result(), TaskOutcome::Success());
    // No address is no error: the field succeeds and leaves the panel as it was.
    EXPECT_EQ(panel->LoadingStatus(), VideoPanel::LoadStatus::PENDING);

    const QString invalid =
        "Vexlin::Fields::VideoUrlPropertyField could not get URL because value is invalid!";
    ExpectProblem(invalid);
    EXPECT_EQ(field->SetValue(3).Result(), TaskOutcome::Failure(invalid));
    ExpectProblem("will not play [file:///etc/passwd]: it is no web address");
    EXPECT_FALSE(field->SetValue("file:///etc/passwd").Result().success);
    // The refusal has to come before the downloader is asked, so not even the attempt may be
    // noted.
    EXPECT_TRUE(downloads.isEmpty());

    const Task<TaskOutcome> load = field->SetValue("https://videos.test/red-then-blue.mp4");
    ASSERT_TRUE(WaitFor([&] { return load.IsCompleted(); }));
    EXPECT_EQ(load.Result(), TaskOutcome::Success());
    // Loading only readies the video. Starting it is left to someone else.
    EXPECT_FALSE(panel->IsPlaying());

    const Ref<VideoUrlPropertyField> bare =
        Instantiate<VideoUrlPropertyField>("Item { VideoUrlPropertyField {} }");
    // Without a panel there is nowhere to load to, so even a good address fails, and at once.
    EXPECT_FALSE(bare->SetValue("https://videos.test/red-then-blue.mp4").Result().success);
}

TEST_F(VideoFieldsTest, ClipFieldsPreferThePanel) {
    const Ref<VideoClipMapPropertyField> map = root->GetComponent<VideoClipMapPropertyField>();
    // A key without a clip is a success that does not touch the panel.
    EXPECT_TRUE(map->SetValue("unknown").Result().success);
    EXPECT_EQ(panel->LoadingStatus(), VideoPanel::LoadStatus::PENDING);
    EXPECT_TRUE(map->SetValue("foil").Result().success);
    EXPECT_NE(panel->LoadingStatus(), VideoPanel::LoadStatus::PENDING);
    // The panel's player got the clip; the spare one did not.
    const Ref<VideoPlayer> spare = root->GetComponents<VideoPlayer>().at(1);
    // A player with a clip would have something to prepare. This one stays unprepared, as the clip
    // went to the panel.
    spare->Prepare();
    StepFrames();
    EXPECT_FALSE(spare->IsPrepared());

    // Clears the map field's clip first, so that the status checked at the end comes from the swap
    // field.
    panel->Cleanup();
    const auto card = std::make_shared<ProbeCardModel>();
    // The swap field's only group compares the key "IsFoil", so this value selects the group's
    // clip.
    card->values.Set("IsFoil", true);
    const Ref<VideoClipSwapPropertyField> swap = root->GetComponent<VideoClipSwapPropertyField>();
    EXPECT_TRUE(swap->SetValue(card).Result().success);
    EXPECT_NE(panel->LoadingStatus(), VideoPanel::LoadStatus::PENDING);
}

} // namespace
} // namespace Vexlin::Testing
