/*
 * Creates catalogue cards through CollectibleFactory, flat in a canvas slot or as meshes on a
 * stage, and checks the effects that come with them. CardOf finds a model by its parallel, and
 * Show builds the card, steps until it has loaded and reads the effects off its view. Show keeps
 * the card in a fixture member, so a test that shows several destroys the current one before the
 * next. The last test also unloads a scene with a card still on it and then asks for the same
 * effects again.
 */
#include "cards/collectibles/CardPorts.h"
#include "cards/effects/creation/CollectibleVfxFactory.h"
#include "cards/effects/vfx/CollectibleVfx.h"
#include "cards/views/CollectibleFactory.h"
#include "cards/views/MainCollectibleView.h"
#include "engine/objects/Scenes.h"
#include "engine/particles/ParticleSystem.h"
#include "tests/cards/CatalogueCardTest.h"

namespace Vexlin::Testing {
namespace {

using namespace Collectibles;

/// The sandbox's cards with the effects their parallels bring, shown flat and in space.
class CardEffectsOnCardsTest : public CatalogueCardTest {
protected:
    CardEffectsOnCardsTest() {
        // The camera takes stage as its world and table as its viewport. Slot follows table among
        // the siblings, so a flat card is drawn over the background.
        root = Instantiate(R"(Canvas {
            CollectibleFactoryTemplate {}
            CollectibleVfxFactoryTemplate {}
            DisplayableItemLayerFactoryTemplate {}
            GyroscopeManager {}
            Rectangle { id: table; anchors.fill: parent; color: "#101828" }
            SpaceObject {
                localPosition: Qt.vector3d(0, 0, -8)
                Camera { viewport: table; world: stage; fieldOfView: 32 }
            }
            SpaceObject { id: stage; objectName: "Stage" }
            Item { objectName: "Slot"; anchors.centerIn: parent; width: 368 * 2; height: 512 * 2 }
        })");
        StepFrames();
    }

    /// The first card of the catalogue of the parallel.
    CollectibleModelPtr CardOf(const QString& parallelId) {
        QStringList ids;
        for (int number = 8; number <= 295; ++number) {
            ids.append(QString("card-%1").arg(number));
        }
        // Asks for all 288 ids, card-8 to card-295, in one call. The loop below then follows the
        // id list, so the lowest number wins whatever order the result has. Ids missing from the
        // result are passed over, and null is returned when the call fails or no card matches.
        const auto cards = Await(manager->GetGroupedCollectiblesByIdAsync(ids, {}));
        for (const QString& id : ids) {
            if (cards && cards->Contains(id) && cards->At(id)->ParallelId() == parallelId) {
                return cards->At(id);
            }
        }
        return nullptr;
    }

    // Creates the card under Slot for the UI template and under Stage for any other type, then
    // returns the effects on its view.
    QList<Ref<CollectibleVfx>> Show(const CollectibleModelPtr& model, Templates::TemplateType type) {
        auto data = std::make_shared<CollectibleCreationData>();
        data->Type = type;
        data->Size = Templates::TemplateSize::Normal;
        const bool flat = type == Templates::TemplateType::UITemplate;
        card = CollectibleFactory::Instance()->Create(model, data,
                                                      root->FindDescendant(flat ? "Slot" : "Stage"));
        // Loading needs frames, so the wait steps them itself. The check is an EXPECT because
        // gtest's fatal assertions need a function that returns void.
        EXPECT_TRUE(card && StepUntil([&] { return card->FinishedLoading(); }));
        const auto view = card->GetView().As<MainCollectibleView>();
        // A view of another type and a view without an effects controller both give an empty list,
        // the same as a card with no effects.
        return view && view->ObjectVfxController() ? view->ObjectVfxController()->VfxList()
                                                   : QList<Ref<CollectibleVfx>>{};
    }

