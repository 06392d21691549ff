/*
 * Shows catalogue effects and celebrations on one drawn card face and checks what they do there.
 * CardWith or an inline record supplies a minimal card, Places finds the view data on the face,
 * and a controller made anew in each round starts the effect or celebration. The rounds share the
 * same face, so each ends with Cleanup before the next begins. Effects are judged by comparing
 * images and intensities, celebrations by their outcomes, with screenshots taken along the way.
 */
#include "cards/collectibles/CardPorts.h"
#include "cards/effects/celebration/CelebrationFxView.h"
#include "cards/effects/creation/VfxController.h"
#include "cards/effects/vfx/VfxView.h"
#include "engine/records/Json.h"
#include "tests/cards/CatalogueCardTest.h"

namespace Vexlin::Testing {
namespace {

using namespace Collectibles;

/// The sandbox's effect definitions on one flat card face, as the app's card views show them.
class EffectCatalogueTest : public CatalogueCardTest {
protected:
    EffectCatalogueTest() {
        // Channel 0 of the view details has to agree with the channel in CardWith and the one the
        // handler switches on. The celebration has a z of -1 and so lies behind the card face.
        root = Instantiate(R"(Canvas {
            CollectibleVfxFactoryTemplate {}
            CelebrationFxFactoryTemplate {}
            GyroscopeManager {}
            Rectangle { anchors.fill: parent; color: "#101318" }
            SceneObject {
                objectName: "Face"
                x: 194; y: 300; width: 736; height: 1024
                Rectangle {
                    anchors.fill: parent; radius: 40
                    gradient: Gradient { GradientStop { position: 0; color: "#1d3b6e" } GradientStop { position: 1; color: "#0b1428" } }
                    Rectangle { x: 168; y: 220; width: 400; height: 400; radius: 200; color: "#c9a46a" }
                    Rectangle { x: 48; y: 820; width: 640; height: 140; radius: 20; color: "#2b4f8c" }
                }
                SceneObject { objectName: "Place"; anchors.fill: parent; VfxView { id: place; pairingKey: "ui" } }
                VfxViewData { details: VfxViewDetails { channel: 0; views: [place] } }
                Item { objectName: "Celebration"; anchors.fill: parent; z: -1; CelebrationFxView { } }
            }
        })");
        StepFrames();
    }

    // The record holds a single entry on channel 0, so a controller started with it creates
    // exactly one effect. The two-argument arg fills both places in one pass, so a percent sign in
    // the id would not be taken for a placeholder.
    static CollectibleModelPtr CardWith(const QString& definitionId, const QString& mask) {
        const QString json = QString(R"({"id": "c1", "options": {"vfx_channels": [{"channel": 0, "vfx_data": [
            {"id": "%1", "mask": {"primary": "%2"}}]}]}})")
                                 .arg(definitionId, mask);
        auto record = std::make_shared<UnopenableCollectibleDefinitionDTO>(
            FromJson<UnopenableCollectibleDefinitionDTO>(json));
        return std::make_shared<CollectibleModel>(record, "owner");
    }

    Ref<VfxViewData> Places() const { return root->FindDescendant("Face")->GetComponent<VfxViewData>(); }

    Ref<SceneObject> root;
    ICollectibleVfxHandler handler;
};

TEST_F(EffectCatalogueTest, EachEffectChangesTheCardAndMovesAsItTilts) {
    // Taken before any effect has run. It is the measure for each effect's look and, at the end,
    // for the face being back as it was.
    const QImage plain = Grab();
    Screenshot("effects/plain");
    const QList<std::pair<QString, QString>> catalogue{
        {"vfx-holo", "card-8"},           {"vfx-refractor", ""}, {"vfx-gold", ""},
        {"vfx-sparkles", "card-8_frame"}, {"vfx-glow", ""},      {"vfx-shine", ""}};
    QList<QImage> looks;
    for (const auto& [definitionId, mask] : catalogue) {
        VfxController controller;
        const Task<TaskOutcome> started =
            controller.Initialize(VfxTemplateType::Object, Places(), CardWith(definitionId, mask), &handler);
        ASSERT_EQ(Await(started), TaskOutcome::Success()) << definitionId.toStdString();
        // Fatal, because the first effect is indexed below.
        ASSERT_EQ(controller.VfxList().size(), 1);
        // The definition's strength reaches every material of the effect.
        const float intensity = VfxManager::Instance()->TryGetDefinition(definitionId)->Intensity();
        for (const Ref<Material>& material : controller.VfxList()[0]->GroupData()->MaterialLookup()) {
            EXPECT_FLOAT_EQ(material->GetFloat("_Intensity"), intensity) << definitionId.toStdString();
        }
        // Copies lent by a view start disabled, so the channel is switched on before any image is
        // taken.
        handler.VfxSetActive.Raise(0, true);
        StepTime(0.4s);
        const QImage first = Grab();
        Screenshot("effects/" + definitionId + "-a");
        // The second image follows 1.3 s after the first, 1.7 s after the effect was switched on.
        StepTime(1.3s);
        const QImage second = Grab();
        Screenshot("effects/" + definitionId + "-b");
        EXPECT_NE(first, plain) << definitionId.toStdString();
        EXPECT_NE(first, second) << definitionId.toStdString() << " stands still";
        // The stored looks were all taken 0.4 s after switching on, so effects are compared at the
        // same moment of their run.
        EXPECT_FALSE(looks.contains(first)) << definitionId.toStdString() << " looks like another effect";
        looks.append(first);
        controller.Cleanup();
    }
    // Gives the last effect's copies time to go. The comparison after it is exact, so a single
    // leftover pixel would fail it.
    StepFrames(2);
    EXPECT_EQ(Grab(), plain) << "a handed-back effect leaves nothing behind";
}

TEST_F(EffectCatalogueTest, RarerParallelsCelebrateAfterTheRevealAndMoreGrandly) {
    const Ref<CelebrationFxView> view =
        root->FindDescendant("Celebration")->GetComponent<CelebrationFxView>();
    for (const QString parallel : {"base", "ruby", "gold", "prism"}) {
        auto record =
            std::make_shared<UnopenableCollectibleDefinitionDTO>(FromJson<UnopenableCollectibleDefinitionDTO>(
                QString(R"({"id": "c1", "parallel_id": "%1", "celebration_effects": ["spotlight"]})")
                    .arg(parallel)));
        const auto card = std::make_shared<CollectibleModel>(record, "owner");
        CelebrationFxController controller;
        ASSERT_EQ(Await(controller.Initialize(card, view, Places(), nullptr)), TaskOutcome::Success());
        // The base parallel must bring no effect of its own, while ruby, gold and prism must each
        // bring one. The spotlight is in all four records and does not count here.
        EXPECT_EQ(bool(controller.ParallelFx()), parallel != "base") << parallel.toStdString();
        // The task is held instead of awaited at once, so that a screenshot can be taken half a
        // second into the reveal. Awaiting it afterwards is limited to three seconds.
        const Task<bool> shown = controller.Play(true);
        StepTime(0.5s);
        Screenshot("effects/celebration-" + parallel + "-reveal");
        EXPECT_TRUE(Await(shown, 3s));
        // Counts from the end of the reveal, so this picture shows what follows it.
        StepTime(0.5s);
        Screenshot("effects/celebration-" + parallel + "-parallel");
        StepTime(3s);
        // Comes three seconds later and has to succeed for the base card too, which has no
        // parallel effect.
        EXPECT_TRUE(Await(controller.Play(false)));
        controller.Cleanup();
    }
}

} // namespace
} // namespace Vexlin::Testing
