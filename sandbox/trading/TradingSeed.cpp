#include "sandbox/catalogue/Dice.h"
#include "sandbox/collectibles/Holdings.h"
#include "sandbox/frame/Api.h"
#include "sandbox/trading/Trades.h"
#include "sandbox/users/Collectors.h"

namespace Vexlin::Sandbox {
namespace {

constexpr auto Welcomer = "tradewinds";
/// Marks an edition whose seeded trades are in place, so that the profiles seeding makes get no welcome
/// trade.
constexpr auto SeededEditions = "trading_seeds";
constexpr int DemoWishlistSize = 57;
constexpr int DemoTradelistSize = 4;
constexpr int HoursBetweenWaitingTrades = 2;
constexpr int HoursBetweenDemoTrades = 7;

/// Cards that can change hands: not awards, not upgraded, and on sale or sold out.
bool IsTradable(const Card& card) {
    return !card.isAward && !(card.upgrade && card.upgrade->level > 1) && card.availability != "coming_soon";
}

/// Picks cards that the profile holds, unlocked, with at least `copies` copies, skipping those already used.
class Picker {
public:
    Picker(const Call& call, const QString& profileId)
        : call(call), holdings(call, profileId), dice(profileId) {}

    QString Held(int copies = 1) {
        const auto& cards = call.Catalogue().cards;
        const int start = dice.Roll(0, static_cast<int>(cards.size()) - 1);
        for (std::size_t step = 0; step < cards.size(); ++step) {
            const Card& card = cards[(start + step) % cards.size()];
            const Holding holding = holdings.Of(card.id);
            if (IsTradable(card) && !used.contains(card.id) && holding.count >= copies &&
                !holding.Has(Mark::Locked)) {
                used.insert(card.id);
                return card.id;
            }
        }
        return {};
    }

