/*
 * Writes values into the property fields of card art and checks what reaches the data records of
 * its effects. Set finds a field by the name of its child object and awaits the outcome; the
 * record is then read back through the effect or generator track that owns it. Successive writes
 * in a test share one art object, so later checks rest on what earlier ones left. The picture
 * tests start the caches and the texture manager before they build their art.
 */
#include "cards/effects/fields/VfxDataFields.h"
#include "cards/collectibles/CollectibleModel.h"
#include "cards/effects/embedded/EmbeddedVfx.h"
#include "cards/effects/tracks/CollectibleVfxGeneratorTrack.h"
#include "core/assets/TextureManager.h"
#include "core/config/URLs.h"
#include "core/images/DiskCacheManager.h"
#include "core/images/MemoryCacheManager.h"
#include "engine/records/Json.h"
#include "tests/support/app/ServerTest.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Testing {
namespace {

using namespace Collectibles;

/// The component of that name on the art object.
template <class T>
Ref<T> Named(const Ref<SceneObject>& art, const QString& name) {
    // Front and Back are components of the same object, so a lookup by type alone could not tell
    // them apart. The name compared is the component's own, not that of its object.
    for (const Ref<T>& component : art->GetComponents<T>()) {
        if (component->objectName() == name) {
            return component;
        }
    }
    // ColourOf dereferences the result at once, so it must be given a name that the art contains.
    return nullptr;
}

/// Two effects of a card's art, each with a record of its own, and the fields that write into them.
constexpr auto Art = R"(
SceneObject {
    objectName: "Art"
    EmbeddedVfx { id: front; objectName: "Front"; embeddedVfxData: VfxDataModelInitializer { templateIds: ["foil"] } }
    EmbeddedVfx { id: back; objectName: "Back"; embeddedVfxData: VfxDataModelInitializer { templateIds: ["foil"] } }
    SceneObject { objectName: "Colour"; EmbeddedVfxColorPropertyField { embeddedVfxList: [front, back] } }
    SceneObject { objectName: "Lonely"; EmbeddedVfxColorPropertyField { } }
    SceneObject { objectName: "ColourMap"; EmbeddedVfxColorMapPropertyField {
        embeddedVfxList: [front]
        keyPairs: [KeyColorPair { key: "gold"; color: "#ffcc00" }, KeyColorPair { key: "gold"; color: "red" }]
    } }
    SceneObject { objectName: "Glow"; EmbeddedVfxColorAttributePropertyField { embeddedVfxList: [front]; attributeName: "glow" } }
    SceneObject { objectName: "Nameless"; EmbeddedVfxColorAttributePropertyField { embeddedVfxList: [front] } }
    SceneObject { objectName: "Look"; EmbeddedVfxMapPropertyField {
        embeddedVfx: back
        keyPairs: [KeyVfxDataPair { key: "prism"; data: prism }]
    } }
    VfxDataModelInitializer { id: prism; templateIds: ["prism"] }
    CollectibleVfxGeneratorTrack { id: generator; vfxData: VfxDataModelInitializer { templateIds: ["spark"] } }
    SceneObject { objectName: "Spark"; CollectibleVfxGeneratorColorField { generator: generator } }
}
)";

struct VfxDataFields : EngineTest {
    VfxDataFields() { art = Instantiate(Art); }

    // The lookup is by base class, which works for every kind of field because each one sits alone
    // in a named child object.
    Ref<Fields::PropertyField> Field(const QString& name) const {
        return art->Find(name)->GetComponent<Fields::PropertyField>();
    }
    TaskOutcome Set(const QString& field, const Value& value) { return Await(Field(field)->SetValue(value)); }

    Ref<EmbeddedVfx> Effect(const QString& name) const { return Named<EmbeddedVfx>(art, name); }
    // Reads the model at index 0 for the record's first template id. No record gives null, which
    // callers must rule out before they dereference it.
    static VfxDataModelPtr ModelOf(const Ref<VfxDataModelInitializer>& data) {
        return data ? data->GetModel(0, data->TemplateIds().value(0), nullptr) : nullptr;
    }
    // The result is empty if the definition has no Primary colour. The effect must hold a record,
    // so this cannot be asked of Back once an unknown key has cleared it.
    std::optional<Color> ColourOf(const QString& effect) const {
        return ModelOf(Effect(effect)->Data())->Definition()->TryGetColor(VfxColorDataKey::Primary);
    }

    Ref<SceneObject> art;
};

