/*
 * Runs timed recipes that turn a collector's cards into a reward. Start takes the cards and stores
 * a run, which becomes claimable when its time is up or when Skip is paid; Claim then marks it
 * claimed, raises the counts and grants the reward. MyCrafts shows the groups, their recipes and
 * the caller's progress. The stored state of a run is not updated as time passes, so what is shown
 * or claimed goes by RunState, which is given the call as well as the record. Groups, recipes,
 * runs and counts each have a store of their own, and the seeds at the end fill the first three.
 */
#include "sandbox/campaigns/CampaignActivity.h"
#include "sandbox/crafting/RecipeCards.h"
#include "sandbox/frame/Api.h"
#include "sandbox/query/Query.h"
#include "sandbox/rewards/Rewards.h"
#include "sandbox/users/Collectors.h"

namespace Vexlin::Sandbox {
namespace {

// Skip and Claim answer with this code too when the run is in the wrong state.
constexpr int CannotStart = CannotCraft;
constexpr int GlobalLimit = 13011;
constexpr int UserLimit = 13012;
constexpr int MaxPageCount = 150;

Collection Groups(const Call& call) {
    return call.Store("fusion_groups");
}
Collection Recipes(const Call& call) {
    return call.Store("fusion_recipes");
}
Collection Runs(const Call& call) {
    return call.Store("fusion_runs");
}
Collection Counts(const Call& call) {
    return call.Store("fusion_counts");
}

/// A group leaves the hub once withdrawn; until then its ended recipes are still listed.
bool IsWithdrawn(const Call& call, const Object& group) {
    // The moment of expiry itself already counts as withdrawn. A group without the field stays in
    // the hub.
    return !TextAt(group, "expires_at").isEmpty() && TimeAt(group, "expires_at") <= call.Now();
}

bool HasEnded(const Call& call, const Object& group) {
    return TextAt(group, "ends_at").isEmpty() || TimeAt(group, "ends_at") <= call.Now();
}

// The record's id joins profile and recipe with a slash, and Claim must write it in the same form.
// Until the first claim there is no record, so the count is read from an empty object.
int UserCount(const Call& call, const QString& profileId, const QString& recipeId) {
    return IntAt(Counts(call).Find(profileId + '/' + recipeId).value_or(Object()), "user_count");
}

/// The caller's run of a recipe that is not claimed yet.
std::optional<Object> OpenRun(const Call& call, const QString& recipeId) {
    for (const Object& run : Runs(call).OwnedBy(call.profileId)) {
        const QString state = TextAt(run, "state");
        // The stored state is enough here: a run whose time is up may still say "crafting", but
        // both states are open. A claimed run is passed over, which lets the recipe be started
        // again.
        if (TextAt(run, "crafting_definition_id") == recipeId &&
            (state == "crafting" || state == "claimable")) {
            return run;
        }
    }
    return std::nullopt;
}

// Works on a copy of the run: the state shown is the one that holds now, while the store keeps its
// own.
Object DescribeRun(const Call& call, Object run) {
    Update(run, {{"state", RunState(call, run)}, {"crafting_instance_id", run.at("id")}});
    return run;
}

Object DescribeRecipe(const Call& call, const Object& recipe) {
    Object described = recipe;
    const QString id = TextAt(recipe, "id");
    Update(described, {{"crafting_definition_id", id}, {"user_count", UserCount(call, call.profileId, id)}});
    const QString parent = TextAt(recipe, "parent_craft_id");
    // The client can set this number against parent_craft_num, as Start does, to tell whether the
    // recipe is unlocked.
    if (!parent.isEmpty()) {
        described["parent_num_claimed"] = UserCount(call, call.profileId, parent);
    }
    if (const std::optional<Object> run = OpenRun(call, id)) {
        described["craft_instance"] = DescribeRun(call, *run);
    }
    return described;
}

/// What the caller owns towards each requirement, counted from unlocked copies.
Array ProgressOf(const Call& call, const Object& recipe) {
    // The holdings are read once and not changed, so every requirement is measured against all of
    // them. A card that fits two requirements is not used up by the first.
    const Holdings::ByCard owned = Holdings(call, call.profileId).All();
    Array progress;
    for (const Json& entry : ArrayAt(recipe, "requirements")) {
        progress.push_back(RequirementProgress(call, owned, entry.as_object()));
    }
    return progress;
}

Object OwnershipOf(const Call& call, const std::vector<Object>& recipes) {
    Object ownership;
    for (const Object& recipe : recipes) {
        ownership[TextAt(recipe, "id").toStdString()] = ProgressOf(call, recipe);
    }
    return ownership;
}

// Equal keys are ordered by id. The sort is not a stable one, so without this two groups with the
// same key could change places between calls and appear on two pages or on none.
std::vector<Object> SortedBy(std::vector<Object> records, std::string_view key) {
    std::ranges::sort(records, {}, [key](const Object& record) {
        return std::pair(IntAt(record, key), TextAt(record, "id"));
    });
    return records;
}

Json MyCrafts(Call& call) {
    // Pages count from 1, and anything lower is read as the first.
    const int page = std::max(1, IntAt(call.body, "page", 1));
    const int pageCount = std::clamp(IntAt(call.body, "page_count", MaxPageCount), 1, MaxPageCount);
    std::vector<Object> listed;
    std::vector<Object> groups;
    for (const Object& group : SortedBy(Groups(call).All(), "sort")) {
        // Filtering comes before the cut into pages, so hidden groups take up no places.
        if (OfferedTo(call, group) && !IsWithdrawn(call, group)) {
            groups.push_back(group);
        }
    }
    Array shown;
    Array claimables;
    // With 13 groups and a page_count of 10, page 2 runs from 10 to 13, and page 3 would begin at
    // 20 but is held to 13 and comes out empty. The product is taken in size_t because a large
    // page number would overflow an int.
    const auto first = std::min<std::size_t>(groups.size(), std::size_t(page - 1) * pageCount);
    const auto last = std::min<std::size_t>(groups.size(), first + pageCount);
    for (std::size_t position = first; position < last; ++position) {
        const Object& group = groups[position];
        Array crafts;
        for (const Object& recipe : Recipes(call).Where("group_id", TextAt(group, "id"))) {
            crafts.push_back(DescribeRecipe(call, recipe));
            // Only recipes on this page get ownership information, whereas the claimables below do
            // not depend on the page.
            listed.push_back(recipe);
        }
        shown.push_back(Record({{"crafting_group_definition_id", group.at("id")},
                                {"title", group.at("title")},
                                {"ends_at", group.at("ends_at")},
                                {"expires_at", group.at("expires_at")},
                                {"crafts", crafts}}));
    }
    // Runs left in groups that have ended wait here to be claimed.
    for (const Object& run : Runs(call).OwnedBy(call.profileId)) {
        if (RunState(call, run) != "claimable") {
            continue;
        }
        // A run whose recipe or group is gone from the store is passed over instead of failing the
        // whole list.
        const std::optional<Object> recipe = Recipes(call).Find(TextAt(run, "crafting_definition_id"));
        const std::optional<Object> group =
            recipe ? Groups(call).Find(TextAt(*recipe, "group_id")) : std::nullopt;
        // Claimable runs in groups that have not ended are left out, as they show up in their
        // recipe's craft_instance. Withdrawal is not tested, so a run stays claimable from here
        // after its group has left the hub.
        if (recipe && group && OfferedTo(call, *group) && HasEnded(call, *group)) {
            claimables.push_back(DescribeRecipe(call, *recipe));
        }
    }
    return Record({{"my_crafts", shown},
                   {"claimables", claimables},
                   {"ownership_information", OwnershipOf(call, listed)}});
}

/// Checks that the cards given for each requirement meet it, and adds them up by card.
QHash<QString, int> RequireInputs(const Call& call, const Object& recipe, const Array& inputs) {
    const Array& requirements = ArrayAt(recipe, "requirements");
    // The sets are matched by position: the first set of cards is for the first requirement, and
    // so on.
    if (inputs.size() != requirements.size()) {
        throw ApiError::Invalid("Give one set of cards for each requirement");
    }
    QHash<QString, int> total;
    for (std::size_t index = 0; index < requirements.size(); ++index) {
        const Object& requirement = requirements[index].as_object();
        if (!inputs[index].is_object()) {
            throw ApiError::Invalid("Each requirement takes a map of cards");
        }
        QHash<QString, int> given;
        for (const auto& card : inputs[index].as_object()) {
            const int count = GivenCopies(inputs[index].as_object(), card.key());
            given[ToText(card.key())] += count;
            // The same card may be given in several sets. Two copies in one and one in another
            // make 3 here, so TakeCards is asked for the sum and not for each part by itself.
            total[ToText(card.key())] += count;
        }
        RequireMet(call, requirement, given);
    }
    return total;
}

Json Start(Call& call) {
    const Object recipe = Recipes(call).At(RequiredText(call.body, "craft_id"));
    const QString recipeId = TextAt(recipe, "id");
    const std::optional<Object> group = Groups(call).Find(TextAt(recipe, "group_id"));
    if (!group || !OfferedTo(call, *group) || HasEnded(call, *group)) {
        throw ApiError(CannotStart, "This recipe is no longer offered");
    }
    const QString parent = TextAt(recipe, "parent_craft_id");
    // The seeded Prism Ascent asks for 1 claim of Silver Forge: a count of 0 is refused and 1
    // passes. The parent's count is only compared, not used up.
    if (!parent.isEmpty() && UserCount(call, call.profileId, parent) < IntAt(recipe, "parent_craft_num")) {
        throw ApiError(CannotStart, "Claim the recipe before this one first");
    }
    // At most one open run per recipe also keeps the user limit exact, because that limit counts
    // claims and not starts. With a limit of 5 and 4 claims a fifth run may start, and no other
    // can until it is claimed and the count is 5.
    if (OpenRun(call, recipeId)) {
        throw ApiError(CannotStart, "This recipe is already being crafted");
    }
    if (recipe.contains("user_limit") &&
        UserCount(call, call.profileId, recipeId) >= IntAt(recipe, "user_limit")) {
        throw ApiError(UserLimit, "You have crafted this as often as you may");
    }
    // Both limits are optional fields, and a recipe without one is not limited in that way.
    if (recipe.contains("global_limit") &&
        IntAt(recipe, "global_crafted_count") >= IntAt(recipe, "global_limit")) {
        throw ApiError(GlobalLimit, "This has been crafted as often as it may be");
    }
    // Everything that can refuse the recipe or the shape of the inputs comes before this line, so
    // a refused start costs no cards.
    TakeCards(call, RequireInputs(call, recipe, ArrayAt(call.body, "inputs")));
    // The run keeps its own copy of the reward, so a recipe changed while the run is under way
    // does not change what Claim grants. A crafting_time of 3600 started at 12:00 ends at 13:00.
    const Object run = Runs(call).Put(Record({{"id", NewId()},
                                              {"profile_id", call.profileId},
                                              {"crafting_definition_id", recipeId},
                                              {"state", "crafting"},
                                              {"started_at", call.Now()},
                                              {"ends_at", call.Now().addSecs(IntAt(recipe, "crafting_time"))},
                                              {"redeemable", ObjectAt(recipe, "redeemable")},
                                              {"collectibles_used", ArrayAt(call.body, "inputs")}}));
    // The cards just taken may have counted towards other recipes, so progress is worked out
    // again, after TakeCards, for all that are offered to the caller and not for one page.
    std::vector<Object> offered;
    for (const Object& each : Recipes(call).All()) {
        if (const std::optional<Object> itsGroup = Groups(call).Find(TextAt(each, "group_id"));
            itsGroup && OfferedTo(call, *itsGroup)) {
            offered.push_back(each);
        }
    }
    return Record({{"craft", DescribeRun(call, run)}, {"ownership_information", OwnershipOf(call, offered)}});
}

/// The caller's own run, by the id that the body names.
Object OwnRun(const Call& call) {
    // The id comes from the body and could name anybody's run, so the owner is compared before
    // Skip or Claim touches it.
    const Object run = Runs(call).At(RequiredText(call.body, "crafting_instance_id"));
    call.RequireSelf(TextAt(run, "profile_id"));
    return run;
}

Json Skip(Call& call) {
    const Object run = OwnRun(call);
    // The two tests differ: a run skipped before is stored as claimable, while one whose time has
    // simply run out is still stored as crafting and only RunState tells. In neither case may gems
    // be charged.
    if (TextAt(run, "state") != "crafting" || RunState(call, run) != "crafting") {
        throw ApiError(CannotStart, "There is no wait left to skip");
    }
    const Object recipe = Recipes(call).At(TextAt(run, "crafting_definition_id"));
    // The stored price is what is charged; a client that was shown another one is refused.
    const int price = IntAt(recipe, "pay_off_gems");
    // A missing skip_cost reads as -1, which is no price, so it is refused even for a recipe that
    // costs 0 to skip.
    if (IntAt(call.body, "skip_cost", -1) != price) {
        throw ApiError::Invalid("The price of skipping has changed");
    }
    // Payment comes first: if Spend throws, the run is left waiting as it was.
    Spend(call, "gems", price);
    // The end is moved to now along with the state, so the record does not name a time still to
    // come for a run that is ready.
    const Object skipped = Runs(call).Change(
        TextAt(run, "id"), {{"state", "claimable"}, {"ends_at", call.Now()}, {"skipped_at", call.Now()}});
    return Record({{"id", skipped.at("id")}, {"state", "claimable"}, {"skipped_at", call.Now()}});
}

Json Claim(Call& call) {
    const Object run = OwnRun(call);
    if (RunState(call, run) != "claimable") {
        throw ApiError(CannotStart, "This fusion is not ready to claim");
    }
    const QString recipeId = TextAt(run, "crafting_definition_id");
    // From here on OpenRun no longer finds the run, so the caller may start the recipe again if
    // the limits allow.
    Runs(call).Change(TextAt(run, "id"), {{"state", "claimed"}, {"completed_at", call.Now()}});
    // This is the count that Start compares: the fifth claim of Silver Forge writes 5, and with
    // its limit of 5 the next start is refused.
    const int userCount = UserCount(call, call.profileId, recipeId) + 1;
    Counts(call).Put(Record({{"id", QString(call.profileId + '/' + recipeId)},
                             {"profile_id", call.profileId},
                             {"user_count", userCount}}));
    const Object recipe = Recipes(call).At(recipeId);
    const int globalCount = IntAt(recipe, "global_crafted_count") + 1;
    Recipes(call).Change(recipeId, {{"global_crafted_count", globalCount}});
    CountCampaignActivity(call, call.profileId, "parallel", {recipeId});
    // The reward comes from the run, as it stood at the start, and not from the recipe read above.
    return Record({{"redemption", Grant(call, call.profileId, ObjectAt(run, "redeemable"))},
                   {"user_count", userCount},
                   {"global_crafted_count", globalCount}});
}

Json ClaimableCount(Call& call) {
    return ClaimableRunCount(call, Runs(call));
}

// The seeds use this in two ways: a number of cards from given parallels, such as 3 silver ones,
// or exact cards in definitions with num_required 0, as in Matched Pair.
Object Requirement(const QStringList& parallels, int numRequired, const Array& definitions = {}) {
    return Record({{"parallels", parallels},
                   {"tags", QStringList()},
                   {"years", QStringList()},
                   {"num_required", numRequired},
                   {"definitions", definitions}});
}

// The crafting time is in seconds, and payOffGems is the price that Skip demands. Limits and the
// parent are left out on purpose: Start tests whether they are present, so a recipe that needs
// them has them added by Update before it is stored.
Object Recipe(const QString& id, const QString& groupId, const QString& name, int sortKey, int craftingTime,
              int payOffGems, Array requirements, Object redeemable) {
    return Record({{"id", id},
                   {"group_id", groupId},
                   {"name", name},
                   {"sort_key", sortKey},
                   {"crafting_time", craftingTime},
                   {"pay_off_gems", payOffGems},
                   {"show_reward_before", true},
                   {"craft_attribute", ""},
                   {"craft_burn_type", "burn"},
                   {"global_crafted_count", 0},
                   {"requirements", requirements},
                   {"redeemable", redeemable},
                   {"deeplinks", Array()}});
}

/// Two groups for every edition: one that ends within a day, and one that has ended but not yet left.
void SeedRecipes(Call& call) {
    const QDateTime now = call.Now();
    Groups(call).Put(Record({{"id", "fusion-weekend-forge"},
                             {"app", ""},
                             {"sort", 1},
                             {"title", "Weekend Forge"},
                             {"ends_at", now.addSecs(20 * 3600)},
                             {"expires_at", now.addDays(2)}}));
    // Ended two hours ago but withdrawn only in three days, so MyCrafts lists it while Start
    // refuses its recipes.
    Groups(call).Put(Record({{"id", "fusion-last-call"},
                             {"app", ""},
                             {"sort", 2},
                             {"title", "Last Call"},
                             {"ends_at", now.addSecs(-2 * 3600)},
                             {"expires_at", now.addDays(3)}}));

    const QString gold = CatalogueCard(call, "gold");
    const QString prism = CatalogueCard(call, "prism");
    Array silverPool{Requirement({"silver"}, 3)};
    Object silverForge = Recipe("fusion-silver-forge", "fusion-weekend-forge", "Silver Forge", 1, 3600, 10,
                                silverPool, Record({{"collectibles", CardCount(gold, 1)}}));
    Update(silverForge, {{"user_limit", 5}});
    Recipes(call).Put(silverForge);

    // Two different base cards, picked by position 0 and 1, one copy of each.
    Array pair{CardCount(CatalogueCard(call, "base", 0), 1), CardCount(CatalogueCard(call, "base", 1), 1)};
    Recipes(call).Put(Recipe("fusion-matched-pair", "fusion-weekend-forge", "Matched Pair", 2, 1800, 5,
                             Array{Requirement({}, 0, pair)}, Record({{"coins", 400}})));

    Object sequel =
        Recipe("fusion-prism-ascent", "fusion-weekend-forge", "Prism Ascent", 3, 7200, 25,
               Array{Requirement({"sapphire"}, 2)}, Record({{"collectibles", CardCount(prism, 1)}}));
    // The parent must be the id of a recipe whose claims are counted, here Silver Forge, stored
    // above.
    Update(sequel,
           {{"parent_craft_id", "fusion-silver-forge"}, {"parent_craft_num", 1}, {"global_limit", 100}});
    Recipes(call).Put(sequel);

    // Nobody can start this one, as its group has ended. It is there for the finished run that
    // SeedRuns adds.
    Recipes(call).Put(Recipe("fusion-final-spark", "fusion-last-call", "Final Spark", 1, 600, 5,
                             Array{Requirement({"base"}, 2)}, Record({{"gems", 20}})));
}

/// The demo collector has a run waiting to be claimed in the ended group and one still crafting.
void SeedRuns(Call& call) {
    const QString demo = DemoProfileId(call);
    // Any run at all means the demo was seeded before. Returning here also keeps the silver cards
    // below from being added a second time.
    if (!Runs(call).OwnedBy(demo).empty()) {
        return;
    }
    const auto addRun = [&](const QString& recipeId, const QDateTime& endsAt) {
        const Object recipe = Recipes(call).At(recipeId);
        Runs(call).Put(Record({{"id", QString("run-" + demo + '-' + recipeId)},
                               {"profile_id", demo},
                               {"crafting_definition_id", recipeId},
                               {"state", "crafting"},
                               {"started_at", endsAt.addSecs(-IntAt(recipe, "crafting_time"))},
                               {"ends_at", endsAt},
                               {"redeemable", ObjectAt(recipe, "redeemable")},
                               {"collectibles_used", Array()}}));
    };
    addRun("fusion-final-spark", call.Now().addSecs(-3 * 3600));
    addRun("fusion-matched-pair", call.Now().addSecs(25 * 60));
    // Two copies each of two silver cards make 4, enough for the 3 that Silver Forge asks, with
    // one to spare.
    Holdings(call, demo).Add(CatalogueCard(call, "silver", 0), 2, LongHeld(call));
    Holdings(call, demo).Add(CatalogueCard(call, "silver", 1), 2, LongHeld(call));
}

const Service fusion([](Api& api) {
    api.Post("fusion://crafting/my_crafts", MyCrafts);
    api.Post("fusion://crafting/start", Start);
    api.Post("fusion://crafting/skip", Skip);
    api.Post("fusion://crafting/claim", Claim);
    api.Get("fusion://crafting/claimable_count", ClaimableCount);
    api.Seed("fusion recipes", SeedRecipes, SeedStage::Definitions);
    // SeedRuns looks its recipes up by id, so they must already be stored, hence the later stage.
    api.Seed("fusion runs", SeedRuns, SeedStage::Content);
});

} // namespace
} // namespace Vexlin::Sandbox
