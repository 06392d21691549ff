/*
 * Checks what PackDefinitionModel derives from a pack's JSON: the card count text, the expiry
 * date, the pictures with their fallback, the templates for its two sides and the nested odds.
 * Most tests parse a small literal and ask the model one question, so each literal holds only the
 * keys that matter to it. Missing keys are allowed and lead to empty or null results, while a
 * value of the wrong type makes the parsing throw.
 */
#include "features/packs/data/PackDefinitionModel.h"
#include "engine/records/Json.h"
#include "tests/support/app/ServerTest.h"

namespace Vexlin::Testing {
namespace {

using namespace Packs;

// Lets a JsonError through to the caller, which the tests for ill-typed values rely on.
PackDefinitionModel Pack(const char* json) {
    return FromJson<PackDefinitionModel>(QByteArray(json));
}

class PackDefinitions : public ServerTest {};

TEST_F(PackDefinitions, TheCardCountShowsTheFixedCountOrTheRangeOfTheOdds) {
    // A fixed count wins over the odds, so 5 is shown although they list 2 and 9. Otherwise the
    // text runs from the lowest to the highest count, whatever their order: 5, 3, 5 gives 3-5.
    // Equal ends shrink to one number, so 4 and 4 give 4, even without a type. With no odds to
    // read there is no text at all.
    const std::pair<const char*, QString> cases[] = {
        {R"({"card_count_type": "fixed", "card_count": 5, "card_count_odds": [{"count": 2}, {"count": 9}]})",
         "5 cards per pack"},
        {R"({"card_count_type": "variable", "card_count_odds": [{"count": 5}, {"count": 3}, {"count": 5}]})",
         "3-5 cards per pack"},
        {R"({"card_count_odds": [{"count": 4, "odds": 0.5}, {"count": 4, "odds": 0.5}]})",
         "4 cards per pack"},
        {R"({"card_count_type": "variable", "card_count_odds": []})", ""},
        {R"({"card_count_type": "variable", "card_count_odds": null})", ""},
        {R"({})", ""},
    };
    for (const auto& [json, expected] : cases) {
        EXPECT_EQ(Pack(json).CardCountDisplay(), expected) << json;
    }
}

TEST_F(PackDefinitions, ExpiryIsReadOnceAndAbsentOrUnreadableDatesMeanNone) {
    const PackDefinitionModel timeless = Pack(R"({"id": "p"})");
    EXPECT_FALSE(timeless.DoesExpire());
    // The minimum date stands for no expiry, so callers should ask DoesExpire() before they show
    // or compare the date.
    EXPECT_TRUE(timeless.ExpirationDate().IsMinValue());

    PackDefinitionModel expiring = Pack(R"({"expires_at": "2027-01-02T03:04:05Z"})");
    EXPECT_TRUE(expiring.DoesExpire());
    EXPECT_EQ(expiring.ExpirationDate(), DateTime::Utc(2027, 1, 2, 3, 4, 5));
    // The first read keeps the parsed date, so changing the text afterwards has no effect; the
    // text must be final before the date is asked for.
    expiring.ExpirationDateString = "2030-01-01";
    EXPECT_EQ(expiring.ExpirationDate(), DateTime::Utc(2027, 1, 2, 3, 4, 5));

    // Text that is no date gives the minimum date and does not throw.
    EXPECT_TRUE(Pack(R"({"expires_at": "soon"})").ExpirationDate().IsMinValue());
}

TEST_F(PackDefinitions, ImagesFallBackToThePackAreaOfTheOpeningImage) {
    const PackDefinitionModel pictured = Pack(R"({"img": "pack-a", "pack_opening_img": "open-a"})");
    EXPECT_TRUE(pictured.GetPropertyFieldValue(PackDefinitionProperty::Image_Small)
                    .ToString()
                    .endsWith("pack-a_s.png"));
    EXPECT_TRUE(pictured.GetPropertyFieldValue(PackDefinitionProperty::Image_Normal_Or_Opening)
                    .ToString()
                    .endsWith("pack-a.png"));

    const PackDefinitionModel unpictured = Pack(R"({"pack_opening_img": "open-a"})");
    // The plain image property never falls back; only the properties ending in Or_Opening do.
    EXPECT_TRUE(unpictured.GetPropertyFieldValue(PackDefinitionProperty::Image_Small).IsNull());
    const Value opening = unpictured.GetPropertyFieldValue(PackDefinitionProperty::Image_Small_Or_Opening);
    // The fallback is a list of two, the opening image and then the area of it that shows the
    // pack, where an ordinary picture is a single value. Code that displays it has to handle both
    // forms.
    ASSERT_TRUE(opening.AsList() && opening.AsList()->size() == 2);
    EXPECT_TRUE(opening.AsList()->at(0).ToString().endsWith("open-a.jpg"));
    EXPECT_DOUBLE_EQ(opening.AsList()->at(1)["y"].To<double>(), 0.283);
    EXPECT_DOUBLE_EQ(opening.AsList()->at(1)["height"].To<double>(), 0.718);

    EXPECT_TRUE(Pack("{}").GetPropertyFieldValue(PackDefinitionProperty::Image_Normal_Or_Opening).IsNull());
}

// Turns the opening image off in the settings, which takes away the fallback tested above.
class PackDefinitionsWithoutOpeningImages : public ServerTest {
protected:
    PackDefinitionsWithoutOpeningImages() : ServerTest("[URLs]\nUsePackOpeningImage = false\n") {}
};

TEST_F(PackDefinitionsWithoutOpeningImages, APackWithoutAPictureShowsNothing) {
    const PackDefinitionModel unpictured = Pack(R"({"pack_opening_img": "open-a"})");
    EXPECT_TRUE(unpictured.GetPropertyFieldValue(PackDefinitionProperty::Image_Small_Or_Opening).IsNull());
    EXPECT_TRUE(unpictured.GetPropertyFieldValue(PackDefinitionProperty::Image_Normal_Or_Opening).IsNull());
}

TEST_F(PackDefinitions, APackIsShownFrontAndBackFromFreshSubTemplates) {
    const PackDefinitionModel pack = Pack(R"({"id": "p1", "english_name": "Premier"})");
    EXPECT_EQ(pack.Id(), "p1");
    EXPECT_EQ(pack.Name(), "Premier");
    StringMap<Templates::SubTemplateRef> first = pack.SubTemplates();
    EXPECT_EQ(first.Keys(), QStringList({"front", "back"}));
    EXPECT_EQ(first.At("back").SubTemplateKey, "UIBack");
    // Each call builds a new map, so a caller may change its own copy without taking a side away
    // from the pack.
    first.Remove("front");
    EXPECT_EQ(pack.SubTemplates().Count(), 2);
    // Both calls return the same shared object, so an empty pack can be recognised by comparing
    // with it.
    EXPECT_EQ(PackDefinitionModel::Empty(), PackDefinitionModel::Empty());
    EXPECT_TRUE(PackDefinitionModel::Empty()->id.isEmpty());
}

TEST_F(PackDefinitions, InstancesAndBucketsReadTheirKeys) {
    // The keys and the types differ from the fields in places: reserved is the number 1 but reads
    // as true, and owner in the history fills OwnerId.
    const auto instance =
        FromJson<PackInstanceModel>(QByteArray(R"({"id": "i1", "pack_id": "p1", "owner_id": "me",
        "owner_type": "profile", "reserved": 1, "card_instance_ids": ["c1"],
        "history": [{"owner": "me", "action": "granted", "timestamp": "2026-01-01"}]})"));
    EXPECT_EQ(instance.PackId, "p1");
    EXPECT_TRUE(instance.Reserved);
    EXPECT_EQ(instance.History.at(0).OwnerId, "me");

    const PackDefinitionModel pack = Pack(R"({"odds_buckets": [{"name": "rare", "bucket_entry_odds": 1,
        "cards_to_choose_count": 1, "cards": [{"card_id": "c1", "sold_out": true}]}],
        "parallel_buckets": [{"parallel_id": "gold", "bucket_entry_odds": 0.05}], "category": {"any": "shape"}})");
    EXPECT_TRUE(pack.OddsBuckets->at(0).cards.at(0).soldOut);
    EXPECT_FLOAT_EQ(pack.ParallelBuckets->at(0).bucketEntryOdds, 0.05f);
    // Category has no fixed shape; whatever the server sends is kept and can be looked up by key.
    EXPECT_EQ(pack.Category["any"].ToString(), "shape");
    // Absent or null values are accepted, but text for a number or an object for a list is refused
    // rather than read as empty.
    EXPECT_THROW(Pack(R"({"card_count": "five"})"), JsonError);
    EXPECT_THROW(Pack(R"({"odds_buckets": {"name": "rare"}})"), JsonError);
}

} // namespace
} // namespace Vexlin::Testing
