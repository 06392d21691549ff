#include "cards/views/CollectibleTypeOverlay.h"
#include "cards/views/TwoSidedUICollectibleView.h"
#include "core/config/URLs.h"
#include "engine/animation/Animator.h"
#include "engine/controls/Graphic.h"
#include "engine/controls/RawImage.h"
#include "engine/events/ScopeGuard.h"
#include "engine/geometry/RectTransform.h"
#include "engine/rendering/Material.h"
#include "engine/space/Renderer.h"
#include "engine/typography/TextItem.h"
#include "platform/device/Device.h"
#include "tests/cards/CatalogueCardTest.h"
#include "tests/cards/views/CardProbes.h"
#include "tests/support/engine/Hands.h"

namespace Vexlin::Testing {
namespace {

using namespace Collectibles;
using DisplayableItems::DisplayableItemAction;
using DisplayableItems::DisplayableItemActionParams;

/// Cards of the sandbox's catalogue shown through the card family, as the app's screens show them.
class CollectibleViewTest : public CatalogueCardTest {
protected:
    CollectibleViewTest() {
        root = Instantiate(R"(Canvas {
            CollectibleFactoryTemplate {}
            CollectibleVfxFactoryTemplate {}
            DisplayableItemLayerFactoryTemplate {}
            Item { objectName: "Slot"; x: 200; y: 300; width: 368 * 2; height: 512 * 2 }
        })");
        StepFrames();
        factory = CollectibleFactory::Instance();
    }

    static CollectibleCreationDataPtr Turning(bool showNotOwned = false) {
        auto data = std::make_shared<CollectibleCreationData>();
        data->Size = Templates::TemplateSize::Normal;
        data->AllowRotation = true;
        data->ShowNotOwned = showNotOwned;
        return data;
    }

    Ref<CollectibleController> Show(const QString& id, const CollectibleCreationDataPtr& data) {
        const Ref<CollectibleController> card = factory->Create(Card(id), data, root->FindDescendant("Slot"));
        EXPECT_TRUE(card);
        EXPECT_TRUE(StepUntil([&] { return card->FinishedLoading(); }));
        return card;
    }

    /// A small card of the card `id` that waits for both of its pictures, which the sandbox holds back.
    Ref<CollectibleController> WaitingForPictures(const QString& id, const CollectibleCreationDataPtr& data) {
        const CollectibleModelPtr model = Card(id);
        const QString pictures = "assets://" + QUrl(URLs::ENTITY_IMAGE_URL()).path().mid(1) + model->Image();
        sandbox.HoldNext(pictures + "_head.jpg");
        sandbox.HoldNext(pictures + "_head_b.jpg");
        const Ref<CollectibleController> card = factory->Create(model, data, root->FindDescendant("Slot"));
        StepUntilHeld(2);
        return card;
    }

    static float Yaw(const Ref<SceneObject>& attach) {
        return RectTransform::Of(attach)->LocalEulerAngles().y;
    }

