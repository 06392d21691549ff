/*
 * Drives catalogue cards through their 2D and 3D views: loading, flipping, activating, stacking
 * layers and effects, inspecting and cleaning up. The fixture builds a scene with a camera, a
 * stage for meshes and a slot for flat cards, and its Show method creates a card, steps until it
 * has loaded and keeps its controller in a shared field. Tests then act through that controller or
 * the view and step frames or time to observe animations midway and at rest. A test that shows
 * several cards destroys the current one before showing the next, since the field holds one
 * controller. The inspect tests load a further scene and hand it a card or a model.
 */
#include "cards/inspect/MeshCollectibleView.h"
#include "cards/effects/creation/VfxController.h"
#include "cards/inspect/InspectModeManager.h"
#include "cards/views/LayeredTwoSidedUICollectibleView.h"
#include "cards/views/faces/ScoringCollectibleView.h"
#include "cards/views/mesh/BasicCardMeshCollectibleView.h"
#include "cards/views/mesh/CardMeshDisplayController.h"
#include "cards/views/mesh/CardMeshDisplayView.h"
#include "cards/views/mesh/CollectibleRenderTextureController.h"
#include "cards/views/mesh/LayeredCardMeshCollectibleView.h"
#include "cards/views/mesh/MeshCardStage.h"
#include "core/caching/VideoCache.h"
#include "core/motion/GyroscopeManager.h"
#include "core/prefs/AppSettings.h"
#include "engine/controls/Image.h"
#include "engine/events/ScopeGuard.h"
#include "engine/geometry/ScreenSpace.h"
#include "engine/objects/Scenes.h"
#include "engine/rendering/Material.h"
#include "engine/space/Camera.h"
#include "engine/space/MeshRenderer.h"
#include "engine/space/Transform.h"
#include "tests/cards/CatalogueCardTest.h"
#include "tests/support/engine/Hands.h"
#include "ui/video/VideoPanel.h"

namespace Vexlin::Testing {
namespace {

using namespace Collectibles;
using DisplayableItems::DisplayableItemAction;
using DisplayableItems::DisplayableItemActionParams;

/// Cards of the sandbox's catalogue built as 3D cards, in a small scene with a camera of its own.
class MeshCollectibleViewTest : public CatalogueCardTest {
protected:
    /// `groups` adds to the card family's template, as an edition's template groups do.
    explicit MeshCollectibleViewTest(const QString& groups = {}) {
        // The groups text replaces %1 inside the factory template, so a derived fixture can add
        // template groups before the factory exists. The slot's height is its width times 512 /
        // 368, the proportion of a card face.
        root = Instantiate(QString(R"(Canvas {
            CollectibleFactoryTemplate { %1 }
            CollectibleVfxFactoryTemplate {}
            Rectangle { id: table; anchors.fill: parent; color: "#101828" }
            SpaceObject {
                objectName: "Eye"
                localPosition: Qt.vector3d(0, 0, -9.5)
                Camera { viewport: table; world: stage; fieldOfView: 32 }
                PhysicsRaycaster {}
            }
            SpaceObject { id: stage; objectName: "Stage" }
            Item { objectName: "Slot"; anchors.centerIn: parent; width: parent.width * 0.74; height: width * 512 / 368 }
        })")
                               .arg(groups));
        // The scene is stepped once before the factory declared in it is fetched.
        StepFrames();
        factory = CollectibleFactory::Instance();
    }

    // The cast gives null when the card was built with another kind of view, so callers assert the
    // result before using it.
    Ref<BasicCardMeshCollectibleView> Show(const QString& id) {
        return Show(Card(id), Templates::TemplateType::MeshTemplate).As<BasicCardMeshCollectibleView>();
    }

    // Returns once the card has loaded, so tests start from a finished view. The controller
    // replaces whatever the field held, which is why the previous card has to be destroyed first
    // by the caller.
    Ref<MainCollectibleView> Show(const CollectibleModelPtr& model, Templates::TemplateType type) {
        auto data = std::make_shared<CollectibleCreationData>();
        data->Type = type;
        data->Size = Templates::TemplateSize::Normal;
        data->AllowRotation = true;
        data->GyroRefresh = true;
        const bool flat = type == Templates::TemplateType::UITemplate;
        // Flat cards go into the slot on the canvas; mesh cards go under the stage, which is the
        // world the camera renders.
        card = factory->Create(model, data, root->FindDescendant(flat ? "Slot" : "Stage"));
        EXPECT_TRUE(card);
        EXPECT_TRUE(StepUntil([&] { return card->FinishedLoading(); }));
        EXPECT_TRUE(card->LoadedSuccessfully());
        return card->GetView().As<MainCollectibleView>();
    }

