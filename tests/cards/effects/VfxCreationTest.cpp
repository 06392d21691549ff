/*
 * Follows card effects from their templates to the places on a card, and checks how they are
 * chosen, pooled, ordered for drawing and handed back. The fixture loads two definitions and one
 * scene holding the factories and a card. A definition names a template, the factory turns the
 * template and a pairing key into an effect, and a controller does so for each entry at each place
 * of the entry's channel. Other tests add effects embedded in a face, celebration shows and
 * effects made by a timeline track. Effects return to the factory's pool on clean-up, so the tests
 * compare object identity and idle counts.
 */
#include "cards/collectibles/CollectibleManager.h"
#include "cards/effects/celebration/CelebrationFxFactory.h"
#include "cards/effects/celebration/CelebrationFxView.h"
#include "cards/effects/creation/CollectibleVfxFactory.h"
#include "cards/effects/creation/VfxController.h"
#include "cards/effects/embedded/EmbeddedVfx.h"
#include "cards/effects/tracks/CollectibleVfxGeneratorTrack.h"
#include "cards/effects/vfx/VfxView.h"
#include "cards/views/MainCollectibleView.h"
#include "core/config/ConfigManager.h"
#include "engine/records/Json.h"
#include "engine/timeline/TimelineDirector.h"
#include "tests/cards/effects/EffectProbes.h"
#include "tests/support/app/TestSettings.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Testing {
namespace {

// The common group knows "foil" for front and back, while the edition's group has just the front,
// so a back has to come from the common one. On the card, channel 1 reaches the front alone and
// channel 2 reaches front and back, which is what the effect counts in the tests are built on. The
// "fireworks" template has no effect of its own on purpose.
constexpr auto Factory = R"(
SceneObject {
SceneObject {
    CollectibleVfxFactory {
        commonVFXTemplateGroup: CollectibleVfxTemplateGroup {
            objectVfxTemplates: [
                CollectibleVfxTemplate {
                    vfxTemplateId: "foil"
                    vfxPairings: [
                        CollectibleVfxPairing { pairingKey: "front"; vfx: "ProbeVfxTemplate" },
                        CollectibleVfxPairing { pairingKey: "back"; vfx: "ProbeVfxTemplate" }
                    ]
                }
            ]
        }
        appVFXTemplateGroups: CollectibleVfxAppTemplateGroup {
            app: "Zarora"
            templateGroup: CollectibleVfxTemplateGroup {
                objectVfxTemplates: CollectibleVfxTemplate {
                    vfxTemplateId: "foil"
                    vfxPairings: CollectibleVfxPairing { pairingKey: "front"; vfx: "ProbeEditionVfxTemplate" }
                }
            }
        }
    }
}
CelebrationFxFactory {
    commonVFXTemplateGroup: CelebrationFxTemplateGroup {
        revealFxTemplates: [
            CelebrationFxTemplate { templateId: "default"; celebrationFx: "ProbeRevealFxTemplate" },
            CelebrationFxTemplate { templateId: "fireworks" }
        ]
    }
}
SceneObject {
    objectName: "Card"
    CelebrationFxView { pairingKeyOverride: "wide" }
    VfxViewData {
        id: places
        details: [
            VfxViewDetails { channel: 1; views: [front] },
            VfxViewDetails { channel: 2; views: [front, back] }
        ]
    }
    SceneObject { objectName: "Front"; VfxView { id: front; pairingKey: "front" } }
    SceneObject { objectName: "Back"; VfxView { id: back; pairingKey: "back" } }
}
})";

class VfxCreationTest : public EngineTest {
protected:
    // The settings choose the edition and come before the scene, whose factory holds a group for
    // that edition. Definition "d1" leads to the "foil" template, while "d2" names a template that
    // no group has, for the failure cases.
    VfxCreationTest() {
        UseSettings("[Application]\nEnvironment = QA", "Zarora");
        VfxManager::Instance()->Initialize(FromJson<QList<CollectibleVfxDefinitionDTO>>(
            QString(R"([{"id": "d1", "template": "foil"}, {"id": "d2", "template": "nowhere"}])")));
        root = Instantiate(Factory);
        factory = CollectibleVfxFactory::Instance();
        card = root->Find("Card");
    }

