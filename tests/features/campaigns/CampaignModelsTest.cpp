/*
 * Builds campaign models from short JSON texts and checks the values they derive, without a
 * server. The JSON is parsed into DTOs, which the models receive through shared pointers. A tier,
 * objective or requirement joins a definition, which says what is asked, with an instance, which
 * holds the member's progress and may be null. Journey and JourneyJson produce whole journeys from
 * a list of tier statuses. Rules with many cases are written as tables, with SCOPED_TRACE naming
 * the row that fails.
 */
#include "features/campaigns/data/CampaignModels.h"
#include "engine/records/Json.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Testing {
namespace {

using namespace Campaigns;
using Type = RequirementModel::RequirementType;

using CampaignModels = EngineTest;

JourneyModel Journey(const QString& json) {
    return JourneyModel(std::make_shared<JourneyOverviewDTO>(FromJson<JourneyOverviewDTO>(json.toUtf8())));
}

/// A journey overview whose tiers have these statuses ("-" for no instance).
QString JourneyJson(const QStringList& statuses, int completed, bool repeat,
                    const QString& status = "in_progress") {
    // Tiers get ids by position, "t-0" with instance "ti-0" and so on; the test that replaces a
    // tier relies on them. For "-" the instance field is left out, so {"claimed", "-"} gives one
    // tier with an instance and one without.
    QStringList tiers;
    int index = 0;
    for (const QString& tierStatus : statuses) {
        const QString instance =
            tierStatus == "-"
                ? QString()
                : QString(R"(, "tier_instance": {"id": "ti-%1", "status": "%2"})").arg(index).arg(tierStatus);
        tiers << QString(R"({"id": "t-%1", "title": "Tier %1"%2})").arg(index).arg(instance);
        ++index;
    }
    // Each arg() fills the lowest marker still present, so the order of the calls must follow the
    // numbers. The tier list goes in last, with its own markers already filled. The total comes
    // from the list, but completed is whatever the caller passes and need not agree with the
    // statuses.
    return QString(R"({"id": "j-1", "journey_id": "jd-1", "status": "%1", "total_tier_count": %2,
                       "completed_tier_count": %3, "allow_repeat": %4, "journey": {"tiers": [%5]}})")
        .arg(status)
        .arg(statuses.size())
        .arg(completed)
        .arg(repeat ? "true" : "false")
        .arg(tiers.join(','));
}

// In the first row the first locked tier is at index 3, so the current one is at 2. If the very
// first tier is locked, it is itself the current one, and if none is locked, the last one is. A
// tier without an instance or with an unknown status acts as locked, which gives 2 for the fourth
// row and 0 for the fifth. With no tiers there is no current one, and IndexOf gives -1.
TEST_F(CampaignModels, TheCurrentTierIsTheLastOneBeforeTheFirstLockedOne) {
    const struct {
        QStringList statuses;
        int current;
    } cases[] = {
        {{"claimed", "claimed", "in_progress", "locked", "locked"}, 2},
        {{"locked", "locked"}, 0},
        {{"claimed", "claimed"}, 1},
        {{"claimed", "failed", "incomplete", "-"}, 2},
        {{"claimed", "unknown"}, 0},
        {{}, -1},
    };
    for (const auto& [statuses, current] : cases) {
        SCOPED_TRACE(statuses.join(',').toStdString());
        const JourneyModel journey = Journey(JourneyJson(statuses, 0, false));
        EXPECT_EQ(journey.IndexOf(journey.InProgressTier), current);
    }
}

