/*
 * Runs the crafting hub: it lists the offered sets with the caller's runs, and takes a craft
 * through start, an optional paid skip, and claim. A stored run goes from "not started" to
 * "crafting" and back to "not started" when claimed, which also raises num_completed. Start takes
 * the cards and fixes the reward in the run; Claim pays that reward out. Two seeds supply the sets
 * and crafts for every edition and some runs for the demo collector.
 */
#include "sandbox/crafting/RecipeCards.h"
#include "sandbox/frame/Api.h"
#include "sandbox/rewards/Rewards.h"
#include "sandbox/users/Collectors.h"

namespace Vexlin::Sandbox {
namespace {

Collection Sets(const Call& call) {
    return call.Store("crafting_sets");
}
Collection Crafts(const Call& call) {
    return call.Store("crafting_definitions");
}
Collection Runs(const Call& call) {
    return call.Store("crafting_runs");
}

// A set without an expiry date does not expire; one with a date has expired from that very moment
// on.
bool HasExpired(const Call& call, const Object& set) {
    return !TextAt(set, "expires_at").isEmpty() && TimeAt(set, "expires_at") <= call.Now();
}

// Joining profile and craft leaves room for one run per pair, so starting a craft again overwrites
// the old run instead of adding another.
QString RunId(const Call& call, const QString& craftId) {
    return call.profileId + '/' + craftId;
}

/// The caller's run of a craft; one that never ran has not started and was never completed.
Object RunOf(const Call& call, const QString& craftId) {
    if (std::optional<Object> run = Runs(call).Find(RunId(call, craftId))) {
        return *run;
    }
    // This run is not stored. It already has its id, so Start can fill it in and put it under the
    // right key.
    return Record({{"id", RunId(call, craftId)},
                   {"profile_id", call.profileId},
                   {"craft_id", craftId},
                   {"state", "not started"},
                   {"num_completed", 0}});
}

/// A run as the app reads it: under its craft's id.
Object DescribeRun(const Call& call, const Object& run) {
    // The state comes from RunState, as the stored one may still say "crafting" after the wait is
    // over.
    Object described = Record({{"id", run.at("craft_id")},
                               {"state", RunState(call, run)},
                               {"num_completed", IntAt(run, "num_completed")},
                               {"redeemable", ObjectAt(run, "redeemable")}});
    // The app gets null when no end is set. The test comes before at(), because a run that was
    // never stored has no "ends_at" key.
    described["ends_at"] = TextAt(run, "ends_at").isEmpty() ? Json() : run.at("ends_at");
    return described;
}

// A craft without num_times_allowed can be repeated without limit. With a limit of 3, the third
// claim makes it depleted; a run still under way does not count as depleted, so it can be finished
// and claimed.
bool IsDepleted(const Object& craft, const Object& run) {
    return craft.contains("num_times_allowed") &&
           IntAt(run, "num_completed") >= IntAt(craft, "num_times_allowed") &&
           TextAt(run, "state") == "not started";
}

const Object& RequirementsOf(const Object& craft) {
    return ObjectAt(ObjectAt(craft, "recipe"), "requirements");
}

// Holdings are read afresh on each call, so after Start the progress reflects the cards just
// taken.
Object ProgressOf(const Call& call, const Object& craft) {
    return RequirementProgress(call, Holdings(call, call.profileId).All(), RequirementsOf(craft));
}

std::vector<Object> OfferedSets(const Call& call) {
    std::vector<Object> sets;
    for (const Object& set : Sets(call).All()) {
        if (OfferedTo(call, set)) {
            sets.push_back(set);
        }
    }
    return sets;
}

/// Crafts whose uses are spent leave the hub; the others are listed with the caller's runs.
Object Ownership(const Call& call) {
    // Goes over all crafts of the offered sets, including depleted ones that FindMyHub leaves out.
    Object ownership;
    for (const Object& set : OfferedSets(call)) {
        for (const Object& craft : Crafts(call).Where("set_id", TextAt(set, "id"))) {
            ownership[TextAt(craft, "id").toStdString()] = ProgressOf(call, craft);
        }
    }
    return ownership;
}

// Builds the hub from the sets offered to the caller. Expiry is passed on as a date and not judged
// here; Start is the place that refuses an expired set.
Json FindMyHub(Call& call) {
    Array sets;
    Array runs;
    for (const Object& set : OfferedSets(call)) {
        Array crafts;
        Object order;
        for (const Object& craft : Crafts(call).Where("set_id", TextAt(set, "id"))) {
            const Object run = RunOf(call, TextAt(craft, "id"));
            if (IsDepleted(craft, run)) {
                continue;
            }
            crafts.push_back(craft);
            order[TextAt(craft, "id").toStdString()] = IntAt(craft, "definition_order");
            // RunOf makes up a run where none is stored, so the store is asked again: only crafts
            // that were started at some time appear among the current ones.
            if (Runs(call).Find(TextAt(run, "id"))) {
                runs.push_back(DescribeRun(call, run));
            }
        }
        // A set whose crafts are all depleted is left out, as is one that has no crafts.
        if (crafts.empty()) {
            continue;
        }
        Object described = Record({{"id", set.at("id")},
                                   {"crafting_set_order", IntAt(set, "crafting_set_order")},
                                   {"title", set.at("title")},
                                   {"crafts", crafts},
                                   {"definition_order", order}});
        described["expires_at"] = TextAt(set, "expires_at").isEmpty() ? Json() : set.at("expires_at");
        sets.push_back(described);
    }
    return Record({{"crafting_hub_instance", Record({{"crafting_sets", sets}, {"current_crafts", runs}})},
                   {"ownership_information", Ownership(call)}});
}

/// The craft that the body names, offered to the caller.
Object RequireCraft(const Call& call) {
    const Object craft = Crafts(call).At(RequiredText(call.body, "craft_id"));
    const std::optional<Object> set = Sets(call).Find(TextAt(craft, "set_id"));
    // A missing set and one not offered to the caller give the same error. Expiry is not checked
    // here, so a craft begun in time can still be skipped or claimed after its set has expired.
    if (!set || !OfferedTo(call, *set)) {
        throw ApiError::NotFound("There is no such craft");
    }
    return craft;
}

/// Checks the cards given against the recipe and takes them from the caller.
void Consume(Call& call, const Object& craft, const Object& inputs) {
    QHash<QString, int> given;
    for (const auto& card : inputs) {
        given[ToText(card.key())] = GivenCopies(inputs, card.key());
    }
    // The recipe is checked before any card is taken, so a refused start costs the caller nothing.
    RequireMet(call, RequirementsOf(craft), given);
    TakeCards(call, given);
}

// All checks on the set, the parents and the run come before Consume, because from there on the
// caller's cards are gone.
Json Start(Call& call) {
    const Object craft = RequireCraft(call);
    const QString craftId = TextAt(craft, "id");
    if (HasExpired(call, Sets(call).At(TextAt(craft, "set_id")))) {
        throw ApiError(CannotCraft, "This set has expired");
    }
    // Maps a parent craft's id to the completions it needs. A parent that never ran counts as 0:
    // "craft-crown" asks for one completion each of "craft-twin-pair" and "craft-silver-press".
    const Object& parents = ObjectAt(craft, "parent_crafts");
    for (const auto& parent : parents) {
        if (IntAt(RunOf(call, ToText(parent.key())), "num_completed") < IntAt(parents, parent.key())) {
            throw ApiError(CannotCraft, "Complete the crafts before this one first");
        }
    }
    Object run = RunOf(call, craftId);
    // The stored state is tested, so a run that is finished but not yet claimed also blocks a new
    // start.
    if (TextAt(run, "state") != "not started" || IsDepleted(craft, run)) {
        throw ApiError(CannotCraft, "This craft cannot be started now");
    }
    Consume(call, craft, ObjectAt(call.body, "inputs"));
    // The reward is copied into the run, so Claim pays what the recipe promised at the start even
    // if the craft is changed meanwhile. The crafting time is in seconds: 600 ends the run ten
    // minutes from now.
    Update(run, {{"state", "crafting"},
                 {"ends_at", call.Now().addSecs(IntAt(craft, "crafting_time"))},
                 {"redeemable", ObjectAt(ObjectAt(craft, "recipe"), "redeemable")}});
    run = Runs(call).Put(run);
    return Record({{"craft", DescribeRun(call, run)}, {"ownership_information", Ownership(call)}});
}

Json Skip(Call& call) {
    const Object craft = RequireCraft(call);
    const std::optional<Object> run = Runs(call).Find(RunId(call, TextAt(craft, "id")));
    if (!run || RunState(call, *run) != "crafting" || !FlagAt(craft, "can_pay_off")) {
        throw ApiError(CannotCraft, "There is no wait left to skip");
    }
    // The stored price is charged; a client that was shown another one is refused.
    const int price = IntAt(ObjectAt(craft, "pay_off_cost"), "gems");
    // A missing cost reads as -1 and so does not match, not even a price of 0.
    if (IntAt(ObjectAt(call.body, "cost"), "gems", -1) != price) {
        throw ApiError::Invalid("The price of skipping has changed");
    }
    // Payment comes before the change, so if Spend throws, the run keeps crafting.
    Spend(call, "gems", price);
    const Object skipped =
        Runs(call).Change(TextAt(*run, "id"), {{"state", "claimable"}, {"ends_at", call.Now()}});
    return Record({{"craft", DescribeRun(call, skipped)}});
}

Json Claim(Call& call) {
    const Object craft = RequireCraft(call);
    const std::optional<Object> run = Runs(call).Find(RunId(call, TextAt(craft, "id")));
    if (!run || RunState(call, *run) != "claimable") {
        throw ApiError(CannotCraft, "This craft is not ready to claim");
    }
    // The run is reset before the reward is granted; the reward is read from the copy fetched
    // above.
    const Object claimed = Runs(call).Change(
        TextAt(*run, "id"),
        {{"state", "not started"}, {"ends_at", ""}, {"num_completed", IntAt(*run, "num_completed") + 1}});
    // The braced list is evaluated in order, so Grant runs before Ownership and any cards it adds
    // are counted in the progress.
    Object answer = Record({{"redemption_result", Grant(call, call.profileId, ObjectAt(*run, "redeemable"))},
                            {"ownership_information", Ownership(call)}});
    // A craft whose last use this was leaves the hub: the answer carries no run for it.
    if (!IsDepleted(craft, claimed)) {
        answer["craft"] = DescribeRun(call, claimed);
    }
    return answer;
}

Json ClaimableCount(Call& call) {
    return ClaimableRunCount(call, Runs(call));
}

// Builds a craft in the form that the store and the app share. A skip price of 0 also turns
// can_pay_off off, so Skip refuses it. Parents start out empty and no limit on uses is set; a
// craft that needs them gets them through Update.
Object Craft(const QString& id, const QString& setId, int order, const QString& name, Object requirements,
             Object redeemable, int craftingTime, int skipGems) {
    // The requirements are a copy of their own, completed here so that all four lists are present.
    // Tags and years are overwritten, while parallels and definitions given by the caller are
    // kept.
    Update(requirements, {{"tags", Array()}, {"years", Array()}});
    if (!requirements.contains("parallels")) {
        requirements["parallels"] = Array();
    }
    if (!requirements.contains("definitions")) {
        requirements["definitions"] = Array();
    }
    return Record(
        {{"id", id},
         {"set_id", setId},
         {"definition_order", order},
         {"name", name},
         {"crafting_time", craftingTime},
         {"recipe", Record({{"name", name}, {"redeemable", redeemable}, {"requirements", requirements}})},
         {"can_pay_off", skipGems > 0},
         {"pay_off_cost", Record({{"free", false}, {"gems", skipGems}, {"coins", 0}, {"tickets", 0}})},
         {"pay_off_mapping", "linear"},
         {"parent_crafts", Object()},
         {"show_reward", true}});
}

/// A hub for every edition: a workshop whose crafts unlock one another, a set that expires today, and one
/// that has expired with a craft still running.
void SeedHub(Call& call) {
    const QDateTime now = call.Now();
    Sets(call).Put(Record({{"id", "crafting-workshop"},
                           {"app", ""},
                           {"crafting_set_order", 2},
                           {"title", "Workshop"},
                           {"expires_at", ""}}));
    Sets(call).Put(Record({{"id", "crafting-daybreak"},
                           {"app", ""},
                           {"crafting_set_order", 1},
                           {"title", "Daybreak"},
                           {"expires_at", now.addSecs(6 * 3600)}}));
    Sets(call).Put(Record({{"id", "crafting-bygone"},
                           {"app", ""},
                           {"crafting_set_order", 3},
                           {"title", "Bygone"},
                           {"expires_at", now.addSecs(-3600)}}));

    // Names two particular cards, one copy of each; SeedRuns gives the demo collector the same
    // two.
    const Array pair{CardCount(CatalogueCard(call, "base", 2), 1),
                     CardCount(CatalogueCard(call, "base", 3), 1)};
    Object twin =
        Craft("craft-twin-pair", "crafting-workshop", 1, "Twin Pair",
              Record({{"definitions", pair}, {"num_required", 0}}), Record({{"coins", 300}}), 600, 5);
    Update(twin, {{"num_times_allowed", 3}});
    Crafts(call).Put(twin);
    Object silver = Craft("craft-silver-press", "crafting-workshop", 2, "Silver Press",
                          Record({{"parallels", QStringList{"silver"}}, {"num_required", 2}}),
                          Record({{"gems", 15}}), 1800, 8);
    // One completed "craft-twin-pair" opens this craft, and the next needs both, which makes a
    // chain of three.
    Update(silver, {{"parent_crafts", Record({{"craft-twin-pair", 1}})}});
    Crafts(call).Put(silver);
    Object crown = Craft("craft-crown", "crafting-workshop", 3, "Crown",
                         Record({{"parallels", QStringList{"sapphire"}}, {"num_required", 1}}),
                         Record({{"coins", 900}}), 3600, 20);
    Update(crown, {{"parent_crafts", Record({{"craft-twin-pair", 1}, {"craft-silver-press", 1}})}});
    Crafts(call).Put(crown);
    Object once = Craft("craft-keepsake", "crafting-workshop", 4, "Keepsake",
                        Record({{"parallels", QStringList{"base"}}, {"num_required", 1}}),
                        Record({{"coins", 50}}), 60, 0);
    Update(once, {{"num_times_allowed", 1}});
    Crafts(call).Put(once);

    Crafts(call).Put(Craft("craft-first-light", "crafting-daybreak", 1, "First Light",
                           Record({{"parallels", QStringList{"base"}}, {"num_required", 3}}),
                           Record({{"gems", 10}}), 900, 4));
    Crafts(call).Put(Craft("craft-old-flame", "crafting-bygone", 1, "Old Flame",
                           Record({{"parallels", QStringList{"base"}}, {"num_required", 1}}),
                           Record({{"coins", 200}}), 7200, 10));
    Crafts(call).Put(Craft("craft-last-ember", "crafting-bygone", 2, "Last Ember",
                           Record({{"parallels", QStringList{"base"}}, {"num_required", 1}}),
                           Record({{"coins", 200}}), 7200, 10));
}

/// The demo collector has used up the keepsake and still crafts in the expired set.
void SeedRuns(Call& call) {
    const QString demo = DemoProfileId(call);
    // Writes a run straight into the store, so the craft ids must match those in SeedHub. An
    // invalid end time is stored as an empty text, which DescribeRun turns into null.
    const auto put = [&](const QString& craftId, const QString& state, int completed,
                         const QDateTime& endsAt) {
        Runs(call).Put(Record({{"id", QString(demo + '/' + craftId)},
                               {"profile_id", demo},
                               {"craft_id", craftId},
                               {"state", state},
                               {"num_completed", completed},
                               {"ends_at", endsAt.isValid() ? ToJson(endsAt) : Json("")},
                               {"redeemable", Record({{"coins", 200}})}}));
    };
    // Existing runs mean that this seed has been applied. Without the check, another pass would
    // add the two cards again and reset the demo's runs.
    if (!Runs(call).OwnedBy(demo).empty()) {
        return;
    }
    // One completion meets this craft's limit of 1, so the hub does not list it for the demo
    // collector.
    put("craft-keepsake", "not started", 1, {});
    // The run ends in 40 minutes although its set expired an hour ago, and it can still be claimed
    // then.
    put("craft-old-flame", "crafting", 0, call.Now().addSecs(40 * 60));
    Holdings(call, demo).Add(CatalogueCard(call, "base", 2), 1, LongHeld(call));
    Holdings(call, demo).Add(CatalogueCard(call, "base", 3), 1, LongHeld(call));
}

const Service craftingHub([](Api& api) {
    api.Post("crafting://v2/crafting_hub_instance/find_my_hub", FindMyHub);
    api.Post("crafting://v2/crafting_hub_instance/start", Start);
    api.Post("crafting://v2/crafting_hub_instance/skip", Skip);
    api.Post("crafting://v2/crafting_hub_instance/claim", Claim);
    api.Get("crafting://crafting_hub_instance/claimable_count", ClaimableCount);
    api.Seed("crafting hub", SeedHub, SeedStage::Definitions);
    api.Seed("crafting runs", SeedRuns, SeedStage::Content);
});

} // namespace
} // namespace Vexlin::Sandbox
