/*
 * Checks the records behind a claim: the server's answer, a bundle of rewards and the single
 * reward items. JSON text is read into RedemptionResponseData or RedeemableData, and Bundle wraps
 * the latter in a Redeemable together with optional pack definitions. The tests then pin down how
 * absent, null and empty fields read, what a bundle counts as, and when two bundles or items are
 * equal. The last test feeds the sandbox's grant through the same reader, which ties the sandbox
 * to the format.
 */
#include "engine/records/Json.h"
#include "engine/time/Clock.h"
#include "features/redemption/business/RedeemableItemData.h"
#include "features/redemption/data/Redeemable.h"
#include "tests/support/app/ServerTest.h"

#include <boost/json/parse.hpp>

namespace Vexlin::Testing {
namespace {

using namespace Redemption;
using Type = Redeemable::RedeemableType;

// Without `definitions` the bundle is given no definition map, which is not the same as an empty
// one. Malformed fields in either text throw from FromJson.
Redeemable Bundle(const char* json, const char* definitions = nullptr) {
    auto record = std::make_shared<const RedeemableData>(FromJson<RedeemableData>(QByteArray(json)));
    if (!definitions) {
        return Redeemable(record, std::nullopt);
    }
    return Redeemable(record, FromJson<PackDefinitionMap>(QByteArray(definitions)));
}

// The server fixture supplies the sandbox and the guest sign-in that the grant test uses.
class RedemptionRecords : public ServerTest {};

TEST_F(RedemptionRecords, AClaimAnswerReadsAbsentNullAndEmptyFieldsApart) {
    const auto full = FromJson<RedemptionResponseData>(QByteArray(R"({
        "xp": 5, "vip": 2, "gems": 3, "coins": 100, "tickets": 1,
        "profile_tags_added": ["a", "b"], "profile_tags_removed": [],
        "pack_instance_ids": {"i2": "p1", "i1": "p1"},
        "pack_definitions": {"p1": {"id": "p1", "card_count_type": "fixed", "card_count": 5}},
        "collectible_instances": [{"collectible_definition_id": "c1", "collectible_definition": {"id": "c1"}}],
        "customization_unlocks": {"avatar": ["av"], "user_title1": null},
        "user_profile": {"id": "me", "coins": 1100},
        "customization_instance": {"id": "cu", "avatar_unlocked": ["av"]},
        "trophy_instances": [{"id": "t1", "trophy_definition": {"id": "td"}}],
        "set_tokens": {"collection_id": "s1", "currency_bank": 4},
        "unknown": {"skipped": true}})"));
    EXPECT_EQ(full.Coins, 100);
    // The map keeps the order of the JSON, i2 before i1, and is not sorted. Both instances may
    // point at the same pack.
    EXPECT_EQ(full.PackInstanceIds->Keys(), QStringList({"i2", "i1"}));
    EXPECT_EQ(full.PackDefinitions->At("p1").CardCount, 5);
    EXPECT_EQ(full.CollectibleInstances->at(0).collectibleDefinitionDto->Id, "c1");
    // A null inside the unlocks stays as a key without a value, so At finds it and the caller has
    // to check has_value.
    EXPECT_FALSE(full.CustomizationUnlocks->At("user_title1").has_value());
    EXPECT_EQ(full.UserProfile->Id, "me");
    EXPECT_EQ(full.Trophies->at(0).TrophyDefinition->Id, "td");
    EXPECT_TRUE(full.HasValidCustomization());
    EXPECT_TRUE(full.HasCustomizationUnlocks());
    EXPECT_TRUE(full.HasSetTokens());
    // The text has a fixed order and leaves out the empty list of removed tags. VIP, the profile
    // and the collectibles are not in it although the answer has them.
    EXPECT_EQ(full.ToString(),
              "Xp=5\nGems=3\nCoins=100\nTickets=1\nProfileTagsAdded=['a', 'b']\n"
              "PackInstanceIds=['[i2, p1]', '[i1, p1]']\n"
              "PackDefinitions=['[p1, Vexlin::Packs::PackDefinitionModel]']\nSetTokens=['s1': 4]");

    // An absent field and a null one must read the same: 0 for numbers, unset for the rest.
    for (const char* nothing : {"{}", R"({"xp": null, "user_profile": null, "pack_instance_ids": null,
                                        "customization_instance": null, "set_tokens": null})"}) {
        const auto empty = FromJson<RedemptionResponseData>(QByteArray(nothing));
        EXPECT_EQ(empty.Xp, 0) << nothing;
        EXPECT_FALSE(empty.UserProfile || empty.PackInstanceIds || empty.SetTokens || empty.Trophies)
            << nothing;
        EXPECT_FALSE(empty.HasValidCustomization() || empty.HasCustomizationUnlocks() ||
                     empty.HasSetTokens());
        EXPECT_EQ(empty.ToString(), "");
    }
    // A response can be built around no data at all and still answers its questions.
    EXPECT_EQ(RedemptionResponse(nullptr).ToString(), "No Data");
    EXPECT_FALSE(RedemptionResponse(nullptr).HasValidCustomization());
}

TEST_F(RedemptionRecords, WeakClaimDetailsCountAsNothingAndWrongTypesAreRefused) {
    // A single type with a non-empty list is enough to count. Empty lists and nulls do not, even
    // when the object itself is there.
    const std::pair<const char*, bool> unlocks[] = {
        {R"({})", false},
        {R"({"customization_unlocks": {}})", false},
        {R"({"customization_unlocks": {"avatar": [], "user_title2": null}})", false},
        {R"({"customization_unlocks": {"frame": ["f"]}})", true},
    };
    for (const auto& [json, expected] : unlocks) {
        EXPECT_EQ(FromJson<RedemptionResponseData>(QByteArray(json)).HasCustomizationUnlocks(), expected)
            << json;
    }
    // Set tokens need both a set and an amount above zero; a fraction such as 3.5 is accepted. The
    // by-set form {"s1": 4} has neither expected field, so it reads without an error but counts as
    // nothing.
    const std::pair<const char*, bool> tokens[] = {
        {R"({"set_tokens": {"collection_id": "", "currency_bank": 5}})", false},
        {R"({"set_tokens": {"collection_id": "s1", "currency_bank": 0}})", false},
        {R"({"set_tokens": {"collection_id": "s1"}})", false},
        {R"({"set_tokens": {"s1": 4}})", false},
        {R"({"set_tokens": {"collection_id": "s1", "currency_bank": 3.5}})", true},
    };
    for (const auto& [json, expected] : tokens) {
        EXPECT_EQ(FromJson<RedemptionResponseData>(QByteArray(json)).HasSetTokens(), expected) << json;
    }
    EXPECT_FALSE(FromJson<RedemptionResponseData>(QByteArray(R"({"customization_instance": {"id": ""}})"))
                     .HasValidCustomization());
    // Only the one field that was set shows up in the text.
    EXPECT_EQ(FromJson<RedemptionResponseData>(QByteArray(R"({"coins": 10})")).ToString(), "Coins=10");

    // A wrong type throws instead of falling back to a default: text for a number, a list for a
    // map, a number for an object, an object for a list.
    for (const char* wrong : {R"({"coins": "many"})", R"({"pack_instance_ids": ["i1"]})",
                              R"({"set_tokens": 4})", R"({"collectible_instances": {}})"}) {
        EXPECT_THROW(FromJson<RedemptionResponseData>(QByteArray(wrong)), JsonError) << wrong;
    }
    // A bundle's set tokens are counts by set, and do not read as a claim answer's one object.
    EXPECT_THROW(FromJson<RedeemableData>(QByteArray(R"({"set_tokens": {"collection_id": "s1"}})")),
                 JsonError);
}

TEST_F(RedemptionRecords, ABundleNamesItsSingleKindAndCountsIdsNotCopies) {
    struct Case {
        const char* json;
        int unique;
        Type type;
        int quantity;
        bool hasAny;
    };
    // Bundles with nothing that shows say so in the log.
    ExpectProblem("BAD REDEEMABLE!");
    // Copies do not count: three of pack p1 are 1 unique item with quantity 1, while 7 gems have
    // quantity 7. Two unique items make the type Mixed with quantity -1. VIP, tickets and set
    // tokens add nothing, so a bundle of only those has nothing to show. XP adds to the count but
    // has no type of its own, and a frame gives the Customization type without adding to the
    // count.
    const Case cases[] = {
        {R"({"packs": {"p1": 3}})", 1, Type::Pack, 1, true},
        {R"({"coins": 100, "gems": 50})", 2, Type::Mixed, -1, true},
        {R"({"vip": 10})", 0, Type::Mixed, -1, false},
        {R"({"set_tokens": {"s1": 4}, "tickets": 2})", 0, Type::Mixed, -1, false},
        {R"({"customization_unlocks": {"avatar": ["a1"]}})", 1, Type::Customization, 1, true},
        {R"({"customization_unlocks": {"avatar": ["a1", "a2"]}})", 2, Type::Mixed, -1, true},
        {R"({"customization_unlocks": {"user_title1": ["t1"]}})", 1, Type::Customization, 0, true},
        {R"({"customization_unlocks": {"frame": ["f1"]}})", 0, Type::Customization, 0, true},
        {R"({"collectibles": {"c1": 3}})", 1, Type::Collectible, 1, true},
        {R"({"trophies": ["t1"]})", 1, Type::Trophy, 1, true},
        {R"({"gems": 7, "vip": 3})", 1, Type::Gems, 7, true},
        {R"({"xp": 50})", 1, Type::Mixed, -1, true},
    };
    for (const Case& expected : cases) {
        const Redeemable bundle = Bundle(expected.json);
        EXPECT_EQ(bundle.NumUniqueItems(), expected.unique) << expected.json;
        EXPECT_EQ(bundle.CurrentRedeemableType(), expected.type) << expected.json;
        EXPECT_EQ(bundle.QuantityOfSingleRedeemable(), expected.quantity) << expected.json;
        EXPECT_EQ(bundle.HasAny(), expected.hasAny) << expected.json;
    }
    // Analytics gets the type as text, and follows the same rule for mixed bundles.
    EXPECT_EQ(Bundle(R"({"packs": {"p1": 3}})").AnalyticsType(), "Pack");
    EXPECT_EQ(Bundle(R"({"coins": 1, "xp": 1})").AnalyticsType(), "Mixed");
}

TEST_F(RedemptionRecords, ABundleWithoutARecordGrantsNothing) {
    // Definitions are passed in on purpose: without a record there are no packs to match, so even
    // these must not come out.
    const Redeemable bundle(nullptr, PackDefinitionMap{{"p1", {}}});
    EXPECT_EQ(bundle.Coins() + bundle.Gems() + bundle.XP() + bundle.VIP(), 0);
    EXPECT_TRUE(bundle.Packs().IsEmpty() && bundle.Collectibles().IsEmpty() && bundle.Trophies().isEmpty());
    EXPECT_TRUE(bundle.UnlockedCustomizationIdsOfType("avatar").isEmpty());
    EXPECT_FALSE(bundle.SetTokens() || bundle.PackDefinitions() || bundle.Data());
    EXPECT_FALSE(bundle.HasAny() || bundle.HasPackDefinitions() || bundle.HasSetTokens() ||
                 bundle.HasCustomizations());
    // -1 stands for "no stock to count", as opposed to 0 for sold out, and the minimum date stands
    // for "no expiry".
    EXPECT_EQ(bundle.RemainingCount(), -1);
    EXPECT_TRUE(bundle.ExpirationDate().IsMinValue());
}

TEST_F(RedemptionRecords, StockAndExpiryComeFromTheDefinitionsOfTheBundlesPacks) {
    // The dates are relative to now, so the test does not age. The "o" format keeps full
    // precision, which lets the parsed date equal the bundle's further down.
    const QString soon = Clock::UtcNow().AddDays(2).ToString("o");
    const QString later = Clock::UtcNow().AddDays(9).ToString("o");
    // Pack a has 7 - 2 = 5 left and b has 2, as an absent sold count is 0, so the bundle's stock
    // is the smaller one, 2. The argument order gives a the later date and b the sooner one, and
    // the sooner one wins.
    const Redeemable counted =
        Bundle(R"({"packs": {"a": 1, "b": 1, "missing": 1}})",
               QString(R"({"a": {"show_count": true, "max_purchase_count": 7, "sold_count": 2,
                                                        "expires_at": "%1"},
                                                  "b": {"show_count": true, "max_purchase_count": 2,
                                                        "expires_at": "%2", "parallel_buckets": [{"name": "x"}]},
                                                  "unrelated": {"show_count": true}})")
                   .arg(later, soon)
                   .toUtf8()
                   .constData());
    // Definitions are cut down to the bundle's packs: "unrelated" goes, and "missing" has none,
    // which leaves two definitions for three packs.
    EXPECT_EQ(counted.PackDefinitions()->Keys(), QStringList({"a", "b"}));
    EXPECT_EQ(counted.Packs().Count(), 3);
    EXPECT_EQ(counted.RemainingCount(), 2);
    EXPECT_FALSE(counted.IsSoldOut());
    EXPECT_TRUE(counted.DoesExpire());
    EXPECT_FALSE(counted.IsExpired());
    EXPECT_EQ(counted.ExpirationDate(), DateTime::Parse(soon));
    // One pack with parallel buckets, here b, is enough for the bundle.
    EXPECT_TRUE(counted.HasParallelBucket());
    EXPECT_FALSE(counted.HasOddsBuckets());

    // Selling 5 of 3 would leave -2; the count stops at 0.
    const Redeemable oversold = Bundle(
        R"({"packs": {"a": 1}})", R"({"a": {"show_count": true, "max_purchase_count": 3, "sold_count": 5}})");
    EXPECT_EQ(oversold.RemainingCount(), 0);
    EXPECT_TRUE(oversold.IsSoldOut());

    // Without `show_count` there is no stock to report, so the bundle is not sold out either. An
    // unreadable date still makes DoesExpire true, but reads as the minimum date and does not
    // count as expired.
    const Redeemable uncounted = Bundle(R"({"packs": {"a": 1}})", R"({"a": {"expires_at": "not a date"}})");
    EXPECT_EQ(uncounted.RemainingCount(), -1);
    EXPECT_FALSE(uncounted.IsSoldOut() || uncounted.ShowCount());
    EXPECT_TRUE(uncounted.DoesExpire());
    EXPECT_FALSE(uncounted.IsExpired());
    EXPECT_TRUE(uncounted.ExpirationDate().IsMinValue());

    const Redeemable past =
        Bundle(R"({"packs": {"a": 1}})", R"({"a": {"expires_at": "2020-01-01T00:00:00Z"}})");
    EXPECT_TRUE(past.IsExpired());
}

