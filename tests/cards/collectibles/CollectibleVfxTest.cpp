/*
 * Tests how the visual effects on a card are read: an entry on a channel names a definition by id,
 * and its options, colours, masks and samplers are drawn from the entry, the definition or a
 * default. The fixture registers the definitions before a test builds an entry, because an entry
 * whose definition is unknown falls back to defaults. An option set on the card takes precedence
 * over the definition's. Picture names become addresses only if they stay inside their folder.
 */
#include "cards/collectibles/CollectibleVfx.h"

#include "core/config/URLs.h"
#include "engine/records/Json.h"
#include "tests/support/app/TestSettings.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Testing {
namespace {

using namespace Collectibles;

// Option values arrive as text even when they stand for numbers or lists, so the tests can check
// the conversion. "plain" has a colour that cannot be parsed.
constexpr auto Definitions = R"([
  {"id": "foil", "template": "holo_foil", "intensity": 0.5, "vfx_color": {"primary": "#FF0000:1"},
   "image_sampler": {"primary": "rainbow"}, "options": {"speed": "1.5", "tilt": "0.25,0.75", "sheet": "bands.png"}},
  {"id": "plain", "template": "gold_sweep", "intensity": 2, "vfx_color": {"primary": "no colour"}}
])";

class CollectibleVfxTest : public EngineTest {
protected:
    CollectibleVfxTest() {
        UseSettings("[Application]\nEnvironment = QA", "Zarora");
        // Initialize replaces entries with the same id, so running it for each test puts "foil"
        // and "plain" back to these values even if another test has registered its own.
        VfxManager::Instance()->Initialize(
            FromJson<QList<CollectibleVfxDefinitionDTO>>(QString(Definitions)));
    }

    static std::shared_ptr<VfxDataModel> Entry(const QString& json) {
        return std::make_shared<VfxDataModel>(3, FromJson<VfxDataDTO>(json));
    }

    // Keeps what comes before the first "images/", without that part itself, which is why the
    // expected addresses below add it again.
    const QString assets = URLs::VFXOPTION_IMAGE_URL().section("images/", 0, 0);
};

TEST_F(CollectibleVfxTest, ChannelsKeepTheirEffectsInWireOrder) {
    const CollectibleVfxModel model(FromJson<QList<VfxChannelDTO>>(
        QString(R"([{"channel": 0, "vfx_data": [{"id": "foil"}, {"id": "plain"}]}, {"channel": 4}])")));
    EXPECT_TRUE(model.HasVfx());
    ASSERT_TRUE(model.TryGetChannel(0));
    ASSERT_EQ(model.TryGetChannel(0)->VfxData().size(), 2);
    EXPECT_EQ(model.TryGetChannel(0)->VfxData()[1]->Template(), "gold_sweep");
    EXPECT_EQ(model.TryGetChannel(0)->VfxData()[1]->Channel(), 0);
    EXPECT_EQ(model.TryGetChannel(0)->VfxData()[0]->RenderLayer(), VfxRenderLayer::Main);
    // Channel 4 was sent without any effects and still exists, with an empty list. Channel 1 was
    // not sent, so there is nothing to return.
    ASSERT_TRUE(model.TryGetChannel(4));
    EXPECT_TRUE(model.TryGetChannel(4)->VfxData().isEmpty());
    EXPECT_FALSE(model.TryGetChannel(1));
    EXPECT_FALSE(CollectibleVfxModel({}).HasVfx());
}

