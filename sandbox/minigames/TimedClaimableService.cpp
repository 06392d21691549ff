/*
 * Hands out rewards that a profile may claim repeatedly, limited by calendar periods rather than
 * by elapsed time. Two kinds of record work together: a claimable sets the period and an optional
 * cap, and a claim remembers when one profile last took it and how often. Claim reads both, lets
 * RequireClaimable refuse, stores the new claim and then grants the reward. FindAvailable shows
 * the same records and changes neither.
 */
#include "sandbox/frame/Api.h"
#include "sandbox/rewards/Rewards.h"
#include "sandbox/users/Profiles.h"

namespace Vexlin::Sandbox {
namespace {

// Both refusals in RequireClaimable carry this code, so just the message tells a running period
// from a reached cap.
constexpr int NotClaimableYet = 13301;
constexpr int DaysPerWeek = 7;

/// The week of the year, with weeks from Sunday and week 1 ending on the first Saturday.
int WeekOfYear(const QDate& date) {
    // Qt numbers Sunday as 7, and the remainder turns it into 0. In 2026, 1 January is a Thursday,
    // so this is 4: Saturday the 3rd gives (2 + 4) / 7 + 1 = 1 and Sunday the 4th gives (3 + 4) /
    // 7 + 1 = 2.
    const int firstWeekday = QDate(date.year(), 1, 1).dayOfWeek() % DaysPerWeek;
    return (date.dayOfYear() - 1 + firstWeekday) / DaysPerWeek + 1;
}

/// Whether `now` lies in the same calendar period as `last`, in UTC; none for a word that names none.
std::optional<bool> SamePeriod(const QString& word, const QDateTime& last, const QDateTime& now) {
    const QDate a = last.toUTC().date();
    const QDate b = now.toUTC().date();
    const int hourA = last.toUTC().time().hour();
    const int hourB = now.toUTC().time().hour();
    const bool year = a.year() == b.year();
    const bool month = year && a.month() == b.month();
    const bool day = month && a.day() == b.day();
    static const QHash<QString, int> intervals = {{"2xday", 12}, {"3xday", 8}, {"4xday", 6},
                                                  {"6xday", 4},  {"8xday", 3}, {"12xday", 2}};
    if (intervals.contains(word)) {
        // The day is cut into fixed blocks from midnight UTC. With "3xday" the hours 0 to 7 are
        // block 0 and 8 to 15 are block 1, so claims at 07:59 and 08:00 lie in different periods
        // although a minute apart.
        return day && hourA / intervals[word] == hourB / intervals[word];
    }
    if (word == "hour") {
        return day && hourA == hourB;
    }
    if (word == "day") {
        return day;
    }
    if (word == "week") {
        // A week is also cut where the month changes, so the first day of a month starts a new
        // period even in midweek.
        return month && WeekOfYear(a) == WeekOfYear(b);
    }
    if (word == "month") {
        return month;
    }
    if (word == "year") {
        return year;
    }
    return std::nullopt;
}

// An empty "app" offers the claimable to every app; otherwise it has to match the app of the call.
bool OfferedTo(const Call& call, const Object& claimable) {
    const QString app = TextAt(claimable, "app");
    return TextAt(claimable, "status") == "active" && (app.isEmpty() || app == call.app);
}

// The id is built from its parts, so a profile has one claim record per claimable and app, and a
// later claim finds the earlier one without a search.
QString ClaimId(const Call& call, const QString& claimableId) {
    return call.app + '/' + call.profileId + '/' + claimableId;
}

/// Refuses the claim while the period of the last one, or a full cap period, still runs.
void RequireClaimable(const Call& call, const Object& claimable, const std::optional<Object>& claim) {
    if (!claim) {
        return;
    }
    const QDateTime last = TimeAt(*claim, "last_claimed");
    const std::optional<bool> samePeriod = SamePeriod(TextAt(claimable, "period"), last, call.Now());
    // A word that SamePeriod doesn't know refuses as well, which makes such a reward claimable
    // once and never again.
    if (!samePeriod || *samePeriod) {
        throw ApiError(NotClaimableYet, "This reward can't be claimed again yet");
    }
    const int cap = IntAt(claimable, "cap_count");
    const std::optional<bool> sameCap = SamePeriod(TextAt(claimable, "cap_period"), last, call.Now());
    // For the cap an unknown word means the opposite: no cap applies. With a count of 3 per "day"
    // on an hourly reward, the third claim stores 3 and a fourth is refused until the next UTC
    // day.
    if (cap > 0 && sameCap.value_or(false) && IntAt(*claim, "period_claimed_count") >= cap) {
        throw ApiError(NotClaimableYet, "This reward has been claimed as often as it may be for now");
    }
}

Json FindAvailable(Call& call) {
    call.RequireSelf(RequiredText(call.body, "profile_id"));
    Array offered;
    Object claims;
    Collection records = call.Store("timed_claims");
    for (const Object& claimable : call.Store("timed_claimables").All()) {
        if (!OfferedTo(call, claimable)) {
            continue;
        }
        offered.push_back(claimable);
        const QString id = TextAt(claimable, "id");
        // A claimable without a claim is missing from the dictionary but still in the list. The
        // definition is added to this copy for the answer and isn't stored with the claim.
        if (std::optional<Object> claim = records.Find(ClaimId(call, id))) {
            Update(*claim, {{"timed_claimable", claimable}});
            claims[id.toStdString()] = *claim;
        }
    }
    return Record({{"timed_claimables", offered}, {"timed_claims_dict", claims}});
}

Json Claim(Call& call) {
    call.RequireSelf(RequiredText(call.body, "profile_id"));
    const Object claimable = call.Store("timed_claimables").At(RequiredText(call.body, "timed_claimable_id"));
    if (!OfferedTo(call, claimable)) {
        throw ApiError(10005, "No such timed reward");
    }
    const QString claimableId = TextAt(claimable, "id");
    Collection records = call.Store("timed_claims");
    const QString id = ClaimId(call, claimableId);
    const std::optional<Object> claim = records.Find(id);
    RequireClaimable(call, claimable, claim);

    // The first claim in a cap period counts as 1. A later claim in the same period adds to the
    // stored count, while a new period, or a word that names none, starts at 1 again.
    int periodCount = 1;
    if (claim && SamePeriod(TextAt(claimable, "cap_period"), TimeAt(*claim, "last_claimed"), call.Now())
                     .value_or(false)) {
        periodCount = IntAt(*claim, "period_claimed_count") + 1;
    }
    Object updated = records.Put(Record(
        {{"id", id},
         {"app", call.app},
         {"profile_id", call.profileId},
         {"last_claimed", call.Now()},
         {"total_claimed_count", (claim ? IntAt(*claim, "total_claimed_count") : 0) + 1},
         {"period_claimed_count", periodCount},
         {"modified_at", call.Now()},
         {"created_at", claim ? TextAt(*claim, "created_at") : call.Now().toString(Qt::ISODateWithMs)}}));
    const Object granted = Grant(call, call.profileId, ObjectAt(claimable, "redeemable"));
    // Added after Put, so the stored claim stays free of a copy of the definition that could go
    // stale. The profile below is described after the grant for the same answer.
    Update(updated, {{"timed_claimable", claimable}});
    return Record({{"timed_claim", updated},
                   {"redemption_response", granted},
                   {"user_profile", Profiles(call).Describe(call.profileId)}});
}

/// One reward for every edition: coins once a day, its countdown shown while it waits.
void SeedTimedClaimables(Call& call) {
    // The word "none" is no period that SamePeriod knows, so together with the count of 0 the
    // daily period is the one limit here.
    call.Store("timed_claimables")
        .Put(Record({{"id", "timed-daily-coins"},
                     {"app", ""},
                     {"status", "active"},
                     {"name", "Daily coins"},
                     {"des", "Free coins, once a day."},
                     {"internal_tag", "daily"},
                     {"period", "day"},
                     {"cap_period", "none"},
                     {"cap_count", 0},
                     {"redeemable", Record({{"coins", 100}})},
                     {"show_next_claimable_time", true},
                     {"modified_at", call.Now()},
                     {"created_at", call.Now()}}));
}

const Service timedClaimables([](Api& api) {
    api.Post("minigames://timed_claimables/find_available", FindAvailable);
    api.Post("minigames://timed_claimables/claim", Claim);
    api.Seed("timed claimables", SeedTimedClaimables, SeedStage::Definitions);
});

} // namespace
} // namespace Vexlin::Sandbox