    Ref<SceneObject> root;
    Ref<CollectibleFactory> factory;
};

TEST_F(CollectibleViewTest, ACardLoadsBothFacesAndTurnsOverInHalfASecond) {
    const Ref<CollectibleController> card = Show("card-8", Turning());
    ASSERT_TRUE(card->LoadedSuccessfully());
    const auto view = card->GetView().As<TwoSidedUICollectibleView>();
    ASSERT_TRUE(view);
    ASSERT_TRUE(view->Front() && view->Back());
    EXPECT_FALSE(view->FrontData()->loadingRoot->IsActive());
    EXPECT_FALSE(view->BackData()->loadingRoot->IsActive());
    EXPECT_TRUE(view->FrontData()->attach->IsActive());
    EXPECT_FALSE(view->BackData()->attach->IsActive());
    Screenshot("cards/card-front");

    auto parameters = std::make_shared<DisplayableItemActionParams>();
    parameters->SetParam(DisplayableItemActionParams::ROTATE_FRONT, false);
    const Task<bool> turn = card->ExecuteAction(DisplayableItemAction::ROTATE_180, parameters);
    StepTime(0.2s);
    Screenshot("cards/card-turning");
    EXPECT_TRUE(view->FrontData()->attach->IsActive()) << "the sides swap only at a quarter turn";
    EXPECT_GT(Yaw(view->FrontData()->attach.Get()), 0);
    StepTime(0.1s);
    EXPECT_FALSE(view->FrontData()->attach->IsActive());
    EXPECT_TRUE(view->BackData()->attach->IsActive());
    EXPECT_TRUE(Await(turn, 1s));
    EXPECT_EQ(view->Step(), 0);
    EXPECT_FLOAT_EQ(Yaw(view->BackData()->attach.Get()), 0);
    Screenshot("cards/card-back");

    // A second turn that starts while the first runs ends it, and both report success.
    parameters->SetParam(DisplayableItemActionParams::ROTATE_FRONT, true);
    const Task<bool> first = view->FlipAsync(true, 0.5F, {});
    StepTime(0.1s);
    const Task<bool> second = view->FlipAsync(true, 0.5F, {});
    EXPECT_TRUE(Await(first, 1s));
    EXPECT_TRUE(Await(second, 1s));
    EXPECT_TRUE(view->FrontData()->attach->IsActive());
    EXPECT_FALSE(view->BackData()->attach->IsActive());
}

TEST_F(CollectibleViewTest, ACardInAGridFetchesTheSmallPicturesOfBothFaces) {
    const CollectibleCreationDataPtr small = Turning();
    small->Size = Templates::TemplateSize::Small;
    const Ref<CollectibleController> card = Show("card-8", small);
    ASSERT_TRUE(card->LoadedSuccessfully());
    QStringList pictures;
    for (const SandboxRequest& request : sandbox.Requests()) {
        if (request.endpoint.contains("card-8_")) {
            pictures << request.endpoint.section("card-8", -1);
        }
    }
    pictures.sort();
    pictures.removeDuplicates();
    // The back is hidden until the card turns; at a grid's size its thumbnail is as sharp as the front's.
    EXPECT_EQ(pictures, (QStringList{"_head.jpg", "_head_b.jpg"}));
}

TEST_F(CollectibleViewTest, HoldingACardFillsItsHoldBarUntilTheLongPressCounts) {
    const Ref<CollectibleController> card = Show("card-8", Turning());
    int longPresses = 0;
    card->AddLongPressListener(root.Get(), [&](auto) { ++longPresses; });
    const auto view = card->GetView().As<TwoSidedUICollectibleView>();
    ASSERT_TRUE(view->ShowLongPressProgress());
    const auto animator = card->Object()->FindDescendant("HoldAnimator")->GetComponent<Animator>();
    Hands hands{*this};
    hands.Press(Hands::CentreOf(card->Object()));
    StepTime(0.3s);
    const float midway = animator->GetFloat("progress");
    EXPECT_GT(midway, 0.2F);
    EXPECT_LT(midway, 1);
    StepTime(0.5s);
    EXPECT_EQ(longPresses, 1);
    hands.Release();
    StepFrames();
    EXPECT_EQ(animator->GetFloat("progress"), 0) << "letting go empties the bar";
}

TEST_F(CollectibleViewTest, ACardThatCannotTurnHasNoBackAndRefusesToTurn) {
    auto still = std::make_shared<CollectibleCreationData>(*Turning());
    still->AllowRotation = false;
    const Ref<CollectibleController> card = Show("card-8", still);
    const auto view = card->GetView().As<TwoSidedUICollectibleView>();
    EXPECT_EQ(card->GetTemplateType(), DisplayableItems::LayerTemplateType::None)
        << "a plain design has no effect kind";
    EXPECT_TRUE(Await(card->SetFocus(true))) << "focusing ends a celebration, of which it has none";
    EXPECT_FALSE(view->Back());
    EXPECT_FALSE(view->FlipImmediate(true));
    EXPECT_FALSE(Await(card->ExecuteAction(DisplayableItemAction::ROTATE_180)));
}

TEST_F(CollectibleViewTest, AnUnownedCardIsCoveredByTheTintedBlurAndPooledViewsForgetIt) {
    // Nobody is dealt award cards.
    const Ref<CollectibleController> card = Show("card-1", Turning(true));
    const auto cover = root->FindDescendant("NotOwnedCover");
    ASSERT_TRUE(cover);
    EXPECT_TRUE(cover->IsActive());
    const Ref<Material> tinted = qobject_cast<Graphic*>(cover->Item())->GetMaterial();
    ASSERT_TRUE(tinted);
    EXPECT_EQ(tinted->GetColor("_ColorTint"), Color(0, 0, 0, 0.451F));
    Screenshot("cards/card-not-owned");
    factory->Destroy(card);

    // The pooled view shows an owned card uncovered, and keeps its tinted copy for the next unowned one.
    const Ref<CollectibleController> plain = Show("card-8", Turning(false));
    EXPECT_FALSE(plain->Object()->FindDescendant("NotOwnedCover")->IsActive());
    factory->Destroy(plain);
    const Ref<CollectibleController> again = Show("card-2", Turning(true));
    const auto covers = again->Object()->FindDescendant("NotOwnedCover");
    EXPECT_TRUE(covers->IsActive());
    EXPECT_EQ(qobject_cast<Graphic*>(covers->Item())->GetMaterial().Get(), tinted.Get());
}

TEST_F(CollectibleViewTest, OnlyACoveredCardHasItsPictureUnderTheCover) {
    const CollectibleCreationDataPtr data = Turning(true);
    const Ref<CollectibleController> card = Show("card-8", data);
    const auto cover = card->Object()->FindDescendant("NotOwnedCover");
    ASSERT_TRUE(cover);
    const auto picture = [&] { return qobject_cast<RawImage*>(cover->Item())->HasTexture(); };
    EXPECT_FALSE(cover->IsActive());
    EXPECT_FALSE(picture()) << "an owned card asks nothing for the cover it does not show";

    // Rebuilt where it stands, as a grid's cells are, into a card that nobody owns and back.
    ASSERT_TRUE(factory->Rebuild(card, Card("card-1"), data, nullptr));
    ASSERT_TRUE(StepUntil([&] { return card->FinishedLoading(); }));
    EXPECT_TRUE(cover->IsActive());
    EXPECT_TRUE(picture());
    ASSERT_TRUE(factory->Rebuild(card, Card("card-8"), data, nullptr));
    ASSERT_TRUE(StepUntil([&] { return card->FinishedLoading(); }));
    EXPECT_FALSE(cover->IsActive());
    EXPECT_FALSE(picture()) << "the picture of the card before is given back";
    factory->Destroy(card);
}

// A grid's cell rebuilds its card for the next one wherever the card's pictures are on their way. The card
// must show only the pictures of the card it was last built for, nothing given up may stay held or keep a
// download slot, and a picture that another card still wants still comes to that card.
TEST_F(CollectibleViewTest, ACardRebuiltWhilePicturesComeShowsOnlyItsLastCardsAndHoldsNoOther) {
    // Two download slots, which one card's faces fill: a slot left taken would hold up the next cases.
    Device::Override().memoryMegabytes = 1900;
    const ScopeGuard everyday([] { Device::Override().memoryMegabytes = 0; });
    Await(TextureManager::Instance()->StartupAsync());
    const CollectibleCreationDataPtr data = Turning();
    data->Size = Templates::TemplateSize::Small;
    const Ref<SceneObject> slot = root->FindDescendant("Slot");

    // Each picture is shown once, so that it comes from the server, not from a cache. Parallels of a card
    // share its pictures.
    int nextNumber = 8;
    QSet<QString> pictured;
    const auto fresh = [&] {
        CollectibleModelPtr card;
        while (!card || pictured.contains(card->Image())) {
            card = Card(QString("card-%1").arg(nextNumber++));
        }
        pictured.insert(card->Image());
        return card;
    };
    const auto picture = [](const CollectibleModelPtr& card, bool front) {
        return URLs::ENTITY_IMAGE_URL() + card->Image() + (front ? "_head.jpg" : "_head_b.jpg");
    };
    const auto download = [&](const CollectibleModelPtr& card, bool front) {
        return "assets://" + QUrl(picture(card, front)).path().mid(1);
    };
    const auto asked = [&](const CollectibleModelPtr& card) {
        return sandbox.Requests(download(card, true)).size() + sandbox.Requests(download(card, false)).size();
    };
    const auto hold = [&](const CollectibleModelPtr& card) {
        sandbox.HoldNext(download(card, true));
        sandbox.HoldNext(download(card, false));
    };
    const auto shown = [](const Ref<CollectibleController>& card, const char* name) {
        return card->Object()->FindDescendant(name)->GetComponent<RawImage>()->GetTexture();
    };
    // The picture that the texture service holds for the address, which a card showing it shares.
    const auto heldFor = [this](const QString& url) {
        const TextureResult result = Await(TextureManager::Instance()->FetchTextureAsync(url));
        TextureManager::Instance()->FreeTexture(url, result.Texture);
        return result.Texture;
    };
    // The pictures a card showed before its rebuild, where the case can see them.
    TexturePtr shownBefore;
    const auto showsItsCard = [&](const Ref<CollectibleController>& card) {
        ASSERT_TRUE(StepUntil([&] { return card->FinishedLoading(); }));
        // Read once it has loaded: a case may build it for another card while its pictures come.
        const auto model = card->GetModel();
        ASSERT_TRUE(model);
        EXPECT_TRUE(card->LoadedSuccessfully());
        EXPECT_TRUE(shown(card, "CollectibleThumbnail"));
        if (shownBefore) {
            EXPECT_NE(shown(card, "CollectibleThumbnail"), std::exchange(shownBefore, {}));
        }
        EXPECT_EQ(shown(card, "CollectibleThumbnail"), heldFor(picture(model, true)));
        EXPECT_EQ(shown(card, "BackPicture"), heldFor(picture(model, false)));
    };
    // Counted once the window has drawn what changed: a drawn frame holds the pictures it drew until the next
    // one is drawn.
    const auto activePictures = [this] {
        Grab();
        return MemoryCacheManager::Instance()->L1Cache().ActiveCount();
    };
    // Rebuilds the card for the next one, then lets every download held back answer.
    const auto moveOn = [&](const Ref<CollectibleController>& card, const CollectibleModelPtr& next) {
        ASSERT_TRUE(factory->Rebuild(card, next, data, nullptr));
        sandbox.ReleaseAnswers();
    };

    // Moves the card on from `previous`, whose downloads are held, to `next`; whoever waits for its load
    // hears inside the rebuild that it was given up, and moves `moved` on there.
    const auto rebuildWaking = [&](Ref<CollectibleController>& card, const CollectibleModelPtr& previous,
                                   const CollectibleModelPtr& next, Ref<CollectibleController>& moved) {
        hold(previous);
        card = factory->Create(previous, data, slot);
        StepUntilHeld(2);
        const Registration abandoned = card->LoadingTask().State()->Add(
            [&, model = fresh()] { EXPECT_TRUE(factory->Rebuild(moved, model, data, nullptr)); });
        moveOn(card, next);
    };

    struct Case {
        const char* name;
        /// Builds `previous` into the card, gives it up for `next` at its point, and lets everything come.
        std::function<void(Ref<CollectibleController>& card, const CollectibleModelPtr& previous,
                           const CollectibleModelPtr& next)>
            run;
        /// How often the previous card's two pictures may be downloaded.
        std::size_t previousAsked;
        /// Whether `other` is left showing a card of its own.
        bool otherShown = false;
    };
    Ref<CollectibleController> other;
    const QList<Case> cases{
        {"before its downloads go out",
         [&](auto& card, const auto& previous, const auto& next) {
             card = factory->Create(previous, data, slot);
             ASSERT_TRUE(factory->Rebuild(card, next, data, nullptr));
         },
         2},
        {"while it waits for a slot",
         [&](auto& card, const auto& previous, const auto& next) {
             const CollectibleModelPtr filling = fresh();
             hold(filling);
             other = factory->Create(filling, data, slot);
             StepUntilHeld(2);
             card = factory->Create(previous, data, slot);
             StepFrames(2);
             moveOn(card, next);
         },
         0, true},
        {"while it downloads",
         [&](auto& card, const auto& previous, const auto& next) {
             hold(previous);
             card = factory->Create(previous, data, slot);
             StepUntilHeld(2);
             moveOn(card, next);
         },
         2},
        {"while it reads what the disk keeps",
         [&](auto& card, const auto& previous, const auto& next) {
             showsItsCard(card = factory->Create(previous, data, slot));
             factory->Destroy(card);
             StepFrames(2);
             MemoryCacheManager::Instance()->Clear(1);
             StepFrames(2);
             card = factory->Create(previous, data, slot);
             ASSERT_TRUE(factory->Rebuild(card, next, data, nullptr));
         },
         2},
        {"as its pictures arrive, before a frame shows them",
         [&](auto& card, const auto& previous, const auto& next) {
             hold(previous);
             card = factory->Create(previous, data, slot);
             card->OnLoadComplete(root.Get(), [&, next](bool, auto) {
                 shownBefore = shown(card, "CollectibleThumbnail");
                 EXPECT_TRUE(shownBefore);
                 EXPECT_TRUE(factory->Rebuild(card, next, data, nullptr));
                 EXPECT_NE(shown(card, "CollectibleThumbnail"), shownBefore) << "taken off as the card goes";
             });
             StepUntilHeld(2);
             sandbox.ReleaseAnswers();
         },
         2},
        {"while another card waits for the same pictures",
         [&](auto& card, const auto& previous, const auto& next) {
             hold(previous);
             other = factory->Create(previous, data, slot);
             card = factory->Create(previous, data, slot);
             StepUntilHeld(2);
             moveOn(card, next);
         },
         2, true},
        {"while a rebuild that it wakes rebuilds another card",
         [&](auto& card, const auto& previous, const auto& next) {
             other = factory->Create(fresh(), data, slot);
             ASSERT_TRUE(StepUntil([&] { return other->FinishedLoading(); }));
             rebuildWaking(card, previous, next, other);
         },
         2, true},
        // Built once more inside its rebuild, for a card whose load the rest of the rebuild gives up in turn:
        // cancelled, not failed.
        {"while a rebuild that it wakes rebuilds the same card",
         [&](auto& card, const auto& previous, const auto& next) {
             rebuildWaking(card, previous, next, card);
         },
         2},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const CollectibleModelPtr previous = fresh();
        const CollectibleModelPtr next = fresh();
        ASSERT_TRUE(previous && next);
        Ref<CollectibleController> card;
        test.run(card, previous, next);
        ASSERT_TRUE(card);
        showsItsCard(card);
        EXPECT_NE(card->GetModel()->Id(), previous->Id());
        EXPECT_LE(asked(previous), test.previousAsked);
        if (test.otherShown) {
            showsItsCard(other);
        }
        // The display may have the window drawn at any moment, as when a window over it goes away: here,
        // while the cards show their pictures.
        Grab();
        factory->Destroy(card);
        if (other) {
            factory->Destroy(std::exchange(other, {}));
        }
        StepFrames(2);
        EXPECT_EQ(activePictures(), 0);
    }

    // Given back from inside the call that brings its pictures, it holds none of them.
    const CollectibleModelPtr last = fresh();
    hold(last);
    Ref<CollectibleController> card = factory->Create(last, data, slot);
    bool givenBack = false;
    card->OnLoadComplete(root.Get(), [&](bool, auto) {
        factory->Destroy(card);
        givenBack = true;
    });
    StepUntilHeld(2);
    sandbox.ReleaseAnswers();
    ASSERT_TRUE(StepUntil([&] { return givenBack; }));
    StepFrames(2);
    EXPECT_EQ(activePictures(), 0);
    // No slot is left taken: a card shown now loads.
    showsItsCard(factory->Create(fresh(), data, slot));
}

// A card given back while its pictures come tells whoever waits for its load, inside its clean-up, that the
// load was given up. Asked there to build the card again, the factory refuses: the card is on its way out,
// and a build begun then would load on, for nobody, in a card back in its pool, and report its end as the
// failure of a card it no longer knows.
TEST_F(CollectibleViewTest, ACardGivenBackIsNotBuiltAgainFromInsideItsCleanUp) {
    const CollectibleCreationDataPtr data = Turning();
    data->Size = Templates::TemplateSize::Small;
    const Ref<CollectibleController> card = WaitingForPictures("card-8", data);
    std::optional<bool> rebuilt;
    const Registration abandoned = card->LoadingTask().State()->Add(
        [&] { rebuilt = factory->Rebuild(card, Card("card-12"), data, nullptr); });

    factory->Destroy(card);
    EXPECT_EQ(rebuilt, false);
    sandbox.ReleaseAnswers();
    StepFrames(10);
    EXPECT_FALSE(card->FinishedLoading());
}

// Given back again there, by a waiter that lets go of its card when the load is given up, the card is already
// on its way: it goes to its pool once, whole, and the next card of its kind is built in it, where a second
// giving back used to clean it up twice and destroy it, and its view, as strays of no pool.
TEST_F(CollectibleViewTest, ACardGivenBackAgainFromInsideItsCleanUpGoesToItsPoolOnce) {
    const CollectibleCreationDataPtr data = Turning();
    data->Size = Templates::TemplateSize::Small;
    const Ref<CollectibleController> card = WaitingForPictures("card-8", data);
    const Registration abandoned = card->LoadingTask().State()->Add([&] { factory->Destroy(card); });

    factory->Destroy(card);
    sandbox.ReleaseAnswers();
    StepFrames(10);
    ASSERT_TRUE(card);
    EXPECT_EQ(factory->Create(Card("card-12"), data, root->FindDescendant("Slot")), card);
}

TEST_F(CollectibleViewTest, TheTypeOverlayAnnouncesOnlyTheLatestCardAfterItLoads) {
    const auto overlayObject = Instantiate("CollectibleTypeOverlayTemplate {}", root);
    const auto overlay = overlayObject->GetComponent<CollectibleTypeOverlay>();
    StepFrames();
    EXPECT_FALSE(overlayObject->IsActive());

    const CollectibleModelPtr award = Card("card-1");
    ASSERT_FALSE(award->LayerTemplateTypes().empty());
    const Ref<CollectibleController> plain =
        factory->Create(Card("card-8"), Turning(), root->FindDescendant("Slot"));
    overlay->SetCollectible(plain);
    const Ref<CollectibleController> first = factory->Create(award, Turning(), root->FindDescendant("Slot"));
    overlay->SetCollectible(first);
    EXPECT_EQ(overlay->Collectible().Get(), first.Get());
    EXPECT_TRUE(StepUntil([&] { return first->FinishedLoading(); }));
    StepTime(0.3s);
    EXPECT_FALSE(overlayObject->IsActive()) << "the first icon waits half a second after loading";
    StepTime(0.3s);
    EXPECT_TRUE(overlayObject->IsActive());
    Screenshot("cards/type-overlay");
    StepTime(3s);
    EXPECT_FALSE(overlayObject->IsActive()) << "the overlay hides after the last icon's pop";
    EXPECT_FALSE(overlay->Collectible());
}

TEST_F(CollectibleViewTest, TheCardSortsWhatItDrawsAndRaisesItByTheDepthItIsGiven) {
    const auto object = Instantiate(R"(Item {
        CardProbeView { collectibleLayerGroups: [
            CollectibleLayerGroup { preset: 0; customRenderQueue: 3000; layer: custom },
            CollectibleLayerGroup { preset: 2800; layer: overlayA },
            CollectibleLayerGroup { preset: 2800; layer: overlayB } ] }
        Item { CollectibleLayer { id: custom; indexedRenderers: [RendererIndexedMaterial { renderer: customMesh }] } }
        Item { CollectibleLayer { id: overlayA; indexedRenderers: [RendererIndexedMaterial { renderer: meshA }] } }
        Item { CollectibleLayer { id: overlayB; indexedRenderers: [RendererIndexedMaterial { renderer: meshB }] } }
        MeshObject { id: customMesh; objectName: "Custom" }
        MeshObject { id: meshA; objectName: "A" }
        MeshObject { id: meshB; objectName: "B" }
    })",
                                    root);
    const auto view = object->GetComponent<CardProbeView>();
    const CollectibleModelPtr card = Card("card-8");
    view->PreBuild(card);
    view->Build(card, Turning());
    view->PostBuild();
    EXPECT_TRUE(Await(view->AwaitFetchUpgradeDataTask(), 0.1s).success)
        << "a plain card has no gate to wait for";
    EXPECT_TRUE(Await(view->AwaitLoading()).success);
    const auto queueOf = [&](const char* name) {
        return Resolve<Renderer>(object->FindDescendant(name).Get())->GetMaterial()->RenderQueue();
    };
    EXPECT_EQ(queueOf("Custom"), 3000);
    EXPECT_EQ(queueOf("A"), 2800);
    EXPECT_EQ(queueOf("B"), 2800);

    const auto sort = [&](std::optional<int> depth) {
        auto parameters = std::make_shared<DisplayableItemActionParams>();
        if (depth) {
            parameters->SetParam(DisplayableItemActionParams::DEPTH, *depth);
        }
        return Await(view->ExecuteAction(DisplayableItemAction::SORT, depth ? parameters : nullptr));
    };
    EXPECT_TRUE(sort(500));
    EXPECT_EQ(queueOf("Custom"), 3500);
    EXPECT_EQ(queueOf("B"), 3300);
    EXPECT_TRUE(sort(std::nullopt));
    EXPECT_EQ(queueOf("A"), 2800) << "no parameters means depth 0";

    // The effect actions: nothing to play, no celebration to play; stopping and focusing succeed.
    EXPECT_FALSE(Await(view->ExecuteAction(DisplayableItemAction::VFX_PLAY)));
    EXPECT_FALSE(Await(view->ExecuteAction(DisplayableItemAction::VFX_STOP)));
    EXPECT_FALSE(Await(view->ExecuteAction(DisplayableItemAction::CELEBRATION_FX_PLAY)));
    EXPECT_TRUE(Await(view->ExecuteAction(DisplayableItemAction::CELEBRATION_FX_STOP)));
    EXPECT_TRUE(Await(view->ExecuteAction(DisplayableItemAction::FOCUS)));

    view->Cleanup();
    EXPECT_EQ(view->StoredRenderQueueOffset(), 0);
}