TEST_F(CollectibleVfxTest, ACardsOwnOptionReplacesTheDefinitionsEvenWhenItDoesNotConvert) {
    const auto entry = Entry(R"({"id": "foil", "options": {"speed": "3", "tilt": "oops", "mode": "x"}})");
    float speed = 0;
    // Three values compete here: the card's 3, the definition's 1.5 and the default 9. The card's
    // wins.
    EXPECT_TRUE(entry->TryGetAttributeValue<float>("speed", speed, 9));
    EXPECT_FLOAT_EQ(speed, 3);

    ExpectProblem("ConvertUtility.TryConvertStringToArray() key=tilt");
    QList<float> tilt;
    // "oops" is not a list of numbers. The result is the caller's default {7}, not the
    // definition's 0.25 and 0.75: once the card sets an option, the definition is no longer asked.
    EXPECT_FALSE(entry->TryGetAttributeArray<float>("tilt", tilt, {7}));
    EXPECT_EQ(tilt, QList<float>{7});

    // Only the definition knows "sheet"; nobody knows "missing".
    QString sheet;
    EXPECT_TRUE(entry->TryGetAttributeValue<QString>("sheet", sheet));
    EXPECT_EQ(sheet, "bands.png");
    // A failed lookup still writes to the output, so the earlier "bands.png" is overwritten by the
    // fallback.
    EXPECT_FALSE(entry->TryGetAttributeValue<QString>("missing", sheet, "fallback"));
    EXPECT_EQ(sheet, "fallback");

    QList<float> definitionTilt;
    EXPECT_TRUE(Entry(R"({"id": "foil"})")->TryGetAttributeArray<float>("tilt", definitionTilt));
    EXPECT_EQ(definitionTilt, (QList<float>{0.25F, 0.75F}));
}

TEST_F(CollectibleVfxTest, TexturesComeOnlyFromStoredTexturesAndTheirNamesFromTheOptionFolders) {
    const auto entry = Entry(R"({"id": "foil"})");
    TexturePtr texture;
    // "sheet" exists but holds a file name. Asking for a texture does not load it; the call fails
    // and leaves the pointer empty.
    EXPECT_FALSE(entry->TryGetAttributeValue<TexturePtr>("sheet", texture));
    EXPECT_FALSE(texture);

    QString url;
    EXPECT_TRUE(entry->TryGetAttributeTextureUrl("sheet", url));
    // The folder shows where the name came from: the definition's pictures lie in the option
    // folder, the card's own in the override folder.
    EXPECT_EQ(url, URLs::VFXOPTION_IMAGE_URL() + "bands.png");
    EXPECT_TRUE(Entry(R"({"id": "foil", "options": {"sheet": "mine.png"}})")
                    ->TryGetAttributeTextureUrl("sheet", url));
    EXPECT_EQ(url, URLs::VFXOPTION_OVERRRIDE_IMAGE_URL() + "mine.png");
    EXPECT_TRUE(url.startsWith(assets + "images/vfx/options/override/"));

    ExpectProblem("Refused the effect picture name '../../secrets.png'");
    // A refused name gives the caller's fallback. The definition's "bands.png" is not used in its
    // place, in keeping with the rule that the card's option replaces it.
    EXPECT_FALSE(Entry(R"({"id": "foil", "options": {"sheet": "../../secrets.png"}})")
                     ->TryGetAttributeTextureUrl("sheet", url, "none"));
    EXPECT_EQ(url, "none");
}

TEST_F(CollectibleVfxTest, MasksAreMadeOnlyForAPrimaryName) {
    const auto masked = Entry(R"({"id": "foil", "mask": {"primary": "m1"}})");
    ASSERT_TRUE(masked->TryGetMask(VfxImageDataKey::Primary));
    EXPECT_EQ(masked->TryGetMask(VfxImageDataKey::Primary)->url,
              assets + "images/collectibles/vfx/mask/m1.jpg");
    // Once there is a primary mask, Primary_T has an entry too. It was given no name, so its
    // address is empty, and a caller must check the address as well as the entry.
    ASSERT_TRUE(masked->TryGetMask(VfxImageDataKey::Primary_T));
    EXPECT_TRUE(masked->TryGetMask(VfxImageDataKey::Primary_T)->url.isEmpty());

    EXPECT_FALSE(Entry(R"({"id": "foil", "mask": {"primary": "", "primary_t": "t"}})")
                     ->TryGetMask(VfxImageDataKey::Primary));

    ExpectProblem("Refused the effect picture name 'a/../../b'");
    // A refused name still leaves a mask entry, only without an address.
    EXPECT_TRUE(Entry(R"({"id": "foil", "mask": {"primary": "a/../../b"}})")
                    ->TryGetMask(VfxImageDataKey::Primary)
                    ->url.isEmpty());
}

