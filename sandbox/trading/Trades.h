#pragma once

#include "sandbox/frame/Call.h"

namespace Vexlin::Sandbox {

/// The trading service's codes for what it refuses.
namespace TradeError {
constexpr int Unknown = 12000;
constexpr int UnableToTrade = 12001;
constexpr int UnableToComment = 12002;
constexpr int DoesntOwnCards = 12003;
constexpr int PartnerDoesntOwnCards = 12004;
constexpr int Canceled = 12005;
constexpr int Expired = 12006;
constexpr int Declined = 12007;
constexpr int Voided = 12008;
constexpr int NotFound = 12009;
constexpr int ProfileNotFound = 12010;
constexpr int InappropriateComment = 12012;
constexpr int CommentTooLong = 12013;
constexpr int PartnerUnableToTrade = 12014;
constexpr int PartnerBlockedYou = 12015;
constexpr int YouBlockedPartner = 12016;
constexpr int YourCardsLocked = 12017;
constexpr int PartnerCardsLocked = 12018;
} // namespace TradeError

namespace TradeStates {
constexpr auto Pending = "pending";
constexpr auto Accepted = "accepted";
constexpr auto Canceled = "canceled";
constexpr auto Declined = "declined";
constexpr auto Voided = "voided";
constexpr auto Expired = "expired";
} // namespace TradeStates

/// How long a trade waits for its answer after its last change.
inline constexpr int TradeLifetimeHours = 24;

/// The stored trades of the call's edition. A trade keeps its sides as card id to copies, "from" being the
/// proposer's; "to_id" is empty for a listing. "changed_at" is the time of its last change, which answers
/// give as "modified_at".
class Trades {
public:
    explicit Trades(Call& call) : call(call) {}

    /// Refuses the request unless the sides are cards of the catalogue, a positive number of copies each.
    Object Propose(const QString& fromId, const QString& toId, const Object& fromSide, const Object& toSide,
                   const QString& comment);

    /// Moves a state on, with a new state record.
    Object SetState(const QString& tradeId, const char* state, const QDateTime& at);
    void AddComment(const QString& tradeId, const QString& commenterId, const QString& comment,
                    const QDateTime& at);

    /// Pending trades whose time ran out become expired.
    void ExpireOverdue();

    std::vector<Object> InThisEdition() const;

    /// The trade as the caller sees it.
    Object Describe(const Object& trade) const;

private:
    Call& call;
};

} // namespace Vexlin::Sandbox
