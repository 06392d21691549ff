/*
 * Runs layer attributes against one parsed definition and checks what they report and what they
 * change in the scene. Each test builds its attribute and targets from QML with Make, then
 * evaluates the attribute against the shared creation data by component and option name. Several
 * tests go on to Cleanup or Reset, because an attribute holds state between cards: colours to put
 * back, an instance to keep or destroy, or the busy mark that blocks a second evaluation.
 */
#include "cards/effects/layers/CollectibleLayerAttribute.h"
#include "cards/effects/layers/CollectibleLayerPrefabLoader.h"
#include "engine/controls/Graphic.h"
#include "engine/records/Json.h"
#include "tests/cards/effects/EffectProbes.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Testing {
namespace {

using namespace Collectibles;

// The options differ in kind on purpose: a bool, plain strings, a colour with alpha in its last
// two digits, a path that climbs out of its folder, a number where a string is wanted, and a state
// name that fails to load. The second component exists but has no options to read.
constexpr auto Definition = R"({"id": "gold_layer", "components": {
    "frame": {"options": {"shine": true, "metal": "gold", "tint": "#FF000080", "badge": "../secret", "art": "star", "level": 3, "state": "broken"}},
    "bare": {}
}})";

class LayerAttributeTest : public EngineTest {
protected:
    LayerAttributeTest() {
        data = std::make_shared<CollectibleLayerCreationData>();
        data->layerDefinitionModel =
            std::make_shared<const LayerDefinitionModel>(FromJson<LayerDefinition>(QString(Definition)));
        data->initialQueue = 3000;
    }

    template <class T>
    Ref<T> Make(const QString& qml) {
        // The object's name is part of the expected messages, so changing it here breaks their
        // texts. A second Make in the same test replaces root, and Shown then looks names up in
        // the later scene.
        root = Instantiate("SceneObject { objectName: \"Layer\"; " + qml + " }");
        return root->GetComponent<T>();
    }

    TaskOutcome Evaluate(const Ref<CollectibleLayerAttribute>& attribute) {
        return Await(attribute->Evaluate(nullptr, data, {}));
    }

    bool Shown(const QString& name) const { return root->Find(name)->IsActive(); }

    CollectibleLayerCreationDataPtr data;
    Ref<SceneObject> root;
};

TEST_F(LayerAttributeTest, AMissingComponentOrOptionIsReportedAndSkippedWhenAsked) {
    struct Case {
        QString settings;
        TaskOutcome expected;
    };
    // Flag and message are compared together: skipIfNotFound turns the flag to success, but the
    // message stays. The component without options ends in the same message as an unknown one, not
    // in the one about missing options. A string where a bool is needed fails with a message of
    // its own.
    const QList<Case> cases{
        {R"(componentName: "none"; optionName: "shine")",
         {false, "CollectibleLayerAttributeToggle on Layer failed to get component with name 'none' in layer "
                 "definition"}},
        {R"(componentName: "bare"; optionName: "shine"; skipIfNotFound: true)",
         {true, "CollectibleLayerAttributeToggle on Layer failed to get component with name 'bare' in layer "
                "definition"}},
        {R"(componentName: "frame"; optionName: "nothing")",
         {false, "CollectibleLayerAttributeToggle on Layer failed to find options in layer definition "
                 "component with "
                 "name 'frame'"}},
        {R"(componentName: "frame"; optionName: "metal")",
         {false, "'Layer' CollectibleLayerAttributeToggle is not a bool value"}},
    };
    for (const Case& each : cases) {
        const auto toggle = Make<CollectibleLayerAttributeToggle>("CollectibleLayerAttributeToggle { " +
                                                                  each.settings + " }");
        EXPECT_EQ(Evaluate(toggle), each.expected) << each.settings.toStdString();
    }
}

TEST_F(LayerAttributeTest, OptionsToggleAndSelectObjects) {
    const auto toggle = Make<CollectibleLayerAttributeToggle>(R"(
        CollectibleLayerAttributeToggle { componentName: "frame"; optionName: "shine"; showIfTrue: [on]; showIfFalse: [off] }
        Item { id: on; objectName: "On"; visible: false }
        Item { id: off; objectName: "Off" })");
    // Both objects start in the opposite of the expected state, so the checks below fail unless
    // the toggle writes each list.
    ASSERT_EQ(Evaluate(toggle), TaskOutcome::Success());
    EXPECT_TRUE(Shown("On"));
    EXPECT_FALSE(Shown("Off"));

    const auto selection = Make<CollectibleLayerAttributeStringSelectionToggle>(R"(
        CollectibleLayerAttributeStringSelectionToggle {
            componentName: "frame"; optionName: "metal"
            objectPairs: [KeyGameObjectArrayPair { key: "gold"; gameObjects: [gold] },
                          KeyGameObjectArrayPair { key: "silver"; gameObjects: [silver] }]
        }
        Item { id: gold; objectName: "Gold"; visible: false }
        Item { id: silver; objectName: "Silver" })");
    ASSERT_EQ(Evaluate(selection), TaskOutcome::Success());
    EXPECT_TRUE(Shown("Gold"));
    EXPECT_FALSE(Shown("Silver"));
    // The first evaluation leaves the attribute busy, so a second one fails and reports this
    // problem; after Cleanup it can be evaluated again.
    ExpectProblem("CollectibleLayerAttributeStringSelectionToggle is busy. Call Reset() first.");
    EXPECT_FALSE(Evaluate(selection).success);
    selection->Cleanup();
    EXPECT_TRUE(Evaluate(selection).success);
}