TEST_F(VfxDataFields, ColoursGoIntoTheSlotsOfEveryTargetAndOddValuesOnlyWarn) {
    // Eight digits are read with alpha last: FF is red 1, 80 is 128, so alpha is 128 / 255, about
    // 0.5. QColor would take the same text as alpha first.
    EXPECT_EQ(Set("Colour", "#FF000080"), TaskOutcome::Success());
    EXPECT_EQ(ColourOf("Front"), Color(1, 0, 0, 128 / 255.0F));
    // Front has just been pinned to a real colour, so this equality cannot hold merely because
    // both are empty.
    EXPECT_EQ(ColourOf("Back"), ColourOf("Front"));

    // Text that is no colour still counts as success and carries the warning as its message,
    // whereas a field without targets or an empty value fails.
    ExpectProblem("'Colour' EmbeddedVfxColorPropertyField could not parse color [sunset]");
    EXPECT_EQ(Set("Colour", "sunset"),
              (TaskOutcome{true, "'Colour' EmbeddedVfxColorPropertyField could not parse color [sunset]"}));
    EXPECT_EQ(Set("Lonely", "#FFFFFF"),
              TaskOutcome::Failure("'Lonely' EmbeddedVfxColorPropertyField found no Embedded VFX "));
    EXPECT_FALSE(Set("Colour", Value()).success);

    // The first pair of a key wins; an unknown key writes nothing, and an empty one says nothing.
    ExpectProblem("Multiple keys found: gold");
    EXPECT_EQ(Set("ColourMap", "gold"), TaskOutcome::Success());
    // Front held half-transparent red until now and the second gold pair is red, so this colour
    // can only come from the first pair.
    EXPECT_EQ(ColourOf("Front"), Color(QColor("#ffcc00")));
    ExpectProblem("could not find key [silver]");
    EXPECT_TRUE(Set("ColourMap", "silver").success);
    EXPECT_EQ(Set("ColourMap", ""), TaskOutcome::Success());
    EXPECT_EQ(ColourOf("Front"), Color(QColor("#ffcc00")));

    EXPECT_EQ(Set("Glow", "#00FF00"), TaskOutcome::Success());
    // The attribute field stores the colour under its configured name instead of in a slot.
    // Nameless has a target too, so the missing name alone makes it fail.
    EXPECT_TRUE(ModelOf(Effect("Front")->Data())->Definition()->AttributeValues().Contains("glow"));
    EXPECT_EQ(
        Set("Nameless", "#00FF00"),
        TaskOutcome::Failure("'Nameless' EmbeddedVfxColorAttributePropertyField has no Attribute Name"));

    // This field points at a generator track instead of a list of effects, so the colour is read
    // back from the track's own record.
    EXPECT_EQ(Set("Spark", "#0000FF"), TaskOutcome::Success());
    const Ref<CollectibleVfxGeneratorTrack> generator = art->GetComponent<CollectibleVfxGeneratorTrack>();
    EXPECT_EQ(ModelOf(generator->VfxData())->Definition()->TryGetColor(VfxColorDataKey::Primary),
              Color(0, 0, 1));
}

TEST_F(VfxDataFields, AMapGivesItsEffectTheNamedRecordItselfAndAnUnknownKeyTakesItAway) {
    // Holds the record Back starts with, whose template is foil, so that the inequality below can
    // show that another record took its place.
    const Ref<VfxDataModelInitializer> prism = Effect("Back")->Data();
    EXPECT_EQ(Set("Look", "prism"), TaskOutcome::Success());
    const Ref<VfxDataModelInitializer> shared = Effect("Back")->Data();
    ASSERT_TRUE(shared);
    EXPECT_EQ(shared->TemplateIds(), QStringList{"prism"});
    EXPECT_NE(shared, prism);

    // Unlike the colour map, which leaves its target alone on an unknown key, this map clears the
    // record and still reports success. Front is not its target and keeps its own.
    EXPECT_EQ(Set("Look", "chrome"), TaskOutcome::Success());
    EXPECT_FALSE(Effect("Back")->Data());
    EXPECT_TRUE(Effect("Front")->Data());
}

