/*
 * Drives the card detail stage through reveal, scroll, selection and theater updates, then checks
 * the camera, its depth, the backdrop and the selected point after simulated time. The fixture
 * builds the scene without cards, and its helpers send updates that share one map of attach
 * points. Cards load asynchronously, so a test either waits for them before it acts or sends
 * requests early on purpose, to see what the stage does with them. Expected camera positions are
 * mostly read from the cards' own framing cameras, so they follow the card templates instead of
 * fixed numbers.
 */
#include "features/collection/presentation/detail/MeshCollectibleDetailView.h"
#include "cards/views/MainCollectibleView.h"
#include "engine/controls/Image.h"
#include "engine/space/Camera.h"
#include "engine/space/Transform.h"
#include "features/collection/presentation/CollectionHelper.h"
#include "features/collection/presentation/detail/CollectibleDetailController.h"
#include "tests/cards/CatalogueCardTest.h"
#include "ui/scroll/SnapScrollCell.h"

namespace Vexlin::Testing {
namespace {

using namespace Collectibles;
using CollectibleDetail::MeshCollectibleDetailView;
using CollectibleDetail::SubDetailData;
using CollectibleDetail::SubDetailUpdateState;

/// The card detail screen's 3D stage with three real cards, driven as the screen drives it: a carousel cell
/// and a rig point for each card, and the updates of scrolling, selection and the theater view.
class MeshCollectibleDetailViewTest : public CatalogueCardTest {
protected:
    // The rig is looked up under the stage, so the stage has to be found first. No card is created
    // here, which lets a test send requests to an empty stage.
    MeshCollectibleDetailViewTest() {
        root = Instantiate(R"(Canvas {
            CollectibleFactoryTemplate {}
            CollectibleVfxFactoryTemplate {}
            Rectangle { anchors.fill: parent; color: "#101828" }
            MeshCollectibleDetailStageTemplate { id: stage }
            Item { objectName: "Cells" }
        })");
        StepFrames();
        stage = Scenes::FindComponent<MeshCollectibleDetailView>();
        rig = stage->Object()->FindDescendant("MeshStageRig");
        const auto cards =
            Await(manager->GetGroupedCollectiblesByIdAsync({"card-8", "card-9", "card-10"}, {}));
        QList<CollectibleModelPtr> models;
        // The models follow this list of ids and not the order of the answer, so index 0, 1 and 2
        // mean card-8, card-9 and card-10 for models, points and cells alike.
        for (const QString& id : {"card-8", "card-9", "card-10"}) {
            models.append(cards->At(id));
        }
        helper.Init(models, {}, CollectibleCreationData::Default(),
                    {std::make_shared<CollectibleInstanceController>(), nullptr});
        // Previous, current and next, side by side as the rig puts them.
        for (int index = 0; index < 3; ++index) {
            points.append(Instantiate("SpaceObject {}", rig));
            // The spacing puts the three points at x = -3.2, 0 and 3.2, so the current card stands
            // at the rig's centre.
            Transform::Of(points.back())->SetLocalPosition({float(index - 1) * 3.2F, 0, 0});
            cells.append(Instantiate<SnapScrollCell>("SnapScrollCell {}", root->FindDescendant("Cells")));
            cells.back()->SetState(index == 1, index, index, false);
        }
        // Scroll, Theater and Select pass on this one map. Its keys tell the stage which point is
        // the current one, whatever the card's index in the lists.
        attachPoints->insert(SubDetailData::INDEX_PREVIOUS, points[0]);
        attachPoints->insert(SubDetailData::INDEX_CURRENT, points[1]);
        attachPoints->insert(SubDetailData::INDEX_NEXT, points[2]);
    }

    // The card may not be there yet when this returns. Callers step until
    // GetCollectibleWithTransform finds it at its point.
    void CreateCard(int index) {
        stage->CreateCollectible(&helper, cells[index], points[index], index, {}, {});
    }