TEST_F(RedemptionRecords, BundlesCompareByWhatTheyGrantThatShows) {
    const char* base = R"({"coins": 5, "packs": {"p": 1}, "collectibles": {"c": 2},
                           "customization_unlocks": {"avatar": ["a", "b"]}, "trophies": ["t"]})";
    // The first case differs from the base in XP, VIP, set tokens and the order of the avatars,
    // and is still equal. Each of the others changes one thing that matters: a pack's count, the
    // collectibles, one avatar or the trophies.
    const std::pair<const char*, bool> cases[] = {
        {R"({"coins": 5, "packs": {"p": 1}, "collectibles": {"c": 2}, "xp": 9, "vip": 4, "set_tokens": {"s": 1},
             "customization_unlocks": {"avatar": ["b", "a"]}, "trophies": ["t"]})",
         true},
        {R"({"coins": 5, "packs": {"p": 2}, "collectibles": {"c": 2},
             "customization_unlocks": {"avatar": ["a", "b"]}, "trophies": ["t"]})",
         false},
        {R"({"coins": 5, "packs": {"p": 1}, "customization_unlocks": {"avatar": ["a", "b"]}, "trophies": ["t"]})",
         false},
        {R"({"coins": 5, "packs": {"p": 1}, "collectibles": {"c": 2},
             "customization_unlocks": {"avatar": ["a"]}, "trophies": ["t"]})",
         false},
        {R"({"coins": 5, "packs": {"p": 1}, "collectibles": {"c": 2}, "customization_unlocks": {"avatar": ["a", "b"]}})",
         false},
    };
    const Redeemable mine = Bundle(base);
    for (const auto& [other, expected] : cases) {
        const Redeemable theirs = Bundle(other);
        EXPECT_EQ(mine.Equals(&theirs), expected) << other;
    }
    EXPECT_FALSE(mine.Equals(nullptr));
    // An empty trophy list and an absent one are not equal, though neither grants a trophy. Both
    // directions are checked, since an absent list takes a different side of the comparison each
    // time.
    const Redeemable emptyTrophies = Bundle(R"({"trophies": []})");
    const Redeemable noTrophies = Bundle(R"({})");
    EXPECT_FALSE(emptyTrophies.Equals(&noTrophies));
    EXPECT_FALSE(noTrophies.Equals(&emptyTrophies));
    EXPECT_TRUE(noTrophies.Equals(&noTrophies));
}