    // The channels text is pasted into the record as raw JSON, so it has to be a valid list, with
    // "[]" for a card without effects.
    static CollectibleModelPtr Card(const QString& channels) {
        auto record =
            std::make_shared<UnopenableCollectibleDefinitionDTO>(FromJson<UnopenableCollectibleDefinitionDTO>(
                QString(R"({"id": "c1", "options": {"vfx_channels": %1}})").arg(channels)));
        return std::make_shared<CollectibleModel>(record, "owner");
    }

    Ref<VfxViewData> Places() const { return card->GetComponent<VfxViewData>(); }

    Ref<SceneObject> root;
    Ref<CollectibleVfxFactory> factory;
    Ref<SceneObject> card;
    // Its address is handed to the controllers, so it is kept in the fixture and lasts for the
    // whole test.
    ICollectibleVfxHandler handler;
};

TEST_F(VfxCreationTest, TheEditionsVariantComesFirstAndTheCommonOneFillsIn) {
    const Ref<CollectibleVfx> front = factory->Create(VfxTemplateType::Object, "foil", "front", card);
    const Ref<CollectibleVfx> back = factory->Create(VfxTemplateType::Object, "foil", "back", card);
    ASSERT_TRUE(front && back);
    // The edition's probe can be cast to this type and the common one cannot. The cast therefore
    // tells which group served the front, and the typed request for the back further down gives
    // null.
    EXPECT_TRUE(front.As<UICollectibleVfx>());
    EXPECT_TRUE(back->Object()->Name().startsWith("ProbeVfx"));
    // A pairing key that no group knows gives null without a problem being announced, unlike the
    // empty key below, which is reported as invalid data.
    EXPECT_FALSE(factory->Create(VfxTemplateType::Object, "foil", "side", card));
    EXPECT_FALSE(factory->Create<UICollectibleVfx>(VfxTemplateType::Object, "foil", "back", card));

    ExpectProblem("CollectibleVfxFactory.Create() : invalid data! type='Object' vfxId='foil' pairingKey=''");
    EXPECT_FALSE(factory->Create(VfxTemplateType::Object, "foil", "", card));
}

TEST_F(VfxCreationTest, AFactoryWithoutACommonGroupWarnsAndServesItsEditionsEffects) {
    ExpectProblem("CollectibleVfxFactory has invalid 'commonVFXTemplateGroup' value");
    const Ref<SceneObject> editionOnly = Instantiate("SceneObject { CollectibleVfxFactory {} }");
    const Ref<CollectibleVfxFactory> editions = editionOnly->GetComponent<CollectibleVfxFactory>();
    ASSERT_TRUE(editions);
    // The edition's group of the factory above, lent to this one.
    const auto entry = factory->findChild<CollectibleVfxAppTemplateGroup*>();
    // Asserted first because the next line takes the group out of the entry.
    ASSERT_TRUE(entry && entry->templateGroup);
    // The group is added after the factory was created, so the templates are initialised once more
    // before an effect is asked for.
    editions->ConfigAddAppTemplate(GameConfig::AppName::Zarora, entry->templateGroup.GetRef());
    editions->InitializeTemplates();
    const Ref<CollectibleVfx> front = editions->Create(VfxTemplateType::Object, "foil", "front", card);
    ASSERT_TRUE(front);
    EXPECT_TRUE(front.As<UICollectibleVfx>());
    EXPECT_FALSE(editions->Create(VfxTemplateType::Object, "foil", "back", card))
        << "the common look is not there";
}

TEST_F(VfxCreationTest, HandedBackEffectsAreReusedAndASecondHandBackChangesNothing) {
    const Ref<CollectibleVfx> first = factory->Create(VfxTemplateType::Object, "foil", "back", card);
    factory->Destroy(first);
    // The same effect is handed back twice. It must enter the pool once, or two later requests
    // could be given the same object.
    factory->Destroy(first);
    StepFrames(1);
    // The reference still holds after a frame, so handing an effect back parks it instead of
    // destroying it.
    ASSERT_TRUE(first);
    EXPECT_EQ(factory->IdleCount(), 1);
    EXPECT_EQ(factory->Create(VfxTemplateType::Object, "foil", "back", card).Get(), first.Get());
    EXPECT_EQ(factory->IdleCount(), 0);
    factory->Destroy(first);

    // A call with -1 removes nothing, while the one with 1 removes the single idle effect. The
    // object itself is gone after the next frame, when the reference turns null.
    EXPECT_EQ(factory->ClearViewPool(-1), 0);
    EXPECT_EQ(factory->ClearViewPool(1), 1);
    StepFrames(1);
    EXPECT_FALSE(first);
}