TEST_F(LayerAttributeTest, AStateIsLoadedByItsKeyOrTheDefaultAndAFailureNamesTheKey) {
    struct Case {
        QString settings;
        QString loaded;
        bool success;
    };
    // The option level holds a number, so no key can be read from it: the default is loaded where
    // allowed, otherwise nothing. For the key "broken" the probe still records the attempt, and
    // the failure then names the key.
    const QList<Case> cases{
        {R"(optionName: "metal")", "gold", true},
        {R"(optionName: "level"; useDefaultIfDataNotFound: true; defaultValue: "plain")", "plain", true},
        {R"(optionName: "level")", "", false},
        {R"(optionName: "state")", "broken", false},
    };
    for (const Case& each : cases) {
        const auto state = Make<CollectibleLayerAttributeObjectState>(
            "CollectibleLayerAttributeObjectState { componentName: \"frame\"; objectStateControllers: "
            "[probe]; " +
            each.settings + " } ProbeStateController { id: probe }");
        const TaskOutcome outcome = Evaluate(state);
        EXPECT_EQ(outcome.success, each.success) << each.settings.toStdString();
        const Ref<ProbeStateController> probe = root->GetComponent<ProbeStateController>();
        // An empty list gives an empty string from value(0), so the third case also proves that
        // nothing was loaded.
        EXPECT_EQ(probe->loaded.value(0), each.loaded) << each.settings.toStdString();
        if (each.loaded == "broken") {
            EXPECT_EQ(
                outcome.error,
                "Vexlin::Collectibles::CollectibleLayerAttributeObjectState Failed Loading State : broken");
        }
    }
}

TEST_F(LayerAttributeTest, AColourTintsItsTargetsAndTheNextCardGetsTheOriginalColoursBack) {
    const auto tint = Make<CollectibleLayerAttributeSetColor>(R"(
        CollectibleLayerAttributeSetColor { componentName: "frame"; optionName: "tint"; graphios: [art] }
        RawImage { id: art; objectName: "Art"; color: "#336699" })");
    const Ref<Graphic> art = root->Find("Art")->GetComponent<Graphic>();
    ASSERT_EQ(Evaluate(tint), TaskOutcome::Success());
    // The option's colour replaces the target's own and is not multiplied with it: red becomes 1
    // though #336699 has 0.2, and the hex digits 80 give the alpha 128 / 255.
    EXPECT_EQ(art->GetColor(), Color(1, 0, 0, 128 / 255.0F));
    tint->Cleanup();
    EXPECT_EQ(art->GetColor(), Color(QColor("#336699")));
}

TEST_F(LayerAttributeTest, APictureNameThatLeavesItsFolderIsRefused) {
    const auto picture = Make<CollectibleLayerAttributeTextureSetter>(
        R"(CollectibleLayerAttributeTextureSetter { componentName: "frame"; optionName: "badge" })");
    EXPECT_EQ(Evaluate(picture),
              TaskOutcome::Failure("'Layer' CollectibleLayerAttributeTextureSetter refused the "
                                   "picture name '../secret'"));
}

TEST_F(LayerAttributeTest, TheLoaderKeepsOneInstancePerKeyAndSucceedsWithoutATemplate) {
    const auto loader = Make<CollectibleLayerPrefabLoaderAttribute>(R"(
        CollectibleLayerPrefabLoaderAttribute {
            componentName: "frame"; optionName: "metal"; attach: holder
            keyPairs: [KeyCollectiblePrefabPair { key: "gold"; value: Component { Item { objectName: "GoldArt"; CollectibleLayerPrefabController {} } } },
                       KeyCollectiblePrefabPair { key: "gold"; value: Component { Item { objectName: "Second" } } }]
        }
        Item { id: holder; objectName: "Holder" })");
    // The key gold appears twice. The repeat is reported and the first pair is used, so GoldArt is
    // created and not Second.
    ExpectProblem("Multiple keys found: gold");
    ASSERT_EQ(Evaluate(loader), TaskOutcome::Success());
    const Ref<CollectiblePrefabController> first = loader->Controller();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Object()->Name(), "GoldArt");
    // Reset lets the attribute be evaluated again but keeps the instance, so the same controller
    // comes back instead of a second one.
    loader->Reset();
    ASSERT_EQ(Evaluate(loader), TaskOutcome::Success());
    EXPECT_EQ(loader->Controller(), first);

    loader->Cleanup();
    // Removal needs frames to take effect, after which the Ref held here reads as empty. With no
    // controller left, SetRenderQueue returns the queue it was given.
    StepFrames();
    EXPECT_FALSE(first);
    EXPECT_EQ(loader->SetRenderQueue(3000), 3000);
}

} // namespace
} // namespace Vexlin::Testing
