/*
 * Tests how delivered cards become progress entries for each set, how wave data sums up its
 * variants, and how SetDataHelper loads waves and picks variants from them. The fixture signs in
 * and starts the settings and the collectible manager before a test body runs. Tracker tests add
 * cards, call Execute and read the resulting stores together with the summary request the sandbox
 * recorded. Helper tests begin with a wave task, let variant tasks take their result from it, and
 * count requests to see when data is fetched again.
 */
#include "cards/collectibles/CollectibleManager.h"
#include "core/prefs/AppSettings.h"
#include "engine/records/Json.h"
#include "features/sets/business/SetCollectionManager.h"
#include "features/sets/business/SetDataHelper.h"
#include "features/sets/business/SetProgressTracker.h"
#include "tests/support/app/ServerTest.h"

#include <boost/json/parse.hpp>

namespace Vexlin::Testing {
namespace {

using namespace Sets;
using Collectibles::CollectibleModel;
using Collectibles::CollectibleModelPtr;

constexpr auto Summary = SetCollectionService::VariantsSummaryEndpoint;
constexpr auto Matchday = "matchday-wave-1-base";
constexpr auto Velocity = "velocity-wave-1-base";

class SetProgressTest : public ServerTest {
protected:
    // Members are initialized first, in the order of their declaration: sign-in, settings, cards.
    // Both startups can then be awaited here. EXPECT is used because the ASSERT macros return from
    // the function, which a constructor does not allow.
    SetProgressTest() {
        EXPECT_TRUE(Await(settings->StartupAsync()));
        EXPECT_TRUE(Await(cards->StartupAsync()));
    }

    /// A delivered copy that says how many the user holds now.
    static CollectibleModelPtr Card(const QString& id, int owned, const QString& setId,
                                    const QString& variantId) {
        // Without a variant id the record gets no set_meta at all. Card("card-1", 1, "", "")
        // becomes {"id": "card-1", "owned_count": 1}, a card that belongs to no set.
        const QString set =
            variantId.isEmpty()
                ? QString()
                : QString(R"(, "set_meta": {"set_id": "%1", "variant_id": "%2"})").arg(setId, variantId);
        auto record = std::make_shared<Collectibles::UnopenableCollectibleDefinitionDTO>(
            FromJson<Collectibles::UnopenableCollectibleDefinitionDTO>(
                QString(R"({"id": "%1", "owned_count": %2%3})").arg(id).arg(owned).arg(set)));
        return std::make_shared<CollectibleModel>(record, "owner");
    }

