/*
 * Runs campaigns from seeding to reward. Definitions serve as templates, while a profile's
 * progress lives in a journey instance whose tiers, objectives and requirements point back to them
 * by id. Endpoints read instances through `InstancesOf`, which first fails the tiers whose time is
 * up; they change the record in memory and store it whole. Counted activity makes an objective
 * claimable, `ClaimTier` pays it and opens the next tier, and the claim of the last tier completes
 * the journey.
 */
#include "sandbox/auth/Accounts.h"
#include "sandbox/campaigns/CampaignActivity.h"
#include "sandbox/catalogue/Catalogue.h"
#include "sandbox/frame/Api.h"
#include "sandbox/quests/QuestActivity.h"
#include "sandbox/rewards/Rewards.h"
#include "sandbox/store/Receipts.h"
#include "sandbox/users/Collectors.h"
#include "sandbox/users/Profiles.h"

namespace Vexlin::Sandbox {
namespace {

// Campaigns: definitions of campaigns and their journeys (tiers, objectives, requirements inline), and per
// profile one journey instance for each joined campaign, with the state of every tier, objective and
// requirement. A journey is named by its instance id or by its definition id; both are taken.

constexpr auto Campaigns = "campaign_definitions";
constexpr auto Journeys = "journey_definitions";
constexpr auto Instances = "journey_instances";
/// "<profile id>/<journey id>": the journeys that a profile has left. One that allows no repeat is not
/// joined again, or its tiers would pay twice.
constexpr auto LeftJourneys = "left_journeys";
// `Join` answers a guest account with this code, apart from the general codes of its other
// refusals.
constexpr int GuestGated = 10018;
// The stored id has the edition in front, as `<app>/category-campaign-offers`. `Offers` writes it
// and `OfferedItem` reads it, so both must build it alike.
constexpr auto OffersCategory = "category-campaign-offers";

namespace Status {
// These words are stored in the instances and sent to the app as they are, so changing one would
// strand the saved progress. A tier goes from locked to in progress, then to claimed or failed. A
// journey starts in progress and ends complete or failed.
constexpr auto Claimed = "claimed";
constexpr auto InProgress = "in_progress";
constexpr auto Locked = "locked";
constexpr auto Failed = "failed";
constexpr auto Complete = "complete";
} // namespace Status

// Returns a reference into `record`, so what the caller writes through it lands in the record. A
// missing value, or one of another kind, is first replaced by an empty object.
Object& ObjectIn(Object& record, std::string_view key) {
    Json& value = record[key];
    if (!value.is_object()) {
        value = Object();
    }
    return value.as_object();
}

// The same for lists. Code that changes tiers, objectives or counts in place loops over this one;
// code that only reads them uses `ArrayAt`.
Array& ArrayIn(Object& record, std::string_view key) {
    Json& value = record[key];
    if (!value.is_array()) {
        value = Array();
    }
    return value.as_array();
}

// --- Definitions ---

QString CampaignStatusOf(const Call& call, const Object& campaign) {
    // A written status outranks the dates: the seeded "Kickoff Cup" is "completed", where its
    // dates alone would make it "expired".
    const QString fixed = TextAt(campaign, "status");
    if (!fixed.isEmpty()) {
        return fixed;
    }
    // An invalid date sets no limit on its side, so a campaign without dates is live. The start
    // belongs to the campaign and the end does not: one from 10:00 to 12:00 is live at 10:00 sharp
    // and expired at 12:00 sharp.
    const QDateTime start = TimeAt(campaign, "start_at");
    const QDateTime end = TimeAt(campaign, "end_at");
    if (start.isValid() && call.Now() < start) {
        return "coming_soon";
    }
    if (end.isValid() && call.Now() >= end) {
        return "expired";
    }
    return "live";
}

// The sort is not stable, so campaigns that share a `sort_order` come in no fixed order. The
// seeder avoids this by numbering them one after another.
std::vector<Object> EditionCampaigns(const Call& call) {
    std::vector<Object> campaigns = call.Store(Campaigns).Where("app", call.app);
    std::ranges::sort(campaigns, {}, [](const Object& campaign) { return IntAt(campaign, "sort_order"); });
    return campaigns;
}

// Another edition's campaign is answered as not found, so an id from one app opens nothing in the
// other.
Object CampaignOfThisEdition(const Call& call, const QString& id) {
    const Object campaign = call.Store(Campaigns).At(id);
    if (TextAt(campaign, "app") != call.app) {
        throw ApiError::NotFound("There is no such campaign in this edition");
    }
    return campaign;
}

/// The first entry of a list whose `key` holds `text`.
const Object* EntryWith(const Array& list, std::string_view key, const QString& text) {
    // The result points into `list` and must not outlive it; without a match it is null.
    for (const Json& entry : list) {
        if (TextAt(entry.as_object(), key) == text) {
            return &entry.as_object();
        }
    }
    return nullptr;
}

// Takes the id from the definition, not the id of a tier instance. Null means that the definition
// has no such tier: counting skips it, and `FindRunningTier` turns it into a refusal.
const Object* TierDefinition(const Object& journey, const QString& tierId) {
    return EntryWith(ArrayAt(journey, "tiers"), "id", tierId);
}

// This too goes by the definition's id. `TierPurchase` gets that id from the request, while
// `ClaimTier` gets an instance id and has to look up the `objective_id` in the state first.
const Object* ObjectiveDefinition(const Object& tier, const QString& objectiveId) {
    return EntryWith(ArrayAt(tier, "objectives"), "id", objectiveId);
}

// --- Instances ---

Object NewTierInstance(const Call& call, const Object& tier, const QString& journeyInstanceId, bool reached) {
    // The states of all objectives and requirements are made now, with their counts at 0, even for
    // a locked tier. Opening the tier later only has to change its status and start its clock.
    Array objectives;
    for (const Json& objective : ArrayAt(tier, "objectives")) {
        Array requirements;
        for (const Json& requirement : ArrayAt(objective.as_object(), "requirements")) {
            requirements.push_back(
                Record({{"requirement_id", TextAt(requirement.as_object(), "id")}, {"completed_count", 0}}));
        }
        // The new id names this objective within this one instance, while `objective_id` leads
        // back to the definition. A restarted journey therefore gets new ids, and a claim with an
        // old one finds nothing.
        objectives.push_back(Record({{"id", NewId()},
                                     {"objective_id", TextAt(objective.as_object(), "id")},
                                     {"claimable", false},
                                     {"requirement_instances", requirements}}));
    }
    Object instance = Record({{"id", NewId()},
                              {"tier_id", TextAt(tier, "id")},
                              {"journey_instance_id", journeyInstanceId},
                              {"status", reached ? Status::InProgress : Status::Locked},
                              {"objective_instances", objectives}});
    // A locked tier gets no expiry here, or its time would run before the player reaches it;
    // `Reach` sets it then. With 3600 seconds, a tier reached at 12:00 expires at 13:00, and 0
    // means no time limit.
    const int lasts = IntAt(tier, "lasts_seconds");
    if (reached && lasts > 0) {
        instance["expire_at"] = ToJson(call.Now().addSecs(lasts));
    }
    return instance;
}

/// Reaches a tier: it starts now, and an expiring one runs from now.
void Reach(const Call& call, const Object& tier, Object& instance) {
    instance["status"] = ToJson(QString(Status::InProgress));
    const int lasts = IntAt(tier, "lasts_seconds");
    // A tier without a time limit gets no `expire_at`, and `ExpireTiers` then leaves it alone.
    if (lasts > 0) {
        instance["expire_at"] = ToJson(call.Now().addSecs(lasts));
    }
}

// Only the first tier starts open; `ClaimTier` opens the others one by one. The journey's id is
// made before the tiers because each of them records it. The record is not stored here: the caller
// passes it to `Put`.
Object NewJourneyInstance(const Call& call, const Object& journey, const QString& profileId) {
    const QString id = NewId();
    Array tiers;
    bool first = true;
    for (const Json& tier : ArrayAt(journey, "tiers")) {
        tiers.push_back(NewTierInstance(call, tier.as_object(), id, first));
        first = false;
    }
    return Record({{"id", id},
                   {"profile_id", profileId},
                   {"app", TextAt(journey, "app")},
                   {"journey_id", TextAt(journey, "id")},
                   {"campaign_id", TextAt(journey, "campaign_id")},
                   {"status", Status::InProgress},
                   {"tier_instances", tiers}});
}

/// Fails the tiers whose time ran out, and their journey. True when something changed.
bool ExpireTiers(const Call& call, Object& instance) {
    bool changed = false;
    for (Json& tier : ArrayIn(instance, "tier_instances")) {
        Object& state = tier.as_object();
        // A tier expires at the very moment of `expire_at`, not just after it. One with a
        // claimable objective stays open beyond its time, so a reward that was earned before the
        // deadline can still be collected.
        const QDateTime expiry = TimeAt(state, "expire_at");
        if (TextAt(state, "status") == Status::InProgress && expiry.isValid() && expiry <= call.Now() &&
            !std::ranges::any_of(ArrayAt(state, "objective_instances"), [](const Json& objective) {
                return FlagAt(objective.as_object(), "claimable");
            })) {
            state["status"] = ToJson(QString(Status::Failed));
            // One failed tier fails the whole journey. That stops all further counting for it and
            // lets a repeatable journey be restarted.
            instance["status"] = ToJson(QString(Status::Failed));
            changed = true;
        }
    }
    return changed;
}

// No timer watches the deadlines: an overdue tier fails when its instance is next read, here or
// while counting. Reading may therefore write to the store. Instances of other editions are left
// out and left unchanged.
std::vector<Object> InstancesOf(const Call& call, const QString& profileId) {
    std::vector<Object> instances;
    for (Object& instance : call.Store(Instances).OwnedBy(profileId)) {
        if (TextAt(instance, "app") != call.app) {
            continue;
        }
        if (ExpireTiers(call, instance)) {
            // Stored before the record is moved into the result, since nothing useful is left in
            // `instance` after that.
            call.Store(Instances).Put(instance);
        }
        instances.push_back(std::move(instance));
    }
    return instances;
}

// Looks for the mark that `Unjoin` leaves under the caller's profile and the journey's id. A
// repeatable journey may be joined in spite of the mark.
bool MayJoin(const Call& call, const Object& journey) {
    return FlagAt(journey, "allow_repeat") ||
           !call.Store(LeftJourneys).Find(call.profileId + '/' + TextAt(journey, "id"));
}

// Searches by campaign, not by journey, so a profile holds one journey per campaign even if the
// campaign offers several. The status plays no part: a failed or complete journey still counts as
// joined.
std::optional<Object> JoinedInstance(const Call& call, const QString& campaignId) {
    for (Object& instance : InstancesOf(call, call.profileId)) {
        if (TextAt(instance, "campaign_id") == campaignId) {
            return std::move(instance);
        }
    }
    return std::nullopt;
}

/// The caller's journey that an instance id or a definition id names.
Object ResolveInstance(const Call& call, const QString& journeyId) {
    if (journeyId.isEmpty()) {
        throw ApiError(ErrorCode::MissingField, "Name the journey");
    }
    // Looks among the instances of all profiles first, so that the id of another player's journey
    // runs into `RequireSelf` instead of passing for an unknown one.
    if (const std::optional<Object> instance = call.Store(Instances).Find(journeyId)) {
        call.RequireSelf(TextAt(*instance, "profile_id"));
    }
    // Reads the journey again through `InstancesOf`, which applies the deadlines and the edition.
    // The record found above may be out of date and is not used any further.
    for (Object& instance : InstancesOf(call, call.profileId)) {
        if (TextAt(instance, "id") == journeyId || TextAt(instance, "journey_id") == journeyId) {
            return std::move(instance);
        }
    }
    throw ApiError::NotFound("You have not joined this journey");
}

// A tier counts as completed as soon as one of its objectives can be claimed, not only after the
// claim. With tier 1 claimed, tier 2 claimable and tier 3 locked, the result is 2. Failed tiers do
// not count.
int CompletedTiers(const Object& instance) {
    int completed = 0;
    for (const Json& tier : ArrayAt(instance, "tier_instances")) {
        const Object& state = tier.as_object();
        const bool done =
            std::ranges::any_of(ArrayAt(state, "objective_instances"), [](const Json& objective) {
                return FlagAt(objective.as_object(), "claimable");
            });
        if (TextAt(state, "status") == Status::Claimed ||
            (TextAt(state, "status") == Status::InProgress && done)) {
            ++completed;
        }
    }
    return completed;
}

// Tells whether `ClaimTier` has something to pay in this journey right now; the badge counts of
// the home and activity answers rest on it.
bool IsClaimable(const Object& instance) {
    for (const Json& tier : ArrayAt(instance, "tier_instances")) {
        const Object& state = tier.as_object();
        // The status has to be checked before the flags: when a tier had two claimable objectives,
        // the claim clears the flag of just one, and the other stays set in the claimed tier.
        if (TextAt(state, "status") != Status::InProgress) {
            continue;
        }
        for (const Json& objective : ArrayAt(state, "objective_instances")) {
            if (FlagAt(objective.as_object(), "claimable")) {
                return true;
            }
        }
    }
    return false;
}

// --- Descriptions ---

Object DescribeCampaign(const Call& call, const Object& campaign);

// Joins a tier's definition with the player's state. It works on copies, so the erased fields stay
// in the stored records. `state` may be null when the instance knows no such tier.
Object DescribeTier(const Object& tier, const Object* state) {
    Object described = tier;
    described.erase("lasts_seconds");
    // A locked tier goes out without its instance, and so does one without a state. `CurrentTier`
    // adds the instance back where it needs it.
    if (state && TextAt(*state, "status") != Status::Locked) {
        Object instance = *state;
        instance.erase("tier_id");
        described["tier_instance"] = instance;
    }
    return described;
}

// Matches the definition's id under `tier_id`; the `id` of a tier instance is a different value
// and would find nothing here.
const Object* TierState(const Object& instance, const QString& tierId) {
    return EntryWith(ArrayAt(instance, "tier_instances"), "tier_id", tierId);
}

// Goes through the tiers of the definition and looks up the state for each, so the texts and the
// order come from the definition. The campaign is described without the caller's progress, as that
// would put the joined journey inside itself.
Object DescribeJourney(const Call& call, const Object& journey, const Object& instance) {
    Array tiers;
    for (const Json& tier : ArrayAt(journey, "tiers")) {
        tiers.push_back(DescribeTier(tier.as_object(), TierState(instance, TextAt(tier.as_object(), "id"))));
    }
    const std::optional<Object> campaign = call.Store(Campaigns).Find(TextAt(journey, "campaign_id"));
    return Record({{"id", TextAt(journey, "id")},
                   {"has_feed", FlagAt(journey, "has_feed")},
                   {"image", TextAt(journey, "image")},
                   {"description", TextAt(journey, "description")},
                   {"title", TextAt(journey, "title")},
                   {"campaign_id", TextAt(journey, "campaign_id")},
                   {"campaign", campaign ? Json(DescribeCampaign(call, *campaign)) : Json()},
                   {"tiers", tiers}});
}

// The tier counts come from the instance, the flags from the definition. If the definition is
// gone, both flags are false and no journey is attached. `withJourney` is off inside a campaign's
// description, where the summary is enough.
Object DescribeOverview(const Call& call, const Object& instance, bool withJourney) {
    const std::optional<Object> journey = call.Store(Journeys).Find(TextAt(instance, "journey_id"));
    Object overview =
        Record({{"id", TextAt(instance, "id")},
                {"journey_id", TextAt(instance, "journey_id")},
                {"status", TextAt(instance, "status")},
                {"total_tier_count", static_cast<int>(ArrayAt(instance, "tier_instances").size())},
                {"completed_tier_count", CompletedTiers(instance)},
                {"allow_repeat", journey && FlagAt(*journey, "allow_repeat")},
                {"has_feed", journey && FlagAt(*journey, "has_feed")},
                {"is_claimable", IsClaimable(instance)}});
    if (withJourney && journey) {
        overview["journey"] = DescribeJourney(call, *journey, instance);
    }
    return overview;
}

// Sends a fixed choice of fields, so `app`, `sort_order` and `auto_join` stay on the server. The
// end goes out under two names, `end_at` and `expire_at`, and the status is worked out for this
// moment.
Object DescribeCampaign(const Call& call, const Object& campaign) {
    return Record({{"id", TextAt(campaign, "id")},
                   {"title", TextAt(campaign, "title")},
                   {"description", TextAt(campaign, "description")},
                   {"image", TextAt(campaign, "image")},
                   {"start_at", TextAt(campaign, "start_at")},
                   {"end_at", TextAt(campaign, "end_at")},
                   {"expire_at", TextAt(campaign, "end_at")},
                   {"play_style", "journey"},
                   {"status", CampaignStatusOf(call, campaign)},
                   {"preview", FlagAt(campaign, "preview")}});
}

// Adds the caller's progress to the general description. Without `joined_journey` in the answer,
// the caller has not joined the campaign.
Object DescribeCampaignFor(const Call& call, const Object& campaign) {
    Object described = DescribeCampaign(call, campaign);
    if (const std::optional<Object> joined = JoinedInstance(call, TextAt(campaign, "id"))) {
        described["joined_journey"] = DescribeOverview(call, *joined, false);
    }
    return described;
}

/// A sum of counts or amounts, which stops at the largest whole number that a record keeps.
int Sum(int left, int right) {
    // Adds in 64 bits, because two large `int` values could overflow before the limit is applied:
    // 2147483647 and 1 give 2147483647.
    return static_cast<int>(std::min<qint64>(qint64(left) + right, std::numeric_limits<int>::max()));
}

/// Adds what a reward bundle holds to another.
void AddBundle(Object& total, const Object& bundle) {
    // Adds by the shape of a value, not by its name: numbers are summed, objects are added entry
    // by entry and lists are joined. 100 coins and 1 pack plus 50 coins and 2 of the same pack
    // give 150 coins and 3 packs. Texts, flags and nulls are passed over.
    for (const auto& [key, value] : bundle) {
        if (value.is_number()) {
            total[key] = Sum(IntAt(total, key, 0, {0}), WholeNumber(value, key, {0}));
        } else if (value.is_object()) {
            Object& counts = ObjectIn(total, key);
            for (const auto& [id, entry] : value.as_object()) {
                if (entry.is_number()) {
                    counts[id] = Sum(IntAt(counts, id, 0, {0}), WholeNumber(entry, id, {0}));
                } else if (entry.is_array()) {
                    Array& list = ArrayIn(counts, id);
                    list.insert(list.end(), entry.as_array().begin(), entry.as_array().end());
                }
            }
        } else if (value.is_array()) {
            // Lists are joined as they are, so an entry that stands in both bundles appears twice.
            Array& list = ArrayIn(total, key);
            list.insert(list.end(), value.as_array().begin(), value.as_array().end());
        }
    }
}

// Adds up all that the journey has on offer, including the alternatives of one tier, of which a
// player claims one. For "Rookie Rally" that makes 100 + 250 = 350 coins, 1 + 2 = 3 packs and 5
// gems.
Object DescribeJourneyOnOffer(const Object& journey) {
    Object rewards;
    QStringList links;
    for (const Json& tier : ArrayAt(journey, "tiers")) {
        AddBundle(rewards, ObjectAt(tier.as_object(), "overall_reward"));
        for (const Json& objective : ArrayAt(tier.as_object(), "objectives")) {
            // A negative objective never becomes claimable, so its reward must not be promised.
            if (!FlagAt(objective.as_object(), "is_negative")) {
                AddBundle(rewards, ObjectAt(objective.as_object(), "reward"));
            }
            links.append(TextsAt(ObjectAt(objective.as_object(), "links"), "interactions"));
        }
    }
    // Several objectives may name the same link, as the seeded ones do with "store"; it is sent
    // once.
    links.removeDuplicates();
    return Record({{"id", TextAt(journey, "id")},
                   {"title", TextAt(journey, "title")},
                   {"description", TextAt(journey, "description")},
                   {"image", TextAt(journey, "image")},
                   {"num_tiers", static_cast<int>(ArrayAt(journey, "tiers").size())},
                   {"aggregate_rewards", rewards.empty() ? Json() : Json(rewards)},
                   {"aggregate_links", links}});
}

// Lists the journeys of the campaign with their total rewards, also when the caller has already
// joined one of them.
Object DescribeCampaignToJoin(const Call& call, const Object& campaign) {
    Object described = DescribeCampaignFor(call, campaign);
    Array journeys;
    for (const Object& journey : call.Store(Journeys).Where("campaign_id", TextAt(campaign, "id"))) {
        journeys.push_back(DescribeJourneyOnOffer(journey));
    }
    described["journeys"] = journeys;
    return described;
}

// --- Live events ---

Object CampaignNews(const Call& call, const Object& instance) {
    // The common part of the news about a journey; the callers add the fields of their own event.
    // If the campaign's record is gone the title stays empty, while the id and the link still come
    // from the instance.
    const std::optional<Object> campaign = call.Store(Campaigns).Find(TextAt(instance, "campaign_id"));
    return Record({{"campaign_id", TextAt(instance, "campaign_id")},
                   {"campaign_title", campaign ? TextAt(*campaign, "title") : QString()},
                   {"deeplink", "campaigns:" + TextAt(instance, "campaign_id")}});
}

// Wraps the news as a list of one entry under its kind, for example `{"campaign_event_data":
// {"tier_completed": [...]}}`.
void PushNews(Call& call, const QString& profileId, std::string_view kind, Object news) {
    call.Push(profileId, Record({{"campaign_event_data", Record({{kind, Array{news}}})}}));
}

// --- Counting ---

bool Tracks(const Object& requirement, const QString& trackedType, const QStringList& ids) {
    // The type must match in both cases. After that, a requirement that is not a specific counter
    // accepts any activity, while a specific one needs at least one of its tracked ids among
    // `ids`, so activity reported without ids never moves it.
    if (TextAt(requirement, "tracked_type") != trackedType) {
        return false;
    }
    if (TextAt(requirement, "sub_type") != "specific_counter") {
        return true;
    }
    const QStringList tracked = TextsAt(requirement, "tracked_ids");
    return std::ranges::any_of(ids, [&](const QString& id) { return tracked.contains(id); });
}

/// Counts towards one objective of a running tier; true when its tier fails.
bool CountObjective(Call& call, const QString& profileId, const Object& instance, const Object& objective,
                    Object& state, const QString& trackedType, const QStringList& ids, int amount) {
    // `allMet` decides whether a normal objective can be claimed and `reachedLimit` whether a
    // negative one has failed. Both are gathered over all requirements before either is used.
    bool allMet = true;
    bool reachedLimit = false;
    for (Json& entry : ArrayIn(state, "requirement_instances")) {
        Object& count = entry.as_object();
        const Object* requirement = nullptr;
        for (const Json& candidate : ArrayAt(objective, "requirements")) {
            if (TextAt(candidate.as_object(), "id") == TextAt(count, "requirement_id")) {
                requirement = &candidate.as_object();
            }
        }
        // A requirement that the definition no longer holds has no say in the result.
        if (!requirement) {
            continue;
        }
        const int required = IntAt(*requirement, "required_count");
        int done = IntAt(count, "completed_count");
        if (Tracks(*requirement, trackedType, ids)) {
            const int before = done;
            // The stored count keeps rising past the required one, while the news is cut off
            // there. With 3 required, 2 done and 5 more, the record says 7 and the news says 3 of
            // 3.
            done = Sum(done, amount);
            count["completed_count"] = done;
            // Progress on a negative objective is counted without any news.
            if (!FlagAt(objective, "is_negative")) {
                Object news = CampaignNews(call, instance);
                news["tracked_type"] = ToJson(trackedType);
                news["required_count"] = required;
                news["completed_count"] = std::min(done, required);
                // News goes out only when a threshold is crossed. With 3 required, going from 0 to
                // 1 sends "started", from 1 to 2 sends nothing and from 2 to 3 sends "completed".
                // A jump from 0 to 3 sends "completed" alone.
                if (before < required && done >= required) {
                    PushNews(call, profileId, "requirement_completed", news);
                } else if (before == 0 && done < required) {
                    PushNews(call, profileId, "requirement_started", news);
                }
            }
        }
        // Stands outside the check for tracking, so a requirement of another type that is still
        // open keeps the objective from being claimable.
        allMet = allMet && done >= required;
        reachedLimit = reachedLimit || done >= required;
    }
    // A single requirement at its limit is enough to fail a negative objective. Returning here
    // also keeps such an objective from ever becoming claimable.
    if (FlagAt(objective, "is_negative")) {
        return reachedLimit;
    }
    // The flag stays set until the claim, and an objective that has been paid does not get it
    // again.
    if (allMet && !FlagAt(state, "claimed")) {
        state["claimable"] = true;
    }
    return false;
}

} // namespace

namespace {

/// The missions' word for a kind of activity the campaigns count, or nothing where missions track no such
/// kind.
QString QuestKindOf(const QString& trackedType) {
    // A renamed kind wins over an unchanged one, and a word in neither table gives an empty text.
    // "pack" becomes "pack_open", "trade_sent" stays as it is, and "arcade" counts for campaigns
    // alone. A new kind of activity has to be entered here before missions can see it.
    static const QHash<QString, QString> renamed = {{"pack", "pack_open"},
                                                    {"product", "item_purchased"},
                                                    {"parallel", "card_fusion"},
                                                    {"contest", "contest_joined"},
                                                    {"trophy", "trophy_earned"}};
    static const QSet<QString> same = {"collectible",    "mystery_box", "trade_sent",      "trade_accepted",
                                       "fusion_upgrade", "fusion_burn", "set_token_earned"};
    return renamed.value(trackedType, same.contains(trackedType) ? trackedType : QString());
}

} // namespace

// Missions are told first and do not depend on any joined campaign. The instances then come
// straight from the store, without passing `InstancesOf`, so the deadlines have to be applied
// here.
void CountCampaignActivity(Call& call, const QString& profileId, const QString& trackedType,
                           const QStringList& ids, int amount) {
    // Counts can only rise: an amount of zero or less is dropped before missions or campaigns hear
    // of it.
    if (amount <= 0) {
        return;
    }
    if (const QString questKind = QuestKindOf(trackedType); !questKind.isEmpty()) {
        CountQuestActivity(call, profileId, questKind, ids, amount);
    }
    for (Object& instance : call.Store(Instances).OwnedBy(profileId)) {
        // Failed and complete journeys take no more counts.
        if (TextAt(instance, "status") != Status::InProgress) {
            continue;
        }
        const std::optional<Object> journey = call.Store(Journeys).Find(TextAt(instance, "journey_id"));
        if (!journey) {
            continue;
        }
        // Must run before the counting, or activity after the deadline could still finish an
        // overdue tier.
        ExpireTiers(call, instance);
        for (Json& tierEntry : ArrayIn(instance, "tier_instances")) {
            Object& tierState = tierEntry.as_object();
            const Object* tier = TierDefinition(*journey, TextAt(tierState, "tier_id"));
            // Only the open tier gathers counts. Packs opened during tier 1 are not credited to
            // tier 2 later, and a tier that has just expired is skipped as well.
            if (!tier || TextAt(tierState, "status") != Status::InProgress) {
                continue;
            }
            for (Json& objectiveEntry : ArrayIn(tierState, "objective_instances")) {
                Object& objectiveState = objectiveEntry.as_object();
                const Object* objective = ObjectiveDefinition(*tier, TextAt(objectiveState, "objective_id"));
                if (objective && CountObjective(call, profileId, instance, *objective, objectiveState,
                                                trackedType, ids, amount)) {
                    // The remaining objectives of the tier are still counted after this, but a
                    // tier marked as failed can no longer be claimed, whatever their flags say.
                    tierState["status"] = ToJson(QString(Status::Failed));
                    instance["status"] = ToJson(QString(Status::Failed));
                }
            }
        }
        // Stores the whole instance once, after all of its tiers, and so keeps an expiry that was
        // found on the way.
        call.Store(Instances).Put(instance);
    }
}

namespace {

// --- Endpoints ---

Json AutoJoin(Call& call) {
    int joined = 0;
    for (const Object& campaign : EditionCampaigns(call)) {
        // A campaign with an instance of any status is passed over, so calling this again does not
        // join it twice.
        if (!FlagAt(campaign, "auto_join") || CampaignStatusOf(call, campaign) != "live" ||
            JoinedInstance(call, TextAt(campaign, "id"))) {
            continue;
        }
        // Looks at the campaign's first journey only. The `break` stands outside the test, so if
        // the caller has left that journey, no other one is joined in its place.
        for (const Object& journey : call.Store(Journeys).Where("campaign_id", TextAt(campaign, "id"))) {
            if (MayJoin(call, journey)) {
                call.Store(Instances).Put(NewJourneyInstance(call, journey, call.profileId));
                ++joined;
            }
            break;
        }
    }
    return Record({{"count", joined}});
}

// Shows the campaigns of the edition in every status, ended ones and previews included; the app
// can tell them apart by `status` and `preview`.
Json MyHub(Call& call) {
    Array hub;
    for (const Object& campaign : EditionCampaigns(call)) {
        hub.push_back(DescribeCampaignFor(call, campaign));
    }
    return Record({{"my_hub", hub}});
}

// The two parts of the answer use different filters. Spotlights are limited to live campaigns that
// are not previews, while the claimable count covers all campaigns of the edition, since a reward
// can still be claimed after its campaign has ended.
Json MyHome(Call& call) {
    Array spotlights;
    int claimable = 0;
    for (const Object& campaign : EditionCampaigns(call)) {
        const std::optional<Object> joined = JoinedInstance(call, TextAt(campaign, "id"));
        if (joined && IsClaimable(*joined)) {
            ++claimable;
        }
        if (CampaignStatusOf(call, campaign) == "live" && !FlagAt(campaign, "preview")) {
            spotlights.push_back(DescribeCampaignFor(call, campaign));
        }
    }
    return Record({{"campaigns", spotlights}, {"claimable_count", claimable}});
}

// A campaign is new when it is live, is no preview and has no instance of the caller. Of the
// campaigns seeded below, a profile without any journey gets 5 new ones on the first day: one has
// yet to start, one is a preview and one is completed.
Json Activity(Call& call) {
    int claimable = 0;
    int fresh = 0;
    for (const Object& campaign : EditionCampaigns(call)) {
        const std::optional<Object> joined = JoinedInstance(call, TextAt(campaign, "id"));
        if (joined && IsClaimable(*joined)) {
            ++claimable;
        }
        if (!joined && CampaignStatusOf(call, campaign) == "live" && !FlagAt(campaign, "preview")) {
            ++fresh;
        }
    }
    return Record({{"claimable_count", claimable}, {"new_campaigns", fresh}});
}

// The answer holds two lists, not pairs. An instance whose campaign record is gone is missing from
// the first list but still stands in the second, so the lists can differ in length.
Json MyCampaigns(Call& call) {
    Array campaigns;
    Array journeys;
    for (const Object& instance : InstancesOf(call, call.profileId)) {
        if (const std::optional<Object> campaign =
                call.Store(Campaigns).Find(TextAt(instance, "campaign_id"))) {
            campaigns.push_back(DescribeCampaignToJoin(call, *campaign));
        }
        journeys.push_back(DescribeOverview(call, instance, true));
    }
    return Record({{"my_campaigns", Record({{"campaign", campaigns}, {"joined_journey", journeys}})}});
}

// Answers for a campaign in any status, joined or not; only one of another edition is refused.
Json Overview(Call& call) {
    const Object campaign = CampaignOfThisEdition(call, RequiredText(call.body, "campaign_id"));
    return Record({{"campaign", DescribeCampaignToJoin(call, campaign)}});
}

// Being a guest is a matter of the account, not of the profile, so this stops being true once a
// registration has converted the account.
bool IsGuest(Call& call) {
    return TextAt(Profiles(call).AccountOf(call.profileId), "auth_type") == AuthType::Guest;
}

// The request names the campaign and the journey separately. Without this check, the id of a live
// campaign could be used to start a journey of one that is not open yet.
Object JourneyOfCampaign(const Call& call, const Object& campaign, const QString& journeyId) {
    const Object journey = call.Store(Journeys).At(journeyId);
    if (TextAt(journey, "campaign_id") != TextAt(campaign, "id")) {
        throw ApiError::Invalid("The journey is not one of this campaign's");
    }
    return journey;
}

// The checks run from the general to the particular: edition, guest, status, journey, earlier
// joining. Nothing is stored until all of them have passed.
Json Join(Call& call) {
    const Object campaign = CampaignOfThisEdition(call, RequiredText(call.body, "campaign_id"));
    if (IsGuest(call)) {
        throw ApiError(GuestGated, "Sign up to join campaigns");
    }
    if (CampaignStatusOf(call, campaign) != "live" || FlagAt(campaign, "preview")) {
        throw ApiError::Invalid("This campaign cannot be joined now");
    }
    const Object journey = JourneyOfCampaign(call, campaign, RequiredText(call.body, "journey_id"));
    // Joining a second time answers with the journey already held, even if the request names
    // another one of the campaign. A repeated request is thus no error and does not reset any
    // progress.
    if (const std::optional<Object> joined = JoinedInstance(call, TextAt(campaign, "id"))) {
        return Record({{"my_journey", DescribeOverview(call, *joined, true)}});
    }
    if (!MayJoin(call, journey)) {
        throw ApiError::Invalid("This journey cannot be joined again");
    }
    const Object instance = call.Store(Instances).Put(NewJourneyInstance(call, journey, call.profileId));
    // Sent once the instance is stored, so an app that reacts by asking for the journey will find
    // it.
    PushNews(call, call.profileId, "campaign_joined", CampaignNews(call, instance));
    return Record({{"my_journey", DescribeOverview(call, instance, true)}});
}

// Deletes the progress for good. What remains is the mark that `MayJoin` reads, which is left for
// repeatable journeys too, although it does not hold them back.
Json Unjoin(Call& call) {
    const Object instance = ResolveInstance(call, RequiredText(call.body, "journey_id"));
    call.Store(Instances).Remove(TextAt(instance, "id"));
    call.Store(LeftJourneys)
        .Put(Record(
            {{"id", call.profileId + '/' + TextAt(instance, "journey_id")}, {"profile_id", call.profileId}}));
    return Record({{"unjoined", true}});
}

// Replaces an ended journey with a new one at tier 1. All checks come before the removal, so a
// refused restart leaves the old journey untouched.
Json Restart(Call& call) {
    const Object old = ResolveInstance(call, RequiredText(call.body, "journey_id"));
    const Object journey = call.Store(Journeys).At(TextAt(old, "journey_id"));
    // The count matters because `all_of` is true for an empty list: a journey without tiers would
    // otherwise pass for a finished one.
    const int total = static_cast<int>(ArrayAt(old, "tier_instances").size());
    const bool finished =
        total > 0 && std::ranges::all_of(ArrayAt(old, "tier_instances"), [](const Json& tier) {
            return TextAt(tier.as_object(), "status") == Status::Claimed;
        });
    // Only a repeatable journey can start over, and only when every tier is claimed or the journey
    // has failed. One that is still running has to be left or finished.
    if (!FlagAt(journey, "allow_repeat") || !(finished || TextAt(old, "status") == Status::Failed)) {
        throw ApiError::Invalid("This journey cannot be restarted");
    }
    // The old instance goes first, so that the profile does not hold two for the same campaign. No
    // mark of leaving is written, unlike in `Unjoin`.
    call.Store(Instances).Remove(TextAt(old, "id"));
    const Object instance = call.Store(Instances).Put(NewJourneyInstance(call, journey, call.profileId));
    return Record({{"my_journey", DescribeOverview(call, instance, true)}});
}

Json MyJourney(Call& call) {
    const Object instance = ResolveInstance(call, RequiredText(call.body, "journey_id"));
    return Record({{"my_journey", DescribeOverview(call, instance, true)}});
}

Json CurrentTier(Call& call) {
    const Object instance = ResolveInstance(call, RequiredText(call.body, "journey_id"));
    const Object journey = call.Store(Journeys).At(TextAt(instance, "journey_id"));
    const Object* current = nullptr;
    const Object* currentState = nullptr;
    // Ends on the last tier before the first locked one. With tiers claimed, in progress and
    // locked, that is the second; with all of them claimed, it is the last.
    for (const Json& tier : ArrayAt(journey, "tiers")) {
        const Object* state = TierState(instance, TextAt(tier.as_object(), "id"));
        if (!state || TextAt(*state, "status") == Status::Locked) {
            break;
        }
        current = &tier.as_object();
        currentState = state;
    }
    // If even the first tier is locked or has no state, that tier is shown all the same.
    if (!current && !ArrayAt(journey, "tiers").empty()) {
        current = &ArrayAt(journey, "tiers").front().as_object();
        currentState = TierState(instance, TextAt(*current, "id"));
    }
    if (!current) {
        throw ApiError::NotFound("This journey has no tiers");
    }
    Object described = DescribeTier(*current, currentState);
    // `DescribeTier` leaves out the state of a locked tier, but this answer includes it whenever
    // there is one.
    if (currentState && !described.contains("tier_instance")) {
        described["tier_instance"] = *currentState;
    }
    return Record({{"current_tier", described}});
}

/// The running tier of the caller's journey that the instance id names, with its definition.
struct TierAt {
    Object instance;
    Object journey;
    // Both pointers lead into the two records above. A copy of this struct would still point into
    // the records of the original, so pass it by reference or move it.
    Object* state = nullptr;
    const Object* tier = nullptr;
};

TierAt FindRunningTier(Call& call, const QString& journeyId, const QString& tierInstanceId) {
    // The records are put in their final place before any pointer into them is taken.
    TierAt found{ResolveInstance(call, journeyId), {}};
    found.journey = call.Store(Journeys).At(TextAt(found.instance, "journey_id"));
    // Goes through `ArrayIn`, not `ArrayAt`, because `ClaimTier` changes the state through the
    // pointer and then stores the whole instance.
    for (Json& tier : ArrayIn(found.instance, "tier_instances")) {
        if (TextAt(tier.as_object(), "id") == tierInstanceId) {
            found.state = &tier.as_object();
            found.tier = TierDefinition(found.journey, TextAt(*found.state, "tier_id"));
        }
    }
    // Covers an unknown tier id as well as a tier that the journey's definition no longer has.
    if (!found.state || !found.tier) {
        throw ApiError::NotFound("There is no such tier in this journey");
    }
    // Refuses locked, claimed and failed tiers. `ResolveInstance` has already applied the
    // deadlines, so a tier whose time is up fails this test too.
    if (TextAt(*found.state, "status") != Status::InProgress) {
        throw ApiError::Invalid("This tier is not running");
    }
    return found;
}

// Claims one objective and closes its tier with that. A player who has met two objectives of a
// tier gets the reward of the one named in the request, as the claimed tier is no longer running
// for a second claim.
Json ClaimTier(Call& call) {
    TierAt at = FindRunningTier(call, RequiredText(call.body, "journey_id"),
                                RequiredText(call.body, "tier_instance_id"));
    const QString objectiveInstanceId = RequiredText(call.body, "objective_instance_id");
    Object* objectiveState = nullptr;
    for (Json& objective : ArrayIn(*at.state, "objective_instances")) {
        if (TextAt(objective.as_object(), "id") == objectiveInstanceId) {
            objectiveState = &objective.as_object();
        }
    }
    if (!objectiveState) {
        throw ApiError::NotFound("There is no such objective in this tier");
    }
    // `claimable` is set only while counting, so a request cannot claim an objective that has not
    // been met.
    if (!FlagAt(*objectiveState, "claimable") || FlagAt(*objectiveState, "claimed")) {
        throw ApiError::Invalid("This objective cannot be claimed");
    }
    // If the objective is gone from the definition, the claim still pays the reward of the tier.
    const Object* objective = ObjectiveDefinition(*at.tier, TextAt(*objectiveState, "objective_id"));
    Object reward = objective ? ObjectAt(*objective, "reward") : Object();
    // The tier's own reward comes on top, whichever objective was chosen. "Pack runner" in the
    // seeded rally pays 1 pack and 5 gems, "Shopper" pays 250 coins and 5 gems.
    AddBundle(reward, ObjectAt(*at.tier, "overall_reward"));
    // Comes before the state is changed: if the grant throws, nothing below is stored and the tier
    // can still be claimed.
    const Object redemption = Grant(call, call.profileId, reward);
    (*objectiveState)["claimable"] = false;
    (*objectiveState)["claimed"] = true;
    (*at.state)["status"] = ToJson(QString(Status::Claimed));
    (*at.state)["claimed_at"] = ToJson(call.Now());
    (*at.state)["claimed_rewards"] = reward;
    Object news = CampaignNews(call, at.instance);
    news["tier_id"] = ToJson(TextAt(*at.tier, "id"));
    int number = 0;
    bool reachNext = false;
    bool reachedAny = false;
    // Finds the claimed tier, whose place counted from 1 goes into the news, and opens the one
    // right after it. `reachNext` is set for a single step, so later tiers stay locked.
    for (Json& tier : ArrayIn(at.instance, "tier_instances")) {
        Object& state = tier.as_object();
        ++number;
        if (TextAt(state, "id") == TextAt(*at.state, "id")) {
            news["tier_number"] = number;
            reachNext = true;
        } else if (reachNext) {
            if (const Object* next = TierDefinition(at.journey, TextAt(state, "tier_id"))) {
                Reach(call, *next, state);
            }
            reachNext = false;
            reachedAny = true;
        }
    }
    // No tier came after the claimed one, so the journey is done. Claiming tier 3 of 3 leaves
    // `reachNext` set and `reachedAny` false.
    if (!reachedAny && reachNext) {
        at.instance["status"] = ToJson(QString(Status::Complete));
    }
    // A single write stores the claim, the opening of the next tier and the journey's status, so
    // they cannot drift apart.
    call.Store(Instances).Put(at.instance);
    PushNews(call, call.profileId, "tier_completed", news);
    return Record(
        {{"my_journey", DescribeOverview(call, at.instance, true)}, {"redemption_response", redemption}});
}

/// A store item that an objective offers, from the campaign offers of this edition.
std::pair<Object, Object> OfferedItem(const Call& call, const Object& objective, const QString& productId,
                                      const QString& itemId) {
    // The objective's own links decide what can be bought through it, so an id from the general
    // store or from another objective is refused even if such a product exists.
    if (!TextsAt(ObjectAt(objective, "links"), "products").contains(productId)) {
        throw ApiError::Invalid("This objective does not offer that product");
    }
    // The links hold only ids. Prices and contents are read from the store's records and never
    // from the request.
    const Object category = call.Store("store_categories").At(call.app + '/' + OffersCategory);
    for (const Json& product : ArrayAt(category, "products")) {
        if (TextAt(product.as_object(), "id") != productId) {
            continue;
        }
        for (const Json& item : ArrayAt(product.as_object(), "store_items")) {
            if (TextAt(item.as_object(), "id") == itemId) {
                return {product.as_object(), item.as_object()};
            }
        }
    }
    // Also reached when the objective links a product that the category does not have.
    throw ApiError::NotFound(QString("There is no store item \"%1\" in \"%2\"").arg(itemId, productId));
}

// Sells an offer within a running tier. The request names the tier by its instance id but the
// objective by its definition id, unlike a claim.
Json TierPurchase(Call& call) {
    const TierAt at = FindRunningTier(call, RequiredText(call.body, "journey_id"),
                                      RequiredText(call.body, "tier_instance_id"));
    const Object* objective = ObjectiveDefinition(*at.tier, RequiredText(call.body, "objective_id"));
    if (!objective) {
        throw ApiError::NotFound("There is no such objective in this tier");
    }
    const QString productId = RequiredText(call.body, "product_id");
    const QString itemId = RequiredText(call.body, "store_item_id");
    const auto [product, item] = OfferedItem(call, *objective, productId, itemId);
    const Object& cost = ObjectAt(item, "currency_cost");
    // A cost with an "iap" entry is settled by the platform's receipt, so no gems or coins are
    // taken for it further down.
    const bool paidOnThePlatform = !TextAt(cost, "iap").isEmpty();
    if (paidOnThePlatform) {
        RedeemPlatformReceipt(call, cost);
    }
    // Keeps one counter per profile and item, which survives the journey: leaving or restarting it
    // does not reset a purchase limit.
    Collection purchases = call.Store("store_purchases");
    const std::optional<Object> bought = purchases.Find(call.profileId + '/' + itemId);
    const int count = bought ? IntAt(*bought, "count") : 0;
    const int limit = IntAt(item, "purchase_limit");
    // A limit of 0 means no limit. The seeded gem offer has a limit of 2: it is sold at counts 0
    // and 1 and refused at 2.
    if (limit > 0 && count >= limit) {
        throw ApiError::Invalid("This item cannot be bought again");
    }
    // An item may cost gems, coins or both; a currency that the cost does not name is charged as
    // 0.
    if (!paidOnThePlatform && !FlagAt(cost, "free")) {
        Spend(call, "gems", IntAt(cost, "gems"));
        Spend(call, "coins", IntAt(cost, "coins"));
    }
    // Payment comes first, so if taking it throws, nothing is granted or counted.
    const Object redemption = Grant(call, call.profileId, ObjectAt(item, "redeemable"));
    purchases.Put(Record(
        {{"id", call.profileId + '/' + itemId}, {"profile_id", call.profileId}, {"count", count + 1}}));
    // The purchase itself can meet a requirement, as it does for "Shopper" in the seeded rally.
    // `at` still holds the journey from before this count, so it must not be stored afterwards or
    // the count would be lost.
    CountCampaignActivity(call, call.profileId, "product", {productId});
    return Record(
        {{"purchase_count", count + 1}, {"currency_cost", cost}, {"redemption_response", redemption}});
}

// Lets a tester report activity without doing it in the app. If the request names no profile, it
// goes to the one that last received tokens.
Json CountByControl(Call& call) {
    call.profileId = TextAt(call.body, "profile_id", call.world.latestProfileId);
    // The edition has to follow the profile, since lookups further down depend on `call.app`.
    call.app = TextAt(Profiles(call).At(call.profileId), "app");
    CountCampaignActivity(call, call.profileId, RequiredText(call.body, "tracked_type"),
                          TextsAt(call.body, "ids"), IntAt(call.body, "amount", 1, {0}));
    return Record({{"counted", true}});
}

// --- Seed ---

Object Requirement(const QString& id, const QString& trackedType, int required, const QStringList& ids = {}) {
    // The ids alone decide the kind of counter: without any, every activity of the type counts;
    // with some, only those do. `tracked_ids` is then added below, where `Tracks` looks for it.
    Object requirement = Record({{"id", id},
                                 {"sub_type", ids.isEmpty() ? "generic_counter" : "specific_counter"},
                                 {"required_count", required},
                                 {"tracked_type", trackedType}});
    if (!ids.isEmpty()) {
        requirement["tracked_ids"] = ToJson(ids);
    }
    return requirement;
}

Object Objective(const QString& id, const QString& title, int sortKey, const Object& reward,
                 Array requirements, const QStringList& products = {}) {
    // `products` is what `OfferedItem` checks. An objective created without products gets no such
    // entry, so nothing can be bought through it.
    Object links = Record({{"interactions", ToJson(QStringList{"store"})}});
    if (!products.isEmpty()) {
        links["products"] = ToJson(products);
    }
    // `tier_id` is the objective's id without its last part: ".../tier-1/open" belongs to
    // ".../tier-1". Objective ids therefore have to be built from the id of their tier.
    return Record({{"id", id},
                   {"tier_id", id.section('/', 0, -2)},
                   {"title", title},
                   {"description", ""},
                   {"reward", reward},
                   {"sort_key", sortKey},
                   {"is_negative", false},
                   {"links", links},
                   {"requirements", requirements}});
}

Object Tier(const QString& id, const QString& journeyId, const QString& title, const QString& description,
            Array objectives, std::initializer_list<Field> extra = {}) {
    Object tier = Record({{"id", id},
                          {"journey_id", journeyId},
                          {"title", title},
                          {"description", description},
                          {"reward_description", ""},
                          {"image", ""},
                          {"is_threshold", false},
                          {"completion_type", "general_criteria"},
                          {"disable_completed_products", true},
                          {"objectives", objectives}});
    // Written after the defaults, so an extra field can replace one of them: "Power Hour" turns
    // `completion_type` into "expiration" this way. Others, such as `lasts_seconds`, are simply
    // added.
    for (const Field& field : extra) {
        tier[field.key] = std::move(field.value);
    }
    return tier;
}

// Writes the campaigns of one edition. Every id contains the edition, so the same names can be
// seeded for several of them side by side.
struct Seeder {
    Call& call;
    QString firstPack;
    // Raised before each use, so the first campaign gets 1, and the order of the calls to
    // `Campaign` is the order in which the app receives them.
    int sortOrder = 0;