TEST_F(VfxCreationTest, ACardGetsAnEffectForEachEntryAtEachPlaceOfItsChannels) {
    // The unknown template is tried at both places of channel 2, so it is reported twice, once for
    // each pairing key.
    ExpectProblem(
        "VfxController failed to create VFX View object! type='Object' vfxId='nowhere' pairingKey='front'");
    ExpectProblem(
        "VfxController failed to create VFX View object! type='Object' vfxId='nowhere' pairingKey='back'");
    VfxController controller;
    // Three entries at two places make six attempts. The two for "d2" fail, which leaves the four
    // effects counted below.
    const auto model = Card(R"([{"channel": 2, "vfx_data": [{"id": "d1"}, {"id": "d2"}, {"id": "d1"}]}])");
    ASSERT_TRUE(model->Vfx());
    ASSERT_TRUE(model->Vfx()->TryGetChannel(2));
    ASSERT_EQ(Places()->Details().size(), 2);
    ASSERT_EQ(Places()->Details()[1]->views.size(), 2);
    // Entries that cannot be made are reported as problems but do not turn the outcome into a
    // failure, so the other effects still show.
    EXPECT_EQ(Await(controller.Initialize(VfxTemplateType::Object, Places(), model, &handler)),
              TaskOutcome::Success());
    ASSERT_EQ(controller.VfxList().size(), 4);
    // The list goes place by place, so the front's effects come before the back's.
    EXPECT_EQ(controller.VfxList()[0]->Channel(), 2);
    EXPECT_EQ(controller.VfxList()[0]->Object()->Parent()->Name(), "Front");
    EXPECT_EQ(controller.VfxList()[3]->Object()->Parent()->Name(), "Back");
    EXPECT_FALSE(controller.HasInteractionLayer(DisplayableItems::InteractionLayer::Vfx));

    // The next card first hands every effect back.
    const Ref<CollectibleVfx> earlier = controller.VfxList()[0];
    EXPECT_EQ(Await(controller.Initialize(VfxTemplateType::Object, Places(), Card("[]"), &handler)),
              TaskOutcome::Success());
    EXPECT_TRUE(controller.VfxList().isEmpty());
    // The reference stays valid because the effect now waits in the pool, cleaned and inactive,
    // for the next request.
    EXPECT_TRUE(earlier->IsClean());
    EXPECT_FALSE(earlier->Object()->IsActive());
}

TEST_F(VfxCreationTest, CyclingCardsThroughOneViewReusesTheirEffectsAndKeepsFewIdle) {
    VfxController controller;
    // The addresses serve as identities and are not followed. Without reuse, ten cards with two
    // effects each would put 20 of them in the set instead of 2.
    QSet<const CollectibleVfx*> made;
    for (int card = 0; card < 10; ++card) {
        const auto model = Card(R"([{"channel": 2, "vfx_data": [{"id": "d1"}]}])");
        ASSERT_EQ(Await(controller.Initialize(VfxTemplateType::Object, Places(), model, &handler)),
                  TaskOutcome::Success());
        for (const Ref<CollectibleVfx>& vfx : controller.VfxList()) {
            made.insert(vfx.Get());
        }
        // Checked after each card, so a pool that grows while cards change is caught even if it
        // shrinks again by the end.
        EXPECT_LE(factory->IdleCount(), 6);
    }
    EXPECT_EQ(made.size(), 2) << "one effect for each of the channel's two places, reused for every card";
    controller.Cleanup();
    // Both effects of the last card are handed back, and nothing else is left idle.
    EXPECT_EQ(factory->IdleCount(), 2);
}