TEST_F(RedemptionRecords, RewardItemsAreEqualOnlyForTheSameThingAndStock) {
    using Item = RedeemableItemData;
    using Kind = Item::Type;
    const auto pack = [](int sold) {
        auto definition = std::make_shared<Packs::PackDefinitionModel>();
        definition->id = "p1";
        definition->ShowCount = true;
        definition->SoldCount = sold;
        return definition;
    };
    // This item gets no id of its own; SetPack gives it the pack's, "p1", which lets it equal the
    // item below that was built with that id.
    Item packed(Kind::Pack, 1);
    packed.SetPack(pack(1));
    Item samePack(Kind::Pack, "p1", 1);
    samePack.SetPack(pack(1));
    Item soldMore(Kind::Pack, "p1", 1);
    soldMore.SetPack(pack(2));
    Item bucket(Kind::ParallelBucket, "b", 1);
    bucket.SetParallelBucket(QList<Packs::ParallelBucketModel>{});
    struct Case {
        Item mine;
        Item theirs;
        bool equal;
    };
    // Type, id and amount all have to match, and for packs the sold count too. Coins, parallel
    // buckets and set tokens are not equal even to the same values. The side matters for packs:
    // one with a definition differs from one without, while one without equals one that has it.
    const Case cases[] = {
        {Item(Kind::Coin, 10), Item(Kind::Coin, 10), false},
        {Item(Kind::Collectible, "c1", 2), Item(Kind::Collectible, "c1", 2), true},
        {Item(Kind::Collectible, "c1", 2), Item(Kind::Collectible, "c1", 3), false},
        {Item(Kind::Collectible, "", 1), Item(Kind::Collectible, "", 1), false},
        {Item(Kind::Avatar, "a", 1), Item(Kind::UserTitle1, "a", 1), false},
        {packed, samePack, true},
        {packed, soldMore, false},
        {packed, Item(Kind::Pack, "p1", 1), false},
        {Item(Kind::Pack, "p1", 1), samePack, true},
        {bucket, bucket, false},
        {Item(Kind::SetTokens, "s", 4), Item(Kind::SetTokens, "s", 4), false},
    };
    // The items have no text to print, so a failure names the case by its index.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(cases[i].mine.Compare(cases[i].theirs), cases[i].equal) << "case " << i;
    }
    Item kept(Kind::Pack, "kept", 1);
    // A null pack leaves the id from the constructor in place.
    kept.SetPack(nullptr);
    EXPECT_EQ(kept.Id(), "kept");
    EXPECT_EQ(packed.Id(), "p1");
}

