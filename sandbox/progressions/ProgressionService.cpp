/*
 * Turns accrued points into levels on a ladder and lets a profile claim the rewards of the levels
 * it has reached. Points arrive through AccrueProgressions and reach only instances that Join has
 * created before. For an answer, InstancesOf or OwnInstance finds the instances, LadderOf sorts
 * the levels, StandingOf places the accrued value among them and Describe assembles the result.
 * Claim and ClaimBonus rely on the same StandingOf, so an answer and a claim agree on which levels
 * are reached.
 */
#include "sandbox/frame/Api.h"
#include "sandbox/progressions/Progressions.h"
#include "sandbox/rewards/Rewards.h"
#include "sandbox/store/Receipts.h"
#include "sandbox/users/Collectors.h"

#include <algorithm>

// Seasons ("xp") and VIP ladders ("vip"): a definition holds the levels, an instance one profile's accrued
// value and what it claimed. Levels, progress and claim states are worked out from those at every answer.

namespace Vexlin::Sandbox {
namespace {

constexpr auto Definitions = "progression_definitions";
constexpr auto Instances = "progression_instances";
constexpr auto Logins = "profile_daily_logins";

/// Orders by a key, equal keys keeping their order.
template <class Key>
void SortStably(std::vector<Object>& records, Key key) {
    // Pairs compare by key first and by old position second, which makes a plain sort stable. Keys
    // 2, 1, 1 become (1, 1), (1, 2), (2, 0). The call inside decltype is never run, so an empty
    // list is fine.
    std::vector<std::pair<decltype(key(records.front())), size_t>> order;
    for (size_t i = 0; i < records.size(); ++i) {
        order.emplace_back(key(records[i]), i);
    }
    std::sort(order.begin(), order.end());
    std::vector<Object> sorted;
    for (const auto& entry : order) {
        sorted.push_back(records[entry.second]);
    }
    records = std::move(sorted);
}

// A definition with its levels unpacked. StandingOf walks the levels in this order and stops at
// the first one out of reach, so requirements have to rise with the sort key.
struct Ladder {
    Object definition;
    std::vector<Object> levels; ///< By sort key.
    std::optional<Object> bonusLevel;
};

Ladder LadderOf(const Object& definition) {
    Ladder ladder{definition, {}, {}};
    for (const Json& level : ArrayAt(definition, "level_definitions")) {
        ladder.levels.push_back(level.as_object());
    }
    SortStably(ladder.levels, [](const Object& level) { return IntAt(level, "sort_key"); });
    const Array& bonus = ArrayAt(definition, "bonus_level_definitions");
    // A bonus level needs both the flag and an entry, and just the first entry is used. Everything
    // else asks bonusLevel and not the flag.
    if (FlagAt(definition, "has_bonus_loop") && !bonus.empty()) {
        ladder.bonusLevel = bonus.front().as_object();
    }
    return ladder;
}

// A definition with an empty "app" belongs to every app.
bool OfferedTo(const Call& call, const Object& definition) {
    const QString app = TextAt(definition, "app");
    return app.isEmpty() || app == call.app;
}

// The status "ended" closes a season whatever its end time says. Without a valid end time it runs
// on, and at the exact end time it is already over.
bool IsRunning(const Call& call, const Object& definition) {
    const QDateTime end = TimeAt(definition, "end_at");
    return TextAt(definition, "status") != "ended" && (!end.isValid() || end > call.Now());
}

/// An ended season's rewards may be claimed until its claim-by time.
bool IsClaimable(const Call& call, const Object& definition) {
    if (IsRunning(call, definition)) {
        return true;
    }
    const QDateTime claimBy = TimeAt(definition, "claim_by");
    // Without a valid claim-by time, claiming stops together with the season.
    return claimBy.isValid() && claimBy > call.Now();
}

// A fixed id per app, profile and definition is what limits a profile to one instance of each
// season, and it lets AutoJoin and Purchase check for one by a plain lookup.
QString InstanceId(const Call& call, const QString& profileId, const QString& definitionId) {
    return call.app + '/' + profileId + '/' + definitionId;
}

// The place of an accrued value on a ladder. The current level is the number of levels reached, so
// it is 0 before the first one and also serves as the index of the next level in the sorted list.
// The two required values bound the stretch in progress.
struct Standing {
    int currentLevel = 0;
    int lastRequired = 0;
    int nextRequired = 0;
    int bonusCompleted = 0;
};

Standing StandingOf(const Ladder& ladder, const Object& instance) {
    const int accrued = IntAt(instance, "accrued_value");
    Standing standing;
    // With requirements of 0, 50, 100 and 250, an accrued value of 180 passes three levels: the
    // current level is 3, the last required value 100 and the next 250.
    for (const Object& level : ladder.levels) {
        if (IntAt(level, "level_requirement") > accrued) {
            break;
        }
        ++standing.currentLevel;
    }
    const int count = static_cast<int>(ladder.levels.size());
    standing.lastRequired =
        standing.currentLevel > 0 ? IntAt(ladder.levels[standing.currentLevel - 1], "level_requirement") : 0;
    if (standing.currentLevel < count) {
        standing.nextRequired = IntAt(ladder.levels[standing.currentLevel], "level_requirement");
        return standing;
    }
    // At the top without a running bonus loop, both bounds are the last level's requirement. An
    // empty ladder ends up here too, with both at 0.
    standing.nextRequired = standing.lastRequired;
    const int loop = ladder.bonusLevel ? IntAt(*ladder.bonusLevel, "level_requirement") : 0;
    // The loop repeats past the last level, for pass holders only. With a last requirement of
    // 1750, a loop of 300 and 2400 accrued, two rounds are complete and the bounds become 2350 and
    // 2650. The check for a positive loop also prevents a division by zero.
    if (loop > 0 && FlagAt(instance, "bonus_purchased")) {
        standing.bonusCompleted = (accrued - standing.lastRequired) / loop;
        standing.lastRequired += standing.bonusCompleted * loop;
        standing.nextRequired = standing.lastRequired + loop;
    }
    return standing;
}

// The order of the checks decides: a level without a reward is "empty" even when reached, and a
// claimed one stays "claimed" even when held. "pending" means reached but held back, which
// LevelsOf uses for bonus rewards while the pass isn't bought.
QString StateOf(bool hasReward, bool reached, bool claimed, bool held = false) {
    if (!hasReward) {
        return "empty";
    }
    if (!reached) {
        return "in_progress";
    }
    if (claimed) {
        return "claimed";
    }
    return held ? "pending" : "claimable";
}

bool HasReward(const Object& level, std::string_view key) {
    return !ObjectAt(level, key).empty();
}

bool Contains(const Object& instance, std::string_view key, const QString& levelId) {
    return TextsAt(instance, key).contains(levelId);
}

/// The levels as the app reads them, each with this profile's claim states; and how many can be claimed.
std::pair<Array, int> LevelsOf(const Call& call, const Ladder& ladder, const Object& instance,
                               const Standing& standing) {
    // Affects the count alone; the claim states below are worked out without it.
    const bool open = IsClaimable(call, ladder.definition);
    const bool pass = FlagAt(instance, "bonus_purchased");
    Array levels;
    int claimable = 0;
    for (size_t i = 0; i < ladder.levels.size(); ++i) {
        Object level = ladder.levels[i];
        const QString id = TextAt(level, "id");
        // The first currentLevel entries of the sorted list are the reached ones, hence an index
        // comparison.
        const bool reached = static_cast<int>(i) < standing.currentLevel;
        const QString free =
            StateOf(HasReward(level, "redeemable"), reached, Contains(instance, "claimed", id));
        const QString bonus = StateOf(HasReward(level, "bonus_redeemable"), reached,
                                      Contains(instance, "bonus_claimed", id), !pass);
        // A level whose free and bonus rewards are both open counts once, because a single call to
        // Claim takes both.
        claimable += open && (free == "claimable" || bonus == "claimable") ? 1 : 0;
        Update(level, {{"progression_definition_id", TextAt(ladder.definition, "id")},
                       {"claim_state", Record({{"redeemable", free}, {"bonus_redeemable", bonus}})}});
        levels.push_back(level);
    }
    return {levels, claimable};
}

// Completed rounds less claimed ones: with two completed and one claimed, one is left. The lower
// bound of 0 keeps a larger claimed count from reducing the total in Describe.
int BonusClaimable(const Call& call, const Ladder& ladder, const Object& instance, const Standing& standing) {
    if (!ladder.bonusLevel || !IsClaimable(call, ladder.definition)) {
        return 0;
    }
    return std::max(0, standing.bonusCompleted - IntAt(instance, "bonus_claimed_count"));
}

Object Describe(const Call& call, const Object& instance) {
    const Object definition = call.Store(Definitions).At(TextAt(instance, "progression_definition_id"));
    const Ladder ladder = LadderOf(definition);
    const Standing standing = StandingOf(ladder, instance);
    auto [levels, claimable] = LevelsOf(call, ladder, instance, standing);
    claimable += BonusClaimable(call, ladder, instance, standing);
    // Works on a copy of the stored definition, so the claim states, the status and the missing
    // "app" are part of this answer and never reach the store.
    Object described = definition;
    described["level_definitions"] = levels;
    described.erase("app");
    Object bonusLevels;
    Array bonus;
    if (ladder.bonusLevel) {
        Object level = *ladder.bonusLevel;
        // The bonus level never reads "claimed", because it can be completed again. Once the
        // claimed rounds catch up with the completed ones, it goes back to "in_progress".
        const bool reached = standing.bonusCompleted > IntAt(instance, "bonus_claimed_count");
        Update(level,
               {{"claim_state", Record({{"redeemable", StateOf(HasReward(level, "redeemable"), reached, false,
                                                               !FlagAt(instance, "bonus_purchased"))},
                                        {"bonus_redeemable", "empty"}})}});
        bonus.push_back(level);
    }
    described["bonus_level_definitions"] = bonus;
    // Derived from the clock, so a season reads as ended as soon as its end time passes, even if
    // the stored status still says "available".
    described["status"] = ToJson(IsRunning(call, definition) ? QString("available") : QString("ended"));
    Object next;
    // The current level doubles as the index of the next one. At the top there is none, and the
    // next rewards stay an empty object.
    if (standing.currentLevel < static_cast<int>(ladder.levels.size())) {
        const Object& level = ladder.levels[standing.currentLevel];
        next = Record({{"redeemable", ObjectAt(level, "redeemable")},
                       {"bonus_redeemable", ObjectAt(level, "bonus_redeemable")}});
    }
    const bool current = IsRunning(call, definition);
    return Record({{"id", TextAt(instance, "id")},
                   {"profile_id", TextAt(instance, "profile_id")},
                   {"last_required_value", standing.lastRequired},
                   {"next_required_value", standing.nextRequired},
                   {"accrued_value", IntAt(instance, "accrued_value")},
                   {"current_level", standing.currentLevel},
                   {"max_level", static_cast<int>(ladder.levels.size())},
                   {"claimable_count", claimable},
                   {"bonus_completed_count", standing.bonusCompleted},
                   {"bonus_claimed_count", IntAt(instance, "bonus_claimed_count")},
                   {"bonus_purchased", FlagAt(instance, "bonus_purchased")},
                   {"is_current", current},
                   {"is_bonus_active", ladder.bonusLevel.has_value() && FlagAt(instance, "bonus_purchased")},
                   {"next_rewards", next},
                   {"progression_definition", described}});
}

/// The profile's instances of one tracked value that may still be claimed from, the running ones last.
std::vector<Object> InstancesOf(const Call& call, const QString& profileId, const QString& tracked) {
    std::vector<Object> found;
    for (const Object& instance : call.Store(Instances).OwnedBy(profileId)) {
        // The store holds a profile's instances from every app, so those of other apps are skipped
        // here.
        if (TextAt(instance, "app") != call.app) {
            continue;
        }
        const std::optional<Object> definition =
            call.Store(Definitions).Find(TextAt(instance, "progression_definition_id"));
        // An instance whose definition is gone is passed over instead of failing the whole list.
        if (definition && TextAt(*definition, "tracked_value") == tracked && IsClaimable(call, *definition)) {
            found.push_back(instance);
        }
    }
    // Sorts by the joining time as text, earliest first; instances with equal times keep the order
    // of the store.
    SortStably(found, [](const Object& instance) { return TextAt(instance, "joined_at"); });
    return found;
}

// If several seasons of one tracked value are running, the one joined first wins. Ended seasons
// that can still be claimed from are skipped.
std::optional<Object> CurrentOf(const Call& call, const QString& profileId, const QString& tracked) {
    for (const Object& instance : InstancesOf(call, profileId, tracked)) {
        if (IsRunning(call, call.Store(Definitions).At(TextAt(instance, "progression_definition_id")))) {
            return instance;
        }
    }
    return std::nullopt;
}

// Writes a fresh instance with nothing accrued or claimed. As its id is fixed, joining a second
// time would start the progress over, which is why AutoJoin and Purchase look for an instance
// first.
Object Join(Call& call, const QString& profileId, const Object& definition) {
    return call.Store(Instances).Put(Record({{"id", InstanceId(call, profileId, TextAt(definition, "id"))},
                                             {"app", call.app},
                                             {"profile_id", profileId},
                                             {"progression_definition_id", TextAt(definition, "id")},
                                             {"accrued_value", 0},
                                             {"claimed", Array()},
                                             {"bonus_claimed", Array()},
                                             {"bonus_claimed_count", 0},
                                             {"bonus_purchased", false},
                                             {"joined_at", call.Now()}}));
}

/// Counts the day of this call into the login streak, once per UTC day.
void CountLogin(Call& call) {
    const QString id = call.app + '/' + call.profileId;
    const QDate today = call.Now().toUTC().date();
    std::optional<Object> login = call.Store(Logins).Find(id);
    // Without an earlier login this is a null date, which differs from today and counts as no
    // previous day below.
    const QDate last = login ? TimeAt(*login, "last_streak_update").toUTC().date() : QDate();
    if (last == today) {
        return;
    }
    // A streak grows only from the day directly before. With a streak of 3 last counted on 1 June,
    // a call on 2 June makes it 4, while a call on 3 June starts again at 1.
    const int streak = last.isValid() && last.addDays(1) == today ? IntAt(*login, "current_streak") + 1 : 1;
    call.Store(Logins).Put(Record({{"id", id},
                                   {"profile_id", call.profileId},
                                   {"start_date", streak == 1 ? call.Now() : TimeAt(*login, "start_date")},
                                   {"created_at", login ? TimeAt(*login, "created_at") : call.Now()},
                                   {"last_streak_update", call.Now()},
                                   {"current_streak", streak},
                                   {"is_active_streak", true},
                                   {"modified_at", call.Now()}}));
}

// Can be called repeatedly: seasons already joined are skipped, so the count covers new ones
// alone. The login is counted even when nothing was joined.
Json AutoJoin(Call& call) {
    int joined = 0;
    for (const Object& definition : call.Store(Definitions).All()) {
        if (OfferedTo(call, definition) && IsRunning(call, definition) &&
            !call.Store(Instances).Find(InstanceId(call, call.profileId, TextAt(definition, "id")))) {
            Join(call, call.profileId, definition);
            ++joined;
        }
    }
    CountLogin(call);
    return Record({{"count", joined}});
}

// Answers with null, not with an error, when there is no instance.
Json InstanceAnswer(const Call& call, const std::optional<Object>& instance) {
    return Record({{"progression_instance", instance ? Json(Describe(call, *instance)) : Json(nullptr)}});
}

Json MySummary(Call& call) {
    return InstanceAnswer(call, CurrentOf(call, call.profileId, "xp"));
}

// Unlike MySummary, this includes ended seasons whose rewards can still be claimed.
Json MyProgression(Call& call) {
    return Record({{"progression_instances",
                    ListOf(InstancesOf(call, call.profileId, "xp"),
                           [&](const Object& instance) { return Describe(call, instance); })}});
}

// Claim, ClaimBonus and CurrentInstance take their instance from here, so the check that it
// belongs to the caller comes before anything is shown or changed.
Object OwnInstance(const Call& call) {
    const Object instance = call.Store(Instances).At(RequiredText(call.body, "progression_instance_id"));
    call.RequireSelf(TextAt(instance, "profile_id"));
    return instance;
}

Json CurrentInstance(Call& call) {
    return InstanceAnswer(call, OwnInstance(call));
}

Json MyProgressions(Call& call) {
    const QString tracked = TextAt(call.body, "tracked_value", "vip");
    Object answer = Record({{"progression_instances",
                             ListOf(InstancesOf(call, call.profileId, tracked),
                                    [&](const Object& instance) { return Describe(call, instance); })}});
    if (FlagAt(call.body, "with_daily_login")) {
        const std::optional<Object> login = call.Store(Logins).Find(call.app + '/' + call.profileId);
        // Null says that no login has been counted for this profile in this app; the key is absent
        // when the request didn't ask for it.
        answer["profile_daily_login"] = login ? Json(*login) : Json(nullptr);
    }
    return answer;
}

/// Any collector's running season, which their profile shows.
Json GetProfile(Call& call) {
    const QString tracked = TextAt(call.body, "tracked_value", "xp");
    return InstanceAnswer(call, CurrentOf(call, RequiredText(call.body, "profile_id"), tracked));
}

// Hands back the definition it had to load, so the callers can build their ladder without a second
// lookup.
Object RequireClaimable(const Call& call, const Object& instance) {
    const Object definition = call.Store(Definitions).At(TextAt(instance, "progression_definition_id"));
    if (!IsClaimable(call, definition)) {
        throw ApiError::Invalid("The rewards of this season can no longer be claimed");
    }
    return definition;
}

// Appends without looking for duplicates; Claim asks Contains before it adds a level.
void AddText(Object& record, std::string_view key, const QString& text) {
    QStringList texts = TextsAt(record, key);
    texts.append(text);
    record[key] = ToJson(texts);
}

Json Claim(Call& call) {
    Object instance = OwnInstance(call);
    const Ladder ladder = LadderOf(RequireClaimable(call, instance));
    const QString levelId = RequiredText(call.body, "level_definition_id");
    const Standing standing = StandingOf(ladder, instance);
    const auto found = std::find_if(ladder.levels.begin(), ladder.levels.end(),
                                    [&](const Object& level) { return TextAt(level, "id") == levelId; });
    if (found == ladder.levels.end()) {
        throw ApiError::NotFound("This season has no such level");
    }
    // Same rule as in LevelsOf: an index at or beyond the current level is out of reach. A current
    // level of 3 admits the indexes 0 to 2.
    if (found - ladder.levels.begin() >= standing.currentLevel) {
        throw ApiError::Invalid("This level has not been reached yet");
    }
    Object bundle;
    // The two rewards of a level are tracked separately. Someone who took the free one and buys
    // the pass later can come back for the bonus one alone.
    const bool free = HasReward(*found, "redeemable") && !Contains(instance, "claimed", levelId);
    const bool bonus = FlagAt(instance, "bonus_purchased") && HasReward(*found, "bonus_redeemable") &&
                       !Contains(instance, "bonus_claimed", levelId);
    // Refuses when neither reward is open, which covers levels without rewards, repeated claims
    // and a bonus reward without the pass.
    if (!free && !bonus) {
        throw ApiError::Invalid("This level has nothing left to claim");
    }
    Object redemption;
    if (free) {
        AddText(instance, "claimed", levelId);
        redemption = Grant(call, call.profileId, ObjectAt(*found, "redeemable"));
    }
    if (bonus) {
        AddText(instance, "bonus_claimed", levelId);
        redemption = Grant(call, call.profileId, ObjectAt(*found, "bonus_redeemable"));
    }
    call.Store(Instances).Put(instance);
    return Record({{"redemption_response", redemption}});
}

Json ClaimBonus(Call& call) {
    Object instance = OwnInstance(call);
    const Ladder ladder = LadderOf(RequireClaimable(call, instance));
    if (!ladder.bonusLevel || !FlagAt(instance, "bonus_purchased")) {
        throw ApiError::Invalid("This season has no bonus level for this user");
    }
    // Each call pays out one round, so three unclaimed rounds take three calls.
    if (BonusClaimable(call, ladder, instance, StandingOf(ladder, instance)) < 1) {
        throw ApiError::Invalid("The bonus level has not been completed again yet");
    }
    instance["bonus_claimed_count"] = IntAt(instance, "bonus_claimed_count") + 1;
    call.Store(Instances).Put(instance);
    return Record(
        {{"redemption_response", Grant(call, call.profileId, ObjectAt(*ladder.bonusLevel, "redeemable"))}});
}

/// Buys the season's pass at the stored price: coins or gems, or a platform receipt.
Json Purchase(Call& call) {
    const Object definition =
        call.Store(Definitions).At(RequiredText(call.body, "progression_definition_id"));
    if (!OfferedTo(call, definition) || !IsRunning(call, definition)) {
        throw ApiError::Invalid("This season's pass is not on sale");
    }
    const QString id = InstanceId(call, call.profileId, TextAt(definition, "id"));
    const std::optional<Object> joined = call.Store(Instances).Find(id);
    // Buying doesn't depend on AutoJoin having run: a profile without an instance joins here.
    Object instance = joined ? *joined : Join(call, call.profileId, definition);
    if (FlagAt(instance, "bonus_purchased")) {
        throw ApiError::Invalid("The pass of this season has been bought already");
    }
    const Object& cost = ObjectAt(definition, "bonus_pass_cost");
    // A receipt takes precedence over any price in gems or coins. If the cost names both
    // currencies, both are charged.
    if (!TextAt(cost, "iap").isEmpty()) {
        RedeemPlatformReceipt(call, cost);
    } else if (!FlagAt(cost, "free")) {
        for (const char* currency : {"gems", "coins"}) {
            if (IntAt(cost, currency) > 0) {
                Spend(call, currency, IntAt(cost, currency));
            }
        }
    }
    // Set after the payment, so a payment that throws leaves the pass unsold. Claim states are
    // derived, so bonus rewards of levels already reached turn from "pending" to "claimable"
    // without further work.
    instance["bonus_purchased"] = true;
    call.Store(Instances).Put(instance);
    return Record({{"purchase_count", 1}});
}

// Adds up all claimable seasons, so rewards left in an ended season count until its claim-by time.
Json ClaimableCount(Call& call) {
    int count = 0;
    for (const Object& instance : InstancesOf(call, call.profileId, "xp")) {
        count += IntAt(Describe(call, instance), "claimable_count");
    }
    return Record({{"count", count}});
}

Object Level(const QString& definitionId, int sortKey, int requirement, Object redeemable, Object bonus = {},
             const QString& name = {}) {
    // Sort keys start at 0 and the numbers in the ids at 1: sort key 2 of "season-current" becomes
    // "season-current-level-3", the form that SeedDemo refers to.
    const QString id = definitionId + "-level-" + QString::number(sortKey + 1);
    Object level =
        Record({{"id", id},
                {"sort_key", sortKey},
                {"level_requirement", requirement},
                {"redeemable", redeemable},
                {"bonus_redeemable", bonus},
                {"data", Record({{"redeemable", Record({{"description", "Free reward"}})},
                                 {"bonus_redeemable", Record({{"description", "Season pass reward"}})}})}});
    if (!name.isEmpty()) {
        level["custom_level_name"] = ToJson(name);
    }
    return level;
}

// The type follows from the tracked value and the loop flag from whether bonus levels are given,
// so neither can contradict the rest of the definition.
Object Season(const QString& id, const QString& title, const QDateTime& end, const QDateTime& claimBy,
              const Array& levels, const Array& bonus, const Object& cost, const QString& tracked = "xp") {
    return Record({{"id", id},
                   {"app", ""},
                   {"progression_type", tracked == "xp" ? "season" : "vip"},
                   {"tracked_value", tracked},
                   {"status", "available"},
                   {"title", title},
                   {"description", title + ": climb the levels for rewards."},
                   {"image", id + ".png"},
                   {"end_at", end},
                   {"claim_by", claimBy},
                   {"has_bonus_loop", !bonus.empty()},
                   {"level_definitions", levels},
                   {"bonus_level_definitions", bonus},
                   {"bonus_pass_cost", cost}});
}

// What each level requires, in rising order as StandingOf needs it. The current season reads all
// ten entries by index and the ended one the first five, so a shorter list would be read past its
// end.
constexpr int Requirements[] = {0, 50, 100, 250, 400, 600, 850, 1100, 1400, 1750};

void SeedDefinitions(Call& call) {
    const QDateTime now = call.Now();
    Array levels;
    for (int i = 0; i < 10; ++i) {
        // Free rewards alternate: index 0 gives 100 coins, index 1 gives 10 gems, index 2 gives
        // 200 coins. The pass adds 25 gems at the first level and 70 at the last.
        Object free = i % 2 == 0 ? Record({{"coins", 100 + 50 * i}}) : Record({{"gems", 10 * i}});
        levels.push_back(Level("season-current", i, Requirements[i], free, Record({{"gems", 25 + 5 * i}})));
    }
    Array bonus;
    bonus.push_back(Level("season-current-bonus", 10, 300, Record({{"coins", 250}})));
    call.Store(Definitions)
        .Put(Season("season-current", "Season of Legends", now.addDays(30), now.addDays(37), levels, bonus,
                    Record({{"gems", 500}})));
    Array ended;
    for (int i = 0; i < 5; ++i) {
        ended.push_back(Level("season-ended", i, Requirements[i], Record({{"coins", 75}})));
    }
    // Ended two days ago with five days left to claim, which is the case where IsRunning is false
    // and IsClaimable still true.
    Object endedSeason = Season("season-ended", "Season of Rookies", now.addDays(-2), now.addDays(5), ended,
                                {}, Record({{"gems", 300}}));
    // Season writes "available", so the status is replaced before the definition is stored.
    endedSeason["status"] = ToJson(QString("ended"));
    call.Store(Definitions).Put(endedSeason);
    Array tiers;
    const QStringList names = {"Bronze", "Silver", "Gold", "Platinum", "Diamond"};
    for (int i = 0; i < 5; ++i) {
        // The tiers need 0, 100, 200, 300 and 400 and pay 200 to 1000 coins. They have no bonus
        // rewards.
        tiers.push_back(Level("vip-ladder", i, i * 100, Record({{"coins", 200 * (i + 1)}}), {}, names[i]));
    }
    call.Store(Definitions)
        .Put(Season("vip-ladder", "VIP", now.addYears(1), now.addYears(1), tiers, {},
                    Record({{"free", true}}), "vip"));
}

/// The demo collector: level 3 of the season with levels 1 and 2 to claim, one claim left in the ended
/// season, and the third VIP tier with two to claim on a three-day streak.
void SeedDemo(Call& call) {
    const QString demo = DemoProfileId(call);
    Collection definitions = call.Store(Definitions);
    Object season = Join(call, demo, definitions.At("season-current"));
    // 180 passes the requirements 0, 50 and 100 but not 250, which gives level 3.
    Update(season, {{"accrued_value", 180}, {"claimed", ToJson(QStringList{"season-current-level-3"})}});
    call.Store(Instances).Put(season);
    Object ended = Join(call, demo, definitions.At("season-ended"));
    // 60 passes 0 and 50, so two levels are reached and one of them is claimed. The early joining
    // time sorts this season before the running one.
    Update(ended, {{"accrued_value", 60},
                   {"claimed", ToJson(QStringList{"season-ended-level-1"})},
                   {"joined_at", call.Now().addDays(-40)}});
    call.Store(Instances).Put(ended);
    Object vip = Join(call, demo, definitions.At("vip-ladder"));
    // 250 passes 0, 100 and 200, which gives the third tier.
    Update(vip, {{"accrued_value", 250}, {"claimed", ToJson(QStringList{"vip-ladder-level-1"})}});
    call.Store(Instances).Put(vip);
    const QDateTime now = call.Now();
    // A start two days ago makes today the third day. As the last update is now, CountLogin leaves
    // the streak alone for the rest of this UTC day.
    call.Store(Logins).Put(Record({{"id", call.app + '/' + demo},
                                   {"profile_id", demo},
                                   {"start_date", now.addDays(-2)},
                                   {"created_at", now.addDays(-2)},
                                   {"last_streak_update", now},
                                   {"current_streak", 3},
                                   {"is_active_streak", true},
                                   {"modified_at", now}}));
}

const Service progressions([](Api& api) {
    api.Get("progressions://progression_instances/auto_join", AutoJoin);
    api.Get("progressions://progression_instances/my_summary", MySummary);
    api.Get("progressions://progression_instances/my_progression", MyProgression);
    api.Get("progressions://progression_instances/claimable_count", ClaimableCount);
    api.Post("progressions://progression_instances/current_instance", CurrentInstance);
    api.Post("progressions://progression_instances/my_progressions", MyProgressions);
    api.Post("progressions://progression_instances/get_profile", GetProfile);
    api.Post("progressions://progression_instances/claim", Claim);
    api.Post("progressions://progression_instances/claim_bonus_reward", ClaimBonus);
    api.Post("progressions://progression_instances/purchase", Purchase);
    api.Seed("progression definitions", SeedDefinitions, SeedStage::Definitions);
    // SeedDemo looks up the definitions that SeedDefinitions stores, so those have to exist before
    // it runs.
    api.Seed("progressions of the demo collector", SeedDemo, SeedStage::Content);
});

} // namespace

// The entry point for code outside this unit. A profile that hasn't joined a ladder gains nothing
// on it, and amounts of zero or less are ignored, so accrued values never fall here.
void AccrueProgressions(Call& call, const QString& profileId, int xp, int vip) {
    for (const auto& [tracked, amount] : {std::pair{QString("xp"), xp}, std::pair{QString("vip"), vip}}) {
        if (amount <= 0) {
            continue;
        }
        for (Object instance : InstancesOf(call, profileId, tracked)) {
            const Object definition =
                call.Store(Definitions).At(TextAt(instance, "progression_definition_id"));
            // InstancesOf also returns ended seasons that are still open for claims; their accrued
            // value must no longer grow.
            if (IsRunning(call, definition)) {
                // Added in 64 bits, because the sum of two large int values could overflow. The
                // result stops at the largest int instead of turning negative.
                const qint64 sum = qint64(IntAt(instance, "accrued_value")) + amount;
                instance["accrued_value"] =
                    static_cast<int>(std::min<qint64>(sum, std::numeric_limits<int>::max()));
                call.Store(Instances).Put(instance);
            }
        }
    }
}

} // namespace Vexlin::Sandbox
