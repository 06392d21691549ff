#pragma once

#include "cards/collectibles/CollectibleModel.h"
#include "features/profile/business/ProfileModel.h"
#include "features/trade/data/TradeRecords.h"

namespace Vexlin::Trade {

/// The cards of one side of a trade with their copies, in the order they were put in. Two models of one
/// card are two entries; compare sides across copies by card id.
using TradeSide = QList<std::pair<Collectibles::CollectibleModelPtr, int>>;

/// A trade's thread of comments, with what is needed to show and post them.
class TradeCommentModel {
public:
    TradeCommentModel() = default;
    TradeCommentModel(QList<TradeCommentData> comments, QString otherUserId, QString tradeId, bool isNewTrade)
        : TradeComments(std::move(comments)), OtherUserId(std::move(otherUserId)),
          TradeId(std::move(tradeId)), IsNewTrade(isNewTrade) {}

    /// The last comment is the signed-in user's.
    bool MostRecentCommentFromMe() const;

    /// Oldest first.
    QList<TradeCommentData> TradeComments;
    QString OtherUserId;
    /// Null for a trade not yet created.
    QString TradeId;
    /// The trade is not on the server yet, so its comments cannot be fetched.
    bool IsNewTrade = true;
};

using TradeCommentModelPtr = std::shared_ptr<TradeCommentModel>;

/// What of a trade the screens edit: its kind, the two sides, the two parties and the comments.
class ModifiableTradeInfo {
public:
    ModifiableTradeInfo(TradeSide toCollectibles, TradeSide fromCollectibles, QString toId, QString fromId,
                        Profile::ProfileModelPtr otherProfile, TradeTargetType type, bool isBulk,
                        TradeCommentModelPtr commentModel);

    /// A copy that shares nothing editable with this one: the sides and the comments are copied, the card
    /// and profile models are shared.
    std::shared_ptr<ModifiableTradeInfo> Copy() const;

    const TradeSide& ToCollectibles() const { return toCollectibles; }
    const TradeSide& FromCollectibles() const { return fromCollectibles; }
    void SetToCollectibles(TradeSide side) { toCollectibles = std::move(side); }
    void SetFromCollectibles(TradeSide side) { fromCollectibles = std::move(side); }

    /// Card id to the number of times it occurs.
    static StringMap<int> GetCollectiblesWithCounts(const QList<Collectibles::CollectibleModelPtr>& cards);

    TradeTargetType Type = TradeTargetType::Targeted;
    bool IsBulk = false;
    /// Empty for a listing.
    QString ToId;
    QString FromId;
    /// May be null.
    Profile::ProfileModelPtr OtherProfile;
    TradeCommentModelPtr CommentModel;

private:
    TradeSide toCollectibles;
    TradeSide fromCollectibles;
};

using ModifiableTradeInfoPtr = std::shared_ptr<ModifiableTradeInfo>;

/// One trade as the screens see it: one the server reported, or one the user is composing that exists only
/// here. It answers whose it is, what may be done with it, and which cards are whose.
class TradeModel : public ValueObject {
public:
    /// A trade the server reported. A null record makes an empty trade.
    explicit TradeModel(TradeDataPtr record);
    /// A trade being composed: no record, and the state Unknown.
    explicit TradeModel(ModifiableTradeInfoPtr tradeInfo);

    /// A copy whose trade info can change without reaching this one's.
    std::shared_ptr<TradeModel> Copy() const;

    // The record's values; null for a local trade.
    QString Id() const { return tradeData ? tradeData->Id : QString(); }
    QString TradeStateId() const { return tradeData ? tradeData->TradeStateId : QString(); }
    QString ExpirationTime() const { return tradeData ? tradeData->ExpirationTime : QString(); }
    QString ModifiedTime() const { return tradeData ? tradeData->ModifyTime : QString(); }

    TradeState GetTradeState() const { return tradeState; }
    Profile::ProfileModelPtr OtherProfile() const { return TradeInfo ? TradeInfo->OtherProfile : nullptr; }

    bool LocalOnly() const { return !tradeData; }
    bool FromMe() const;
    bool HasUsers() const;
    /// Both sides hold cards, and every card the record names has come with its definition.
    bool HasCards() const;
    bool Actionable() const { return HasUsers() && HasCards(); }
    bool Acceptable() const { return Actionable() && !FromMe() && tradeState == TradeState::Pending; }
    bool Cancelable() const { return Actionable() && FromMe() && tradeState == TradeState::Pending; }
    bool Inactive() const;
    bool Complete() const { return tradeState == TradeState::Accepted || Inactive(); }
    bool HasComments() const;
    /// The record names cards whose definitions it left out, so not all that the trade moves can be shown.
    bool HasMissingCards() const { return missingCards; }
    QString OtherId() const;

    TradeSide FromCollectibles() const;
    TradeSide ToCollectibles() const;
    TradeSide MyCollectibles() const { return FromMe() ? FromCollectibles() : ToCollectibles(); }
    TradeSide OtherCollectibles() const { return FromMe() ? ToCollectibles() : FromCollectibles(); }

    /// The editable content; null for an empty trade.
    ModifiableTradeInfoPtr TradeInfo;

private:
    TradeModel() = default;

    TradeSide BuildSide(const std::optional<TradeCollectibleData>& side);

    TradeDataPtr tradeData;
    TradeState tradeState = TradeState::Pending;
    bool missingCards = false;
};

using TradeModelPtr = std::shared_ptr<TradeModel>;

} // namespace Vexlin::Trade