    QString Id(const QString& name) const { return "campaign-" + call.app + '-' + name; }

    void Campaign(const QString& name, const QString& title, const QString& description,
                  const QDateTime& start, const QDateTime& end, std::initializer_list<Field> extra = {}) {
        Object campaign = Record({{"id", Id(name)},
                                  {"app", call.app},
                                  {"title", title},
                                  {"description", description},
                                  {"image", name + ".jpg"},
                                  {"start_at", start},
                                  {"end_at", end},
                                  {"sort_order", ++sortOrder}});
        // Extra fields come last here as well; a "status" among them fixes the campaign's status
        // whatever its dates.
        for (const Field& field : extra) {
            campaign[field.key] = std::move(field.value);
        }
        call.Store(Campaigns).Put(std::move(campaign));
    }

    // The id follows from the campaign's name, so a seeded campaign has one journey, and a second
    // call with the same name would use the same id. The stored record is returned because `Join`
    // builds the demo progress from it.
    Object Journey(const QString& name, const QString& title, Array tiers,
                   std::initializer_list<Field> extra = {}) {
        Object journey = Record({{"id", Id(name) + "/journey"},
                                 {"app", call.app},
                                 {"campaign_id", Id(name)},
                                 {"title", title},
                                 {"description", ""},
                                 {"image", name + "_t.png"},
                                 {"allow_repeat", false},
                                 {"has_feed", false},
                                 {"tiers", tiers}});
        for (const Field& field : extra) {
            journey[field.key] = std::move(field.value);
        }
        return call.Store(Journeys).Put(std::move(journey));
    }

