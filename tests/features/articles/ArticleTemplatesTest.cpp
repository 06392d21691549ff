#include "engine/geometry/AspectRatioFitter.h"
#include "engine/media/VideoPlayer.h"
#include "engine/records/Json.h"
#include "engine/typography/TextItem.h"
#include "features/articles/presentation/ArticleListItem.h"
#include "features/articles/presentation/widgets/VideoWidgetController.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Testing {
namespace {

// Article templates that leave out their optional parts still wake and show what they are given.
using VideoWidget = EngineTest;
using ArticleListItemView = EngineTest;

TEST_F(VideoWidget, AWidgetWithoutAnElementToSizeStillWakesAndKeepsItsSize) {
    const Ref<SceneObject> widget = Instantiate(R"(Item {
        width: 400; height: 300
        VideoPanelTemplate { id: player; anchors.fill: parent }
        Image { id: playMark; width: 2; height: 2 }
        Image { id: pauseMark; y: 200; width: 2; height: 2 }
        VideoWidgetController {
            videoPanel: player.panel
            aspectFitter: player.screenFitter
            playMarker: playMark
            pauseMarker: pauseMark
            aspectMode: VideoWidgetController.AdjustPreferredHeight
        }
    })");
    ASSERT_TRUE(widget->GetComponentInChildren<Articles::VideoWidgetController>());
    StepFrames(2);
    EXPECT_EQ(widget->Item()->height(), 300);
}

// A video whose record gives no size keeps the widget's size, and its picture is fitted inside at the
// video's own proportions rather than cut to the widget's.
TEST_F(VideoWidget, AVideoOfUnknownSizeIsFittedInsideTheWidget) {
    VideoPlayer::SetDownloader([](const QUrl& address, const CancellationToken&) {
        return Task<VideoDownload>::Completed(
            VideoDownload{VEXLIN_SOURCE_DIR "/tests/engine/media/" + address.fileName()});
    });
    const Ref<SceneObject> widget = Instantiate(R"(VideoWidgetTemplate { width: 400; height: 400 })");
    const Ref<Articles::VideoWidgetController> video =
        widget->GetComponentInChildren<Articles::VideoWidgetController>();
    ASSERT_TRUE(video);
    StepFrames(2);
    video->Initialize(std::make_shared<Articles::VideoWidgetModel>(
        FromJson<Articles::WidgetData>(R"({"type": "video", "data": {"url": "red-then-blue.mp4"}})")));
    const Ref<AspectRatioFitter> fitter = widget->GetComponentInChildren<AspectRatioFitter>();
    ASSERT_TRUE(fitter);
    // The file is 64 by 48.
    ASSERT_TRUE(
        StepUntilInRealTime([&] { return qFuzzyCompare(fitter->AspectRatio(), 4.0F / 3.0F); }, 10s, 5ms));
    StepFrames(2);
    EXPECT_EQ(widget->Item()->height(), 400);
    EXPECT_EQ(fitter->Item()->width(), 400);
    EXPECT_EQ(fitter->Item()->height(), 300);
}

// A cell whose template has none of its buttons, like tint, claimable icon or unviewed badge still shows its
// article, and takes and drops its callback.
TEST_F(ArticleListItemView, ACellWithoutItsButtonsIconAndBadgeStillShowsItsArticle) {
    const Ref<SceneObject> cell = Instantiate(R"(Item {
        width: 600; height: 400
        Item { id: frame; width: 600; height: 300
            RawImage { id: picture; width: 600; height: 300 }
            TextureFetchAsync { id: fetch }
        }
        Label { id: headerTitle }
        Label { id: plainTitle; objectName: "PlainTitle" }
        Label { id: type }
        Item { id: pin }
        ArticleListItem {
            headerImage: picture; imageRefRect: frame; headerTitleText: headerTitle; noHeaderTitleText: plainTitle
            headerTitleRoot: headerTitle; noHeaderTitleRoot: plainTitle; articleTypeText: type; headerRoot: frame
            pinnedImage: pin; headerFetcher: fetch
        }
    })");
    const Ref<Articles::ArticleListItem> item = cell->GetComponentInChildren<Articles::ArticleListItem>();
    ASSERT_TRUE(item);
    StepFrames(2);
    const auto article = std::make_shared<Articles::ArticleModel>(std::make_shared<Articles::ArticleData>(
        FromJson<Articles::ArticleData>(R"({"id": "a", "title": "Draft night", "header_image": "",
            "viewed": false, "widgets": [{"type": "claimable_widget", "status": "unclaimed"}]})")));
    item->Initialize(article);
    item->CellAdded({});
    item->CellRemoved();
    StepFrames(1);
    EXPECT_EQ(cell->FindDescendant("PlainTitle")->GetComponent<TextItem>()->PlainText(), "Draft night");
}

} // namespace
} // namespace Vexlin::Testing