// With all three tiers done, allowing a repeat makes the journey restartable and not completed;
// without it the journey is completed. A failed journey is restartable in the row where one tier
// was done, but not in the row where it failed on the first tier. The status "complete" is enough
// by itself, even with 1 of 3 tiers counted.
TEST_F(CampaignModels, RestartableAndCompletedFollowTheCountsAndTheCurrentTier) {
    const struct {
        QStringList statuses;
        int completed;
        bool repeat;
        QString status;
        bool restartable;
        bool isCompleted;
    } cases[] = {
        {{"claimed", "claimed", "claimed"}, 3, true, "in_progress", true, false},
        {{"claimed", "claimed", "claimed"}, 3, false, "in_progress", false, true},
        {{"claimed", "failed", "locked"}, 1, true, "failed", true, false},
        {{"failed", "locked", "locked"}, 0, true, "failed", false, false},
        {{"claimed", "in_progress", "locked"}, 1, false, "complete", false, true},
        // A journey without tiers has no current tier: never restartable, and counts as done by its counts.
        {{}, 0, true, "in_progress", false, true},
    };
    for (const auto& [statuses, completed, repeat, status, restartable, isCompleted] : cases) {
        SCOPED_TRACE(statuses.join(',').toStdString() + " " + status.toStdString());
        const JourneyModel journey = Journey(JourneyJson(statuses, completed, repeat, status));
        // No row expects both to be true, but both can be false, as for the journey that failed on
        // its first tier.
        EXPECT_EQ(journey.JourneyRestartable(), restartable);
        EXPECT_EQ(journey.IsCompleted(), isCompleted);
    }
}

TEST_F(CampaignModels, AReplacedTierMovesTheCurrentTierAndAnUnknownOneIsReported) {
    JourneyModel journey = Journey(JourneyJson({"claimed", "in_progress", "locked"}, 1, false));
    ASSERT_EQ(journey.IndexOf(journey.InProgressTier), 1);
    // Its ids match no tier of the journey. It has a title because the reported problem names the
    // tier by it.
    const auto stranger =
        std::make_shared<TierModel>(std::make_shared<TierDefinitionDTO>(
                                        FromJson<TierDefinitionDTO>(R"({"id": "t-9", "title": "Third"})")),
                                    std::make_shared<TierInstanceDTO>(FromJson<TierInstanceDTO>(
                                        R"({"id": "ti-9", "status": "in_progress"})")));
    // Replaces the locked third tier, found by its id, with one in progress. No locked tier is
    // left, so the current tier moves from index 1 to the last one, 2.
    journey.UpdateTierModel(std::make_shared<TierModel>(
        std::make_shared<TierDefinitionDTO>(FromJson<TierDefinitionDTO>(R"({"id": "t-2"})")),
        std::make_shared<TierInstanceDTO>(
            FromJson<TierInstanceDTO>(R"({"id": "ti-2", "status": "in_progress"})"))));
    EXPECT_EQ(journey.IndexOf(journey.InProgressTier), 2);

    ExpectProblem("Problem updating tier model Third");
    // An unknown tier is neither added nor put in the place of another: the count stays 3 and the
    // current tier stays where it was.
    journey.UpdateTierModel(stranger);
    EXPECT_EQ(journey.TierCount(), 3);
    EXPECT_EQ(journey.IndexOf(journey.InProgressTier), 2);
    EXPECT_TRUE(std::ranges::none_of(*journey.Tiers,
                                     [](const TierModelPtr& tier) { return tier->Title() == "Third"; }));
}