TEST_F(CollectibleVfxTest, DefinitionsGiveColoursAndImageSamplers) {
    const auto foil = Entry(R"({"id": "foil"})");
    // The number after the colon brightens the colour: with 1, red (1, 0, 0, 1) is doubled to (2,
    // 0, 0, 2), alpha included, so parts may exceed 1.
    EXPECT_EQ(foil->TryGetColor(VfxColorDataKey::Primary), (Color{2, 0, 0, 2}));
    // A colour that is present but cannot be parsed reads as white, not as missing.
    EXPECT_EQ(Entry(R"({"id": "plain"})")->TryGetColor(VfxColorDataKey::Primary), Color::White());
    EXPECT_EQ(foil->TryGetImageSampler(VfxImageDataKey::Primary)->url,
              assets + "images/vfx/image_sampler/rainbow.jpg");
    // Unlike masks, samplers get no entry for a key without a name.
    EXPECT_FALSE(foil->TryGetImageSampler(VfxImageDataKey::Primary_T));
    EXPECT_FLOAT_EQ(foil->Intensity(), 0.5F);
}

TEST_F(CollectibleVfxTest, AnUnknownDefinitionIsLoggedAndReadsAsDefaults) {
    ExpectProblem(
        "VfxDataModel.VfxDataModel() Failed to find vfx definition! This vfx id=nowhere will not show "
        "properly.");
    const auto entry = Entry(R"({"id": "nowhere", "options": {"speed": "2"}})");
    EXPECT_TRUE(entry->Template().isNull());
    EXPECT_FLOAT_EQ(entry->Intensity(), 1);
    float speed = 0;
    // The card does set speed to 2, but without a definition its own options are not read either,
    // so the default 4 is returned.
    EXPECT_FALSE(entry->TryGetAttributeValue<float>("speed", speed, 4));
    EXPECT_FLOAT_EQ(speed, 4);
    EXPECT_FALSE(entry->TryGetColor(VfxColorDataKey::Primary));
}

TEST_F(CollectibleVfxTest, TheRegistryReplacesByIdAndNeverForgets) {
    VfxManager::Instance()->Initialize(FromJson<QList<CollectibleVfxDefinitionDTO>>(
        QString(R"([{"id": "plain", "template": "first"}, {"id": "plain", "template": "second"}])")));
    // Within one list the later entry with the same id wins. "foil" is not in this list and stays
    // registered from the fixture.
    EXPECT_EQ(VfxManager::Instance()->TryGetDefinition("plain")->Template(), "second");
    EXPECT_EQ(VfxManager::Instance()->TryGetDefinition("foil")->Template(), "holo_foil");
    EXPECT_FALSE(VfxManager::Instance()->TryGetDefinition("nowhere"));
}

TEST_F(CollectibleVfxTest, AuthoredDefinitionsKeepTheFirstColourOfAKey) {
    ExpectProblem("Key already exists! Primary");
    const CollectibleVfxDefinitionModel authored(
        "sparkles", 0.7F,
        {{VfxColorDataKey::Primary, Color{0, 1, 0, 1}}, {VfxColorDataKey::Primary, Color::White()}}, {},
        ValueMap{{"count", 12}});
    EXPECT_EQ(authored.TryGetColor(VfxColorDataKey::Primary), (Color{0, 1, 0, 1}));
    int count = 0;
    EXPECT_TRUE(authored.TryGetAttributeValue<int>("count", count));
    EXPECT_EQ(count, 12);
    EXPECT_EQ(authored.GetColors().size(), 1);
    // The definition is handed over directly, so no registered id is needed. The layer follows
    // from the channel: 2 gives Overlay, where channel 0 gave Main.
    EXPECT_EQ(
        VfxDataModel(2, std::make_shared<const CollectibleVfxDefinitionModel>(authored), {}).RenderLayer(),
        VfxRenderLayer::Overlay);
}

} // namespace
} // namespace Vexlin::Testing
