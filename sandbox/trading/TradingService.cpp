/*
 * Runs trades of cards between two collectors, from proposal through counter, answer, comment and
 * rating, and finds partners who hold a wanted card. Handlers that work on one stored trade get it
 * through TradeOfCaller, which first expires overdue trades and then checks that the caller is a
 * party. Changing or answering a trade also passes RequirePending, and CheckTrade runs again at
 * each proposal, counter and acceptance because holdings, locks and blocks can change in between.
 * Cards move in Exchange, which Accept calls after all its checks. The finalized_by field written
 * with an answer later tells Rate who may rate a declined trade.
 */
#include "sandbox/campaigns/CampaignActivity.h"
#include "sandbox/collectibles/CardRecords.h"
#include "sandbox/frame/Api.h"
#include "sandbox/query/Query.h"
#include "sandbox/trading/Trades.h"
#include "sandbox/users/Profiles.h"
#include "sandbox/users/Relations.h"

namespace Vexlin::Sandbox {
namespace {

// Compared with QString::size(), which counts UTF-16 units, so an emoji outside the basic plane
// uses up two of the 200.
constexpr int CommentLimit = 200;
constexpr int MostCardsOnASide = 9;
constexpr int MostCopiesOfACard = 500;
constexpr int LowestRating = 1;
constexpr int HighestRating = 5;
constexpr auto TradesCollection = "trades";

/// Collectors whose trading the service has stopped.
const QStringList SuspendedCollectors{"PackRipper"};
// Keep these in lower case: CheckComment lowers the comment but not the words, so an entry with a
// capital would match nothing.
const QStringList BannedWords{"scam", "cheat", "idiot"};

// Used for refusals that carry a trade code of their own; malformed requests and outsiders get
// ApiError::Invalid or ApiError::Forbidden instead. Being noreturn, it can end a function such as
// RequirePending without a return after it.
[[noreturn]] void Refuse(int code, const QString& message) {
    throw ApiError(code, message);
}

// Suspension goes by the user name in the described profile, not by the profile id, so one entry
// covers that collector in whatever edition the call is for.
bool IsSuspended(Call& call, const QString& profileId) {
    const std::optional<Object> profile = Profiles(call).Find(profileId);
    // An unknown profile counts as not suspended; CheckTrade reports a missing partner by itself
    // with ProfileNotFound.
    if (!profile) {
        return false;
    }
    const QString name = TextAt(ObjectAt(Profiles(call).Describe(profileId), "user"), "user_name");
    return SuspendedCollectors.contains(name, Qt::CaseInsensitive);
}

void CheckComment(const QString& comment) {
    // A comment of exactly 200 passes and one of 201 is refused. An empty comment passes too,
    // which lets Create accept a trade without one.
    if (comment.size() > CommentLimit) {
        Refuse(TradeError::CommentTooLong, "The comment is too long");
    }
    const QString lower = comment.toLower();
    for (const QString& word : BannedWords) {
        // Matches inside longer words as well: "Cheater" is refused for "cheat", and so is
        // "scampi" for "scam".
        if (lower.contains(word)) {
            Refuse(TradeError::InappropriateComment, "The comment has a word that is not allowed");
        }
    }
}

void CheckBlocks(const Call& call, const QString& partnerId) {
    const Relations relations(call);
    // Each direction has its own code, so the app can tell who blocked whom. When both have
    // blocked each other, the partner's block is the one reported.
    if (relations.Has(partnerId, Relation::Ignores, call.profileId)) {
        Refuse(TradeError::PartnerBlockedYou, "The partner has blocked the caller");
    }
    if (relations.Has(call.profileId, Relation::Ignores, partnerId)) {
        Refuse(TradeError::YouBlockedPartner, "The caller has blocked the partner");
    }
}

/// Refuses the request unless the profile holds, unlocked, the copies that the side gives.
void CheckHolds(const Call& call, const QString& profileId, const Object& side, bool isCaller) {
    const Holdings holdings(call, profileId);
    for (const auto& entry : side) {
        const Holding holding = holdings.Of(ToText(entry.key()));
        const Card& card = RequireCard(call, ToText(entry.key()));
        // An award card is refused with the same code as missing copies, even when the profile
        // holds it. Holding exactly the number given is enough: 3 held and 3 given passes, 3 held
        // and 4 given does not.
        if (card.isAward || holding.count < WholeNumber(entry.value(), "definition_ids")) {
            Refuse(isCaller ? TradeError::DoesntOwnCards : TradeError::PartnerDoesntOwnCards,
                   "A side gives copies that its owner does not hold");
        }
        // The lock covers the card and not single copies, so one locked card out of five held
        // copies still blocks the whole side.
        if (holding.Has(Mark::Locked)) {
            Refuse(isCaller ? TradeError::YourCardsLocked : TradeError::PartnerCardsLocked,
                   "A side gives a locked card");
        }
    }
}

/// A side as it is kept: from one to nine cards, each with its whole number of copies.
Object ReadSide(const Object& side) {
    // The limit counts different cards, not copies: nine cards with 500 copies each still make a
    // valid side.
    if (side.empty() || side.size() > MostCardsOnASide) {
        throw ApiError::Invalid("A side holds from one to nine cards");
    }
    Object read;
    for (const auto& entry : side) {
        // Each entry is rebuilt from its checked number, so what gets stored is the parsed count
        // and not the raw value from the request.
        read[entry.key()] = WholeNumber(entry.value(), "definition_ids", {1, MostCopiesOfACard});
    }
    return read;
}

/// The checks that a trade between the caller and a partner passes before it is proposed, changed or
/// accepted. The caller gives `mine`, the partner `theirs`.
void CheckTrade(Call& call, const QString& partnerId, const Object& mine, const Object& theirs) {
    if (IsSuspended(call, call.profileId)) {
        Refuse(TradeError::UnableToTrade, "The caller may not trade");
    }
    // Comes before the partner's suspension check, which would let an unknown id through as not
    // suspended. Trading with oneself gets the same answer as an unknown partner.
    if (partnerId == call.profileId || !Profiles(call).Find(partnerId)) {
        Refuse(TradeError::ProfileNotFound, "There is no such partner");
    }
    if (IsSuspended(call, partnerId)) {
        Refuse(TradeError::PartnerUnableToTrade, "The partner may not trade");
    }
    CheckBlocks(call, partnerId);
    // The flag only picks the error code, so that the caller learns whose side falls short.
    CheckHolds(call, call.profileId, mine, true);
    CheckHolds(call, partnerId, theirs, false);
}

/// The trade that the request names, which the caller must be a party to.
Object TradeOfCaller(Call& call, const QString& id) {
    // Has to run before the read; otherwise a trade past its expiry could still be read as pending
    // and then be accepted.
    Trades(call).ExpireOverdue();
    const std::optional<Object> trade = call.Store(TradesCollection).Find(id);
    // A trade of another edition is reported as not found, just like an unknown id.
    if (!trade || TextAt(*trade, "app") != call.app) {
        Refuse(TradeError::NotFound, "There is no such trade");
    }
    if (TextAt(*trade, "from_id") != call.profileId && TextAt(*trade, "to_id") != call.profileId) {
        throw ApiError::Forbidden("The trade is between other users");
    }
    // The caller gets its own copy, so later changes in the store do not show in it. Update reads
    // the trade again for that reason.
    return *trade;
}

QString FilteredId(const Call& call) {
    return RequiredText(ObjectAt(call.body, "filter_fields"), "id");
}

/// Refuses the request unless the trade still waits for its answer.
void RequirePending(const Object& trade) {
    const QString state = TextAt(trade, "trade_state");
    if (state == TradeStates::Pending) {
        return;
    }
    if (state == TradeStates::Canceled) {
        Refuse(TradeError::Canceled, "The trade was cancelled");
    }
    if (state == TradeStates::Expired) {
        Refuse(TradeError::Expired, "The trade has expired");
    }
    if (state == TradeStates::Declined) {
        Refuse(TradeError::Declined, "The trade was declined");
    }
    // Reached by an accepted trade and by any state not named above.
    Refuse(TradeError::Voided, "The trade is no longer open");
}

Json FindTrades(Call& call) {
    Trades trades(call);
    trades.ExpireOverdue();
    // Works on a copy, because the filter is changed below. A missing or non-object filter becomes
    // an empty one, so the code after it can rely on an object.
    Object body = call.body;
    Object& filter = body["filter_fields"].is_object() ? body["filter_fields"].as_object()
                                                       : body["filter_fields"].emplace_object();
    // One trade by its id, for its comments.
    if (const QString id = TextAt(filter, "id"); !id.isEmpty()) {
        // This path returns the described trade itself, without the list's "trades" and "count"
        // around it, and refuses a trade between other users.
        return trades.Describe(TradeOfCaller(call, id));
    }
    // The bound comes in whole seconds; stored times compare in milliseconds.
    if (Json* modified = filter.if_contains("modified_at"); modified && modified->is_object()) {
        for (auto& bound : modified->as_object()) {
            if (bound.value().is_number()) {
                // A bound of 1700000000 becomes 1700000000000. Bounds that are not numbers stay as
                // they came.
                bound.value() = bound.value().to_number<double>() * 1000;
            }
        }
    }
    std::vector<Object> own;
    // The caller's trades are picked out before the query runs, so neither the page nor the total
    // can include a trade of others. They are described first, so the filter and sorts see the
    // described fields.
    for (const Object& trade : trades.InThisEdition()) {
        if (TextAt(trade, "from_id") == call.profileId || TextAt(trade, "to_id") == call.profileId) {
            own.push_back(trades.Describe(trade));
        }
    }
    const Page page = Query(body).Run(own);
    return Record({{"trades", page.records}, {"count", page.total}});
}

Json PendingCount(Call& call) {
    Trades trades(call);
    trades.ExpireOverdue();
    int pending = 0;
    for (const Object& trade : trades.InThisEdition()) {
        // Adds 1 for each trade that waits for the caller's answer; proposals that the caller sent
        // and that wait for the partner are left out.
        pending +=
            TextAt(trade, "to_id") == call.profileId && TextAt(trade, "trade_state") == TradeStates::Pending;
    }
    return Record({{"count", pending}});
}

Json Create(Call& call) {
    const QString toId = TextAt(call.body, "to_id");
    // Both sides are read and range-checked before the profile checks, so CheckTrade gets
    // well-formed sides. The "from" side is what the caller gives.
    const Object fromSide = ReadSide(ObjectAt(call.body, "from_definition_ids"));
    const Object toSide = ReadSide(ObjectAt(call.body, "to_definition_ids"));
    const QString comment = TextAt(call.body, "comment");
    CheckComment(comment);
    CheckTrade(call, toId, fromSide, toSide);
    Trades trades(call);
    return trades.Describe(trades.Propose(call.profileId, toId, fromSide, toSide, comment));
}

/// A counter makes the caller the proposer; the trade then waits for the other party.
Json Update(Call& call) {
    const Object& filter = ObjectAt(call.body, "filter_fields");
    const Object trade = TradeOfCaller(call, FilteredId(call));
    RequirePending(trade);
    // Either party may change a pending trade, the proposer included, so the partner is whichever
    // of the two ids is not the caller's.
    const QString partnerId =
        TextAt(trade, "from_id") == call.profileId ? TextAt(trade, "to_id") : TextAt(trade, "from_id");
    if (TextAt(filter, "to_id") != partnerId) {
        throw ApiError::Invalid("A changed trade stays between its two parties");
    }
    // The sides are given from the caller's view. If A offered a trade to B and B counters,
    // from_id becomes B and from_definition_ids lists what B now gives.
    const Object fromSide = ReadSide(ObjectAt(filter, "from_definition_ids"));
    const Object toSide = ReadSide(ObjectAt(filter, "to_definition_ids"));
    CheckTrade(call, partnerId, fromSide, toSide);
    // The fresh trade_state_id makes Accept refuse an answer to the earlier terms, and the
    // lifetime starts again from now. Both ids must change together with the sides, since Exchange
    // reads the direction of each side from them.
    call.Store(TradesCollection)
        .Change(TextAt(trade, "id"), {{"from_id", call.profileId},
                                      {"to_id", partnerId},
                                      {"from_definition_ids", fromSide},
                                      {"to_definition_ids", toSide},
                                      {"trade_state_id", NewId()},
                                      {"changed_at", call.Now()},
                                      {"expires_at", call.Now().addSecs(TradeLifetimeHours * 3600)}});
    return Trades(call).Describe(call.Store(TradesCollection).At(TextAt(trade, "id")));
}

/// Moves the copies of both sides, in the request's one transaction.
void Exchange(Call& call, const Object& trade) {
    const QString fromId = TextAt(trade, "from_id");
    const QString toId = TextAt(trade, "to_id");
    // Pairs each side with its giver and taker: the "from" cards go from the proposer to the
    // receiver, the "to" cards the other way.
    const std::pair<const char*, std::pair<QString, QString>> moves[] = {
        {"from_definition_ids", {fromId, toId}}, {"to_definition_ids", {toId, fromId}}};
    for (const auto& [side, parties] : moves) {
        Holdings giver(call, parties.first);
        Holdings taker(call, parties.second);
        for (const auto& entry : ObjectAt(trade, side)) {
            const int copies = WholeNumber(entry.value(), "definition_ids", {1, MostCopiesOfACard});
            // Relies on CheckTrade having just confirmed that the giver holds the copies. With 2
            // copies on an entry, the giver loses 2 and the taker gains 2, so the total in both
            // collections stays the same.
            giver.Remove(ToText(entry.key()), copies);
            taker.Add(ToText(entry.key()), copies);
        }
    }
}

Json Accept(Call& call) {
    const Object trade = TradeOfCaller(call, FilteredId(call));
    if (TextAt(trade, "to_id") != call.profileId) {
        throw ApiError::Forbidden("Only the receiver accepts a trade");
    }
    RequirePending(trade);
    // The caller must send the trade_state_id that was shown. A counter replaces it, so terms that
    // changed in the meantime cannot be accepted unseen.
    if (TextAt(ObjectAt(call.body, "filter_fields"), "trade_state_id") != TextAt(trade, "trade_state_id")) {
        Refuse(TradeError::Voided, "The trade has changed since it was shown");
    }
    // The caller is the receiver here, so "mine" is the "to" side, the reverse of Create. The
    // check is repeated because either party may have lost or locked cards since the proposal.
    CheckTrade(call, TextAt(trade, "from_id"), ObjectAt(trade, "to_definition_ids"),
               ObjectAt(trade, "from_definition_ids"));
    Exchange(call, trade);
    // A trade counts once it has happened: as sent for its proposer, as accepted for its receiver.
    CountCampaignActivity(call, TextAt(trade, "from_id"), "trade_sent");
    CountCampaignActivity(call, call.profileId, "trade_accepted");
    Trades(call).SetState(TextAt(trade, "id"), TradeStates::Accepted, call.Now());
    call.Store(TradesCollection).Change(TextAt(trade, "id"), {{"finalized_by", call.profileId}});
    return Record({{"count", 1}, {"id", trade.at("id")}});
}

// Shared by decline and cancel. The party names the field that must hold the caller's id: "to_id"
// for the receiver who declines, "from_id" for the proposer who cancels. No cards move.
Json Finish(Call& call, const char* party, const char* state) {
    const Object trade = TradeOfCaller(call, FilteredId(call));
    if (TextAt(trade, party) != call.profileId) {
        throw ApiError::Forbidden("The other party answers this trade");
    }
    RequirePending(trade);
    Trades(call).SetState(TextAt(trade, "id"), state, call.Now());
    // Rate compares this id with the caller to let the one who declined give a rating.
    call.Store(TradesCollection).Change(TextAt(trade, "id"), {{"finalized_by", call.profileId}});
    return Record({{"count", 1}, {"id", trade.at("id")}});
}

Json Comment(Call& call) {
    // The id comes from the top of the body here, not from its filter. The trade's state is not
    // looked at, so a settled trade can be commented on too.
    const Object trade = TradeOfCaller(call, RequiredText(call.body, "id"));
    if (IsSuspended(call, call.profileId)) {
        Refuse(TradeError::UnableToComment, "The caller may not comment");
    }
    const QString comment = RequiredText(call.body, "comment");
    CheckComment(comment);
    Trades(call).AddComment(TextAt(trade, "id"), call.profileId, comment, call.Now());
    return Record({{"count", 1}, {"id", trade.at("id")}});
}

/// The rating of the other party, kept once for each party, which also moves that party's trader rating.
Json Rate(Call& call) {
    const Object trade = TradeOfCaller(call, FilteredId(call));
    // The app asks the one who declined a trade for a rating too, as it asks the one who accepted.
    const QString state = TextAt(trade, "trade_state");
    // After a decline, the proposer fails this test and cannot rate; after an acceptance both
    // parties can.
    const bool isDeclinedByCaller =
        state == TradeStates::Declined && TextAt(trade, "finalized_by") == call.profileId;
    if (state != TradeStates::Accepted && !isDeclinedByCaller) {
        throw ApiError::Invalid(
            "Only a trade that was accepted, or declined by the one who rates it, is rated");
    }
    const int rating = IntAt(ObjectAt(call.body, "update_fields"), "rating");
    if (rating < LowestRating || rating > HighestRating) {
        throw ApiError::Invalid("A rating is from one to five");
    }
    Object ratings = ObjectAt(trade, "ratings");
    // Must be read before the rating is stored below, or it would be false for a first rating as
    // well.
    const bool isNew = !ratings.contains(call.profileId.toStdString());
    ratings[call.profileId.toStdString()] = rating;
    call.Store(TradesCollection).Change(TextAt(trade, "id"), {{"ratings", std::move(ratings)}});

    const QString otherId =
        TextAt(trade, "from_id") == call.profileId ? TextAt(trade, "to_id") : TextAt(trade, "from_id");
    // A party who rates again replaces the stored rating but leaves the average alone, so one
    // trade counts at most once from each rater. The rating on the trade is kept even if the other
    // profile no longer exists.
    if (isNew && Profiles(call).Find(otherId)) {
        const Object other = Profiles(call).At(otherId);
        const int count = IntAt(other, "trader_rating_count");
        // Running average: 4.0 over 9 ratings plus a new 5 gives (4.0 * 9 + 5) / 10 = 4.1. With a
        // count of 0 the new rating becomes the average.
        const double average = (NumberAt(other, "trader_rating") * count + rating) / (count + 1);
        Profiles(call).Change(otherId, {{"trader_rating", average}, {"trader_rating_count", count + 1}});
    }
    return Record({{"count", 1}, {"id", trade.at("id")}});
}

/// What the caller receives less what the caller gives, by the cards' collection values.
Json TradeValue(Call& call) {
    const Object trade = TradeOfCaller(call, FilteredId(call));
    const bool isProposer = TextAt(trade, "from_id") == call.profileId;
    double value = 0;
    for (const char* side : {"from_definition_ids", "to_definition_ids"}) {
        // The proposer gives the "from" side and the receiver gives the "to" side. If the "from"
        // cards are worth 40 and the "to" cards 55, the proposer sees 15 and the receiver -15. The
        // string_view compares the text; two plain char pointers would compare addresses.
        const bool isGiven = (std::string_view(side) == "from_definition_ids") == isProposer;
        for (const auto& entry : ObjectAt(trade, side)) {
            const Card& card = RequireCard(call, ToText(entry.key()));
            const double cards = CollectionValue(call.Catalogue(), card) * WholeNumber(entry.value(), side);
            value += isGiven ? -cards : cards;
        }
    }
    return value;
}

/// The collectors who hold a card, with their copies, and the open listings of it.
Json TradePartners(Call& call) {
    Trades(call).ExpireOverdue();
    const Object& filter = ObjectAt(call.body, "filter_fields");
    const QString cardId = RequiredText(filter, "to_collectible_id");
    RequireCard(call, cardId);
    const bool followingOnly = FlagAt(filter, "following");
    const QString nameFilter = TextAt(filter, "user_name");
    const Relations relations(call);
    std::vector<Object> partners;
    for (const Object& profile : Profiles(call).InThisEdition()) {
        const QString id = TextAt(profile, "id");
        const int copies = Holdings(call, id).Of(cardId).count;
        // Leaves out the caller, collectors without a copy and, when asked for, those whom the
        // caller does not follow.
        if (id == call.profileId || copies < 1 ||
            (followingOnly && !relations.Has(call.profileId, Relation::Follows, id))) {
            continue;
        }
        const Object described = Profiles(call).Describe(id);
        const QString name = TextAt(ObjectAt(described, "user"), "user_name");
        if (!nameFilter.isEmpty() && !name.contains(nameFilter, Qt::CaseInsensitive)) {
            continue;
        }
        // A friend is one where both follow each other; a follow in one direction is not enough.
        partners.push_back(Record({{"profile", described},
                                   {"friend", relations.Has(call.profileId, Relation::Follows, id) &&
                                                  relations.Has(id, Relation::Follows, call.profileId)},
                                   {"ownership_info", Record({{cardId.toStdString(), copies}})},
                                   {"user_name", name}}));
    }
    // The request's filter is applied by the loop above and is not handed on, because its fields,
    // such as to_collectible_id, are not fields of a partner record.
    Object paging =
        Record({{"page", IntAt(call.body, "page", 1)}, {"page_count", IntAt(call.body, "page_count")}});
    if (call.body.contains("sorts")) {
        paging["sorts"] = call.body.at("sorts");
    }
    const Page page = Query(paging).Run(partners);

    Trades trades(call);
    Array listings;
    for (const Object& trade : trades.InThisEdition()) {
        // A listing is a pending trade without a receiver that gives the wanted card.
        if (TextAt(trade, "to_id").isEmpty() && TextAt(trade, "trade_state") == TradeStates::Pending &&
            ObjectAt(trade, "from_definition_ids").contains(cardId.toStdString())) {
            listings.push_back(trades.Describe(trade));
        }
    }
    // The count is the number of partners on all pages; the listings are returned in full and are
    // not part of it.
    return Record(
        {{"trade_partners", page.records}, {"listings", std::move(listings)}, {"count", page.total}});
}

const Service trading([](Api& api) {
    api.Post("trading://trades", FindTrades);
    api.Get("trading://trades/pending_count", PendingCount);
    api.Post("trading://trades/create", Create);
    api.Post("trading://trades/update", Update);
    api.Post("trading://trades/accept", Accept);
    api.Post("trading://trades/decline",
             [](Call& call) { return Finish(call, "to_id", TradeStates::Declined); });
    api.Post("trading://trades/cancel",
             [](Call& call) { return Finish(call, "from_id", TradeStates::Canceled); });
    api.Post("trading://trades/comment", Comment);
    api.Post("trading://trades/rate", Rate);
    api.Post("trading://trades/trade_value", TradeValue);
    api.Post("trading://trade_partner", TradePartners);
});

} // namespace
} // namespace Vexlin::Sandbox
