/*
 * Seeds the sandbox with the demo account, nine collectors with cards, and a crowd of cardless
 * ones, then links them by follows and blocks. Each collector goes through account, profile,
 * avatar and, for the first two groups, cards; Befriend runs last. Account and profile ids are
 * derived from the collector's name, so other code can get them without a lookup. Every collector
 * rolls dice made from the name, so adding a collector does not use up the rolls of another.
 */
#include "sandbox/users/Collectors.h"

#include "sandbox/auth/Accounts.h"
#include "sandbox/catalogue/Dice.h"
#include "sandbox/collectibles/Holdings.h"
#include "sandbox/frame/Api.h"
#include "sandbox/security/Crypto.h"
#include "sandbox/users/Profiles.h"
#include "sandbox/users/Relations.h"

namespace Vexlin::Sandbox {
namespace {

struct Collector {
    QString name;
    int baseCardPercent = 0; ///< The share of the base cards owned; rarer parallels are owned less.
    int coins = 0;
    int gems = 0;
    std::size_t cardsSeen = 1000; ///< Only the demo account collects a grown catalogue's archive.
};

const Collector Demo{"DemoCollector", 85, 250'000, 1200, Catalogue::MaxCardCount};
// The order matters: Befriend hands out follows by position in this list.
const std::vector<Collector> Others{
    {"FoilFinder", 90, 82'000, 640},  {"MintCondition", 70, 41'500, 120}, {"PackRipper", 60, 900, 15},
    {"BinderBelle", 55, 27'300, 310}, {"RookieHunter", 45, 12'000, 80},   {"GoldenGoal", 40, 64'000, 950},
    {"SleeveKeeper", 30, 7'400, 40},  {"TradeWinds", 25, 18'800, 200},    {"LastPackLuck", 15, 3'100, 10},
};
// The demo account follows positions 0 to 4 and is followed from position 2 on, so positions 2 to
// 4 follow both ways and count as friends in the partner search.
constexpr int FollowedByDemo = 5;
constexpr int FirstFollowerOfDemo = 2;
constexpr int HoursOfCollecting = 90 * 24;
/// Who has blocked the demo account, so that it cannot follow or trade with them.
const QString BlocksDemo = "LastPackLuck";

/// Collectors without cards who fill the demo account's social lists: more followers than one page of a list
/// holds, and two collectors that the demo account blocks.
constexpr int FollowersOfDemo = 85;
// These come after the followers in Extras, at indexes 85 and 86.
constexpr int BlockedByDemo = 2;
const QStringList NameStarts{"Holo", "Chrome", "Vintage", "Prism", "Slab",
                             "Foil", "Grail",  "Patch",   "Auto",  "Refractor"};
const QStringList NameEnds{"Hunter", "Keeper", "Fan",  "Chaser", "Maven",
                           "Scout",  "Guru",   "Buff", "Nerd",   "Collects"};

std::vector<Collector> Extras() {
    std::vector<Collector> extras;
    for (int index = 0; index < FollowersOfDemo + BlockedByDemo; ++index) {
        // The shift by index / 10 keeps the names apart: index 0 gives HoloHunter and index 10
        // gives HoloKeeper. With ten starts and ten ends this holds for 100 names; beyond that
        // they repeat, and so would the ids made from them.
        const QString name = NameStarts[index % NameStarts.size()] +
                             NameEnds[(index / NameStarts.size() + index) % NameEnds.size()];
        extras.push_back({name, 0, 500 + index * 37, index % 40, 0});
    }
    return extras;
}

// The account id is the lower-case name alone, while the profile id adds the edition, so one
// account can have a profile in each edition.
QString ProfileIdOf(const Call& call, const Collector& collector) {
    return collector.name.toLower() + '-' + call.app;
}

bool Chance(Dice& dice, double percent) {
    return dice.Between(0, 100) < percent;
}

QString FindOrAddAccount(Call& call, const Collector& collector, const QString& passwordHash) {
    const QString id = collector.name.toLower();
    // An account that exists is left as it is, password included.
    if (!Accounts(call).Find(id)) {
        Object account = Record({{"id", id}, {"auth_type", AuthType::Own}, {"password_hash", passwordHash}});
        Accounts::SetName(account, collector.name);
        Accounts::SetEmail(account, id + "@vexlin.test");
        Update(account, {{"verified", true}, {"age_verification", true}, {"consent", "no"}});
        Accounts(call).Put(std::move(account));
    }
    return id;
}

// What a card can be marked with depends on its copies: with none it may be wished for, with one
// it may be a favorite or locked, with three or more a favorite or up for trade. The dice are
// drawn for all four marks even at 0 percent, so each card uses the same number of draws here.
void MarkSome(Holdings& holdings, const Card& card, int copies, Dice& dice) {
    const std::pair<Mark, double> percents[] = {
        {Mark::Favorite, copies > 0 ? 4 : 0},
        {Mark::Locked, copies == 1 ? 3 : 0},
        {Mark::Tradelist, copies > 2 ? 25 : 0},
        {Mark::Wishlist, copies == 0 ? 3 : 0},
    };
    for (const auto& [mark, percent] : percents) {
        if (Chance(dice, percent)) {
            holdings.SetMark(card.id, mark, true);
        }
    }
}

void DealCards(Call& call, const Collector& collector) {
    const Catalogue& catalogue = call.Catalogue();
    Holdings holdings(call, ProfileIdOf(call, collector));
    // Separate from the dice in AddCollector, so a roll added to the profile does not change which
    // cards are dealt.
    Dice dice(collector.name);
    for (const Card& card : catalogue.cards | std::views::take(collector.cardsSeen)) {
        const bool isUpgraded = card.upgrade && card.upgrade->level > 1;
        if (card.isAward || card.availability == "coming_soon") {
            continue;
        }
        const double bonus = catalogue.parallels.At(card.parallelId).collectionValueBonus;
        // The higher the rarity, the lower the chance and the fewer the copies. For a collector
        // with 90 percent, a bonus of 0 gives 90 percent and up to 6 copies, a bonus of 2 gives 45
        // percent and up to 2, and an upgraded card gives 11.25 percent and up to 2.
        const double rarity = isUpgraded ? 8 : 1 + bonus / 2;
        const int mostCopies = rarity > 1.5 ? 2 : 6;
        const int copies = Chance(dice, collector.baseCardPercent / rarity) ? dice.Roll(1, mostCopies) : 0;
        if (copies > 0) {
            // Spreads the cards over the last 90 days, in whole hours.
            holdings.Add(card.id, copies, call.Now().addSecs(-dice.Roll(1, HoursOfCollecting) * 3600));
        }
        // Called for cards without copies too, since those are the ones that can land on the
        // wishlist.
        MarkSome(holdings, card, copies, dice);
    }
}

// Both callers create the profile first, as this changes a record stored under its id. The
// catalogue needs at least one avatar that requires no unlock.
void ChooseAvatar(Call& call, const QString& profileId, Dice& dice) {
    std::vector<QString> freeAvatars;
    for (const Avatar& avatar : call.Catalogue().avatars) {
        if (!avatar.requiresUnlock) {
            freeAvatars.push_back(avatar.id);
        }
    }
    call.Store("customization_instances").Change(profileId, {{"avatar", dice.Pick(freeAvatars)}});
}

void AddCollector(Call& call, const Collector& collector, const QString& passwordHash) {
    const QString profileId = ProfileIdOf(call, collector);
    Dice dice(collector.name);
    Profiles(call).FindOrCreate(FindOrAddAccount(call, collector, passwordHash), profileId);
    // The rolls in a braced list run from top to bottom, so a roll put in the middle shifts the
    // ones after it. The rating and its count are the base from which Rate goes on averaging.
    Profiles(call).Change(profileId, {
                                         {"created_at", call.Now().addDays(-dice.Roll(100, 900))},
                                         {"active_at", call.Now().addSecs(-dice.Roll(0, 45) * 60)},
                                         {"coins", collector.coins},
                                         {"gems", collector.gems},
                                         {"xp", collector.baseCardPercent * dice.Roll(80, 120)},
                                         {"trader_rating", dice.Roll(35, 50) / 10.0},
                                         {"trader_rating_count", dice.Roll(4, 160)},
                                         {"favorite_team_id", dice.Pick(call.Catalogue().teams).id},
                                     });
    ChooseAvatar(call, profileId, dice);
    DealCards(call, collector);
}

void Befriend(Call& call) {
    Relations relations(call);
    const QString demo = DemoProfileId(call);
    const QStringList others = CollectorProfileIds(call);
    for (int position = 0; position < others.size(); ++position) {
        relations.Set(demo, Relation::Follows, others[position], position < FollowedByDemo);
        relations.Set(others[position], Relation::Follows, demo, position >= FirstFollowerOfDemo);
        // Closes a ring: each collector follows the next, and the last one follows the first.
        relations.Set(others[position], Relation::Follows, others[(position + 1) % others.size()], true);
    }
    const QString blocker = ProfileIdOf(call, {BlocksDemo});
    // Takes back the follow that the loop gave this collector by position, so that the one who
    // blocks the demo account does not follow it as well.
    relations.Set(blocker, Relation::Follows, demo, false);
    relations.Set(blocker, Relation::Ignores, demo, true);

    const std::vector<Collector> extras = Extras();
    for (int position = 0; position < int(extras.size()); ++position) {
        const QString id = ProfileIdOf(call, extras[position]);
        const bool isBlocked = position >= FollowersOfDemo;
        // Positions 0 to 84 follow the demo account; 85 and 86 do not and are blocked by it
        // instead.
        relations.Set(id, Relation::Follows, demo, !isBlocked);
        relations.Set(demo, Relation::Ignores, id, isBlocked);
    }
}

/// A collector with nothing but a name, a picture and a few coins.
void AddExtra(Call& call, const Collector& collector, const QString& passwordHash) {
    const QString profileId = ProfileIdOf(call, collector);
    Dice dice(collector.name);
    Profiles(call).FindOrCreate(FindOrAddAccount(call, collector, passwordHash), profileId);
    Profiles(call).Change(profileId, {
                                         {"created_at", call.Now().addDays(-dice.Roll(10, 400))},
                                         {"active_at", call.Now().addSecs(-dice.Roll(0, 600) * 60)},
                                         {"coins", collector.coins},
                                         {"gems", collector.gems},
                                         {"trader_rating", dice.Roll(30, 50) / 10.0},
                                         {"trader_rating_count", dice.Roll(0, 40)},
                                     });
    ChooseAvatar(call, profileId, dice);
}

void SeedCollectors(Call& call) {
    // Hashed once and shared, so every account added here opens with the same demo password.
    const QString passwordHash = HashPassword(call.world.options.demoPassword);
    AddCollector(call, Demo, passwordHash);
    for (const Collector& collector : Others) {
        AddCollector(call, collector, passwordHash);
    }
    for (const Collector& collector : Extras()) {
        AddExtra(call, collector, passwordHash);
    }
    // Comes after all profiles have been created, as the relations join collectors from all three
    // groups.
    Befriend(call);
}

const Service collectors([](Api& api) { api.Seed("collectors", SeedCollectors, SeedStage::Collectors); });

} // namespace

// Outside the unnamed namespace because other seeds, such as the trophy case, need the id.
QString DemoProfileId(const Call& call) {
    return ProfileIdOf(call, Demo);
}

// Keeps the order of the list, on which Befriend depends, and leaves out the demo account and the
// cardless extras.
QStringList CollectorProfileIds(const Call& call) {
    QStringList ids;
    for (const Collector& collector : Others) {
        ids.append(ProfileIdOf(call, collector));
    }
    return ids;
}

} // namespace Vexlin::Sandbox