    /// One card of each front design of the catalogue, by the design's key.
    QMap<int, CollectibleModelPtr> OneOfEachDesign() {
        QStringList ids;
        for (int number = 1; number <= 600; ++number) {
            ids.append(QString("card-%1").arg(number));
        }
        QMap<int, CollectibleModelPtr> found;
        const auto cards = Await(manager->GetGroupedCollectiblesByIdAsync(ids, {}));
        // Walking the ids in number order, not the result's own order, makes the lowest-numbered
        // card of a design win on every run. Ids without a card or template are passed over, and a
        // failed load gives an empty map.
        for (const QString& id : ids) {
            if (cards && cards->Contains(id) && cards->At(id)->PrimaryTemplate()) {
                const int key = cards->At(id)->PrimaryTemplate()->Key;
                if (!found.contains(key)) {
                    found.insert(key, cards->At(id));
                }
            }
        }
        return found;
    }

    /// The first card of the catalogue that passes the test.
    CollectibleModelPtr FirstCard(const std::function<bool(const CollectibleModel&)>& test) {
        QStringList ids;
        for (int number = 1; number <= 600; ++number) {
            ids.append(QString("card-%1").arg(number));
        }
        const auto cards = Await(manager->GetGroupedCollectiblesByIdAsync(ids, {}));
        // The ids are tried from card-1 upwards, so the same card is chosen each time. Null means
        // that no card passed or that the load failed, and callers assert against it.
        for (const QString& id : ids) {
            if (cards && cards->Contains(id) && test(*cards->At(id))) {
                return cards->At(id);
            }
        }
        return nullptr;
    }

    /// The first card of the catalogue with upgrade layers.
    CollectibleModelPtr UpgradedCard() {
        // One layer is not enough: the first is the card itself, so a second is needed before
        // there is an upgrade to show.
        return FirstCard(
            [](const CollectibleModel& card) { return card.Layers() && card.Layers()->size() > 1; });
    }

    /// Inspect mode's scene, with its theater for cards inspected from their model.
    Ref<InspectMode::MeshCollectibleView> LoadInspectTheater() {
        // The settings are created before the scene that is loaded next. The search includes
        // inactive objects because the theater stays inactive until a card is raised.
        AppSettings::Create();
        EXPECT_TRUE(Await(Scenes::LoadAsync("InspectMode")->Finished()));
        StepFrames();
        return Scenes::FindComponent<InspectMode::MeshCollectibleView>(Inactive::Include);
    }

    // The transform that flips and drags turn. Tests read the card's yaw from it and also set it
    // directly to pose a card for a screenshot.
    Ref<Transform> Turn(const Ref<BasicCardMeshCollectibleView>& view) const {
        return Transform::Of(view->HorizontalRotationRoot());
    }