    /// A journey of one tier of one objective: open `packs` packs.
    void OneTierJourney(const QString& name, const QString& title, const QString& tierTitle,
                        const Object& reward, int packs) {
        // Has to match the id that `Journey` builds, since the tiers need it before the journey
        // exists.
        const QString journey = Id(name) + "/journey";
        Journey(
            name, title,
            Array{Tier(journey + "/tier-1", journey, tierTitle, "",
                       Array{Objective(journey + "/tier-1/open", "", 0, reward,
                                       Array{Requirement(journey + "/tier-1/open/packs", "pack", packs)})})});
    }

    /// The demo collector's journey with `claimedTiers` tiers behind it and the counts of the current one.
    Object Join(const Object& journey, int claimedTiers, int countInCurrent) {
        // Builds the state directly, without rewards or news. It is not stored here, so callers
        // can still adjust it before they pass it to `Put`.
        Object instance = NewJourneyInstance(call, journey, DemoProfileId(call));
        int index = 0;
        for (Json& tierEntry : ArrayIn(instance, "tier_instances")) {
            Object& state = tierEntry.as_object();
            const Object* tier = TierDefinition(journey, TextAt(state, "tier_id"));
            if (index < claimedTiers) {
                state["status"] = ToJson(QString(Status::Claimed));
                for (Json& objective : ArrayIn(state, "objective_instances")) {
                    objective.as_object()["claimed"] = true;
                    for (Json& count : ArrayIn(objective.as_object(), "requirement_instances")) {
                        // Lies above every count that the seeded tiers require, so each
                        // requirement of a claimed tier reads as met.
                        count.as_object()["completed_count"] = 99;
                    }
                }
            } else if (index == claimedTiers && tier) {
                // For the first tier this repeats what `NewJourneyInstance` did; a later one is
                // still locked and needs it.
                Reach(call, *tier, state);
                for (Json& objective : ArrayIn(state, "objective_instances")) {
                    for (Json& count : ArrayIn(objective.as_object(), "requirement_instances")) {
                        // Every requirement of the tier gets the same count, and `claimable` stays
                        // false even if that count is enough. A caller who wants a claimable
                        // objective has to set the flag.
                        count.as_object()["completed_count"] = countInCurrent;
                    }
                }
            } else {
                state["status"] = ToJson(QString(Status::Locked));
            }
            ++index;
        }
        // After the loop `index` is the number of tiers. "Daily Grind" passes 3 for its 3 tiers
        // and so becomes complete.
        if (claimedTiers >= index) {
            instance["status"] = ToJson(QString(Status::Complete));
        }
        return instance;
    }

