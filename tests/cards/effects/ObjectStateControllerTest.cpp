/*
 * Loads named states into rectangles, a text and an embedded effect and checks which values reach
 * the target. The fixture builds one QML scene anew for each test, and the last test adds its own.
 * A controller finds a saved state by key and applies it to its target, while the configuration
 * controller passes a key on to each group of other controllers. LoadState and SaveState are
 * awaited, so their work is finished before the scene is read.
 */
#include "cards/effects/states/EmbeddedVfxOptionStateController.h"
#include "cards/effects/states/RectTransformStateController.h"
#include "cards/effects/states/StateConfigController.h"
#include "cards/effects/states/TextMeshProStateController.h"
#include "engine/geometry/RectTransform.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Testing {
namespace {

using namespace Collectibles;

// The anchors of G and N coincide, which makes sizeDelta the whole size whatever the parent
// measures: G turns the box 300 by 200. The configuration names a group M that has no target, and
// the text state carries a font size and an alignment that its controller's filter leaves out.
constexpr auto Scene = R"(
SceneObject {
    Item { id: box; objectName: "Box"; width: 100; height: 100 }
    Item { id: other; objectName: "Other"; width: 100; height: 100 }
    RectTransformStateController {
        id: boxStates; objectName: "BoxStates"; target: box
        savedStates: [
            KeyPairRectTransformState { key: "S"; sizeDelta: Qt.vector2d(10, 10) },
            KeyPairRectTransformState { key: "G"; anchorMin: Qt.vector2d(0, 0); anchorMax: Qt.vector2d(0, 0); sizeDelta: Qt.vector2d(300, 200) }
        ]
    }
    RectTransformStateController {
        id: otherStates; target: other
        savedStates: KeyPairRectTransformState { key: "N"; anchorMin: Qt.vector2d(0, 0); anchorMax: Qt.vector2d(0, 0); sizeDelta: Qt.vector2d(40, 50) }
    }
    StateConfigController {
        target: [
            KeyPairObjectStateController { key: "F"; value: [boxStates] },
            KeyPairObjectStateController { key: "D"; value: [otherStates] }
        ]
        savedStates: KeyPairStateControllerConfigData {
            key: "all"
            configValues: [
                StateControllerConfigValue { key: "F"; value: "G" },
                StateControllerConfigValue { key: "M"; value: "X" },
                StateControllerConfigValue { key: "D"; value: "N" }
            ]
        }
    }
    Text {
        id: label; objectName: "Label"; text: "Rookie"; fontSize: 40; horizontalAlignment: Text.AlignLeft
        TextMeshProStateController {
            target: label
            filteredValueStates: [TextStates.Color, TextStates.Margin]
            savedStates: KeyPairTmpTextState {
                key: "gold"; color: "#ffd700"; fontSize: 90; horizontalAlignment: Text.AlignRight
                margin: Qt.vector4d(4, 8, 12, 16)
            }
        }
    }
})";

class ObjectStateControllerTest : public EngineTest {
protected:
    ObjectStateControllerTest() { root = Instantiate(Scene); }

    Vector2 SizeOf(const QString& name) const { return RectTransform::Of(root->Find(name))->Size(); }

    Ref<SceneObject> root;
};

TEST_F(ObjectStateControllerTest, AStateIsLoadedByKeyAndAnUnknownKeyLoadsNothing) {
    const Ref<RectTransformStateController> states = root->GetComponent<RectTransformStateController>();
    states->ReloadData();
    EXPECT_EQ(Await(states->LoadState("G")).success, true);
    EXPECT_EQ(SizeOf("Box"), Vector2(300, 200));
    EXPECT_EQ(Await(states->LoadState("B")), TaskOutcome::Failure("No State Loaded"));
    // A failed load leaves the last good state in place: the data still holds G's size.
    EXPECT_EQ(states->DeltaData()->sizeDelta, Vector2(300, 200));
}

TEST_F(ObjectStateControllerTest, AConfigurationLoadsEachGroupsStateAndSkipsUnknownGroups) {
    const Ref<StateConfigController> config = root->GetComponent<StateConfigController>();
    // F leads to the box and D to the other item. M has no entry among the targets, yet the whole
    // load still ends in success, and D, which comes after it, is still loaded.
    EXPECT_EQ(Await(config->LoadState("all")), TaskOutcome::Success());
    EXPECT_EQ(SizeOf("Box"), Vector2(300, 200));
    EXPECT_EQ(SizeOf("Other"), Vector2(40, 50));
}

TEST_F(ObjectStateControllerTest, ATextChangesOnlyTheGroupsItsControllerTracks) {
    const Ref<TextMeshProStateController> states =
        root->Find("Label")->GetComponent<TextMeshProStateController>();
    ASSERT_TRUE(Await(states->LoadState("gold")).success);
    const Ref<TextItem> label = root->Find("Label")->GetComponent<TextItem>();
    // Only Color and Margin are in the filter, so the state's font size 90 and right alignment are
    // passed over and the authored 40 and left remain. In the margin vector, x is the left
    // padding, 4, and w the bottom one, 16.
    EXPECT_EQ(label->GetColor().ToQColor(), QColor("#ffd700"));
    EXPECT_EQ(label->LeftPadding(), 4);
    EXPECT_EQ(label->BottomPadding(), 16);
    EXPECT_EQ(label->FontSize(), 40);
    EXPECT_EQ(label->HorizontalAlignment(), TextItem::AlignLeft);
}

TEST_F(ObjectStateControllerTest, SavingEmbeddedEffectValuesTwiceKeepsBothCopies) {
    const Ref<SceneObject> holder = Instantiate(R"(
        SceneObject {
            EmbeddedVfx { id: effect; embeddedVfxData: VfxDataModelInitializer { channels: [0]; pairingKeys: ["ui"]; templateIds: ["glow_border"] } }
            EmbeddedVfxOptionStateController {
                target: EmbeddedVfxTargets { embeddedVfx: [effect] }
                savedStates: KeyPairEmbeddedVfxState { key: "bright"; attributes: VfxAttributeEntry { key: "pulse"; value: 4 } }
            }
        })");
    const Ref<EmbeddedVfxOptionStateController> states =
        holder->GetComponent<EmbeddedVfxOptionStateController>();
    ASSERT_TRUE(Await(states->LoadState("bright")).success);
    float pulse = 0;
    const Ref<EmbeddedVfx> effect = holder->GetComponent<EmbeddedVfx>();
    // The value lands in the effect's own model, which is found by the channel and template id
    // given in the scene.
    EXPECT_TRUE(
        effect->Data()->GetModel(0, "glow_border", nullptr)->TryGetAttributeValue<float>("pulse", pulse));
    EXPECT_FLOAT_EQ(pulse, 4);

    // The loaded state set one attribute, so each save yields one pair. Saving again under the
    // same key adds to the first save instead of replacing it, and loading the key then gives two
    // pairs.
    EXPECT_TRUE(Await(states->SaveState("copy")).success);
    EXPECT_TRUE(Await(states->SaveState("copy")).success);
    ASSERT_TRUE(Await(states->LoadState("copy")).success);
    EXPECT_EQ(states->DeltaData()->floatAttributePairs.size(), 2);
}

} // namespace
} // namespace Vexlin::Testing