    Ref<SceneObject> root;
    Ref<CollectibleFactory> factory;
    // The controller of the card shown last. Actions go through it, and it is what tests pass to
    // the factory to destroy.
    Ref<CollectibleController> card;
    Hands hands{*this};
};

TEST_F(MeshCollectibleViewTest, ACardShowsTwoLiveFacesOnAThickMesh) {
    const Ref<BasicCardMeshCollectibleView> view = Show("card-8");
    ASSERT_TRUE(view);
    const auto controllers = view->RT_Controllers();
    ASSERT_EQ(controllers.size(), 2);
    for (const Ref<CollectibleRenderTextureController>& face : controllers) {
        ASSERT_TRUE(face->GetRenderTexture());
        // 736 by 1024 is twice 368 by 512, so a face's texture has the same proportion as the slot
        // for flat cards.
        EXPECT_EQ(face->GetRenderTexture()->Size(), QSize(736, 1024));
    }
    const Ref<MeshRenderer> front = view->Object()->FindDescendant("FrontMesh")->GetComponent<MeshRenderer>();
    // The mesh has to carry the very texture the face renders into; a copy would not follow later
    // changes to the face.
    EXPECT_EQ(front->GetMaterial()->MainTexture(), controllers[0]->GetRenderTexture());
    EXPECT_FALSE(view->MeshDisplay()->IsFlat());
    EXPECT_TRUE(front->IsEnabled());
    EXPECT_TRUE(view->GetSceneCamera(SceneCameraType::Cdv));
    Turn(view)->SetLocalEulerAngles({0, 35, 0});
    Screenshot("cards/mesh-front-turned");

    int taps = 0;
    card->OnTap = {Lifetime::Forever(), [&](auto) { ++taps; }};
    // The card is still turned by 35 degrees here, so the tap has to find the mesh in space and
    // not a flat rectangle.
    hands.Tap(ScreenSpace::Size() / 2);
    EXPECT_EQ(taps, 1) << "a tap on the mesh is a tap on the card";
    // The handler lives forever but refers to the local counter, so it is removed before the
    // counter goes out of scope.
    card->OnTap = {};
}

TEST_F(MeshCollectibleViewTest, AFlipOvershootsByATenthAndSettlesOnTheBack) {
    const Ref<BasicCardMeshCollectibleView> view = Show("card-8");
    auto parameters = std::make_shared<DisplayableItemActionParams>();
    parameters->SetParam(DisplayableItemActionParams::ROTATE_FRONT, false);
    parameters->SetParam(DisplayableItemActionParams::RANDOMIZE, 0.3F);
    const Task<bool> flip = card->ExecuteAction(DisplayableItemAction::ROTATE_180, parameters);
    float widest = 0;
    bool swappedEarly = false;
    int frames = 0;
    // The limit of 40 frames keeps a flip that never completes from hanging the test; the
    // assertion after the loop then fails instead.
    for (; frames < 40 && !flip.IsCompleted(); ++frames) {
        StepFrames();
        const Vector3 forward = Turn(view)->LocalRotation() * Vector3::Forward();
        // atan2 gives -180 to 180, and adding 360 before the remainder maps that to 0 to 360. An
        // overshoot to 198 degrees comes out as -162 and is read as 198, so the widest angle can
        // be compared past the half turn.
        const float yaw = std::fmod(qRadiansToDegrees(std::atan2(forward.x, forward.z)) + 360, 360.0F);
        widest = std::max(widest, yaw);
        // The faces should change when the card is edge on, at 90 degrees. Testing below 80 leaves
        // room for the angle covered in a single frame.
        swappedEarly = swappedEarly || (yaw < 80 && view->BackData()->viewRoot->IsActive());
    }
    ASSERT_TRUE(flip.IsCompleted());
    // Half a second at sixty frames, whatever the jitter asked for, and one frame's wait before it starts.
    EXPECT_NEAR(frames, 31, 1);
    EXPECT_TRUE(Await(flip));
    EXPECT_FALSE(swappedEarly);
    // Half a turn from one degree on, and a tenth of the way further before it settles.
    EXPECT_NEAR(widest, 1 + 1.1F * 179, 1.5F);
    EXPECT_FALSE(view->IsFrontShowing());
    EXPECT_TRUE(view->BackData()->viewRoot->IsActive());
    EXPECT_FALSE(view->FrontData()->viewRoot->IsActive());
    EXPECT_LT(Quaternion::Angle(Turn(view)->LocalRotation(), Quaternion::AngleAxis(180, Vector3::Up())),
              0.01);
    // 215 is 180 + 35, so the back is pictured at the same slant as the front in the test of the
    // two faces.
    Turn(view)->SetLocalEulerAngles({0, 215, 0});
    Screenshot("cards/mesh-back-turned");
}

TEST_F(MeshCollectibleViewTest, ANewFlipEndsTheRunningOneAndTurnsOnTheSameWayRound) {
    const Ref<BasicCardMeshCollectibleView> view = Show("card-8");
    const auto yaw = [&] {
        const Vector3 forward = Turn(view)->LocalRotation() * Vector3::Forward();
        return std::fmod(qRadiansToDegrees(std::atan2(forward.x, forward.z)) + 360, 360.0F);
    };
    const Task<bool> toBack = view->FlipAsync(false, 0, {});
    // Five frames are well short of the half second a flip takes, so the first flip is still
    // running when the second one begins.
    StepFrames(5);
    ASSERT_FALSE(toBack.IsCompleted());
    const Task<bool> toFront = view->FlipAsync(true, 0, {});
    StepFrames();
    ASSERT_TRUE(toBack.IsCompleted());
    EXPECT_TRUE(Await(toBack)) << "the running flip snaps to its own end";
    // From the back the card goes on turning the way it came, so it passes through a quarter turn past
    // the back rather than back through the quarter it already showed.
    bool throughTheFarSide = false;
    bool backThroughTheNearSide = false;
    for (int frames = 0; frames < 40 && !toFront.IsCompleted(); ++frames) {
        StepFrames();
        // The windows lie 50 degrees either side of 270 and 90, the two ways of being edge on.
        // Starting the near one at 40 also keeps an overshoot past the front, read as a small
        // angle, from counting as a turn back.
        throughTheFarSide = throughTheFarSide || (yaw() > 220 && yaw() < 320);
        backThroughTheNearSide = backThroughTheNearSide || (yaw() > 40 && yaw() < 140);
    }
    ASSERT_TRUE(toFront.IsCompleted());
    EXPECT_TRUE(Await(toFront));
    EXPECT_TRUE(throughTheFarSide);
    EXPECT_FALSE(backThroughTheNearSide);
    EXPECT_TRUE(view->IsFrontShowing());
    EXPECT_TRUE(view->FrontData()->viewRoot->IsActive());
    EXPECT_FALSE(view->BackData()->viewRoot->IsActive());
    EXPECT_LT(Quaternion::Angle(Turn(view)->LocalRotation(), Quaternion::Identity()), 0.01);
}

TEST_F(MeshCollectibleViewTest, ActivatingRaisesTheWholeCardByTheFocusDepth) {
    const Ref<BasicCardMeshCollectibleView> view = Show("card-8");
    const Ref<MeshRenderer> edge = view->Object()->FindDescendant("EdgeMesh")->GetComponent<MeshRenderer>();
    const int resting = edge->GetMaterial()->RenderQueue();
    EXPECT_EQ(resting, 2500);
    EXPECT_TRUE(Await(card->ExecuteAction(DisplayableItemAction::ACTIVATE)));
    // The queue rises by 500 from its resting 2500. The material is fetched again for each check,
    // so the test holds even if activation swaps it.
    EXPECT_EQ(edge->GetMaterial()->RenderQueue(), 3000);
    EXPECT_TRUE(Await(card->ExecuteAction(DisplayableItemAction::DEACTIVATE)));
    EXPECT_EQ(edge->GetMaterial()->RenderQueue(), 2500);
}

TEST_F(MeshCollectibleViewTest, LandscapeSwapsTheBoundsAndCleanupPutsTheCardBack) {
    const Ref<BasicCardMeshCollectibleView> view = Show("card-8");
    view->SetOrientation(DisplayableItems::Orientation::Landscape);
    // Landscape exchanges width and height, 2.3 by 3.2 becoming 3.2 by 2.3, while the thickness of
    // 0.06 stays.
    EXPECT_TRUE(Vector3::Approximately(view->BoundsCollider()->Size(), {3.2F, 2.3F, 0.06F}));
    view->SetOrientation(DisplayableItems::Orientation::Portrait);
    EXPECT_TRUE(Vector3::Approximately(view->BoundsCollider()->Size(), {2.3F, 3.2F, 0.06F}));

    // The card is left on its back so that cleanup has a rotation to undo; from the front the last
    // check would pass without any reset.
    EXPECT_TRUE(view->FlipImmediate(false));
    // Taken before the card is destroyed, so that the release of its texture can still be observed
    // afterwards.
    const Ref<CollectibleRenderTextureController> front = view->RT_Controllers().first();
    factory->Destroy(card);
    StepFrames();
    EXPECT_FALSE(front->GetRenderTexture());
    EXPECT_LT(Quaternion::Angle(Turn(view)->LocalRotation(), Quaternion::Identity()), 0.01);
}

TEST_F(MeshCollectibleViewTest, EveryKindOfFaceShowsFrontAndBackFlatAndTurnedInSpace) {
    // Show asks for gyroscope refresh on the cards it creates, so the gyroscope manager is started
    // before the first one appears.
    const Ref<SceneObject> sensors = SceneObject::Create("Sensors", root);
    Await(sensors->AddComponent<GyroscopeManager>()->StartupAsync());
    // The keys are those of the primary templates, matching the map from OneOfEachDesign. A QMap
    // iterates by ascending key, so the video face comes last.
    const QMap<int, QString> kinds{{0, "plain"}, {5, "parallax"}, {35, "lenticular"}, {202, "video"}};
    const QMap<int, CollectibleModelPtr> cards = OneOfEachDesign();
    VideoCache::Install();
    for (auto kind = kinds.cbegin(); kind != kinds.cend(); ++kind) {
        ASSERT_TRUE(cards.contains(kind.key())) << kind.value().toStdString();
        const QString name = "cards/faces/" + kind.value();

        const Ref<MainCollectibleView> flat = Show(cards[kind.key()], Templates::TemplateType::UITemplate);
        card->EnableSimulation(true);
        StepTime(0.8s);
        Screenshot(name + "-2d-front");
        auto toBack = std::make_shared<DisplayableItemActionParams>();
        toBack->SetParam(DisplayableItemActionParams::ROTATE_FRONT, false);
        // The wait of two seconds is a ceiling well above the half second of a flip.
        EXPECT_TRUE(Await(card->ExecuteAction(DisplayableItemAction::ROTATE_180, toBack), 2s));
        EXPECT_TRUE(flat.As<TwoSidedUICollectibleView>()->BackData()->attach->IsActive())
            << name.toStdString();
        Screenshot(name + "-2d-back");
        // The flat card is released before the same model is shown as a mesh, because Show
        // overwrites the controller needed to destroy it.
        factory->Destroy(card);
        StepFrames();

        const auto turned =
            Show(cards[kind.key()], Templates::TemplateType::MeshTemplate).As<BasicCardMeshCollectibleView>();
        ASSERT_TRUE(turned);
        card->EnableSimulation(true);
        Turn(turned)->SetLocalEulerAngles({0, 30, 0});
        StepTime(0.8s);
        Screenshot(name + "-3d-front");
        if (kind.key() == 202) {
            const Ref<VideoPanel> panel = turned->Object()->GetComponentInChildren<VideoPanel>();
            ASSERT_TRUE(panel);
            EXPECT_TRUE(panel->Mute()) << "a video face plays muted until its card is the active one";
            // The mute state follows activation, so the same panel is read before and after the
            // action.
            EXPECT_TRUE(Await(card->ExecuteAction(DisplayableItemAction::ACTIVATE)));
            EXPECT_FALSE(panel->Mute());
        }
        turned->FlipImmediate(false);
        // The angle is absolute and replaces the 180 degrees left by the flip: 210 is the back
        // turned by a further 30, like the front above.
        Turn(turned)->SetLocalEulerAngles({0, 210, 0});
        StepTime(0.3s);
        Screenshot(name + "-3d-back");
        factory->Destroy(card);
        StepFrames();
    }
}

TEST_F(MeshCollectibleViewTest, AnUpgradedCardStacksOneFaceForEachLayerFlatAndInSpace) {
    // The sets feature answers the set variant's configuration in the app.
    struct Configs : IUpgradeConfigSource {
        UpgradeFiltersModelPtr GetSetVariantConfig(const QString&) const override { return nullptr; }
        // The answer is already complete and carries an empty filters model, so the card's loading
        // has nothing to wait for.
        Task<Answer> GetGroupedSetVariantConfigAsync(QString, CancellationToken) override {
            return Task<Answer>::Completed(
                {std::make_shared<UpgradeFiltersModel>(std::make_shared<UpgradeFiltersData>()), QString()});
        }
    };
    CardPorts::UpgradeConfigs = std::make_shared<Configs>();
    // The port is shared by the whole program. The guard clears it even when an assertion leaves
    // the test early, so later tests do not meet this local source.
    const ScopeGuard unwire([] { CardPorts::UpgradeConfigs = nullptr; });
    const CollectibleModelPtr upgraded = UpgradedCard();
    ASSERT_TRUE(upgraded);
    // The first layer is the card itself ("entity"): it has no face of its own, and the traits lie above it.
    const int layers = static_cast<int>(upgraded->Layers()->size()) - 1;

    const auto flat =
        Show(upgraded, Templates::TemplateType::UITemplate).As<LayeredTwoSidedUICollectibleView>();
    ASSERT_TRUE(flat);
    ASSERT_EQ(flat->LayerFaces().size(), layers);
    // Counting starts from the front's own place, so the first layer must lie above the front and
    // each later one above the layer before it.
    int previous = flat->Front()->Object()->SiblingIndex();
    for (int index = 0; index < layers; ++index) {
        const auto& entry = flat->LayerFaces()[index];
        EXPECT_EQ(entry.record->subViewId, QString("_%1").arg(index));
        // Layers deeper than the entity lie over the front, lowest depth first.
        const int place = entry.face->Object()->SiblingIndex();
        EXPECT_GT(place, previous);
        previous = place;
        // A trait's frame is crowned with its gem.
        const Ref<SceneObject> badge = entry.face->Object()->FindDescendant("LayerBadge");
        ASSERT_TRUE(badge);
        EXPECT_TRUE(badge->IsActive());
        // And its frame wears the effect that the layer's definition names.
        ASSERT_TRUE(entry.face->GetVfxController());
        EXPECT_EQ(entry.face->GetVfxController()->VfxList().size(), 1);
    }
    Screenshot("cards/layered-2d");
    factory->Destroy(card);
    StepFrames();

    const auto turned =
        Show(upgraded, Templates::TemplateType::MeshTemplate).As<LayeredCardMeshCollectibleView>();
    ASSERT_TRUE(turned);
    ASSERT_EQ(turned->LayerFaces().size(), layers);
    // Sorted as the view stacks them, with the entity first. Layer face number index therefore
    // belongs to ordered[index + 1].
    const QList<CollectibleLayerModel> ordered = LayeredFaces::ByDepth(*upgraded->Layers());
    for (int index = 0; index < layers; ++index) {
        const auto& entry = turned->LayerFaces()[index];
        EXPECT_EQ(entry.record->subViewId, QString("front_%1").arg(index));
        // Five queues are set aside for each step of depth above the resting 2500, so a layer of
        // depth 2 is keyed 2500 + 5 * 2 = 2510.
        EXPECT_EQ(entry.key, 2500 + 5 * ordered[index + 1].Depth) << "no layer face asks for extra queues";
        EXPECT_TRUE(turned->GetSubView(entry.record->subViewId));
    }
    Turn(turned)->SetLocalEulerAngles({0, 30, 0});
    StepFrames(2);
    Screenshot("cards/layered-3d");
    factory->Destroy(card);
    StepFrames();
    // The entries stay in the list after the card is destroyed, but their references must have
    // gone empty.
    for (const auto& entry : turned->LayerFaces()) {
        EXPECT_FALSE(entry.face);
    }
}

TEST_F(MeshCollectibleViewTest, ACardsEffectsDrawAboveItsArtInTheOrderTheyCame) {
    // A ruby card sparkles and glows.
    const CollectibleModelPtr ruby =
        FirstCard([](const CollectibleModel& card) { return card.ParallelId() == "ruby"; });
    ASSERT_TRUE(ruby);
    const Ref<BasicCardMeshCollectibleView> view =
        Show(ruby, Templates::TemplateType::MeshTemplate).As<BasicCardMeshCollectibleView>();
    ASSERT_TRUE(view && view->ObjectVfxController());
    const QList<Ref<CollectibleVfx>>& effects = view->ObjectVfxController()->VfxList();
    // Two effects are needed to compare an order, and the checks below index both.
    ASSERT_GE(effects.size(), 2);
    // Each effect's driven materials take the effects' queue on from its place in the list, above the art.
    const auto queuesOf = [](const Ref<CollectibleVfx>& vfx) {
        QList<int> queues;
        for (const Ref<Renderer>& renderer : vfx->Object()->GetComponentsInChildren<Renderer>()) {
            for (const Ref<Material>& material : renderer->GetMaterials()) {
                // An empty material slot is noted as -1, which can match none of the expected
                // queues.
                queues.append(material ? material->RenderQueue() : -1);
            }
        }
        return queues;
    };
    // The place in the list is added to 2600: the first effect gets 2600 and the second 2601. The
    // test asks for the queue among the effect's materials, as some of them may not be driven.
    EXPECT_TRUE(queuesOf(effects[0]).contains(2600)) << "the sparkles come first";
    EXPECT_TRUE(queuesOf(effects[1]).contains(2601)) << "the glow draws over them";
    Turn(view)->SetLocalEulerAngles({0, 20, 0});
    StepTime(1s);
    Screenshot("cards/two-effects-3d");
}

TEST_F(MeshCollectibleViewTest, InspectModeFramesTurnsAndGivesBackARealCard) {
    AppSettings::Create();
    ASSERT_TRUE(Await(Scenes::LoadAsync("InspectMode")->Finished()));
    const Ref<BasicCardMeshCollectibleView> view = Show("card-8");
    const Ref<Camera> eye = root->FindDescendant("Eye")->GetComponent<Camera>();
    // Noted before inspecting starts, because inspect mode moves this camera and has to return it
    // to the same spot.
    const Vector3 start = Transform::Of(eye->Object())->Position();
    const auto inspect = InspectMode::InspectModeManager::Instance();
    inspect->Inspect(card, eye, {}, Transform::Of(root->FindDescendant("Stage")), InspectMode::Mode::Inspect);
    StepTime(0.6s);
    // Inspecting widens the view from the scene's 32 degrees to 60; the end of the test expects 32
    // again.
    EXPECT_FLOAT_EQ(eye->FieldOfView(), 60);
    Screenshot("cards/inspect-real-card");

    const Vector2 middle = ScreenSpace::Size() / 2;
    hands.Drag(middle, middle + Vector2(250, 120), 10);
    StepTime(0.5s);
    // Ten degrees is a loose bound: it shows that the drag turned the card without fixing how far
    // a given distance turns it.
    EXPECT_GT(Quaternion::Angle(Turn(view)->LocalRotation(), Quaternion::Identity()), 10);
    Screenshot("cards/inspect-real-card-turned");

    inspect->Close();
    // Closing is animated, so the camera and the card are compared with their starting state only
    // after the time has passed.
    StepTime(0.6s);
    EXPECT_TRUE(Vector3::Approximately(Transform::Of(eye->Object())->Position(), start));
    EXPECT_FLOAT_EQ(eye->FieldOfView(), 32);
    EXPECT_LT(Quaternion::Angle(Turn(view)->LocalRotation(), Quaternion::Identity()), 0.01);
}

TEST_F(MeshCollectibleViewTest, TheInspectTheaterRaisesACardFromItsModelAndGivesItBackOnExit) {
    const Ref<InspectMode::MeshCollectibleView> theater = LoadInspectTheater();
    const auto inspect = InspectMode::InspectModeManager::Instance();
    ASSERT_TRUE(inspect && theater);
    EXPECT_FALSE(theater->Object()->IsActive());
    const Ref<Transform> rig = theater->LocalRoot();
    QStringList heard;
    // Makes a callback that records its label. The label is captured by value because the argument
    // is a temporary, while the list is captured by reference and so has to outlive the callbacks.
    const auto note = [&heard](const QString& what) {
        return InspectMode::InspectModeManager::CardCallback(
            Lifetime::Forever(), [&heard, what](const auto&) { heard.append(what); });
    };

    // The false asks for the back of the card, which the check of the showing face below confirms.
    ASSERT_TRUE(inspect->Inspect(Card("card-8"), InspectMode::Mode::Inspect, false, note("opened"),
                                 note("close"), note("closed")));
    ASSERT_TRUE(theater->Object()->IsActive());
    const Ref<CollectibleController> shown = theater->Collectible();
    ASSERT_TRUE(shown);
    const auto view = shown->GetView().As<BasicCardMeshCollectibleView>();
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->IsFrontShowing()) << "a card inspected from its back starts on its back";
    // The rig starts below its resting place by the offset and rises to 0. The check 0.3 seconds
    // later must find it strictly between the two, which proves a movement rather than a jump.
    EXPECT_FLOAT_EQ(rig->LocalPosition().y, -InspectMode::MeshCollectibleView::SHOW_OFFSET);