TEST_F(VfxCreationTest, EmbeddedEffectsJoinTheCardsOwnAndGoWithThemOnCleanUp) {
    const Ref<SceneObject> face = Instantiate(R"(
        SceneObject {
            EmbeddedVfx {
                embeddedVfxData: VfxDataModelInitializer {
                    channels: [1, 2]; pairingKeys: ["front"]; templateIds: ["foil"]
                    attributes: [VfxAttributeEntry { key: "tilt"; value: Qt.vector2d(0.5, 1.5) }]
                }
            }
        })");
    const Ref<EmbeddedVfx> embedded = face->GetComponent<EmbeddedVfx>();
    // Before initialisation the pair of channel and key is already known, so the flag is true, but
    // there is no data yet. An unknown channel, such as 3 below, gives false instead.
    EXPECT_EQ(embedded->GetEmbeddedVfxDataModels(1, "front"), std::pair(true, EmbeddedVfxDataPtr()));
    // The external definition is set before Initialize, which builds the models.
    embedded->SetExternalCollectibleVfxDefinitionModel(VfxManager::Instance()->TryGetDefinition("d1"));
    ASSERT_EQ(Await(embedded->Initialize(Card("[]"), nullptr, {})), TaskOutcome::Success());
    const auto [found, data] = embedded->GetEmbeddedVfxDataModels(2, "front");
    ASSERT_TRUE(found && data);
    ASSERT_EQ(data->vfxModels.size(), 2);
    QList<float> tilt;
    // A two-component vector in the markup can be read as a list of two floats.
    EXPECT_TRUE(data->vfxModels[0]->TryGetAttributeArray<float>("tilt", tilt));
    EXPECT_EQ(tilt, (QList<float>{0.5F, 1.5F}));
    // Neither the layer nor the intensity is set in the markup above.
    EXPECT_EQ(data->vfxModels[0]->RenderLayer(), VfxRenderLayer::Overlay);
    EXPECT_FLOAT_EQ(data->vfxModels[0]->Intensity(), 0.7F);
    EXPECT_FALSE(embedded->GetEmbeddedVfxDataModels(3, "front").first);

    VfxController controller;
    const auto model = Card(R"([{"channel": 1, "vfx_data": [{"id": "d1"}]}])");
    EXPECT_EQ(Await(controller.Initialize(VfxTemplateType::Object, Places(), model, &handler)),
              TaskOutcome::Success());
    EXPECT_EQ(Await(controller.AddEmbedded(VfxTemplateType::Object, Places(), embedded, &handler)),
              TaskOutcome::Success());
    // The card's own entry on channel 1 reaches the front and gives 1. The embedded data holds two
    // models for the front on each of channels 1 and 2, which gives 2 + 2. The back adds none,
    // since "front" is the one pairing key listed.
    EXPECT_EQ(controller.VfxList().size(), 1 + 2 + 2);
    controller.Cleanup();
    EXPECT_TRUE(controller.VfxList().isEmpty());

    ExpectProblem(
        "Failed to generate embedded VFX. Invalid VFX data: Channels = [1, 2], PairingKeys = [front], "
        "TemplateIds = [], EmbeddedObject");
    // The earlier data is cleaned up before the template ids are emptied. Initialising again then
    // finds no template to use, reports the whole set of values and returns a failure.
    embedded->Cleanup();
    embedded->Data()->setProperty("templateIds", QStringList{});
    EXPECT_EQ(Await(embedded->Initialize(Card("[]"), nullptr, {})), TaskOutcome::Failure("Invalid VFX data"));
}