    void Use(const QString& cardId) { used.insert(cardId); }

private:
    const Call& call;
    Holdings holdings;
    Dice dice;
    QSet<QString> used;
};

Object SideOf(std::initializer_list<std::pair<QString, int>> cards) {
    Object side;
    for (const auto& [cardId, copies] : cards) {
        if (!cardId.isEmpty()) {
            side[cardId.toStdString()] = copies;
        }
    }
    return side;
}

QString CollectorId(const Call& call, const QString& name) {
    return name.toLower() + '-' + call.app;
}

/// A newcomer has a trade waiting from TradeWinds: a card of his for one that comes with the profile, so that
/// the first trade can be answered at once.
void SendWelcomeTrade(Call& call, const QString& profileId) {
    const QString welcomer = CollectorId(call, Welcomer);
    if (!call.Store(SeededEditions).Find(call.app) || !call.Store("profiles").Find(welcomer)) {
        return;
    }
    Picker fromWelcomer(call, welcomer);
    const QString given = fromWelcomer.Held();
    QString asked;
    for (const Card& card : call.Catalogue().cards) {
        if (IsTradable(card) && card.id != given && Holdings(call, welcomer).Of(card.id).count == 0) {
            asked = card.id;
            break;
        }
    }
    if (given.isEmpty() || asked.isEmpty()) {
        return;
    }
    Holdings(call, profileId).Add(asked, 1);
    Trades(call).Propose(welcomer, profileId, SideOf({{given, 1}}), SideOf({{asked, 1}}),
                         "Welcome to Vexlin! I'm missing this one, fancy a swap?");
}

struct DemoTrade {
    const char* partner;
    bool isSent;
    const char* state;
    int ownCards = 1;
    int theirCards = 1;
    const char* comment = nullptr;
    const char* reply = nullptr;
};

/// The demo collector's trades, newest first: waiting, answered and run out, sent and received, so that the
/// list pages and every look of a row shows.
const DemoTrade DemoTrades[] = {
    {"TradeWinds", false, TradeStates::Pending, 1, 1,
     "Welcome to Vexlin! I'm missing this one, fancy a swap?"},
    {"FoilFinder", false, TradeStates::Pending, 2, 1, "This foil would finish my set. Deal?"},
    {"SleeveKeeper", true, TradeStates::Pending, 1, 2, "Two of yours for one of mine?"},
    {"MintCondition", false, TradeStates::Pending, 1, 1},
    {"BinderBelle", false, TradeStates::Pending, 3, 2, "Happy to add another card if you like.",
     "Let me think."},
    {"GoldenGoal", true, TradeStates::Pending, 2, 2},
    {"RookieHunter", false, TradeStates::Pending, 1, 3, "Three rookies for your star."},
    {"MintCondition", true, TradeStates::Pending, 1, 1, "Still looking for this one?"},
    {"GoldenGoal", false, TradeStates::Accepted, 1, 1, "Thanks for the quick trade!"},
    {"FoilFinder", true, TradeStates::Accepted, 2, 2},
    {"BinderBelle", false, TradeStates::Declined, 1, 2},
    {"RookieHunter", true, TradeStates::Expired, 1, 1},
    {"SleeveKeeper", false, TradeStates::Canceled, 2, 1},
    {"MintCondition", true, TradeStates::Accepted, 3, 1, "Fair trade, thanks.", "Anytime!"},
    {"TradeWinds", true, TradeStates::Declined, 1, 1},
    {"GoldenGoal", false, TradeStates::Expired, 2, 2},
    {"FoilFinder", false, TradeStates::Canceled, 1, 1},
    {"BinderBelle", true, TradeStates::Accepted, 1, 2},
    {"RookieHunter", false, TradeStates::Declined, 2, 1},
    {"SleeveKeeper", true, TradeStates::Expired, 1, 1},
    {"TradeWinds", false, TradeStates::Accepted, 1, 1},
    {"MintCondition", false, TradeStates::Canceled, 1, 2},
    {"GoldenGoal", true, TradeStates::Declined, 1, 1},
    {"FoilFinder", true, TradeStates::Expired, 2, 1},
};

void AddDemoTrade(Call& call, const DemoTrade& trade, int hoursAgo, Picker& demoCards) {
    const QString demo = DemoProfileId(call);
    const QString partner = CollectorId(call, trade.partner);
    Picker partnerCards(call, partner);
    Object demoSide;
    Object partnerSide;
    for (int card = 0; card < trade.ownCards; ++card) {
        const QString id = demoCards.Held();
        demoSide[id.toStdString()] = 1;
        partnerCards.Use(id);
    }
    for (int card = 0; card < trade.theirCards; ++card) {
        partnerSide[partnerCards.Held().toStdString()] = 1;
    }
    const QString fromId = trade.isSent ? demo : partner;
    const QString toId = trade.isSent ? partner : demo;
    Trades trades(call);
    Object stored = trades.Propose(fromId, toId, trade.isSent ? demoSide : partnerSide,
                                   trade.isSent ? partnerSide : demoSide, {});
    const QString id = TextAt(stored, "id");
    const QDateTime changedAt = call.Now().addSecs(-hoursAgo * 3600);
    if (trade.comment) {
        trades.AddComment(id, fromId, trade.comment, changedAt.addSecs(-600));
    }
    if (trade.reply) {
        trades.AddComment(id, toId, trade.reply, changedAt.addSecs(-300));
    }
    // Finished trades keep their history: the cards of an accepted one changed hands back then.
    const QString state = trade.state;
    const bool isExpired = state == TradeStates::Expired;
    const bool isAnswered = state != TradeStates::Pending && !isExpired;
    const QString finalizer = state == TradeStates::Canceled ? fromId : toId;
    call.Store("trades").Change(
        id, {{"trade_state", state},
             {"changed_at", changedAt},
             {"expires_at", isExpired ? changedAt : changedAt.addSecs(TradeLifetimeHours * 3600)},
             {"finalized_by", isAnswered ? ToJson(finalizer) : Json()}});
}

/// A bulk trade waits too: three copies of one of the demo collector's cards for two of FoilFinder's.
void AddDemoBulkTrade(Call& call, Picker& demoCards) {
    const QString demo = DemoProfileId(call);
    const QString partner = CollectorId(call, "FoilFinder");
    Picker partnerCards(call, partner);
    const QString mine = demoCards.Held(3);
    partnerCards.Use(mine);
    const QString theirs = partnerCards.Held(2);
    if (mine.isEmpty() || theirs.isEmpty()) {
        return;
    }
    Trades trades(call);
    const Object stored = trades.Propose(partner, demo, SideOf({{theirs, 2}}), SideOf({{mine, 3}}),
                                         "Two of mine for three of yours?");
    call.Store("trades").Change(TextAt(stored, "id"), {{"changed_at", call.Now().addSecs(-3 * 3600)}});
}

/// The demo collector wants 57 cards and offers 4, in place of the marks dealt at random.
void MarkDemoLists(Call& call) {
    Holdings holdings(call, DemoProfileId(call));
    for (const auto& [cardId, holding] : holdings.All().asKeyValueRange()) {
        holdings.SetMark(cardId, Mark::Wishlist, false);
        holdings.SetMark(cardId, Mark::Tradelist, false);
    }
    int wished = 0;
    int offered = 0;
    for (const Card& card : call.Catalogue().cards) {
        if (!IsTradable(card)) {
            continue;
        }
        const Holding holding = holdings.Of(card.id);
        if (holding.count == 0 && wished < DemoWishlistSize) {
            wished += holdings.SetMark(card.id, Mark::Wishlist, true);
        } else if (holding.count >= 3 && !holding.Has(Mark::Locked) && offered < DemoTradelistSize) {
            offered += holdings.SetMark(card.id, Mark::Tradelist, true);
        }
    }
}

void SeedDemoTrades(Call& call) {
    Picker demoCards(call, DemoProfileId(call));
    // Waiting trades changed within the last day, so that none has run out yet.
    int hoursAgo = 1;
    for (const DemoTrade& trade : DemoTrades) {
        AddDemoTrade(call, trade, hoursAgo, demoCards);
        hoursAgo +=
            QString(trade.state) == TradeStates::Pending ? HoursBetweenWaitingTrades : HoursBetweenDemoTrades;
    }
    AddDemoBulkTrade(call, demoCards);
    MarkDemoLists(call);
    call.Store(SeededEditions).Put(Record({{"id", call.app}}));
}

const Service tradingSeed([](Api& api) {
    api.Seed("demo trades", SeedDemoTrades);
    api.OnNewProfile(SendWelcomeTrade);
});

} // namespace
} // namespace Vexlin::Sandbox