    StepTime(0.3s);
    const float rising = rig->LocalPosition().y;
    EXPECT_GT(rising, -InspectMode::MeshCollectibleView::SHOW_OFFSET);
    EXPECT_LT(rising, 0);
    // Loading and the reveal run side by side, so the test first waits for the load and then gives
    // the animation time to settle.
    EXPECT_TRUE(StepUntil([&] { return shown->FinishedLoading(); }));
    StepTime(0.7s);
    EXPECT_FLOAT_EQ(rig->LocalPosition().y, 0);
    EXPECT_NEAR(theater->BackgroundAlpha(), 0.85F, 1e-4F);
    EXPECT_FALSE(theater->TheaterIsTransitioning());
    EXPECT_EQ(heard, QStringList({"opened"}));
    EXPECT_TRUE(inspect->IsOpen());
    Screenshot("cards/inspect-theater");
    QQuickItem* backdrop = nullptr;
    for (const Ref<SceneObject>& sceneRoot : Scenes::Find("InspectMode")->Roots()) {
        const Ref<SceneObject> stage = sceneRoot->FindDescendant("InspectTheater");
        // The empty name matches any image, and searching direct children alone keeps images
        // deeper in the stage, such as those of a card, from being taken for the backdrop. A root
        // without the theater leaves an earlier find in place.
        backdrop = stage ? stage->Item()->findChild<Image*>(QString(), Qt::FindDirectChildrenOnly) : backdrop;
    }
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(backdrop->opacity(), 1) << "the darkening is drawn";