    // Creates the products that the objectives of the rally's second tier link to. Their ids have
    // to agree with those links, or a purchase ends in `OfferedItem` refusing it.
    void Offers() {
        // `limit` is the number of times one profile may buy the item, with 0 for no limit.
        const auto item = [](const QString& id, const Object& redeemable, const Object& cost, int limit) {
            return Record(
                {{"id", id}, {"redeemable", redeemable}, {"currency_cost", cost}, {"purchase_limit", limit}});
        };
        const auto product = [&](const QString& id, const QString& name, const QString& description,
                                 const Object& storeItem) {
            return Record({{"id", id},
                           {"name", name},
                           {"des", description},
                           {"img", firstPack},
                           {"sort_order", 1},
                           {"release_at", call.Now().addDays(-30)},
                           {"store_items", Array{storeItem}}});
        };
        // Packs are keyed by their id with the count as the value, the shape that `AddBundle` sums
        // entry by entry.
        const Object twoPacks = Record({{"packs", Record({{firstPack.toStdString(), 2}})}});
        const Object onePack = Record({{"packs", Record({{firstPack.toStdString(), 1}})}});
        Array products{
            product("product-campaign-gem-offer", "Campaign pack pair", "Two packs to climb the tier with.",
                    item("item-campaign-gem-offer", twoPacks, Record({{"gems", 50}}), 2)),
            product("product-campaign-coin-offer", "Campaign pack", "One pack for the road.",
                    item("item-campaign-coin-offer", onePack, Record({{"coins", 200}}), 0)),
            product(
                "product-campaign-platform-offer", "Campaign bundle", "Packs and gems for the final tier.",
                item("item-campaign-platform-offer", twoPacks, Record({{"iap", "vexlin.gems.small"}}), 0))};
        // Has the edition in front of its id, as `OfferedItem` expects.
        call.Store("store_categories")
            .Put(Record({{"id", call.app + '/' + OffersCategory},
                         {"app", call.app},
                         {"name", "Campaign offers"},
                         {"type_ids", ToJson(QStringList{"campaign_offers"})},
                         {"sort_order", 90},
                         {"products", products}}));
    }
};

void SeedCampaigns(Call& call) {
    // All dates are set relative to this moment, so the campaigns are in the same states on
    // whatever day the seed runs.
    const QDateTime now = call.Now();
    // Needs a catalogue with at least one pack, because the first one serves as reward and
    // picture; the first card is used further down in the same way.
    Seeder seed{call, call.Catalogue().packs.begin()->id};
    seed.Offers();
    const auto coins = [](int amount) { return Record({{"coins", amount}}); };
    const auto packs = [&](int count) {
        return Record({{"packs", Record({{seed.firstPack.toStdString(), count}})}});
    };

    // Live: three tiers, the second of two objectives with offers.
    seed.Campaign("rookie-rally", "Rookie Rally",
                  "Open packs, trade with friends and climb three tiers of rewards.", now.addDays(-3),
                  now.addDays(12));
    // Repeats the id that `Journey` will build, so that the tiers, objectives and requirements
    // below can start with it.
    const QString rally = seed.Id("rookie-rally") + "/journey";
    const Object rallyJourney = seed.Journey(
        "rookie-rally", "Rookie Rally",
        Array{Tier(rally + "/tier-1", rally, "Warm up", "Open your first pack of the rally.",
                   Array{Objective(rally + "/tier-1/open", "", 0, coins(100),
                                   Array{Requirement(rally + "/tier-1/open/packs", "pack", 1)})}),
              Tier(rally + "/tier-2", rally, "Pick a path", "Complete one of the two objectives.",
                   Array{Objective(rally + "/tier-2/packs", "Pack runner", 0, packs(1),
                                   Array{Requirement(rally + "/tier-2/packs/packs", "pack", 3)},
                                   {"product-campaign-gem-offer", "product-campaign-platform-offer"}),
                         Objective(rally + "/tier-2/shop", "Shopper", 1, coins(250),
                                   Array{Requirement(rally + "/tier-2/shop/products", "product", 1)},
                                   {"product-campaign-coin-offer"})},
                   {{"overall_reward", Record({{"gems", 5}})}}),
              Tier(rally + "/tier-3", rally, "Finish line", "Trade a card to finish the rally.",
                   Array{Objective(rally + "/tier-3/trade", "", 0, packs(2),
                                   Array{Requirement(rally + "/tier-3/trade/sent", "trade_sent", 1)})})});
    // Its comment feed shows once the journey says it has one.
    call.Store("feed_definitions")
        .Put(Record({{"id", "feed-campaign-" + call.app + "-rookie-rally"},
                     {"app", call.app},
                     {"source", "campaigns"},
                     {"source_id", rally},
                     {"status", "enabled"},
                     {"char_max", 200},
                     {"cooldown_sec", 30}}));
    // Claims tier 1 and gives both objectives of tier 2 a count of 3. That is right for "Pack
    // runner", which needs 3 packs, but not for "Shopper", so the loop below sorts them out.
    Object rallyInstance = seed.Join(rallyJourney, 1, 3);
    call.Store(Instances).Put(rallyInstance);
    for (Object& instance : call.Store(Instances).Where("journey_id", rally)) {
        for (Json& tier : ArrayIn(instance, "tier_instances")) {
            for (Json& objective : ArrayIn(tier.as_object(), "objective_instances")) {
                // "Pack runner" has its 3 packs and becomes claimable, which lets a claim be tried
                // at once. "Shopper" needs just 1 product, so its count must go back to 0, or it
                // would look met without being claimable.
                if (TextAt(objective.as_object(), "objective_id").endsWith("/tier-2/packs")) {
                    objective.as_object()["claimable"] = true;
                } else {
                    for (Json& count : ArrayIn(objective.as_object(), "requirement_instances")) {
                        count.as_object()["completed_count"] = 0;
                    }
                }
            }
        }
        call.Store(Instances).Put(instance);
    }

    // Starts in two days, so it shows as "coming_soon" and `Join` refuses it.
    seed.Campaign("legends-week", "Legends Week", "A week of legendary pulls starts soon.", now.addDays(2),
                  now.addDays(9));
    seed.OneTierJourney("legends-week", "Legends Week", "Opening night", coins(200), 2);

    // Live by its dates, but the preview flag keeps it out of the spotlights and the new campaigns
    // and makes `Join` refuse it.
    seed.Campaign("season-finale", "Season Finale", "The finale's rewards are revealed soon.",
                  now.addDays(-1), now.addDays(20), {{"preview", true}});
    seed.OneTierJourney("season-finale", "Season Finale", "Preview", coins(500), 5);

    // Repeatable, finished: it offers a restart.
    seed.Campaign("daily-grind", "Daily Grind", "Three quick tiers, as often as you like.", now.addDays(-10),
                  now.addDays(30));
    const QString grind = seed.Id("daily-grind") + "/journey";
    // A pack and a card for the last tier.
    Object grindFinish = packs(1);
    // A second kind of reward beside the pack, so one claim pays out both.
    grindFinish["collectibles"] = Record({{call.Catalogue().cards.begin()->id.toStdString(), 1}});
    const Object grindJourney = seed.Journey(
        "daily-grind", "Daily Grind",
        Array{Tier(grind + "/tier-1", grind, "Spin", "",
                   Array{Objective(grind + "/tier-1/o", "", 0, coins(100),
                                   Array{Requirement(grind + "/tier-1/o/r", "mystery_box", 1)})}),
              Tier(grind + "/tier-2", grind, "Open", "",
                   Array{Objective(grind + "/tier-2/o", "", 0, coins(50),
                                   Array{Requirement(grind + "/tier-2/o/r", "pack", 1)})}),
              Tier(grind + "/tier-3", grind, "Collect", "",
                   Array{Objective(grind + "/tier-3/o", "", 0, grindFinish,
                                   Array{Requirement(grind + "/tier-3/o/r", "collectible", 5)})})},
        {{"allow_repeat", true}});
    // All three tiers are claimed, so the journey is complete, and as it is repeatable `Restart`
    // accepts it.
    call.Store(Instances).Put(seed.Join(grindJourney, 3, 0));

    // Failed on its negative criterion.
    const QString firstCard = call.Catalogue().cards.begin()->id;
    seed.Campaign("clean-sweep", "Clean Sweep", "Collect the set, but stay away from one card.",
                  now.addDays(-5), now.addDays(5));
    const QString sweep = seed.Id("clean-sweep") + "/journey";
    // For a negative objective the required count is a limit: the third copy of the card fails the
    // tier. The reward is empty, since such an objective is never paid.
    Object avoid = Objective(sweep + "/tier-1/avoid", "Don't collect it", 1, Object(),
                             Array{Requirement(sweep + "/tier-1/avoid/card", "collectible", 3, {firstCard})});
    avoid["is_negative"] = true;
    const Object sweepJourney =
        seed.Journey("clean-sweep", "Clean Sweep",
                     Array{Tier(sweep + "/tier-1", sweep, "Careful collector",
                                "Open packs without pulling three of the card.",
                                Array{Objective(sweep + "/tier-1/open", "", 0, coins(300),
                                                Array{Requirement(sweep + "/tier-1/open/packs", "pack", 5)}),
                                      avoid})},
                     {{"allow_repeat", true}});
    // The count of 3 goes to both objectives: 3 of 5 packs, and 3 of 3 for the card to avoid,
    // which is the failure.
    Object sweepInstance = seed.Join(sweepJourney, 0, 3);
    // `Join` sets counts but does not judge them, so the tier and the journey are failed by hand,
    // just as counting would do it. As the journey is repeatable, it can be restarted.
    sweepInstance["status"] = ToJson(QString(Status::Failed));
    ArrayIn(sweepInstance, "tier_instances").front().as_object()["status"] = ToJson(QString(Status::Failed));
    call.Store(Instances).Put(sweepInstance);

    // Against the clock: the tier ends an hour after it is reached.
    seed.Campaign("power-hour", "Power Hour", "Open two packs before the hour is up.", now.addDays(-1),
                  now.addDays(6));
    const QString hour = seed.Id("power-hour") + "/journey";
    const Object hourJourney =
        seed.Journey("power-hour", "Power Hour",
                     Array{Tier(hour + "/tier-1", hour, "Race the clock", "Open two packs in an hour.",
                                Array{Objective(hour + "/tier-1/open", "", 0, coins(400),
                                                Array{Requirement(hour + "/tier-1/open/packs", "pack", 2)})},
                                {{"completion_type", "expiration"}, {"lasts_seconds", 3600}})});
    // The hour runs from the seeding. If the two packs have not been opened by then, the tier and
    // the journey fail at the next read, and without `allow_repeat` there is no restart.
    call.Store(Instances).Put(seed.Join(hourJourney, 0, 0));

    // Steps of one count.
    seed.Campaign("pack-ladder", "Pack Ladder", "Every pack takes you a step up the ladder.", now.addDays(-2),
                  now.addDays(14));
    // All four steps are requirements of a single objective and track the same packs, so every
    // pack moves each of them. The reward follows only when the last step, 10 packs, is met.
    const QString ladder = seed.Id("pack-ladder") + "/journey";
    const Object ladderJourney =
        seed.Journey("pack-ladder", "Pack Ladder",
                     Array{Tier(ladder + "/tier-1", ladder, "Climb", "Open packs to reach each step.",
                                Array{Objective(ladder + "/tier-1/steps", "", 0, packs(2),
                                                Array{Requirement(ladder + "/tier-1/steps/1", "pack", 1),
                                                      Requirement(ladder + "/tier-1/steps/2", "pack", 3),
                                                      Requirement(ladder + "/tier-1/steps/3", "pack", 6),
                                                      Requirement(ladder + "/tier-1/steps/4", "pack", 10)})},
                                {{"is_threshold", true}})});
    // With 2 packs counted, the step of 1 is met and the step of 3 stands at 2, so the next pack
    // completes it.
    call.Store(Instances).Put(seed.Join(ladderJourney, 0, 2));

    // Shows the fixed status at work: it is neither joined nor counted as new.
    seed.Campaign("kickoff-cup", "Kickoff Cup", "The cup is over: thanks for playing.", now.addDays(-30),
                  now.addDays(-2), {{"status", "completed"}});
    seed.OneTierJourney("kickoff-cup", "Kickoff Cup", "Cup", coins(100), 1);
}

// The handlers take the caller from `call.profileId` and do not check a session themselves, so
// these routes are not marked `Public()` as the sign-in ones are. `CountByControl` is the
// exception, since it sets the profile on its own.
const Service campaigns([](Api& api) {
    api.Seed(Campaigns, SeedCampaigns);
    api.Get("campaigns://campaigns/auto_join", AutoJoin);
    api.Get("campaigns://campaigns/my_hub", MyHub);
    api.Get("campaigns://campaigns/my_home", MyHome);
    api.Get("campaigns://campaigns/activity", Activity);
    api.Get("campaigns://campaigns/my_campaigns", MyCampaigns);
    api.Post("campaigns://campaigns/overview", Overview);
    api.Post("campaigns://journeys/join", Join);
    api.Post("campaigns://journeys/unjoin", Unjoin);
    api.Post("campaigns://journeys/restart", Restart);
    api.Post("campaigns://journeys/my_journey", MyJourney);
    api.Post("campaigns://journeys/current_tier", CurrentTier);
    api.Post("campaigns://journeys/claim_tier", ClaimTier);
    api.Post("campaigns://journeys/tier_purchase", TierPurchase);
    api.Post("control://campaign_activity", CountByControl);
});

} // namespace
} // namespace Vexlin::Sandbox