TEST_F(CollectibleViewTest, ACardBuiltForARevealPlaysItsCelebrationAndFocusingStopsIt) {
    Instantiate("Item { CelebrationFxFactoryTemplate {} }", root);
    StepFrames();
    const CollectibleCreationDataPtr revealed = Turning();
    revealed->GenerateCelebrationFx = true;
    const Ref<CollectibleController> card = Show("card-8", revealed);
    ASSERT_TRUE(card->LoadedSuccessfully());

    const Task<bool> played = card->ExecuteAction(DisplayableItemAction::CELEBRATION_FX_PLAY);
    StepTime(0.2s);
    EXPECT_TRUE(played.IsRunning()) << "the celebration plays for a while";
    EXPECT_TRUE(Await(card->ExecuteAction(DisplayableItemAction::FOCUS)));
    StepFrames(2);
    EXPECT_FALSE(played.IsRunning()) << "focusing the card ends it";

    EXPECT_TRUE(Await(card->ExecuteAction(DisplayableItemAction::CELEBRATION_FX_PLAY)));
    // A card built for a list has none to play.
    const Ref<CollectibleController> plain = Show("card-9", Turning());
    EXPECT_FALSE(Await(plain->ExecuteAction(DisplayableItemAction::CELEBRATION_FX_PLAY)));
}