    Ref<SceneObject> exit;
    for (const Ref<SceneObject>& sceneRoot : Scenes::Find("InspectMode")->Roots()) {
        exit = exit ? exit : sceneRoot->FindDescendant("InspectExit");
    }
    ASSERT_TRUE(exit);
    hands.Tap(exit);
    // "close" is heard at once on the tap, while "closed" follows only when the card has left.
    EXPECT_EQ(heard, QStringList({"opened", "close"}));
    StepTime(0.15s);
    EXPECT_LT(theater->BackgroundAlpha(), 0.85F) << "the backdrop lightens as the card leaves";
    StepTime(0.6s);
    EXPECT_EQ(heard, QStringList({"opened", "close", "closed"}));
    EXPECT_FALSE(inspect->IsOpen());
    EXPECT_FALSE(theater->Collectible());
    EXPECT_FALSE(theater->Object()->IsActive());
    EXPECT_NEAR(theater->BackgroundAlpha(), 0, 1e-4F);
    EXPECT_EQ(backdrop->opacity(), 0) << "clear, it is left undrawn for the next card";
}

TEST_F(MeshCollectibleViewTest, AClearBackdropLeavesOutThePictureThatDrawsItAndNothingElse) {
    // The two images differ in who owns the material: the first borrows one declared on the
    // holder, the second declares its own. That ownership decides whether clearing the material
    // hides an item.
    const Ref<SceneObject> holder = Instantiate(R"(SceneObject {
        anchors.fill: parent
        property Material shared: Material { shader: "TheaterBackdrop"; property real _Alpha: 0 }
        Image { anchors.fill: parent; material: parent.shared }
        Image { objectName: "Own"; anchors.fill: parent; material: Material { shader: "TheaterBackdrop"; property real _Alpha: 0 } }
    })",
                                                root);
    auto* own = holder->FindDescendant("Own")->Item();
    const Ref<Material> ownMaterial = qobject_cast<Image*>(own)->GetMaterial();
    MeshCardStage::SetAlpha(ownMaterial, 0);
    EXPECT_EQ(own->opacity(), 0);
    MeshCardStage::SetAlpha(ownMaterial, 0.2F);
    // The item's opacity is just on or off. The 0.2 stays in the material, so it is not applied a
    // second time through the item.
    EXPECT_EQ(own->opacity(), 1);
    EXPECT_FLOAT_EQ(MeshCardStage::Alpha(ownMaterial), 0.2F);

    // Held by the stage, the material's owner is no picture of it: the stage and its cards stay drawn.
    MeshCardStage::SetAlpha(holder->Item()->property("shared").value<Material*>(), 0);
    EXPECT_EQ(holder->Item()->opacity(), 1);
}