TEST_F(VfxDataFields, ACardChoosesItsRecordByOnePropertyAndARestrictedOneByAnother) {
    // The effect named own starts without a record, so whatever it holds later was put there by
    // the field.
    const Ref<SceneObject> chooser = Instantiate(R"(
        SceneObject {
            objectName: "Chooser"
            EmbeddedVfx { id: own }
            EmbeddedVfxKeyMapWithRestrictorPropertyField {
                keyMapType: "Identifier"; keyRestrictorType: "Year"; embeddedVfx: own
                evaluation: PropertyFieldNumericObject { comparison: PropertyFieldNumericObject.LessThan; value: 2000 }
                keyPairs: [
                    KeyPairVfxRestrictorData { key: "c1"; useRestriction: true; value: modern; valueWithRestriction: vintage },
                    KeyPairVfxRestrictorData { key: "c2"; value: modern; valueWithRestriction: vintage }
                ]
            }
            VfxDataModelInitializer { id: modern; templateIds: ["modern"] }
            VfxDataModelInitializer { id: vintage; templateIds: ["vintage"] }
        })");
    const auto field = chooser->GetComponent<EmbeddedVfxKeyMapWithRestrictorPropertyField>();
    // The first arg call fills both places marked %1 and the second fills the year: c1 and 1998
    // give id c1, identifier c1 and year 1998.
    const auto card = [](const char* id, int year) {
        const QString dto =
            QString(R"({"id": "%1", "year": %2, "options": {"identifier": "%1"}})").arg(id).arg(year);
        return Value(
            std::make_shared<CollectibleModel>(std::make_shared<UnopenableCollectibleDefinitionDTO>(
                                                   FromJson<UnopenableCollectibleDefinitionDTO>(dto)),
                                               "owner"));
    };
    // A missing record becomes the text none, so the table below can expect it like any template
    // id.
    const auto chosen = [&] {
        const Ref<VfxDataModelInitializer> data = chooser->GetComponent<EmbeddedVfx>()->Data();
        return data ? data->TemplateIds().value(0) : QString("none");
    };
    // Old cards of a restricted key take its other record; a key that does not restrict always has the first.
    for (const auto& [id, year, expected] :
         {std::tuple{"c1", 1998, "vintage"}, std::tuple{"c1", 2024, "modern"},
          std::tuple{"c2", 1998, "modern"}, std::tuple{"c9", 1998, "none"}}) {
        // With the limit at 2000, c1 takes vintage for 1998 and modern for 2024; c2 stays modern
        // for 1998 because it sets no restriction. The unknown c9 comes last, when modern is still
        // in place, so none shows that the record was removed.
        EXPECT_EQ(Await(field->SetValue(card(id, year))), TaskOutcome::Success()) << id;
        EXPECT_EQ(chosen(), expected) << id << " " << year;
    }
}

/// The two picture kinds, against the sandbox's images.
struct VfxPictureFields : ServerTest {
    // Each start is awaited in turn before the art exists, so no picture can be requested ahead of
    // them.
    VfxPictureFields() {
        Await(MemoryCacheManager::Create()->StartupAsync());
        Await(DiskCacheManager::Create()->StartupAsync());
        Await(TextureManager::Create()->StartupAsync());
        art = Instantiate(R"(
            SceneObject {
                objectName: "Art"
                EmbeddedVfx { id: front; embeddedVfxData: VfxDataModelInitializer { templateIds: ["foil"] } }
                SceneObject {
                    objectName: "Mask"
                    EmbeddedVfxDataMaskPropertyField {
                        embeddedVfxList: [front]; dataMaskKey: "Primary_T"; textureFetchAsync: maskFetch
                    }
                    TextureFetchAsync { id: maskFetch }
                }
                SceneObject {
                    objectName: "Sheen"
                    EmbeddedVfxTextureAttributePropertyField {
                        embeddedVfxList: [front]; attrinuteName: "sheen"; textureFetchAsync: sheenFetch
                    }
                    TextureFetchAsync { id: sheenFetch }
                }
                SceneObject {
                    objectName: "Nameless"
                    EmbeddedVfxTextureAttributePropertyField { embeddedVfxList: [front]; textureFetchAsync: namelessFetch }
                    TextureFetchAsync { id: namelessFetch }
                }
            })");
    }

    TaskOutcome Set(const QString& field, const Value& value) {
        return Await(art->Find(field)->GetComponent<Fields::PropertyField>()->SetValue(value));
    }
    // The art has a single effect, so its type is enough to find it, and foil matches the template
    // id given above.
    VfxDataModelPtr Model() const {
        const Ref<VfxDataModelInitializer> data = art->GetComponent<EmbeddedVfx>()->Data();
        return data->GetModel(0, "foil", nullptr);
    }

    Ref<SceneObject> art;
    // Set before the constructor body runs, and so before the caches start.
    const QString url = URLs::GetNewsThumbnailImageSqrUrl("opening");
};

TEST_F(VfxPictureFields, ADownloadedPictureFillsTheMaskOrNamedAttributeAndAFailureSaysWhy) {
    // The mask field takes a list with the address first, while the attribute field below takes
    // the bare address.
    EXPECT_EQ(Set("Mask", ValueList{url, false}), TaskOutcome::Success());
    const std::optional<VfxImageData> mask = Model()->TryGetMask(VfxImageDataKey::Primary_T);
    ASSERT_TRUE(mask);
    // A mask entry alone is not enough; the downloaded texture must be in it.
    EXPECT_TRUE(mask->texture);

    EXPECT_EQ(Set("Sheen", url), TaskOutcome::Success());
    EXPECT_TRUE(Model()->Definition()->AttributeValues().Contains("sheen"));
    // Sheen has just succeeded with the same address, so only the missing attribute name can
    // explain this failure.
    EXPECT_EQ(Set("Nameless", url),
              TaskOutcome::Failure(
                  "'Nameless' EmbeddedVfxTextureAttributePropertyField error - No Attribute Name"));
    // A number holds no address, so the message quotes an empty texture name.
    EXPECT_EQ(Set("Mask", 7), TaskOutcome::Failure(
                                  "'Mask' EmbeddedVfxDataMaskPropertyField error - Could not load '' texture "
                                  "because of an unknown error"));
}

} // namespace
} // namespace Vexlin::Testing