TEST_F(VfxCreationTest, EffectsTakeQueuesFaceByFaceAndThenTheCardsOwnWithTheirOffsetsAddingUp) {
    VfxController face;
    VfxController main;
    ASSERT_EQ(Await(face.Initialize(VfxTemplateType::Object, Places(),
                                    Card(R"([{"channel": 2, "vfx_data": [{"id": "d1"}]}])"), &handler)),
              TaskOutcome::Success());
    ASSERT_EQ(Await(main.Initialize(VfxTemplateType::Object, Places(),
                                    Card(R"([{"channel": 2, "vfx_data": [{"id": "d1"}, {"id": "d1"}]}])"),
                                    &handler)),
              TaskOutcome::Success());
    // The sizes are asserted because the lines below index into the lists: one entry at two places
    // gives 2, and two entries at two places give 4.
    ASSERT_EQ(face.VfxList().size(), 2);
    ASSERT_EQ(main.VfxList().size(), 4);
    // The effects at the back are the probes with a step, whose offset each effect asks for.
    const auto setOffset = [](const Ref<CollectibleVfx>& vfx, int offset) {
        // A failed assertion leaves just this lambda, and by doing so it skips the component
        // access below on an effect that is in another place.
        ASSERT_EQ(vfx->Object()->Parent()->Name(), "Back");
        vfx->Object()->GetComponent<ProbeVfxAttribute>()->offset = offset;
    };
    // The list goes place by place, so index 1 of the face and indices 2 and 3 of the main card
    // are the effects at the back.
    setOffset(face.VfxList()[1], 2);
    setOffset(main.VfxList()[2], 1);
    setOffset(main.VfxList()[3], 0);

    QHash<const QObject*, QString> names;
    for (int index = 0; index < 2; ++index) {
        names.insert(face.VfxList()[index].Get(), QString("face %1").arg(index));
    }
    for (int index = 0; index < 4; ++index) {
        names.insert(main.VfxList()[index].Get(), QString("main %1").arg(index));
    }
    RenderQueueMap layers;
    // A null controller in the list is skipped. A queue is 2600 plus the index within the
    // controller plus the offsets of the effects before it. "face 1" gets 2600 + 1 = 2601, and its
    // offset of 2 counts from the next effect on, so "main 0" gets 2600 + 0 + 2 = 2602. "main 2"
    // gets 2600 + 2 + 2 = 2604 and adds 1, so "main 3" gets 2600 + 3 + 3 = 2606.
    MainCollectibleView::AppendVfxRenderQueues(layers, {&face, nullptr, &main});
    QMap<int, QStringList> keys;
    for (const auto& [queue, entries] : layers) {
        for (const CollectibleLayerEntry& entry : entries) {
            keys[queue].append(names.value(entry.owner.Get()));
        }
    }
    // The index starts again for each controller, while the offsets run on.
    const QMap<int, QStringList> expected{
        {2600, {"face 0"}}, {2601, {"face 1"}}, {2602, {"main 0"}},
        {2603, {"main 1"}}, {2604, {"main 2"}}, {2606, {"main 3"}},
    };
    EXPECT_EQ(keys, expected);
}

TEST_F(VfxCreationTest, ADefinitionLaidOverOneCardsEmbeddedModelNeverReachesAnother) {
    const Ref<SceneObject> face = Instantiate(R"(
        SceneObject {
            VfxDataModelInitializer {
                channels: [0]; pairingKeys: ["ui"]; templateIds: ["foil"]; intensity: 0.7
                attributes: VfxAttributeEntry { key: "speed"; value: 1 }
            }
        })");
    // The initializer is searched for among the item's child objects, not among the scene object's
    // components.
    const Ref<VfxDataModelInitializer> data = face->Item()->findChild<VfxDataModelInitializer*>();
    const auto external = std::make_shared<const CollectibleVfxDefinitionModel>(
        "foil", 2.0F, QList<VfxDataColorPair>{}, QList<VfxDataTexture2DPair>{},
        ValueMap{{"speed", 5}, {"extra", 1}});
    // A plain model is taken before and after the one with the external definition. The first
    // would show a change to a model already given out, the last a change to the initializer's own
    // data.
    const VfxDataModelPtr first = data->GetModel(0, "foil", nullptr);
    const VfxDataModelPtr laidOver = data->GetModel(0, "foil", external);
    const VfxDataModelPtr next = data->GetModel(0, "foil", nullptr);
    float speed = 0;
    EXPECT_TRUE(laidOver->TryGetAttributeValue<float>("speed", speed));
    // The external definition wins where both have a value: speed 5 over 1 and intensity 2 over
    // 0.7.
    EXPECT_FLOAT_EQ(speed, 5);
    EXPECT_FLOAT_EQ(laidOver->Intensity(), 2);
    for (const VfxDataModelPtr& plain : {first, next}) {
        EXPECT_TRUE(plain->TryGetAttributeValue<float>("speed", speed));
        EXPECT_FLOAT_EQ(speed, 1);
        // "extra" exists in the external definition alone, so finding it here would mean that
        // attributes had leaked into a plain model.
        EXPECT_FALSE(plain->TryGetAttributeValue<float>("extra", speed));
        EXPECT_FLOAT_EQ(plain->Intensity(), 0.7F);
    }
}