TEST_F(MeshCollectibleViewTest, AModelInspectedWhileAnotherIsOpenReplacesItAndNothingOpensWithoutAModel) {
    const Ref<InspectMode::MeshCollectibleView> theater = LoadInspectTheater();
    const auto inspect = InspectMode::InspectModeManager::Instance();
    ASSERT_TRUE(inspect && theater);
    // Without a model the call returns false and the theater stays hidden.
    EXPECT_FALSE(inspect->Inspect(nullptr, InspectMode::Mode::Inspect, true));
    EXPECT_FALSE(theater->Object()->IsActive());

    int firstClosed = 0;
    ASSERT_TRUE(inspect->Inspect(Card("card-8"), InspectMode::Mode::Inspect, true, {}, {},
                                 {Lifetime::Forever(), [&firstClosed](const auto&) { ++firstClosed; }}));
    // Straight away, while the first card's reveal and the theater's fade still run.
    StepTime(0.1s);
    ASSERT_TRUE(inspect->Inspect(Card("card-9"), InspectMode::Mode::Inspect, true));
    // The first card's closed callback has run by the time the second call returns, with no frame
    // stepped, and it runs exactly once.
    EXPECT_EQ(firstClosed, 1);
    const Ref<CollectibleController> second = theater->Collectible();
    ASSERT_TRUE(second);
    // The controller hands out a more general model type, so a cast is needed to read the card's
    // id.
    const auto shownModel = std::dynamic_pointer_cast<const CollectibleModel>(second->GetModel());
    ASSERT_TRUE(shownModel);
    EXPECT_EQ(shownModel->Id(), "card-9");
    // Long enough for whatever the first card left running to end, which must not close the
    // theater or remove the second card.
    StepTime(1.2s);
    EXPECT_TRUE(theater->Object()->IsActive());
    EXPECT_EQ(theater->Collectible(), second);
    EXPECT_TRUE(inspect->IsOpen());
    EXPECT_FALSE(theater->TheaterIsTransitioning());
    EXPECT_NEAR(theater->BackgroundAlpha(), 0.85F, 1e-4F);
    inspect->Close();
    StepTime(0.6s);
    EXPECT_FALSE(theater->Object()->IsActive());
}