TEST_F(CollectibleViewTest, AnUpgradedCardWaitsForItsLayersAndARebuildCancelsTheOldWait) {
    QString upgraded;
    for (int number = 416; number < 468 && upgraded.isEmpty(); ++number) {
        const QString id = QString("card-%1").arg(number);
        const CollectibleModelPtr card = Card(id);
        if (card && card->GetUpgradeAssociation() &&
            !card->GetUpgradeAssociation()->LayerCombination.value_or(QStringList()).isEmpty()) {
            upgraded = id;
        }
    }
    ASSERT_FALSE(upgraded.isEmpty());
    const auto object = Instantiate("Item { CardProbeView {} }", root);
    const auto view = object->GetComponent<CardProbeView>();
    const CollectibleModelPtr card = Card(upgraded);

    view->PreBuild(card);
    const Task<TaskOutcome> first = view->AwaitFetchUpgradeDataTask();
    EXPECT_FALSE(first.IsCompleted());
    view->PreBuild(card);
    EXPECT_EQ(Await(first), TaskOutcome::Cancelled());
    view->Build(card, Turning());
    view->PostBuild();
    // The layers come, but no set variant configuration does: the card fails before its faces load.
    EXPECT_EQ(Await(view->AwaitLoading()),
              (Templates::PhaseOutcome{
                  false, {"Failed to fetch upgradeable layer definitions because of an unknown error"}}));
    EXPECT_TRUE(card->UpgradeLayerDefinitions()) << "the layers are held once the gate opens";

    // With the set's configuration at hand the same card loads.
    struct Configs : IUpgradeConfigSource {
        UpgradeFiltersModelPtr GetSetVariantConfig(const QString&) const override { return nullptr; }
        Task<Answer> GetGroupedSetVariantConfigAsync(QString, CancellationToken) override {
            return Task<Answer>::Completed(
                {std::make_shared<UpgradeFiltersModel>(std::make_shared<UpgradeFiltersData>()), QString()});
        }
    };
    CardPorts::UpgradeConfigs = std::make_shared<Configs>();
    view->Cleanup();
    view->PreBuild(card);
    view->Build(card, Turning());
    view->PostBuild();
    EXPECT_TRUE(Await(view->AwaitLoading()).success);
    CardPorts::UpgradeConfigs = nullptr;
}

