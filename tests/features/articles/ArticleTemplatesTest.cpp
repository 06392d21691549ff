/*
 * Builds small scenes from QML text in which article templates lack some of their optional parts,
 * then steps frames or time and checks that the components still work. Each test follows the same
 * path: instantiate the scene, find the controller in it, step so that it wakes, hand it a model
 * made from JSON where one is needed, and look at the resulting sizes, status or text. Problems
 * that a controller reports on waking have to be expected before the scene is created.
 */
#include "core/time/DateTimeUtility.h"
#include "engine/controls/Button.h"
#include "engine/geometry/AspectRatioFitter.h"
#include "engine/media/VideoPlayer.h"
#include "engine/records/Json.h"
#include "engine/typography/TextItem.h"
#include "features/articles/presentation/ArticleListItem.h"
#include "features/articles/presentation/widgets/ClaimableWidgetController.h"
#include "features/articles/presentation/widgets/CollectibleShowcaseWidgetController.h"
#include "features/articles/presentation/widgets/VideoWidgetController.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Testing {
namespace {

// Article templates that leave out their optional parts still wake and show what they are given.
using VideoWidget = EngineTest;
using ShowcaseWidget = EngineTest;
using RewardWidget = EngineTest;
using ArticleListItemView = EngineTest;

// The mode asks for the preferred height to be adjusted, but no element to adjust is named. The
// height must therefore stay at the 300 given in the scene.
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
    // Replaces the download with one that completes at once and points to a local test file of the
    // same name, so no network is involved.
    VideoPlayer::SetDownloader([](const QUrl& address, const CancellationToken&) {
        return Task<VideoDownload>::Completed(
            VideoDownload{VEXLIN_SOURCE_DIR "/tests/engine/media/" + address.fileName()});
    });
    // The widget is square while the video is 4 by 3, so a picture stretched or cut to the widget
    // would differ from a fitted one.
    const Ref<SceneObject> widget = Instantiate(R"(VideoWidgetTemplate { width: 400; height: 400 })");
    const Ref<Articles::VideoWidgetController> video =
        widget->GetComponentInChildren<Articles::VideoWidgetController>();
    ASSERT_TRUE(video);
    StepFrames(2);
    // The record holds just the address, so the proportions can come only from the opened file.
    video->Initialize(std::make_shared<Articles::VideoWidgetModel>(
        FromJson<Articles::WidgetData>(R"({"type": "video", "data": {"url": "red-then-blue.mp4"}})")));
    // The proportions are not known until the video has been opened, which takes real time. The
    // wait below therefore polls every 5 ms, for at most 10 seconds, instead of counting frames.
    const Ref<AspectRatioFitter> fitter = widget->GetComponentInChildren<AspectRatioFitter>();
    ASSERT_TRUE(fitter);
    // The file is 64 by 48.
    ASSERT_TRUE(
        StepUntilInRealTime([&] { return qFuzzyCompare(fitter->AspectRatio(), 4.0F / 3.0F); }, 10s, 5ms));
    // The ratio is set before the layout has followed it, so frames are stepped before sizes are
    // read. At full width the picture is 400 / (4 / 3) = 300 high, and the widget itself stays at
    // 400.
    StepFrames(2);
    EXPECT_EQ(widget->Item()->height(), 400);
    EXPECT_EQ(fitter->Item()->width(), 400);
    EXPECT_EQ(fitter->Item()->height(), 300);
}

// A showcase without its strip says so, and a fill or a tap that finds no strip does nothing.
TEST_F(ShowcaseWidget, WithoutItsStripItSaysSoAndStillWakes) {
    // Registered before the scene is built, because the controller reports the missing strip as it
    // wakes. The drag handler is supplied, so the strip is the only part named.
    ExpectProblem("CollectibleShowcaseWidgetController has invalid 'scrollView' value");
    const Ref<SceneObject> widget = Instantiate(R"(Item {
        CollectibleShowcaseWidgetController { dragHandlerMediator: drag }
        DragHandlerMediator { id: drag }
    })");
    const Ref<Articles::CollectibleShowcaseWidgetController> showcase =
        widget->GetComponentInChildren<Articles::CollectibleShowcaseWidgetController>();
    ASSERT_TRUE(showcase);
    StepFrames(2);
    // The missing part is reported but does not switch the component off.
    EXPECT_TRUE(showcase->IsActiveAndEnabled());
}

// A reward without its countdown shows no time, and no time changes it: coming soon stays coming soon.
TEST_F(RewardWidget, WithoutItsCountdownItNeverChangesByTime) {
    // Starts from the full template and clears three of the view's references, so the other parts,
    // such as the claim button, are still there.
    const Ref<SceneObject> widget = Instantiate(
        "ClaimableWidgetTemplate { view.timer: null; view.expirationTime: null; view.title: null }");
    const Ref<Articles::ClaimableWidgetController> reward =
        widget->GetComponentInChildren<Articles::ClaimableWidgetController>();
    ASSERT_TRUE(reward);
    StepFrames(2);
    // ISODate drops the fraction of a second, so the opening lies between one and two seconds
    // ahead: late enough to begin as coming soon, early enough to pass during the test.
    const QString soon = DateTimeUtility::UtcNow().AddSeconds(2).ToQDateTime().toString(Qt::ISODate);
    const auto model = std::make_shared<Articles::ClaimableWidgetModel>(FromJson<Articles::WidgetData>(
        QString(R"({"id": "w1", "type": "claimable_widget", "status": "unclaimed",
            "data": {"title": "Welcome", "available_at": "%1", "expires_at": "2099-01-01T00:00:00Z",
                     "redeemable": {"coins": 5}}})")
            .arg(soon)
            .toUtf8()));
    reward->Initialize(model);
    // Four seconds go well beyond the opening time. With no countdown to notice it, the status has
    // to stay as it was and the button has to stay off.
    StepTime(4s);
    EXPECT_EQ(model->Status, Articles::ClaimableWidgetModel::StatusCode::COMING_SOON);
    EXPECT_FALSE(widget->FindDescendant("ClaimReward")->GetComponent<Button>()->IsInteractable());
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
    // The article is chosen to call for the parts that are absent: it is unviewed, which concerns
    // the badge, and holds an unclaimed reward, which concerns the icon. The empty header image
    // selects the title without a header.
    const auto article = std::make_shared<Articles::ArticleModel>(std::make_shared<Articles::ArticleData>(
        FromJson<Articles::ArticleData>(R"({"id": "a", "title": "Draft night", "header_image": "",
            "viewed": false, "widgets": [{"type": "claimable_widget", "status": "unclaimed"}]})")));
    item->Initialize(article);
    // An empty callback is enough here, since there are no buttons to call it. Adding and removing
    // must both get by without them.
    item->CellAdded({});
    item->CellRemoved();
    StepFrames(1);
    EXPECT_EQ(cell->FindDescendant("PlainTitle")->GetComponent<TextItem>()->PlainText(), "Draft night");
}

} // namespace
} // namespace Vexlin::Testing
