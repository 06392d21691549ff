/*
 * Tests the set models built from JSON, the progress values of a variant, and the fetching and
 * caching done by SetCollectionManager and SetCollectionService. The model tests need no server
 * and compare fields directly. The fixture tests sign in, await a manager call or step until a
 * service callback has run, and then look at the requests the sandbox recorded. Many of them
 * compare request counts before and after a call, which shows whether an answer came from the
 * cache, so the order of calls within a test matters.
 */
#include "core/utility/ProgressValue.h"
#include "features/sets/business/SetCollectionManager.h"
#include "features/sets/business/VariantProgressModel.h"
#include "tests/support/app/ServerTest.h"

#include "engine/records/Json.h"

#include <boost/json/parse.hpp>

namespace Vexlin::Testing {
namespace {

using namespace Sets;

constexpr auto Context = SetCollectionService::SetsContextEndpoint;
constexpr auto UpgradeFilters = SetCollectionService::UpgradeFiltersEndpoint;

class SetCollectionTest : public ServerTest {
protected:
    // Counts what has been sent to the endpoint so far in the sandbox. Tests that follow other
    // traffic take a count first and compare against it.
    size_t Count(const char* endpoint) { return sandbox.Requests(endpoint).size(); }

    // As a member initializer this signs in after the ServerTest base is built and before a test
    // body runs.
    QString profileId = SignInAs();
};

TEST(SetModels, StatusesRaritiesAndMissingParts) {
    const auto set =
        FromJson<SetData>(R"({"id": "s", "publish_status": "Published", "waves": [{"id": "w"}]})");
    const SetModel model(set);
    // Status names are matched by exact case: "Published" is an error, not published. The wave has
    // no status at all, and for a wave that is an error too, unlike for the variants below.
    EXPECT_EQ(model.publishStatus, PublishStatus::error);
    EXPECT_FALSE(model.upgradable);
    EXPECT_TRUE(model.IsSingleWave());
    EXPECT_EQ(model.waveLookup.value("w")->publishStatus, PublishStatus::error);
    EXPECT_FALSE(
        SetModel(FromJson<SetData>(R"({"id": "s", "publish_status": "coming_soon"})")).IsSingleWave());

    struct Case {
        const char* json;
        PublishStatus status;
        int rarity;
        int index;
    };
    // A variant with a missing or empty status counts as published, while an unknown one such as
    // "1" is an error. A rarity of 3999 gives index 3; -5 is kept as the rarity but has index -1;
    // a missing rarity reads as -1 for both.
    for (const Case& c : {Case{R"({"rarity": 3999})", PublishStatus::published, 3999, 3},
                          Case{R"({"publish_status": "", "rarity": -5})", PublishStatus::published, -5, -1},
                          Case{R"({"publish_status": "coming_soon"})", PublishStatus::coming_soon, -1, -1},
                          Case{R"({"publish_status": "1"})", PublishStatus::error, -1, -1}}) {
        const VariantModel variant(FromJson<VariantData>(c.json));
        EXPECT_EQ(variant.publishStatus, c.status) << c.json;
        EXPECT_EQ(variant.traitRarity, c.rarity) << c.json;
        EXPECT_EQ(variant.traitRarityIndex, c.index) << c.json;
        EXPECT_TRUE(variant.cardIds.isEmpty());
    }
}

TEST(VariantProgressModels, NamesJoinWhatIsThereAndProgressCountsFromBefore) {
    using enum VariantProgressProperty;
    const auto summary = [](const char* wave, int owned) {
        VariantSummaryData data;
        data.SetName = "Crests";
        data.WaveName = wave;
        data.VariantName = "Gold";
        data.OwnedCount = owned;
        data.MaxCardCount = 10;
        return data;
    };
    // The second argument is the count owned before: 10 now and 7 before give a change of 3, and
    // 10 of 10 is complete. The empty wave name must not leave a doubled separator in the joined
    // name.
    const VariantProgressModel noWave(summary("", 10), 7);
    EXPECT_EQ(noWave.GetPropertyFieldValue(Name_SetWaveVariant).ToString(), "Crests - Gold");
    EXPECT_EQ(noWave.GetPropertyFieldValue(Name_WaveVariant).ToString(), "Gold");
    EXPECT_TRUE(noWave.GetPropertyFieldValue(Progress_Complete) == Value(true));
    EXPECT_EQ(noWave.GetPropertyFieldValue(Progress_Change), Value(3));
    EXPECT_EQ(*noWave.GetPropertyFieldValue(Progress_OverTime).Unbox<ProgressValue>(),
              (ProgressValue{.Total = 10, .Current = 10, .Previous = 7}));

    const VariantProgressModel withWave(summary("Wave 2", 9), 9);
    EXPECT_EQ(withWave.GetPropertyFieldValue(Name_SetWaveVariant).ToString(), "Crests - Wave 2 - Gold");
    EXPECT_EQ(withWave.GetPropertyFieldValue(Name_WaveVariant).ToString(), "Wave 2 - Gold");
    EXPECT_FALSE(withWave.GetPropertyFieldValue(Progress_Complete) == Value(true));
    // A property number the model has no answer for gives a null value.
    EXPECT_TRUE(withWave.GetPropertyFieldValue(static_cast<VariantProgressProperty>(42)).IsNull());
}

TEST_F(SetCollectionTest, SetsByIdSendDistinctIdsAndAreCachedForSetInfo) {
    // The empty id and the repeated "ascension" are dropped before sending, so four entries become
    // a request for two ids.
    const auto [sets, error] =
        Await(SetCollectionManager::GetSetsByIdAsync({"ascension", "", "ascension", "legacy"}));
    ASSERT_TRUE(sets) << error.toStdString();
    EXPECT_EQ(sets->size(), 2);
    EXPECT_EQ(sandbox.Requests(SetCollectionService::GetSetsEndpoint).back().Json().at("filter_fields"),
              boost::json::parse(R"({"id": ["ascension", "legacy"]})"));
    EXPECT_TRUE(std::ranges::any_of(*sets, [](const SetModelPtr& set) { return set->upgradable; }));

    // The images of "legacy" must come from the sets fetched above, so the count may not move.
    const size_t before = Count(SetCollectionService::GetSetsEndpoint);
    const auto [infos, infoError] = Await(SetCollectionManager::GetGroupedSetImagesAsync({"legacy"}));
    ASSERT_TRUE(infos);
    EXPECT_EQ(infos->Find("legacy")->Name, "Legacy");
    EXPECT_EQ(infoError, "");
    EXPECT_EQ(Count(SetCollectionService::GetSetsEndpoint), before);

    // Here the id filter is a plain string, not the array that GetSetsByIdAsync sends; it must
    // still find the one set.
    auto byText = std::make_shared<SetCollectionService::SetCollectionRequest>();
    byText->FilterFields->Set(SetCollectionService::SET_ID_KEY, "legacy");
    const auto [one, oneError] = Await(SetCollectionManager::GetSets(byText, {}));
    ASSERT_TRUE(one) << oneError.toStdString();
    ASSERT_EQ(one->size(), 1);
    EXPECT_EQ(one->first()->name, "Legacy");
    // Counted anew, since the query just above may have added a request.
    const size_t sent = Count(SetCollectionService::GetSetsEndpoint);
    // A list holding just an empty id is empty once cleaned, so it fails with a message before
    // anything is sent. The null request below ends the same way.
    EXPECT_EQ(Await(SetCollectionManager::GetSetsByIdAsync({""})).second, "The set Id list cannot be empty");
    EXPECT_EQ(Await(SetCollectionManager::GetSets(nullptr, {})).second, "The request cannot be empty");
    EXPECT_EQ(Count(SetCollectionService::GetSetsEndpoint), sent);
}

TEST_F(SetCollectionTest, ConfigLookUpsShareOneContextAndUnknownVariantsAreAskedOnce) {
    std::optional<SetCollectionService::VariantList> variants;
    bool called = false;
    SetCollectionService::Instance()->GetAllVariants({.set_id = "ascension"}, [&](auto list) {
        called = true;
        variants = std::move(list);
    });
    // The callback writes to locals by reference, so the test has to wait for it before reading
    // them or leaving the scope.
    ASSERT_TRUE(StepUntil([&] { return called; }));
    ASSERT_TRUE(variants && !variants->isEmpty());
    const QString base = variants->first()->id;

    // Both look-ups start before either is awaited, so they are under way together and must share
    // a single context request. An unknown variant in that shared batch gives an empty result, not
    // an error.
    const auto first = SetCollectionManager::GetGroupedSetVariantConfigAsync(base);
    const auto second = SetCollectionManager::GetGroupedSetVariantConfigsAsync({"no-such-variant"});
    const auto [config, error] = Await(first);
    ASSERT_TRUE(config) << error.toStdString();
    EXPECT_FALSE(config->Levels().value_or(QList<UpgradeFiltersData::Level>()).isEmpty());
    EXPECT_TRUE(Await(second).first->Count() == 0);
    EXPECT_EQ(Count(Context), 1);
    EXPECT_EQ(SetCollectionManager::GetSetVariantConfig(base), config);

    // Asked for alone, an unknown variant leaves the context answer with nothing in it. The call
    // then fails with a message, and no upgrade filters are requested, so that count stays at 1.
    const auto [alone, aloneError] =
        Await(SetCollectionManager::GetSetVariantConfigsAsync({"other-variant"}));
    EXPECT_FALSE(alone);
    EXPECT_EQ(aloneError, "Failed to fetch upgradeable set context because it is missing");
    EXPECT_EQ(Count(Context), 2);
    EXPECT_EQ(Count(UpgradeFilters), 1);
    // The failed look-up is remembered: the same question now gives an empty result without an
    // error and sends nothing.
    const auto [again, againError] =
        Await(SetCollectionManager::GetSetVariantConfigsAsync({"other-variant"}));
    EXPECT_TRUE(again && again->Count() == 0);
    EXPECT_EQ(Count(Context), 2);
    EXPECT_EQ(Count(UpgradeFilters), 1);
}

TEST_F(SetCollectionTest, AnUnknownSetIdIsLookedUpOnceAndDoesNotOpen) {
    const size_t before = Count(SetCollectionService::GetSetsEndpoint);
    EXPECT_FALSE(Await(SetCollectionManager::OpenSetDetails(std::nullopt, "", false)));
    EXPECT_EQ(Count(SetCollectionService::GetSetsEndpoint), before);
    EXPECT_FALSE(Await(SetCollectionManager::OpenSetDetails(std::nullopt, "no-such-set", false)));
    // An assertion, so that the test stops here if no request was sent and does not go on to read
    // an older one as the last.
    ASSERT_EQ(Count(SetCollectionService::GetSetsEndpoint), before + 1);
    const auto sent = sandbox.Requests(SetCollectionService::GetSetsEndpoint).back().Json();
    EXPECT_EQ(sent.at("filter_fields"), boost::json::parse(R"({"id": "no-such-set"})"));
    EXPECT_EQ(sent.at("page_count"), 150);
    EXPECT_EQ(sent.at("mode"), "");
}

TEST_F(SetCollectionTest, AFailedVariantFetchCallsBackWithoutAList) {
    bool called = false;
    // Starts as an empty list, not as nullopt, so the final check passes only if the callback
    // itself handed over no list.
    std::optional<SetCollectionService::VariantList> variants{SetCollectionService::VariantList()};
    SetCollectionService::Instance()->GetVariant({}, [&](auto list) {
        called = true;
        variants = std::move(list);
    });
    ASSERT_TRUE(StepUntil([&] { return called; }));
    EXPECT_FALSE(variants);
}

} // namespace
} // namespace Vexlin::Testing