TEST_F(CampaignModels, ATierMatchesInstancesByIdAndCountsWithoutCapping) {
    // Three objectives: "a" with one requirement whose required count is null, "b" marked
    // negative, and "c" without requirements.
    const auto definition = std::make_shared<TierDefinitionDTO>(FromJson<TierDefinitionDTO>(R"({
        "id": "t", "completion_type": "expiration", "objectives": [
          {"id": "a", "requirements": [{"id": "r1", "required_count": 3, "sub_type": "generic_counter",
                                        "tracked_type": "pack"},
                                       {"id": "r2", "required_count": null}]},
          {"id": "b", "is_negative": true, "requirements": [{"id": "r3", "required_count": 2}]},
          {"id": "c"}]})"));
    // Lists "b" before "a" and leaves out "c", so matching by position instead of by objective_id
    // would give wrong progress.
    const auto instance = std::make_shared<TierInstanceDTO>(FromJson<TierInstanceDTO>(R"({
        "id": "ti", "status": "in_progress", "expire_at": "2030-01-01T10:00:00+02:00", "objective_instances": [
          {"id": "bi", "objective_id": "b", "requirement_instances": [{"requirement_id": "r3", "completed_count": 1}]},
          {"id": "ai", "objective_id": "a", "claimable": true,
           "requirement_instances": [{"requirement_id": "r1", "completed_count": 5}]}]})"));
    const TierModel tier(definition, instance);
    ASSERT_EQ(tier.ObjectiveCount(), 3);
    const ObjectiveModel& first = *tier.Objectives->at(0);
    EXPECT_EQ(first.InstanceId(), "ai");
    // Progress may exceed what is required: 5 of 3 stays as it is.
    EXPECT_EQ(first.ObjectiveProgress(), (Progress{5, 3}));
    // The second requirement has no instance, so it is not claimable, and its null required count
    // reads as 0.
    EXPECT_FALSE(first.Requirements->at(1)->Claimable());
    EXPECT_EQ(first.Requirements->at(1)->RequiredCount(), 0);
    EXPECT_FALSE(tier.Objectives->at(2)->Claimable());
    // Sums over all objectives, the negative one included: 5 + 1 = 6 completed and 3 + 0 + 2 = 5
    // required.
    EXPECT_EQ(tier.TierProgress(), (Progress{6, 5}));
    EXPECT_TRUE(tier.HasClaimableObjective);
    EXPECT_EQ(tier.NegativeCriteriaObjective, tier.Objectives->at(1));
    // Beside the negative objective there are two others, "a" and "c".
    EXPECT_FALSE(tier.IsSingleObjective);
    EXPECT_EQ(tier.CompletionType, TierCompletionType::Expiration);
    // Zoned times stay instants, whatever the device's zone.
    EXPECT_EQ(tier.IndividualExpireTime, DateTime::Parse("2030-01-01T08:00:00Z"));

    // Without an instance a tier is locked, has nothing to claim, and its expiry is the minimum
    // time, which stands for "none".
    const TierModel bare(definition, nullptr);
    EXPECT_EQ(bare.Status, TierStatus::Locked);
    EXPECT_FALSE(bare.HasClaimableObjective);
    EXPECT_TRUE(bare.IndividualExpireTime.IsMinValue());
}

// A tier counts as single when exactly one of its objectives is not negative. A negative objective
// alone does not make it single, and neither does an empty list.
TEST_F(CampaignModels, ASingleObjectiveTierMayHaveANegativeOneBesideIt) {
    const struct {
        QString objectives;
        bool single;
    } cases[] = {
        {R"([{"id": "a"}, {"id": "n", "is_negative": true}])", true},
        {R"([{"id": "a"}, {"id": "b"}])", false},
        {R"([{"id": "a"}])", true},
        {R"([{"id": "n", "is_negative": true}])", false},
        {R"([])", false},
    };
    for (const auto& [objectives, single] : cases) {
        SCOPED_TRACE(objectives.toStdString());
        const auto definition = std::make_shared<TierDefinitionDTO>(
            FromJson<TierDefinitionDTO>(QString(R"({"objectives": %1})").arg(objectives).toUtf8()));
        // No instance is passed, as the definition alone decides this.
        EXPECT_EQ(TierModel(definition, nullptr).IsSingleObjective, single);
    }
}

using CampaignTexts = CampaignModels;

TEST_F(CampaignTexts, RequirementsNameTheirKindAndLeadToItsPlace) {
    // The noun follows the count, singular for 1 and plural for 1200, and the number is written
    // without a thousands separator.
    EXPECT_EQ(RequirementModel::BuildGenericRequirementText("contest", 1), "Enter 1 contest");
    EXPECT_EQ(RequirementModel::BuildGenericRequirementText("pack", 1200), "Open 1200 packs");
    // The kind must match exactly: the plural "contests" is not known and gives an empty text, as
    // does a missing kind.
    EXPECT_EQ(RequirementModel::BuildGenericRequirementText("contests", 2), "");
    EXPECT_EQ(RequirementModel::BuildGenericRequirementText(std::nullopt, 2), "");
    // The type and the deeplink are checked apart because one can exist without the other: an
    // empty tracked type has no type but still leads to "wheel", while trophies and set tokens
    // have a type and no place to go.
    const struct {
        QString trackedType;
        std::optional<Type> type;
        QString deeplink;
    } cases[] = {
        {"", std::nullopt, "wheel"},
        {"trophy", Type::Trophy, ""},
        {"set_token_earned", Type::SetTokens, ""},
        {"parallel", Type::CraftingImprovements, "crafting2"},
        {"product", Type::Product, "product"},
        {"fusion_burn", Type::Burn, "upgrades"},
    };
    for (const auto& [trackedType, type, deeplink] : cases) {
        SCOPED_TRACE(trackedType.toStdString());
        const RequirementModel requirement(
            std::make_shared<RequirementDTO>(
                FromJson<RequirementDTO>(QString(R"({"tracked_type": "%1"})").arg(trackedType).toUtf8())),
            nullptr);
        EXPECT_EQ(requirement.TrackedType, type);
        EXPECT_EQ(requirement.Deeplink(), deeplink);
    }
}

