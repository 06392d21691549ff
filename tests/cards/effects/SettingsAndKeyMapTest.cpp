/*
 * Checks how shader settings write and restore material values, and how key maps pick a pair for a
 * card. A setting is first told by InitializeSetting how to behave and then writes through
 * SetValue, so the flags given last decide whether its own or the remembered value lands in the
 * material. Maps are built from QML and applied to small cards that carry only an id and a boost.
 */
#include "cards/collectibles/CollectibleModel.h"
#include "cards/effects/keymaps/KeyMap.h"
#include "cards/effects/keymaps/KeyPairLookup.h"
#include "cards/effects/setters/ShaderSettings.h"
#include "engine/controls/Graphic.h"
#include "engine/records/Json.h"
#include "engine/rendering/Material.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Testing {
namespace {

using namespace Collectibles;

class SettingsAndKeyMapTest : public EngineTest {
protected:
    static CollectibleModelPtr Card(double boost) {
        auto record =
            std::make_shared<UnopenableCollectibleDefinitionDTO>(FromJson<UnopenableCollectibleDefinitionDTO>(
                QString(R"({"id": "c1", "calculated_boost": %1})").arg(boost)));
        return std::make_shared<CollectibleModel>(record, "owner");
    }

    template <class T>
    Ref<T> Make(const QString& qml) {
        root = Instantiate("SceneObject { objectName: \"Map\"; " + qml + " }");
        return root->GetComponent<T>();
    }

    template <class T>
    T* Setting(const QString& qml) {
        // A setting is reached through a property of an item, and the cast gives null if it has
        // another type. The returned pointer does not own the setting, and a further call replaces
        // holder, so finish with one setting before asking for the next.
        holder = Instantiate<QQuickItem>("Item { property var setting: " + qml + " }");
        return qobject_cast<T*>(holder->property("setting").value<QObject*>());
    }