TEST_F(CollectibleViewTest, ACardThatNamesAnEmptyLayerListIsNotTakenForOneThatGoesByItsLevel) {
    CollectibleModelPtr upgraded;
    for (int number = 416; number < 468 && !upgraded; ++number) {
        const CollectibleModelPtr card = Card(QString("card-%1").arg(number));
        upgraded = card && card->GetUpgradeAssociation() ? card : nullptr;
    }
    ASSERT_TRUE(upgraded);
    const auto withLayers = [&](std::optional<QStringList> combination) {
        auto dto = std::make_shared<UnopenableCollectibleDefinitionDTO>(upgraded->Dto());
        dto->UpgradeDto = std::make_shared<UpgradeAssociation>(*dto->UpgradeDto);
        dto->UpgradeDto->LayerCombination = std::move(combination);
        return std::make_shared<CollectibleModel>(dto, profileId);
    };
    // A card that names its layers, even none, waits for its set variant's configuration beside them; one
    // without a list goes by its level. With no configuration to be had, each fails its own way.
    const auto view = Instantiate("Item { CardProbeView {} }", root)->GetComponent<CardProbeView>();
    view->PreBuild(withLayers(QStringList()));
    EXPECT_EQ(
        Await(view->AwaitFetchUpgradeDataTask()),
        TaskOutcome::Failure("Failed to fetch upgradeable layer definitions because of an unknown error"));
    view->Cleanup();

    view->PreBuild(withLayers(std::nullopt));
    EXPECT_EQ(
        Await(view->AwaitFetchUpgradeDataTask()),
        TaskOutcome::Failure("Failed to fetch upgradeable set variant config because of an unknown error"));
    view->Cleanup();
}