    Ref<SceneObject> root;
    // The card Show made last; the next Show overwrites it.
    Ref<CollectibleController> card;
};

TEST_F(CardEffectsOnCardsTest, APrismCardShinesFlatAndInSpaceAndABaseCardDoesNot) {
    const CollectibleModelPtr prism = CardOf("prism");
    ASSERT_TRUE(prism);
    for (const auto type : {Templates::TemplateType::UITemplate, Templates::TemplateType::MeshTemplate}) {
        const bool flat = type == Templates::TemplateType::UITemplate;
        const QList<Ref<CollectibleVfx>> effects = Show(prism, type);
        EXPECT_EQ(effects.size(), 3) << "foil, refractor and border";
        StepTime(0.5s);
        // The two images are taken 0.5 s and 2 s after loading, so an effect that is drawn but
        // stands still fails the comparison.
        const QImage first = Grab();
        Screenshot(flat ? "effects/prism-flat-a" : "effects/prism-mesh-a");
        StepTime(1.5s);
        EXPECT_NE(Grab(), first) << "the effects move with time and tilt";
        Screenshot(flat ? "effects/prism-flat-b" : "effects/prism-mesh-b");
        // Has to come before the next Show, which replaces the reference. The frames let the
        // teardown finish before the other kind of card is built.
        CollectibleFactory::Instance()->Destroy(card);
        StepFrames(2);
    }
    EXPECT_TRUE(Show(CardOf("base"), Templates::TemplateType::UITemplate).isEmpty());
}

TEST_F(CardEffectsOnCardsTest, AGoldCardsSparklesRiseFromItsFrameInSpace) {
    const QList<Ref<CollectibleVfx>> effects = Show(CardOf("gold"), Templates::TemplateType::MeshTemplate);
    // Fatal, because the second entry is indexed below.
    ASSERT_EQ(effects.size(), 2) << "the sweep and the sparkles";
    StepTime(1.2s);
    Screenshot("effects/gold-mesh");
    const Ref<SceneObject> emitter = effects[1]->Object()->FindDescendant("Emitter");
    ASSERT_TRUE(emitter);
    // The particles are counted on the systems directly below the emitter, since the playing
    // copies sit there as its children. Children without a particle system add nothing.
    int alive = 0;
    for (const Ref<SceneObject>& child : emitter->Children()) {
        if (const Ref<ParticleSystem> copy = child->GetComponent<ParticleSystem>()) {
            alive += copy->ParticleCount();
        }
    }
    EXPECT_GT(alive, 0);
}

/// A screen that closes with 3D cards still on its stage, as card detail can: their effects are cleaned and
/// go with it, so that the next card to take the same effects from the pool loads. The second card is built
/// on a hidden stage, as card detail's is while it shows its info pages or closes: its effects have never
/// woken.
TEST_F(CardEffectsOnCardsTest, EffectsOfCardsLeftOnAClosingScreenAreNeverHandedOutDead) {
    const CollectibleModelPtr gold = CardOf("gold");
    ASSERT_TRUE(gold);
    // The hidden stage comes first and the shown one second, so the second round draws on a pool
    // that has already been through the first.
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "shown" : "hidden");
        const Ref<Scene> screen = Scenes::Create("ClosingScreen");
        const Ref<SceneObject> screenStage = Instantiate("SpaceObject {}");
        screen->Add(screenStage);
        // Set before the card is created, so that in the hidden round its effects are placed
        // without ever becoming active.
        screenStage->SetActive(shown);
        auto data = std::make_shared<CollectibleCreationData>();
        data->Type = Templates::TemplateType::MeshTemplate;
        data->Size = Templates::TemplateSize::Normal;
        // Built without Show, which would put the card on the fixture's own stage and wait for it
        // to finish loading.
        const Ref<CollectibleController> left =
            CollectibleFactory::Instance()->Create(gold, data, screenStage);
        ASSERT_TRUE(left);
        const auto placedEffects = [&] {
            const auto view = left->GetView().As<MainCollectibleView>();
            return view && view->ObjectVfxController() ? view->ObjectVfxController()->VfxList().size() : 0;
        };
        // On the hidden stage the test does not wait for loading to finish; both effects being
        // placed is enough for the unload to have something to clean.
        ASSERT_TRUE(StepUntil([&] { return shown ? left->FinishedLoading() : placedEffects() == 2; }));
        ASSERT_EQ(placedEffects(), 2);
        // Marks the end of the log so far, so only lines written by the unload and the two frames
        // after it are searched.
        const qsizetype linesBefore = LogLines().size();
        // The card is not destroyed beforehand: taking it down is left to the unload, which is the
        // case under test.
        Await(Scenes::Unload(screen));
        StepFrames(2);
        for (const QString& line : LogLines().mid(linesBefore)) {
            EXPECT_FALSE(line.contains("missed an explicit")) << qPrintable(line);
            EXPECT_FALSE(line.contains("CollectibleVfxFactory automatically removed")) << qPrintable(line);
        }

        // The same effects are asked for again, from the pool.
        const QList<Ref<CollectibleVfx>> effects = Show(gold, Templates::TemplateType::MeshTemplate);
        EXPECT_TRUE(card->LoadedSuccessfully());
        // Without this count an empty list would pass the loop below unchecked.
        ASSERT_EQ(effects.size(), 2);
        for (const Ref<CollectibleVfx>& effect : effects) {
            // The first check catches an effect that ended with the closed scene, the second one
            // that is alive but still switched off from the hidden stage.
            EXPECT_FALSE(HasEnded(effect)) << qPrintable(effect->Name());
            EXPECT_TRUE(effect->IsActiveInTree()) << qPrintable(effect->Name());
        }
        CollectibleFactory::Instance()->Destroy(card);
        StepFrames(2);
    }
}

} // namespace
} // namespace Vexlin::Testing