    /// Every card on its point and loaded, then the stage initialised as the screen does once the count is
    /// known.
    void CreateCards() {
        for (int index = 0; index < 3; ++index) {
            CreateCard(index);
        }
        // ASSERT_TRUE needs a function that returns void, and when it fails it leaves this
        // function alone, so Init is not reached.
        ASSERT_TRUE(StepUntil([&] {
            return std::ranges::all_of(points, [&](const auto& point) {
                // The lookup gives nothing until the card has arrived, so it is tested before the
                // card is asked whether it has loaded.
                const auto card = stage->GetCollectibleWithTransform(point);
                return card && card->FinishedLoading();
            });
        }));
        stage->Init(3, SubDetailData(SubDetailUpdateState::Init));
        StepTime(0.1s);
    }

    // Position 0 is the current card's framing and 0.5 lies halfway to the next one. With theater
    // set, the same scroll is measured between the Theater cameras instead of the Cdv ones.
    void Scroll(float position, bool theater = false) {
        SubDetailData data(SubDetailUpdateState::Scroll, attachPoints);
        data.scroll = position;
        data.IsTheaterMode = theater;
        stage->UpdateView(data, {});
    }

    void Theater(bool on) {
        SubDetailData data(SubDetailUpdateState::Theater, attachPoints);
        data.IsTheaterMode = on;
        stage->UpdateView(data, {});
    }

    // The new current point stays in the shared map, so later Scroll and Theater calls carry it
    // too. An empty reference makes a selection whose current entry holds no object.
    void Select(const Ref<SceneObject>& current) {
        attachPoints->insert(SubDetailData::INDEX_CURRENT, current);
        SubDetailData data(SubDetailUpdateState::Selection, attachPoints);
        data.IsSelected = true;
        stage->UpdateView(data, {});
    }

    // The card must already be at its point, as the result of the lookup is used without a check.
    Ref<Camera> CardCamera(int index, SceneCameraType type) const {
        return stage->GetCollectibleWithTransform(points[index])->SceneDisplay()->GetSceneCamera(type);
    }

    // The stage's camera and the cards' framings are compared by local position, each relative to
    // its own parent.
    static Vector3 LocalPosition(const Ref<Camera>& camera) {
        return Transform::Of(camera->Object())->LocalPosition();
    }

    Vector3 EyePosition() const { return LocalPosition(stage->SceneCamera()); }