TEST_F(MeshCollectibleViewTest, LayersOfOneDepthKeepTheirOrder) {
    const auto layer = [](int depth, const char* id) {
        CollectibleLayerModel made;
        made.Depth = depth;
        made.LayerDefinitionId = id;
        return made;
    };
    const QList<CollectibleLayerModel> ordered =
        LayeredFaces::ByDepth({layer(2, "c"), layer(1, "a"), layer(2, "d"), layer(1, "b"), layer(0, "z")});
    QStringList ids;
    for (const CollectibleLayerModel& each : ordered) {
        ids.append(each.LayerDefinitionId);
    }
    EXPECT_EQ(ids, QStringList({"z", "a", "b", "c", "d"}));
}

/// The cards of the editions with contests, whose backs show the games a scoring card earns from.
class ScoringCardViewTest : public MeshCollectibleViewTest {
protected:
    // The template group goes into the factory through the base fixture's placeholder, so scoring
    // views are available from the first card on.
    ScoringCardViewTest()
        : MeshCollectibleViewTest(
              R"(appTemplateGroups: [AppTemplateGroup { app: "Zezezuve"; templateGroup: ScoringCollectibleTemplateGroup {} }])") {
    }
};

TEST_F(ScoringCardViewTest, OnlyAScoringCardWithGamesOffersWhatIsInsideItAndOnlyOnTheFaceThatHasIt) {
    using DisplayableItems::InteractionLayer;
    // Being a scoring card is not enough; it also needs at least one game, or there would be
    // nothing inside it to offer.
    const CollectibleModelPtr scoring = FirstCard([](const CollectibleModel& card) {
        return card.IsScoring() && !card.Scores().GameModels().isEmpty();
    });
    const CollectibleModelPtr plain =
        FirstCard([](const CollectibleModel& card) { return !card.IsScoring(); });
    ASSERT_TRUE(scoring && plain);
    // Without the contests, which bring the rubric, the games' stats go unscored.
    AllowProblem("No rubric found");

    const auto view = Show(scoring, Templates::TemplateType::MeshTemplate).As<ScoringCollectibleView>();
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->HasGameData());
    EXPECT_FALSE(view->HasInteractionLayer(InteractionLayer::Nested, false)) << "the games are on its back";
    // What can be reached depends on the face showing, so the same questions are asked again after
    // the flip: the nested layer becomes available and the whole card stops being offered.
    ASSERT_TRUE(view->FlipImmediate(false));
    EXPECT_TRUE(view->HasInteractionLayer(InteractionLayer::Nested, false));
    EXPECT_FALSE(view->HasInteractionLayer(InteractionLayer::Whole, false));
    StepTime(1s);
    Screenshot("cards/scoring-back-3d");
    factory->Destroy(card);
    StepFrames();

    // Its back has the games' buttons too, but nothing to show in them.
    const auto other = Show(plain, Templates::TemplateType::MeshTemplate).As<ScoringCollectibleView>();
    ASSERT_TRUE(other);
    ASSERT_TRUE(other->FlipImmediate(false));
    // A card that does not score gets the same kind of view, so the type of the view does not tell
    // whether there are games; the data has to be asked.
    EXPECT_FALSE(other->HasGameData());
    EXPECT_FALSE(other->HasInteractionLayer(InteractionLayer::Nested, false));
}

} // namespace
} // namespace Vexlin::Testing