TEST_F(RedemptionRecords, TheSandboxGrantReadsAsAClaimAnswer) {
    // The grant goes to the signed-in account, so signing in comes first.
    SignInAsGuest();
    const SandboxAnswer answer =
        sandbox.Grant(boost::json::parse(R"({"coins": 100, "packs": {"pack-premier": 2},
        "collectibles": {"card-3": 2}, "set_tokens": {"ascension": 4},
        "customization_unlocks": {"user_title1": ["t"]}})")
                          .as_object());
    const auto claim = FromJson<RedemptionResponseData>(answer.body);
    EXPECT_EQ(claim.Coins, 100);
    // Both maps are optional, and the lines below dereference them, so a missing one ends the test
    // here.
    ASSERT_TRUE(claim.PackInstanceIds && claim.PackDefinitions);
    // Two packs of one kind become two instances that share a single definition; the two copies of
    // card-3 likewise come as two instances.
    EXPECT_EQ(claim.PackInstanceIds->Values(), QStringList({"pack-premier", "pack-premier"}));
    const Packs::PackDefinitionModel& pack = claim.PackDefinitions->At("pack-premier");
    EXPECT_EQ(pack.id, "pack-premier");
    EXPECT_FALSE(pack.EnglishName.isEmpty());
    EXPECT_TRUE(pack.ParallelBuckets && !pack.ParallelBuckets->isEmpty());
    EXPECT_EQ(claim.CollectibleInstances->size(), 2);
    EXPECT_EQ(claim.CollectibleInstances->at(0).collectibleDefinitionDto->Id, "card-3");
    // The grant names set tokens by set, but the answer must use the form with `collection_id`,
    // since the by-set form would make this false.
    EXPECT_TRUE(claim.HasSetTokens());
    EXPECT_TRUE(claim.HasValidCustomization());
    EXPECT_TRUE(claim.HasCustomizationUnlocks());
    ASSERT_TRUE(claim.UserProfile);
    // The profile holds the balance after the grant: the guest's 5000 coins plus the 100 granted.
    EXPECT_EQ(claim.UserProfile->Coins, 5100);
}

} // namespace
} // namespace Vexlin::Testing
