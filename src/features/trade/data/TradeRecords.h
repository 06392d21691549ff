#pragma once

#include "cards/collectibles/CollectibleDefinition.h"
#include "features/profile/data/ProfileData.h"
#include "features/profile/data/TradePartnerData.h"

namespace Vexlin::Trade {

/// Where a trade stands. Inactive and All are filters of the trades list that stand for several states.
enum class TradeState { Unknown = -1, Pending, Accepted, Inactive, Canceled, Declined, Voided, Expired, All };

/// Which of the user's trades a list shows: those the user proposed, those addressed to the user, or both.
enum class SecondaryTradeFilter { Sent, Received, All };

/// The kind of a trade: offered to one named user, started from a wanted card with the partner still to be
/// found, or offered to nobody in particular. The server tells a listing by its empty "to_id".
enum class TradeTargetType { Targeted, Blind, Listing };

/// One comment on a trade.
struct TradeCommentData {
    RECORD(TradeCommentData);
    FIELD(DateTime, CreateTime, "created_at");
    FIELD(DateTime, ModifyTime, "modified_at");
    /// The author's profile id.
    FIELD(QString, CommenterId, "commenter");
    FIELD(QString, Comment, "comment");
    FIELD(bool, Flagged, "flagged");
};

/// One side of a trade: card definition ids with their numbers of copies.
struct TradeCollectibleData {
    RECORD(TradeCollectibleData);
    FIELD(QStringList, CollectibleInstanceIds, "instance_ids");
    FIELD(std::optional<StringMap<int>>, CollectibleDefinitionCounts, "definition_ids");
};

/// One trade as the server reports it to the user who asks. "from" is always the proposer's side.
struct TradeData {
    RECORD(TradeData);
    FIELD(QString, Id, "id");
    /// The trade's current state record, which an accept names so that the trade cannot change meanwhile.
    FIELD(QString, TradeStateId, "trade_state_id");
    FIELD(QString, ExpirationTime, "expires_at");
    FIELD(QString, ModifyTime, "modified_at");
    /// Oldest first.
    FIELD(std::optional<QList<TradeCommentData>>, Comments, "comments");
    /// Empty for a listing.
    FIELD(QString, ToId, "to_id");
    FIELD(QString, ToType, "to_type");
    FIELD(QString, FromId, "from_id");
    FIELD(QString, FromType, "from_type");
    /// The cards of both sides.
    FIELD(QList<std::shared_ptr<Collectibles::UnopenableCollectibleDefinitionDTO>>, CollectibleData,
          "binder_definitions");
    FIELD(std::optional<TradeCollectibleData>, ToTradeData, "to_collectibles");
    FIELD(std::optional<TradeCollectibleData>, FromTradeData, "from_collectibles");
    /// The other party, seen from the user who asks.
    FIELD(std::shared_ptr<Profile::ProfileData>, OtherUserProfile, "other_profile");
    FIELD(QString, TradeStateText, "trade_state");
    FIELD(QString, FinalizerId, "finalized_by");
    FIELD(QString, FinalizerType, "finalized_by_type");
    FIELD(float, Rating, "rating");
    FIELD(float, TradeValueIndicator, "tvi");
};

using TradeDataPtr = std::shared_ptr<const TradeData>;

/// The users who could trade a card, and the listings of it.
struct TradePartnerListingData {
    RECORD(TradePartnerListingData);
    FIELD(QList<TradeData>, TradeListings, "listings");
    FIELD(QList<Profile::TradePartnerData>, Partners, "trade_partners");
};

} // namespace Vexlin::Trade