    Ref<SceneObject> root;
    Ref<QQuickItem> holder;
};

TEST_F(SettingsAndKeyMapTest, AdjustableColoursEaseWithoutClamping) {
    auto* setting = Setting<ColorAdjustableShaderSetting>(
        R"(ColorAdjustableShaderSetting { propertyName: "_Tint"; start: "#00000000"; end: "white" })");
    ASSERT_TRUE(setting);
    setting->InitializeSetting(false, false);
    Material* material = Material::Create("Unlit", holder.Get());
    setting->SetValue(*material, 0.25F);
    EXPECT_EQ(material->GetColor("_Tint"), Color(0.25F, 0.25F, 0.25F, 0.25F));

    setting->easing = Ease::Type::BackOut;
    // BackOut overshoots: at 0.5 it gives 1 - 2.70158 * 0.125 + 1.70158 * 0.25 = 1.0877, and the
    // colour goes past 1 without being cut off.
    setting->SetValue(*material, 0.5F);
    EXPECT_NEAR(material->GetColor("_Tint").r, 1.0877F, 1e-3);
}

TEST_F(SettingsAndKeyMapTest, AFloatSettingPutsBackWhatItReplacedWhileAColourKeepsItsFirstOriginal) {
    auto* number = Setting<FloatShaderSetting>(R"(FloatShaderSetting { propertyName: "_Glow"; value: 5 })");
    Material* material = Material::Create("Unlit", holder.Get());
    material->SetFloat("_Glow", 2);
    number->InitializeSetting(false, true);
    number->SetValue(*material, 0);
    EXPECT_EQ(material->GetFloat("_Glow"), 5);
    // With these flags the same setting writes back the 2 it found before its first write, not its
    // value 5.
    number->InitializeSetting(true, false);
    number->SetValue(*material, 0);
    EXPECT_EQ(material->GetFloat("_Glow"), 2);

    auto* color =
        Setting<ColorShaderSetting>(R"(ColorShaderSetting { propertyName: "_Tint"; value: "red" })");
    Material* first = Material::Create("Unlit", holder.Get());
    Material* second = Material::Create("Unlit", holder.Get());
    first->SetColor("_Tint", Color(0, 0, 1));
    second->SetColor("_Tint", Color(0, 1, 0));
    color->InitializeSetting(false, true);
    color->SetValue(*first, 0);
    color->SetValue(*second, 0);
    // The setting remembered blue from the first material; neither writing to the second nor
    // initializing again replaces it. The second material therefore ends up blue, not the green it
    // started with.
    color->InitializeSetting(true, true);
    color->SetValue(*second, 0);
    EXPECT_EQ(second->GetColor("_Tint"), Color(0, 0, 1));
}

TEST_F(SettingsAndKeyMapTest, AKeyPairLookupIsBuiltOnFirstUseAndSeesNewPairsOnlyAfterAReset) {
    QList<std::pair<QString, int>> pairs{{"a", 1}};
    KeyPairLookup<int> lookup({Lifetime::Forever(), [&] { return pairs; }});
    // Entries does not build the lookup, so it stays empty until the first TryGetValue reads the
    // pairs. From then on the source is not read again before a Reset.
    EXPECT_TRUE(lookup.Entries().isEmpty());
    int value = 0;
    EXPECT_TRUE(lookup.TryGetValue("a", value));
    EXPECT_EQ(value, 1);
    pairs.append({"b", 2});
    EXPECT_FALSE(lookup.TryGetValue("b", value));
    lookup.Reset();
    EXPECT_TRUE(lookup.TryGetValue("b", value));
    EXPECT_EQ(lookup.Entries().size(), 2);
}

TEST_F(SettingsAndKeyMapTest, ABoostMapShowsTheNearestKeyAsItWasAuthored) {
    const auto map = Make<KeyColorMap>(R"(
        KeyColorMap {
            keyMapped: KeyMapping.Boost; targetGraphics: [art]
            keyPairs: [KeyColorPair { key: "1"; color: "red" }, KeyColorPair { key: "x"; color: "gray" },
                       KeyColorPair { key: "1.50"; color: "lime" }, KeyColorPair { key: "1"; color: "blue" },
                       KeyColorPair { key: "3"; color: "white" }]
        }
        RawImage { id: art; objectName: "Art" })");
    ExpectProblem("Multiple keys found: 1");
    ExpectProblem("has keys that cant be converted to float : x");
    const Ref<Graphic> art = root->Find("Art")->GetComponent<Graphic>();
    // The usable keys are 1, 1.5 and 3. Boost 1.4 is 0.1 from 1.5 but 0.4 from 1, so it shows
    // lime. 2.25 is 0.75 from both 1.5 and 3, and the earlier pair wins; 2.3 is 0.7 from 3, so it
    // shows white.
    struct Case {
        double boost;
        Color shown;
    };
    // The first pair of a key wins; "1.50" is found as it was written; 2 lies as near to 1.5 as to 3, and 1.5
    // came first.
    for (const Case& each : QList<Case>{
             {0.2, Color(1, 0, 0)}, {1.4, Color(0, 1, 0)}, {2.25, Color(0, 1, 0)}, {2.3, Color(1, 1, 1)}}) {
        map->Apply(Card(each.boost));
        EXPECT_EQ(art->GetColor(), each.shown) << each.boost;
    }
}

TEST_F(SettingsAndKeyMapTest, ACardWhoseKeyHasNoPairKeepsWhatTheTemplateShows) {
    const auto map = Make<KeyColorMap>(R"(
        KeyColorMap { keyMapped: KeyMapping.Parallel; targetGraphics: [art]; keyPairs: [KeyColorPair { key: "gold"; color: "gold" }] }
        RawImage { id: art; objectName: "Art"; color: "#123456" })");
    // The card's record gives no value that matches the one pair, so the authored colour is left
    // alone.
    map->Apply(Card(1));
    EXPECT_EQ(root->Find("Art")->GetComponent<Graphic>()->GetColor(), Color(QColor("#123456")));
}

} // namespace
} // namespace Vexlin::Testing