TEST_F(CampaignModels, CampaignsKeepNullAndEmptyApartAndLinkJourneysToTheFirstMatch) {
    // An unknown campaign status gives no value, whereas an unknown journey status, "odd" below,
    // falls back to InProgress. The missing title and the missing joined journey differ too: the
    // name is not null, the journey id is.
    const CampaignModel unjoined(
        std::make_shared<CampaignDTO>(FromJson<CampaignDTO>(R"({"status": "soon"})")));
    EXPECT_FALSE(unjoined.Status());
    EXPECT_FALSE(unjoined.HasActiveJourney());
    EXPECT_TRUE(unjoined.JoinedJourneyId().isNull());
    EXPECT_FALSE(unjoined.Name().isNull());
    EXPECT_TRUE(unjoined.StartAt().IsMinValue());

    // An empty campaign_id that is present wins over the id of the nested campaign. The separate
    // isNull check is needed because a null QString also compares equal to "".
    const JourneyModel emptyId = Journey(R"({"journey": {"campaign_id": "", "campaign": {"id": "c-1"}}})");
    EXPECT_EQ(emptyId.CampaignId(), "");
    EXPECT_FALSE(emptyId.CampaignId().isNull());
    EXPECT_TRUE(Journey(R"({"status": "odd"})").JourneyInstanceId().isNull());
    EXPECT_EQ(Journey(R"({"status": "odd"})").Status, JourneyStatus::InProgress);

    // Two campaigns share the id "c-1", and the journey gets the first of them. The second
    // journey's campaign, "c-9", is not in the list, so it keeps the one nested in it.
    const CampaignPCMModel pcm(std::make_shared<CampaignPCMDTO>(FromJson<CampaignPCMDTO>(R"({
        "campaign": [{"id": "c-1", "title": "First"}, {"id": "c-1", "title": "Second"}],
        "joined_journey": [{"journey": {"campaign_id": "c-1"}}, {"journey": {"campaign": {"id": "c-9", "title": "Own"}}}]})")));
    ASSERT_EQ(pcm.Journeys().size(), 2);
    EXPECT_EQ(pcm.Journeys()[0]->CampaignModel->Name(), "First");
    EXPECT_EQ(pcm.Journeys()[1]->CampaignModel->Name(), "Own");
}

TEST_F(CampaignModels, ObjectiveLinksKeepInteractionsOnlyBesideFullLinks) {
    // Builds an objective from its links alone; no instance is needed for them.
    const auto objective = [](const QString& links) {
        return ObjectiveModel(std::make_shared<ObjectiveDefinitionDTO>(FromJson<ObjectiveDefinitionDTO>(
                                  QString(R"({"links": %1})").arg(links).toUtf8())),
                              nullptr);
    };
    // One deeplink and one interaction make two entries, with the interaction after the deeplink.
    const ObjectiveModel both = objective(R"({"deeplinks": [{"url": "store"}], "interactions": ["trade"]})");
    ASSERT_TRUE(both.Deeplinks);
    ASSERT_EQ(both.Deeplinks->size(), 2);
    EXPECT_EQ(both.Deeplinks->at(1).Url(), "trade");
    // Without full deeplinks there is no Deeplinks list at all, though the interaction can still
    // be read through InteractionLinks. Code that shows links has to handle this case separately.
    const ObjectiveModel interactionsOnly = objective(R"({"interactions": ["trade"], "products": ["p"]})");
    EXPECT_FALSE(interactionsOnly.Deeplinks);
    EXPECT_EQ(interactionsOnly.InteractionLinks(), QStringList{"trade"});
    EXPECT_EQ(interactionsOnly.ProudctLinks(), QStringList{"p"});
}

} // namespace
} // namespace Vexlin::Testing