TEST_F(VfxCreationTest, AnUnknownRevealFallsBackToTheDefaultWhichPlaysItsShowToTheEnd) {
    auto record =
        std::make_shared<UnopenableCollectibleDefinitionDTO>(FromJson<UnopenableCollectibleDefinitionDTO>(
            QString(R"({"id": "c1", "celebration_effects": ["x", "fireworks"]})")));
    const auto model = std::make_shared<CollectibleModel>(record, "owner");
    CelebrationFxController controller;
    // With no reveal loaded, Play finishes at once and returns false. The same holds after the
    // clean-up at the end.
    EXPECT_FALSE(Await(controller.Play(true)));

    ExpectProblem("Could not find reveal FX [x], loading default!");
    const Ref<CelebrationFxView> view = card->GetComponent<CelebrationFxView>();
    EXPECT_EQ(Await(controller.Initialize(model, view, Places(), nullptr)), TaskOutcome::Success());
    ASSERT_TRUE(controller.RevealFx());
    EXPECT_TRUE(controller.RevealFx()->Object()->Name().startsWith("ProbeReveal"));
    EXPECT_FALSE(controller.ParallelFx());

    // The task is held instead of awaited, because the test moves the clock itself. The show is
    // still running at 0.5 seconds and has ended by 0.5 + 0.6 = 1.1 seconds.
    const Task<bool> shown = controller.Play(true);
    StepTime(0.5s);
    EXPECT_FALSE(shown.IsCompleted());
    StepTime(0.6s);
    EXPECT_TRUE(Await(shown));
    EXPECT_TRUE(Await(controller.Play(false)));

    // A template without a default is known, yet makes nothing.
    EXPECT_TRUE(
        CelebrationFxFactory::Instance()->HasTemplate(CelebrationFxTemplateType::Reveal, "fireworks"));
    EXPECT_FALSE(
        CelebrationFxFactory::Instance()->Create(CelebrationFxTemplateType::Reveal, "fireworks", "", card));
    controller.Cleanup();
    EXPECT_FALSE(Await(controller.Play(true)));
}

TEST_F(VfxCreationTest, AGeneratorTrackMakesItsEffectsAndForwardsMixedValuesOnceTheyHaveLoaded) {
    const Ref<SceneObject> timeline = Instantiate(R"(
        SceneObject {
            CollectibleVfxGeneratorTrack {
                id: generator
                vfxData: VfxDataModelInitializer { channels: [1, 2]; pairingKeys: ["front", "side"]; templateIds: ["foil"] }
            }
            TimelineDirector {
                VfxGraphicFloatTrack {
                    binding: generator; graphicType: VfxGroups.LocalGraphics
                    FloatClip { start: 0; duration: 1; value: 0.5 }
                }
            }
        })");
    const Ref<CollectibleVfxGeneratorTrack> generator =
        timeline->GetComponent<CollectibleVfxGeneratorTrack>();
    QList<std::pair<int, float>> forwarded;
    generator->VfxSetGraphicFloat.Add(
        timeline.Get(),
        [&forwarded](int channel, GraphicGroupOptions, float value) { forwarded.append({channel, value}); });
    const Ref<TimelineDirector> director = timeline->GetComponent<TimelineDirector>();
    // Half a second lies inside the clip, which runs from 0 to 1, so the track has a value to
    // send. Nothing arrives yet because the generator has made no effects.
    director->SetTime(0.5);
    director->Evaluate();
    EXPECT_TRUE(forwarded.isEmpty());

    // The card has no place with the key "side", so each of the two channels reports it. The front
    // is found for both, which gives the two effects counted below, and the outcome is still a
    // success.
    ExpectProblem("Could not find VFX view: channel = 1, pairingKey = side");
    ExpectProblem("Could not find VFX view: channel = 2, pairingKey = side");
    EXPECT_EQ(Await(generator->Initialize(Card("[]"), Places())), TaskOutcome::Success());
    EXPECT_EQ(generator->VfxList().size(), 2);
    EXPECT_EQ(generator->VfxList()[1]->Channel(), 2);
    // The director still stands at 0.5, so the same value is evaluated again and is now forwarded
    // once for each channel.
    director->Evaluate();
    EXPECT_EQ(forwarded, (QList<std::pair<int, float>>{{1, 0.5F}, {2, 0.5F}}));

    generator->Cleanup();
    EXPECT_TRUE(generator->VfxList().isEmpty());
}

} // namespace
} // namespace Vexlin::Testing