TEST_F(CollectibleViewTest, GoldAndPrismCardsWearTheFoilEdgeOfTheirKind) {
    // The premier set is printed in every parallel, on the plain design.
    QStringList ids;
    for (int number = 8; number < 296; ++number) {
        ids.append(QString("card-%1").arg(number));
    }
    const auto cards = Await(manager->GetGroupedCollectiblesByIdAsync(ids, {}));
    ASSERT_TRUE(cards);
    const auto firstWith = [&](const QString& border) {
        for (const QString& id : ids) {
            if (cards->Contains(id) && cards->At(id)->BorderKey() == border) {
                return id;
            }
        }
        return QString();
    };
    struct Case {
        QString border;
        bool prismEdge;
    };
    for (const Case& kind : {Case{"gold", false}, Case{"prism", true}}) {
        const QString id = firstWith(kind.border);
        ASSERT_FALSE(id.isEmpty()) << kind.border.toStdString();
        const Ref<CollectibleController> card = Show(id, Turning());
        ASSERT_TRUE(card->LoadedSuccessfully());
        const auto edge = card->Object()->FindDescendant("FoilEdge");
        ASSERT_TRUE(edge) << kind.border.toStdString();
        EXPECT_EQ(card->Object()->FindDescendant("PrismEdge")->IsActive(), kind.prismEdge);
        Screenshot("cards/card-" + kind.border);
        factory->Destroy(card);
    }
    const Ref<CollectibleController> plain = Show("card-8", Turning());
    EXPECT_FALSE(plain->Object()->FindDescendant("FoilEdge")) << "a base card has no border";
}

