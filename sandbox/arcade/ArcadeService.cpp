/*
 * Deals each profile a set of prizes, sells plays for tickets and energy, and pays out what is
 * won. Deals and wallets are brought up to date when they are read: InstanceOf replaces a finished
 * deal and WalletOf adds the drips that are due, and both store the result, so even the read
 * routes write. Play charges the wallet first, then marks the prize as claimed, then grants it.
 * CreditArcadeEnergy is the way in for the ad rewards, which must record the view before calling
 * it. A control route can fix the slot that the next play reports.
 */
#include "sandbox/arcade/Arcade.h"
#include "sandbox/campaigns/CampaignActivity.h"
#include "sandbox/collectibles/CardRecords.h"
#include "sandbox/frame/Api.h"
#include "sandbox/rewards/Rewards.h"
#include "sandbox/users/Customizations.h"

#include <QRandomGenerator>

namespace Vexlin::Sandbox {
namespace {

constexpr auto Instances = "arcade_instances";
constexpr auto Wallets = "arcade_wallets";
constexpr auto Controls = "arcade_controls";
// One id serves every fix and the record names no profile, so the fix applies to whichever profile
// plays next.
constexpr auto NextPrize = "next-prize";

// Play raises this code when tickets and energy together fall short of the price.
constexpr int NoEnergy = 13500;
// Both the opening balance and the level at which drips stop. It is no hard cap, since tickets won
// are added on top.
constexpr int WalletSize = 5;
// An empty wallet fills in 5 * 600 = 3000 seconds.
constexpr int DripSeconds = 600;
constexpr int DripAmount = 1;
// Counted from the moment the deal is made, so deals of different profiles end at different times.
constexpr int DealHours = 24;
/// Rewarded videos for energy that a profile may watch in a day.
constexpr int AdsPerDay = 3;

/// The eight prizes of every deal, in slot order, with the price of the first to the eighth play.
Array Deal() {
    // The position in this array is the slot number that DrawPrize returns. What stands under
    // "redeemable" goes to Grant as it is, except that Play itself adds "tickets" to the wallet.
    return Array{
        Record({{"claimed", false}, {"redeemable", Record({{"coins", 200}})}}),
        Record({{"claimed", false}, {"redeemable", Record({{"gems", 5}})}}),
        Record({{"claimed", false}, {"redeemable", Record({{"packs", Record({{"pack-premier", 1}})}})}}),
        Record({{"claimed", false}, {"redeemable", Record({{"tickets", 2}})}}),
        Record({{"claimed", false}, {"redeemable", Record({{"collectibles", Record({{"card-3", 1}})}})}}),
        Record({{"claimed", false},
                {"redeemable",
                 Record({{"customization_unlocks", Record({{"avatar", Array{"avatar-player-4"}}})}})}}),
        Record({{"claimed", false}, {"redeemable", Record({{"coins", 100}, {"gems", 2}})}}),
        Record({{"claimed", false}, {"redeemable", Record({{"packs", Record({{"pack-elite", 1}})}})}}),
    };
}

// The entry at index n is the price once n prizes are claimed, so a whole deal costs 1 + 2 + ... +
// 8 = 36. There must be at least as many entries as Deal has prizes, because Play indexes this
// array with the claimed count.
Array Costs() {
    Array costs;
    for (int tickets = 1; tickets <= 8; ++tickets) {
        costs.push_back(Record({{"tickets", tickets}}));
    }
    return costs;
}

// Text that does not parse gives an invalid QDateTime, which WalletOf tests for.
QDateTime TimeAt(const Object& record, std::string_view key) {
    return QDateTime::fromString(TextAt(record, key), Qt::ISODateWithMs);
}

// The count also serves as the index of the next price in "play_cost".
int ClaimedCount(const Object& instance) {
    return int(std::ranges::count_if(ArrayAt(instance, "prizes"),
                                     [](const Json& prize) { return FlagAt(prize.as_object(), "claimed"); }));
}

/// The profile's instance; a fresh deal once the last one has expired or been played out.
Object InstanceOf(Call& call, const QString& profileId) {
    Collection instances = call.Store(Instances);
    // The id depends on just the app and the profile, so a new deal is put under the id of the one
    // it follows.
    const QString id = "arcade-" + call.app + '-' + profileId;
    const std::optional<Object> held = instances.Find(id);
    const bool playedOut = held && ClaimedCount(*held) == int(ArrayAt(*held, "prizes").size());
    // A deal that expires exactly now counts as over, which agrees with the check in Play.
    if (held && !playedOut && TimeAt(*held, "expires_at") > call.Now()) {
        return *held;
    }
    // The prices are stored with the deal and read from there, so a running deal keeps them even
    // if Costs changes.
    return instances.Put(Record({{"id", id},
                                 {"app", call.app},
                                 {"profile_id", profileId},
                                 {"status", "active"},
                                 {"expires_at", call.Now().addSecs(DealHours * 3600)},
                                 {"prizes", Deal()},
                                 {"arcade_definition_id", "arcade-daily"},
                                 {"arcade_definition", Record({{"play_cost", Costs()}})},
                                 {"created_at", call.Now()},
                                 {"modified_at", call.Now()}}));
}

/// The profile's wallet, with the drips that have landed since it was last read.
Object WalletOf(Call& call, const QString& profileId) {
    Collection wallets = call.Store(Wallets);
    // A profile without a wallet starts with a full one, its first drip one interval away.
    Object wallet =
        wallets.Find(profileId).value_or(Record({{"id", profileId},
                                                 {"profile_id", profileId},
                                                 {"number", WalletSize},
                                                 {"max", WalletSize},
                                                 {"level", 1},
                                                 {"commit_number", 0},
                                                 {"arcade_energy", 0},
                                                 {"next_update_ts", call.Now().addSecs(DripSeconds)}}));
    const QDateTime now = call.Now();
    QDateTime next = TimeAt(wallet, "next_update_ts");
    int number = IntAt(wallet, "number");
    // A wallet with an unreadable time gets a fresh timer and no drips on this read.
    if (!next.isValid()) {
        next = now.addSecs(DripSeconds);
    }
    if (next <= now) {
        // The added 1 is the drip due at `next` itself. If that was 1500 seconds ago, 1500 / 600 +
        // 1 = 3 drips have landed, and a wallet of 1 becomes 4, one of 4 stops at 5, and one of 7
        // stays at 7.
        const qint64 drips = next.secsTo(now) / DripSeconds + 1;
        // Drips fill the wallet up to its size; tickets won beyond it stay.
        number = std::max(number, int(std::min<qint64>(WalletSize, number + drips * DripAmount)));
        // Moving on by whole intervals instead of restarting from now keeps the part of an
        // interval already waited. In the example `next` moves 1800 seconds and ends up 300
        // seconds ahead.
        next = next.addSecs(drips * DripSeconds);
    }
    wallet["number"] = number;
    wallet["next_update_ts"] = ToJson(next);
    return wallets.Put(std::move(wallet));
}

// Counts the records that a reward claim puts into "ad_views", matched by calendar day, so the
// count starts again when the date changes and not 24 hours after a view.
int AdsWatchedToday(Call& call, const QString& profileId) {
    const QString day = call.Now().date().toString(Qt::ISODate);
    return int(std::ranges::count_if(call.Store("ad_views").OwnedBy(profileId), [&](const Object& view) {
        return TextAt(view, "day") == day && TextAt(view, "placement_name") == "ArcadeEnergy";
    }));
}

/// The cards, packs and avatars that the prizes name.
void AddDefinitions(Call& call, const Object& instance, Object& answer) {
    Object cards;
    Object packs;
    Object customizations;
    for (const Json& prize : ArrayAt(instance, "prizes")) {
        const Object& reward = ObjectAt(prize.as_object(), "redeemable");
        for (const auto& [id, count] : ObjectAt(reward, "collectibles")) {
            // An id that the catalogue does not know is left out of the map, so a prize may name a
            // card that has no definition in the answer.
            if (const Card* card = call.Catalogue().cards.Find(ToText(id))) {
                cards[id] = DescribeCard(call, *card, call.profileId);
            }
        }
        for (const auto& [id, count] : ObjectAt(reward, "packs")) {
            if (const auto pack = call.EditionStore("pack_definitions").Find(ToText(id))) {
                packs[id] = *pack;
            }
        }
        for (const Json& id : ArrayAt(ObjectAt(reward, "customization_unlocks"), "avatar")) {
            if (const Avatar* avatar = call.Catalogue().avatars.Find(ToText(id.as_string()))) {
                customizations[id.as_string()] = DescribeAvatarDefinition(call, *avatar);
            }
        }
    }
    // The three maps are set even when they are empty.
    answer["unopenable_collectibles_map"] = std::move(cards);
    answer["packs_map"] = std::move(packs);
    answer["customizations_map"] = std::move(customizations);
}

Json FindAvailable(Call& call) {
    // The id in the body serves for this check alone; the rest works on the caller's own profile
    // id.
    call.RequireSelf(RequiredText(call.body, "profile_id"));
    const Object instance = InstanceOf(call, call.profileId);
    Object answer = Record({{"arcade_instance", instance},
                            {"max_ads_per_day", AdsPerDay},
                            {"ads_watched_last_24_hours", AdsWatchedToday(call, call.profileId)}});
    AddDefinitions(call, instance, answer);
    return answer;
}

Json GetWallet(Call& call) {
    call.RequireSelf(RequiredText(call.body, "profile_id"));
    // "tickets" holds the whole wallet record here, not a number, and so it does in the answer of
    // Play.
    return Record({{"tickets", WalletOf(call, call.profileId)},
                   {"arcade_config", Record({{"id", "arcade-config"},
                                             {"app", call.app},
                                             {"max_wallet_size", WalletSize},
                                             {"drip_interval", DripSeconds},
                                             {"drip_amount", DripAmount}})}});
}

/// The slot the server draws, unless a control has fixed the next one.
int DrawPrize(Call& call, const Array& prizes) {
    if (const auto fixed = call.Store(Controls).Find(NextPrize)) {
        // Removing the fix before it is used limits it to one play. The index is returned
        // unchecked, and Play copes with any value.
        call.Store(Controls).Remove(NextPrize);
        return IntAt(*fixed, "prize_index");
    }
    QList<int> open;
    for (int index = 0; index < int(prizes.size()); ++index) {
        if (!FlagAt(prizes[index].as_object(), "claimed")) {
            open.append(index);
        }
    }
    // The upper bound is exclusive, so the draw stays inside `open`. Play turns away a deal
    // without open slots before it gets here.
    return open.isEmpty() ? -1 : open[QRandomGenerator::global()->bounded(int(open.size()))];
}

Json Play(Call& call) {
    call.RequireSelf(RequiredText(call.body, "profile_id"));
    Object instance = call.Store(Instances).At(RequiredText(call.body, "instance_id"));
    // The instance id comes from the request, so the owner in the stored record is checked too.
    call.RequireSelf(TextAt(instance, "profile_id"));
    // An expired deal is refused and not replaced here; a new one comes from the routes that call
    // InstanceOf.
    if (TimeAt(instance, "expires_at") <= call.Now()) {
        throw ApiError::NotFound("These prizes have expired");
    }
    Array prizes = ArrayAt(instance, "prizes");
    const int claimed = ClaimedCount(instance);
    if (claimed >= int(prizes.size())) {
        throw ApiError::Invalid("Every prize has been won");
    }
    const int cost =
        IntAt(ArrayAt(ObjectAt(instance, "arcade_definition"), "play_cost")[claimed].as_object(), "tickets");
    // Reading the wallet through WalletOf lets drips that are due count towards this play.
    Object wallet = WalletOf(call, call.profileId);
    const int tickets = IntAt(wallet, "number");
    const int energy = IntAt(wallet, "arcade_energy");
    if (tickets + energy < cost) {
        throw ApiError(NoEnergy, "Not enough tickets");
    }
    // Tickets go before energy. With 3 tickets, 4 energy and a price of 5, all 3 tickets are spent
    // and energy drops to 2.
    const int fromTickets = std::min(tickets, cost);
    wallet["number"] = tickets - fromTickets;
    wallet["arcade_energy"] = energy - (cost - fromTickets);
    // The wait for a drip starts when a full wallet falls below its size: 5 tickets less 2
    // restarts the timer, 7 less 1 does not, and 3 less 3 leaves the running timer alone.
    if (tickets >= WalletSize && tickets - fromTickets < WalletSize) {
        wallet["next_update_ts"] = ToJson(call.Now().addSecs(DripSeconds));
    }
    call.Store(Wallets).Put(wallet);

    const int shown = DrawPrize(call, prizes);
    // A forced index outside the slots still pays out a real prize.
    int won = shown;
    // `shown` is what the answer reports and `won` is what is paid. A fix of 99, or of a claimed
    // slot, is reported as given while the first open slot is paid. The search finds one, since a
    // fully claimed deal was refused above.
    if (won < 0 || won >= int(prizes.size()) || FlagAt(prizes[won].as_object(), "claimed")) {
        won = int(std::ranges::find_if(
                      prizes, [](const Json& prize) { return !FlagAt(prize.as_object(), "claimed"); }) -
                  prizes.begin());
    }
    Object prize = prizes[won].as_object();
    prize["claimed"] = true;
    // This has to be a copy, because `prize` is moved away on the next line.
    const Object reward = ObjectAt(prize, "redeemable");
    prizes[won] = std::move(prize);
    instance["prizes"] = std::move(prizes);
    instance["modified_at"] = ToJson(call.Now());
    call.Store(Instances).Put(instance);
    const Object granted = Grant(call, call.profileId, reward);
    // Tickets won go into the wallet that pays for plays.
    if (const int wonTickets = IntAt(reward, "tickets"); wonTickets > 0) {
        // The wallet is read again so that the win builds on the stored balance after the charge.
        // A full wallet that pays 1 and wins 2 ends at 6, above its size.
        Object topped = WalletOf(call, call.profileId);
        topped["number"] = IntAt(topped, "number") + wonTickets;
        call.Store(Wallets).Put(std::move(topped));
    }
    CountCampaignActivity(call, call.profileId, "arcade");
    return Record({{"arcade_instance", instance},
                   {"redemption_response", granted},
                   {"prize_index", shown},
                   {"tickets", WalletOf(call, call.profileId)}});
}

/// The plays the tickets pay for, one price after another.
Json AvailableSpins(Call& call) {
    const Object instance = InstanceOf(call, call.profileId);
    int tickets = IntAt(WalletOf(call, call.profileId), "number");
    const Array& costs = ArrayAt(ObjectAt(instance, "arcade_definition"), "play_cost");
    int spins = 0;
    // Starts at the price of the next play. With 5 tickets and nothing claimed, prices 1 and 2 fit
    // and 3 does not, which gives 2 spins; with two prizes claimed, 3 fits and 4 does not, which
    // gives 1. Energy is left out of the sum.
    for (std::size_t index = ClaimedCount(instance); index < costs.size(); ++index) {
        tickets -= IntAt(costs[index].as_object(), "tickets");
        if (tickets < 0) {
            break;
        }
        ++spins;
    }
    return Record({{"spins", spins}});
}

/// Fixes the slot that the next play reports, out-of-range values included.
Json FixNextPrize(Call& call) {
    call.Store(Controls).Put(Record({{"id", NextPrize}, {"prize_index", IntAt(call.body, "prize_index")}}));
    return Record({{"prize_index", IntAt(call.body, "prize_index")}});
}

const Service arcade([](Api& api) {
    api.Post("arcade://arcade_instances/find_available", FindAvailable);
    api.Post("arcade://arcade_instances/play", Play);
    api.Get("arcade://arcade_instances/available_spins", AvailableSpins);
    api.Post("arcade://tbr/get_wallet", GetWallet);
    api.Post("control://arcade_prize", FixNextPrize);
});

} // namespace

// Energy is kept apart from the ticket count, so neither the wallet size nor the drips affect it.
// With the current view already counted, the third video of a day sees 3 and passes, and the
// fourth sees 4 and is refused before the wallet is touched.
void CreditArcadeEnergy(Call& call, const QString& profileId, int amount) {
    // The view being paid for has been counted already.
    if (AdsWatchedToday(call, profileId) > AdsPerDay) {
        throw ApiError(HttpStatus::TooManyRequests, "No more energy videos today",
                       HttpStatus::TooManyRequests);
    }
    Object wallet = WalletOf(call, profileId);
    wallet["arcade_energy"] = IntAt(wallet, "arcade_energy") + amount;
    call.Store(Wallets).Put(std::move(wallet));
}

} // namespace Vexlin::Sandbox
