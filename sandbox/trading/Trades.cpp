/*
 * Keeps trades as records in the store and builds the answer a caller gets about one. A trade
 * enters pending through Propose, gathers remarks through AddComment and moves on through
 * SetState, which ExpireOverdue also uses for trades past their time. The edition in the call
 * limits the sweep, while the calling profile shapes what Describe returns. Changes go to the
 * stored record, so an Object fetched earlier does not show them.
 */
#include "sandbox/trading/Trades.h"

#include "sandbox/collectibles/CardRecords.h"
#include "sandbox/users/Profiles.h"

namespace Vexlin::Sandbox {
namespace {

constexpr auto TradesCollection = "trades";

Object SideOf(const Object& counts) {
    return Record({{"definition_ids", counts}, {"instance_ids", Array()}});
}

// An empty side passes, since there is no entry to refuse. The type is tested before the value
// because as_int64 throws on another kind: 2 passes, while 0, -1 and 1.5 are refused.
void CheckSide(const Call& call, const Object& side) {
    for (const auto& entry : side) {
        RequireCard(call, ToText(entry.key()));
        if (!entry.value().is_int64() || entry.value().as_int64() < 1) {
            throw ApiError::Invalid("A side gives a positive number of copies of each card");
        }
    }
}

} // namespace

// Both sides are checked before anything is stored, so a refused proposal leaves no record behind.
// Holdings are not consulted here.
Object Trades::Propose(const QString& fromId, const QString& toId, const Object& fromSide,
                       const Object& toSide, const QString& comment) {
    CheckSide(call, fromSide);
    CheckSide(call, toSide);
    Object trade = Record({{"app", call.app},
                           {"from_id", fromId},
                           {"to_id", toId},
                           {"from_definition_ids", fromSide},
                           {"to_definition_ids", toSide},
                           {"trade_state", TradeStates::Pending},
                           {"trade_state_id", NewId()},
                           {"changed_at", call.Now()},
                           {"expires_at", call.Now().addSecs(TradeLifetimeHours * 3600)},
                           {"comments", Array()},
                           {"ratings", Object()}});
    trade = call.Store(TradesCollection).Put(std::move(trade));
    if (!comment.isEmpty()) {
        AddComment(TextAt(trade, "id"), fromId, comment, call.Now());
    }
    // Read again because AddComment changes the stored record and leaves the local trade without
    // the comment.
    return call.Store(TradesCollection).At(TextAt(trade, "id"));
}

// The expiry stays as it was; a move to another state does not extend it.
Object Trades::SetState(const QString& tradeId, const char* state, const QDateTime& at) {
    return call.Store(TradesCollection)
        .Change(tradeId, {{"trade_state", state}, {"trade_state_id", NewId()}, {"changed_at", at}});
}

void Trades::AddComment(const QString& tradeId, const QString& commenterId, const QString& comment,
                        const QDateTime& at) {
    const Object trade = call.Store(TradesCollection).At(tradeId);
    // The list is copied, extended and written back whole. Neither changed_at nor expires_at
    // moves, so commenting does not prolong a trade.
    Array comments = ArrayAt(trade, "comments");
    comments.push_back(Record({{"commenter", commenterId},
                               {"comment", comment},
                               {"created_at", at},
                               {"modified_at", at},
                               {"flagged", false}}));
    call.Store(TradesCollection).Change(tradeId, {{"comments", std::move(comments)}});
}

void Trades::ExpireOverdue() {
    for (const Object& trade : InThisEdition()) {
        const QDateTime expiry = TimeAt(trade, "expires_at");
        // A trade without a valid expiry stays pending, and one that expires exactly now is
        // already overdue.
        if (TextAt(trade, "trade_state") == TradeStates::Pending && expiry.isValid() &&
            expiry <= call.Now()) {
            // Dated by the expiry, not by this sweep: a trade due at 10:00 and swept at 15:00
            // shows 10:00 as its last change.
            SetState(TextAt(trade, "id"), TradeStates::Expired, expiry);
        }
    }
}

std::vector<Object> Trades::InThisEdition() const {
    return call.Store(TradesCollection).Where("app", call.app);
}

Object Trades::Describe(const Object& trade) const {
    const QString fromId = TextAt(trade, "from_id");
    const QString toId = TextAt(trade, "to_id");
    // A caller who is not the proposer gets the proposer as the other party. For the proposer of a
    // listing this is empty, and other_profile is left out.
    const QString otherId = fromId == call.profileId ? toId : fromId;

    // Both sides' cards, once each, with the caller's own counts.
    Array definitions;
    QSet<QString> described;
    for (const char* side : {"from_definition_ids", "to_definition_ids"}) {
        for (const auto& entry : ObjectAt(trade, side)) {
            const QString cardId = ToText(entry.key());
            if (described.contains(cardId)) {
                continue;
            }
            described.insert(cardId);
            // A card no longer in the catalogue gets no definition, but its count still appears in
            // the collectibles below.
            if (const Card* card = call.Catalogue().cards.Find(cardId)) {
                definitions.push_back(DescribeCard(call, *card, call.profileId));
            }
        }
    }
    const Object& ratings = ObjectAt(trade, "ratings");
    // The at() reads throw on a missing key, and Propose itself sets neither id nor created_at, so
    // pass a record that came from the store.
    Object description = Record({
        {"id", trade.at("id")},
        {"trade_state_id", trade.at("trade_state_id")},
        {"trade_state", trade.at("trade_state")},
        {"expires_at", trade.at("expires_at")},
        {"created_at", trade.at("created_at")},
        {"modified_at", trade.at("changed_at")},
        {"from_id", fromId},
        {"from_type", "profile"},
        {"to_id", toId},
        {"to_type", toId.isEmpty() ? "" : "profile"},
        {"comments", ArrayAt(trade, "comments")},
        {"binder_definitions", std::move(definitions)},
        {"from_collectibles", SideOf(ObjectAt(trade, "from_definition_ids"))},
        {"to_collectibles", SideOf(ObjectAt(trade, "to_definition_ids"))},
        {"finalized_by", ValueAt(trade, "finalized_by")},
        {"finalized_by_type", trade.contains("finalized_by") ? "profile" : ""},
        {"rating", ValueAt(ratings, call.profileId.toStdString())},
    });
    if (!otherId.isEmpty() && Profiles(call).Find(otherId)) {
        description["other_profile"] = Profiles(call).Describe(otherId);
    }
    return description;
}

} // namespace Vexlin::Sandbox