TEST_F(CollectibleViewTest, AnUpgradedCardWearsItsLevelBadgeInTheSlabLook) {
    struct Configs : IUpgradeConfigSource {
        UpgradeFiltersModelPtr GetSetVariantConfig(const QString&) const override { return config; }
        Task<Answer> GetGroupedSetVariantConfigAsync(QString, CancellationToken) override {
            return Task<Answer>::Completed({config, QString()});
        }
        UpgradeFiltersModelPtr config =
            std::make_shared<UpgradeFiltersModel>(std::make_shared<UpgradeFiltersData>());
    };
    CardPorts::UpgradeConfigs = std::make_shared<Configs>();
    QStringList ids;
    for (int number = 416; number < 468; ++number) {
        ids.append(QString("card-%1").arg(number));
    }
    const auto cards = Await(manager->GetGroupedCollectiblesByIdAsync(ids, {}));
    ASSERT_TRUE(cards);
    QString levelThree;
    for (const QString& id : ids) {
        if (cards->Contains(id) && cards->At(id)->IsUpgradable() &&
            cards->At(id)->CurrentUpgradeLevel() == 3) {
            levelThree = id;
            break;
        }
    }
    ASSERT_FALSE(levelThree.isEmpty());
    auto data = Turning();
    data->LayerTypes = {DisplayableItems::LayerType::Parallel, DisplayableItems::LayerType::Upgrade};
    const Ref<CollectibleController> card = Show(levelThree, data);
    StepFrames(2);
    const auto level = card->Object()->FindDescendant("UpgradeLevel");
    ASSERT_TRUE(level);
    EXPECT_TRUE(level->IsActiveInTree());
    EXPECT_EQ(Resolve<TextItem>(level.Get())->Text(), "Lvl III");
    EXPECT_TRUE(card->Object()->FindDescendant("SlabCase")->IsActive())
        << "the upgrade layer turns on the slab look";
    Screenshot("cards/card-upgraded");
    CardPorts::UpgradeConfigs = nullptr;
}

TEST_F(CollectibleViewTest, CreationDataComparesCelebrationButNotTags) {
    const auto base = [] { return std::make_shared<CollectibleCreationData>(); };
    auto tags = base();
    tags->ForceShowTags = true;
    EXPECT_TRUE(base()->Equals(tags.get()));
    auto celebrating = base();
    celebrating->GenerateCelebrationFx = true;
    EXPECT_FALSE(base()->Equals(celebrating.get()));
    auto scene = base();
    scene->CelebrationScene = root->AddComponent<LayeredScene>();
    EXPECT_FALSE(base()->Equals(scene.get()));
    EXPECT_FALSE(base()->Equals(nullptr));
    EXPECT_TRUE(CollectibleCreationData::Default()->LayerTypes.isEmpty());
    EXPECT_EQ(CollectibleCreationData::DefaultTypeLayer()->LayerTypes,
              QList<DisplayableItems::LayerType>{DisplayableItems::LayerType::Type});
}

} // namespace
} // namespace Vexlin::Testing