    QString profileId = SignInAs();
    SingletonRef<AppSettings> settings = AppSettings::Create();
    SingletonRef<Collectibles::CollectibleManager> cards = Collectibles::CollectibleManager::Create();
};

TEST_F(SetProgressTest, NewCardsCountFromBeforeTheRedemptionAndEachSetGetsAStore) {
    SetProgressTracker tracker;
    EXPECT_FALSE(tracker.HasOutputData());
    // The count held before is the count now minus the copies delivered. card-392 has 2 now and is
    // added twice, so 2 - 2 = 0 and it is new; card-393 has 2 now and is added once, so 2 - 1 = 1
    // and it is not. card-1 has no set and must not show up in the request.
    const CollectibleModelPtr fresh = Card("card-392", 2, "matchday", Matchday);
    tracker.AddInputElement(fresh);
    tracker.AddInputElement(fresh);
    tracker.AddInputElement(Card("card-393", 2, "matchday", Matchday));
    tracker.AddInputElement(Card("card-1", 1, "", ""));
    tracker.AddInputElement(Card("card-344", 1, "velocity", Velocity));
    const Task<SetProgressTracker::Result> running = tracker.Execute();
    EXPECT_TRUE(tracker.HasOutputData());
    // The task from GetExecuteTask and the one Execute returned belong to the same run, so
    // awaiting both must still leave one summary request.
    const SetProgressTracker::Result stores = Await(tracker.GetExecuteTask());
    EXPECT_EQ(Await(running).size(), stores.size());

    const auto requests = sandbox.Requests(Summary);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Json().at("variant_ids"), boost::json::array({Matchday, Velocity}));
    ASSERT_EQ(stores.size(), 2) << "one store for each set, in the order of the answer";
    for (const SetProgressDataStore& store : stores) {
        ASSERT_EQ(store.VariantData.size(), 1);
        const VariantProgressModel& progress = *store.VariantData.first();
        // One new card in each: card-392 came twice and is held twice, card-393 was held before, card-344 is
        // new.
        EXPECT_EQ(progress.PreviousOwnedCount(), progress.CurrentOwnedCount() - 1)
            << progress.SetId().toStdString();
    }
}

TEST_F(SetProgressTest, NothingToShowEndsAtOnceAndAFailedSummaryStillEnds) {
    // Set before the tracker gets its card. With the summary disabled the run ends empty, sends
    // nothing, and the card does not count as output.
    AppSettings::SetValueForSetting(AppSettings::PROGRESS_SUMMARY_ENABLED, false);
    SetProgressTracker off;
    off.AddInputElement(Card("card-392", 1, "matchday", Matchday));
    EXPECT_TRUE(Await(off.Execute()).isEmpty());
    EXPECT_FALSE(off.HasOutputData());
    EXPECT_TRUE(Await(off.GetExecuteTask()).isEmpty());
    EXPECT_TRUE(sandbox.Requests(Summary).empty());

    AppSettings::SetValueForSetting(AppSettings::PROGRESS_SUMMARY_ENABLED, true);
    SetProgressTracker failing;
    failing.AddInputElement(Card("card-392", 1, "matchday", Matchday));
    ExpectProblem("HTTP 500");
    sandbox.FailNext(Summary, 500, 10000);
    EXPECT_TRUE(Await(failing.Execute()).isEmpty());
    // Still true although the result was empty: having output depends on the cards added and the
    // setting, not on how the request ended.
    EXPECT_TRUE(failing.HasOutputData());

    // An answer about a variant nobody asked for gives no entry.
    SetProgressTracker odd;
    odd.AddInputElement(Card("card-392", 1, "matchday", Matchday));
    // The answer has to be in place before Execute sends the request. Its variant "elsewhere"
    // matches no added card, so it is left out and does not fail the run.
    sandbox.AnswerNext(
        Summary,
        boost::json::parse(
            R"({"status": 200, "data": {"summaries": [{"variant_id": "elsewhere", "set_id": "x"}]}})"));
    EXPECT_TRUE(Await(odd.Execute()).isEmpty());
}

TEST(WaveModelDatas, CountsAndLooksUpTheirVariants) {
    const auto variant = [](const char* json) {
        return std::make_shared<const VariantModel>(FromJson<VariantData>(json));
    };
    const WaveModelData empty(nullptr, {}, false);
    EXPECT_EQ(empty.TotalCount, 0);
    EXPECT_FALSE(empty.IsSingleVariant());
    const auto later = variant(R"({"name": "Gold", "total_collectibles": 4, "owned_collectibles": 1})");
    // The totals add up over the variants: 10 + 4 + 1 = 15, and 3 + 1 = 4 owned, where the missing
    // owned count adds nothing. In the look-up by name the later "Gold" replaces the earlier one,
    // and the variant without a name is left out, so one entry remains.
    const WaveModelData named(
        nullptr,
        {variant(R"({"name": "Gold", "total_collectibles": 10, "owned_collectibles": 3})"), later,
         variant(R"({"total_collectibles": 1})")},
        true);
    EXPECT_EQ(named.TotalCount, 15);
    EXPECT_EQ(named.CurrentCount, 4);
    EXPECT_EQ(named.VariantLookup.size(), 1);
    EXPECT_EQ(named.VariantLookup.value("Gold"), later);
}

TEST_F(SetProgressTest, TheDataHelperFetchesWavesAndFindsVariantsInThem) {
    const auto sets = Await(SetCollectionManager::GetSetsByIdAsync({"premier"})).first;
    ASSERT_TRUE(sets && sets->size() == 1);
    SetDataHelper helper;
    helper.Set = sets->first();
    const QString waveId = helper.Set->waves.first()->id;

    // The wave id is checked against the set first, so an unknown one gives null without a
    // request.
    EXPECT_FALSE(Await(helper.FetchWaveAsync(false, nullptr, "no-such-wave")));
    EXPECT_TRUE(sandbox.Requests(SetCollectionService::VariantsIndexEndpoint).empty());

    helper.InitWave(false, nullptr, waveId);
    const auto given = std::make_shared<const VariantModel>(FromJson<VariantData>(R"({"id": "given"})"));
    // When a variant is passed in, the id beside it is not used, and the task is complete while
    // the wave is still loading.
    helper.InitVariant(given, "ignored");
    EXPECT_TRUE(helper.VariantTask->IsCompleted()) << "a given variant does not wait for the wave";
    const WaveModelDataPtr wave = Await(*helper.WaveTask);
    ASSERT_TRUE(wave);
    EXPECT_FALSE(wave->IsAllWaves);
    ASSERT_GT(wave->Variants.size(), 1);
    const VariantModelPtr first = wave->Variants.first();

    // With no variant given, the id is searched in the wave already loaded, so the very same
    // object comes back.
    helper.InitVariant(nullptr, first->id);
    EXPECT_EQ(Await(*helper.VariantTask), first);
    Await(helper.RefreshWavesAndVariants());
    // One request came from InitWave and one from the refresh; finding the variant by its id added
    // none.
    EXPECT_EQ(sandbox.Requests(SetCollectionService::VariantsIndexEndpoint).size(), 2u);
    const VariantModelPtr fresh = Await(*helper.VariantTask);
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh, first) << "the copy of the new wave data";
    EXPECT_EQ(fresh->id, first->id);

    // This helper never gets InitVariant, so the refresh must not send a second request. Passing
    // true for the first argument makes it use the overall endpoint, which keeps its count apart
    // from the one above.
    SetDataHelper waveOnly;
    waveOnly.Set = helper.Set;
    waveOnly.InitWave(true, std::make_shared<const WaveModel>(), {});
    Await(*waveOnly.WaveTask);
    Await(waveOnly.RefreshWavesAndVariants());
    EXPECT_EQ(sandbox.Requests(SetCollectionService::VariantsOverallEndpoint).size(), 1u)
        << "no variant, no refresh";

    sandbox.FailNext(SetCollectionService::VariantsIndexEndpoint, 500, 10000);
    // A failed request ends in null, the same result as an unknown wave id.
    EXPECT_FALSE(Await(helper.FetchWaveAsync(false, nullptr, waveId)));
}

} // namespace
} // namespace Vexlin::Testing