    Collection::CollectionHelper helper;
    Ref<SceneObject> root;
    Ref<MeshCollectibleDetailView> stage;
    Ref<SceneObject> rig;
    QList<Ref<SceneObject>> points;
    QList<Ref<SnapScrollCell>> cells;
    std::shared_ptr<SubDetailData::AttachMap> attachPoints = std::make_shared<SubDetailData::AttachMap>();
};

TEST_F(MeshCollectibleDetailViewTest, TheRevealRaisesTheRigInItsTimeAndLaterCardsAppearAtOnce) {
    CreateCards();
    // Init leaves the rig lowered by SHOW_OFFSET, and the reveal brings it up to 0. Without a
    // reveal the cards stay at the lower height.
    EXPECT_FLOAT_EQ(Transform::Of(rig)->LocalPosition().y, -MeshCollectibleDetailView::SHOW_OFFSET);
    EXPECT_EQ(stage->AnimShow(), MeshCollectibleDetailView::ShowCdv);
    QStringList heard;
    stage->RevealSubView(points[1], {Lifetime::Forever(), [&] { heard.append("begin"); }},
                         {Lifetime::Forever(), [&] { heard.append("end"); }});
    // After 0.3 s the rise is under way, so only the first callback may have run and the height
    // must lie strictly between both ends.
    StepTime(0.3s);
    EXPECT_EQ(heard, QStringList({"begin"}));
    const float rising = Transform::Of(rig)->LocalPosition().y;
    EXPECT_GT(rising, -MeshCollectibleDetailView::SHOW_OFFSET);
    EXPECT_LT(rising, 0);
    // This makes 0.75 s in all, enough for the rise to finish and the second callback to run.
    StepTime(0.45s);
    EXPECT_EQ(heard, QStringList({"begin", "end"}));
    EXPECT_FLOAT_EQ(Transform::Of(rig)->LocalPosition().y, 0);
    EXPECT_EQ(stage->CurrentSelectedTransform(), points[1]);
    // The mode changes from ShowCdv to ShowInstant with the first reveal, which is what lets later
    // cards appear without the rise.
    EXPECT_EQ(stage->AnimShow(), MeshCollectibleDetailView::ShowInstant);
    EXPECT_FALSE(stage->IsDirty()) << "the refresh ran in a frame";
    Screenshot("collection/detail-stage");
}

TEST_F(MeshCollectibleDetailViewTest, ScrollingMovesTheCameraByTheRawScrollBetweenTheCardsFramings) {
    CreateCards();
    // The cards frame themselves alike; one framing is moved so that the camera's path shows.
    Transform::Of(CardCamera(2, SceneCameraType::Cdv)->Object())->SetLocalPosition({1, 2, -10});
    const Vector3 current = LocalPosition(CardCamera(1, SceneCameraType::Cdv));
    Scroll(0);
    EXPECT_TRUE(Vector3::Approximately(EyePosition(), current));
    Scroll(0.5F);
    // Halfway is the plain average of both framings: with the next one at z = -10, the camera's z
    // is (current z - 10) / 2. An eased scroll could miss this value.
    EXPECT_TRUE(Vector3::Approximately(EyePosition(), (current + Vector3(1, 2, -10)) * 0.5F));
    // Coming after 0.5, this shows that the camera goes back to the current framing and does not
    // just stay where it was.
    Scroll(std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(Vector3::Approximately(EyePosition(), current))
        << "a scroll that is not a number counts as 0";
    Scroll(0, true);
    EXPECT_TRUE(
        Vector3::Approximately(EyePosition(), LocalPosition(CardCamera(1, SceneCameraType::Theater))));
}

TEST_F(MeshCollectibleDetailViewTest, WithOneCardOnTheRigAScrollLeavesTheCamera) {
    CreateCard(1);
    ASSERT_TRUE(StepUntil([&] { return bool(stage->GetCollectibleWithTransform(points[1])); }));
    // With a count of one there is no neighbouring framing, so a scroll of 0.5 has nothing to move
    // towards.
    stage->Init(1, SubDetailData(SubDetailUpdateState::Init));
    StepTime(0.1s);
    const Vector3 before = EyePosition();
    Scroll(0.5F);
    EXPECT_EQ(EyePosition(), before);
}

TEST_F(MeshCollectibleDetailViewTest, TheTheaterDarkensAndRaisesTheDepthsOnlyOnceForTwoRequests) {
    CreateCards();
    // The card is revealed and selected before the theater is asked for, so the transition has a
    // current card whose framings it can move between.
    stage->RevealSubView(points[1], {}, {});
    StepTime(0.8s);
    Select(points[1]);
    const Ref<Camera> eye = stage->SceneCamera();
    // No time passes between the two requests, so the second arrives while the first is still
    // running.
    Theater(true);
    Theater(false);
    EXPECT_TRUE(stage->TheaterIsTransitioning());
    // The depth is raised as the transition starts, before any darkening has had time to show.
    EXPECT_FLOAT_EQ(eye->Depth(), MeshCollectibleDetailView::CAM_DEPTH_THEATER);
    StepTime(0.15s);
    const float halfway = stage->BackgroundAlpha();
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 0.85F);
    // Now 0.35 s have passed and the transition is over. Full darkness is an alpha of 0.85, not 1.
    StepTime(0.2s);
    EXPECT_FALSE(stage->TheaterIsTransitioning());
    EXPECT_NEAR(stage->BackgroundAlpha(), 0.85F, 1e-4F) << "the second request was ignored";
    EXPECT_TRUE(
        Vector3::Approximately(EyePosition(), LocalPosition(CardCamera(1, SceneCameraType::Theater))));
    EXPECT_FLOAT_EQ(eye->Depth(), MeshCollectibleDetailView::CAM_DEPTH_THEATER);
    Screenshot("collection/detail-stage-theater");

    // The same request that was ignored above is accepted now that nothing is running, and it
    // brings back darkness, depth and framing together.
    Theater(false);
    StepTime(0.35s);
    EXPECT_NEAR(stage->BackgroundAlpha(), 0, 1e-4F);
    EXPECT_FLOAT_EQ(eye->Depth(), MeshCollectibleDetailView::CAM_DEPTH_SCENE);
    EXPECT_TRUE(Vector3::Approximately(EyePosition(), LocalPosition(CardCamera(1, SceneCameraType::Cdv))));
}

TEST_F(MeshCollectibleDetailViewTest, TheBackdropIsLeftUndrawnWhileClearWithTheSamePicture) {
    // The darkening behind the cards, the stage's only picture of its own.
    QQuickItem* const backdrop =
        root->FindDescendant("MeshStage")->Item()->findChild<Image*>(QString(), Qt::FindDirectChildrenOnly);
    // The search covers direct children only, so an image inside a card cannot be taken for the
    // backdrop.
    ASSERT_NE(backdrop, nullptr);
    CreateCards();
    stage->RevealSubView(points[1], {}, {});
    StepTime(0.8s);
    EXPECT_EQ(backdrop->opacity(), 0) << "clear, it would fill the stage for nothing";
    const QImage leftOut = Grab();
    // Opacity only switches the drawing on or off, while BackgroundAlpha holds the darkness.
    // Forcing the item on while its alpha is 0 must therefore give the same picture.
    backdrop->setOpacity(1);
    StepFrames();
    EXPECT_EQ(Grab(), leftOut) << "a clear backdrop changes no pixel";

    Theater(true);
    StepTime(0.15s);
    EXPECT_EQ(backdrop->opacity(), 1) << "drawn as it darkens";
    StepTime(0.2s);
    Theater(false);
    StepTime(0.35s);
    EXPECT_NEAR(stage->BackgroundAlpha(), 0, 1e-4F);
    EXPECT_EQ(backdrop->opacity(), 0) << "left out again once clear";
}

// No card is created here. The darkening runs its full time without one, and the transition flag
// has to clear at the end, because a request made while it is set is ignored.
TEST_F(MeshCollectibleDetailViewTest, ATheaterRequestBeforeItsCardArrivesStillEndsSoTheNextOneRuns) {
    const Vector3 before = EyePosition();
    Theater(true);
    StepTime(0.35s);
    EXPECT_FALSE(stage->TheaterIsTransitioning());
    EXPECT_NEAR(stage->BackgroundAlpha(), 0.85F, 1e-4F);
    EXPECT_EQ(EyePosition(), before) << "without the card's framings the camera stays";
    Theater(false);
    EXPECT_TRUE(stage->TheaterIsTransitioning());
    StepTime(0.35s);
    EXPECT_NEAR(stage->BackgroundAlpha(), 0, 1e-4F);
}

TEST_F(MeshCollectibleDetailViewTest, ASelectionWaitsForItsCardAndANewerOneCancelsIt) {
    Select(points[0]);
    StepTime(0.1s);
    Select(points[2]);
    // Both cards are created only after the second selection, so either selection could now find
    // its card. Two more frames then give the first one the chance to take effect wrongly.
    CreateCard(0);
    CreateCard(2);
    ASSERT_TRUE(StepUntil([&] {
        return stage->GetCollectibleWithTransform(points[0]) && stage->GetCollectibleWithTransform(points[2]);
    }));
    StepFrames(2);
    EXPECT_EQ(stage->CurrentSelectedTransform(), points[2]) << "the first selection gave way to the second";

    ExpectProblem(
        "MeshCollectibleDetailView.SelectionUpdate() Could not find index_current in the attachDictionary!");
    // An update without a current point is reported and changes nothing, so the earlier selection
    // remains.
    Select({});
    StepFrames();
    EXPECT_EQ(stage->CurrentSelectedTransform(), points[2]);
}

} // namespace
} // namespace Vexlin::Testing
