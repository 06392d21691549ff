/*
 * Builds the screens' view of a trade from a server record, or wraps trade info the user is
 * composing. The record constructor reads the state, drops flagged comments, builds and sorts both
 * sides and decides whether the trade is bulk. What may be edited lives in TradeInfo, while the
 * record behind it is shared and constant. Questions such as FromMe are worked out at each call
 * against the current profile id, so their answers follow the signed-in user.
 */
#include "features/trade/business/TradeModel.h"

#include "core/config/GameConfig.h"
#include "core/logging/VELog.h"
#include "engine/text/Format.h"
#include "features/profile/business/ProfileManager.h"
#include "features/trade/data/TradeService.h"

namespace Vexlin::Trade {
namespace {

using Collectibles::CollectibleModel;
using Collectibles::CollectibleModelPtr;

QString CurrentProfileId() {
    const auto profiles = Profile::ProfileManager::Instance();
    return profiles ? profiles->ProfileId() : QString();
}

// The copies of the side's single definition, or 0 when the side is absent, empty or names
// several. One card three times gives 3; two different cards give 0.
int SoleCount(const std::optional<TradeCollectibleData>& side) {
    if (!side || !side->CollectibleDefinitionCounts || side->CollectibleDefinitionCounts->Count() != 1) {
        return 0;
    }
    return side->CollectibleDefinitionCounts->begin()->second;
}

/// One definition against one definition, with several copies on at least one side.
bool IsBulkRecord(const TradeData& record) {
    if (!GameConfig::HasTradeImprovementsFor(GameConfig::Bundle())) {
        return false;
    }
    const int toCount = SoleCount(record.ToTradeData);
    const int fromCount = SoleCount(record.FromTradeData);
    // 1 against 3 is bulk, 1 against 1 is an ordinary trade, and a 0 from SoleCount on either side
    // rules bulk out.
    return toCount > 0 && fromCount > 0 && (toCount >= 2 || fromCount >= 2);
}

// The sort works on a plain list of cards, so the counts are joined again afterwards by pointer.
// The search cannot miss, since each card came from the same side. It takes the first match, so a
// model should occur only once; BuildSide makes a new one for each id.
TradeSide SortedSide(const TradeSide& side) {
    QList<CollectibleModelPtr> cards;
    for (const auto& [card, count] : side) {
        cards.append(card);
    }
    CollectibleModel::SortByParallelAwardsFirst(cards);
    TradeSide sorted;
    for (const CollectibleModelPtr& card : cards) {
        const auto entry = std::ranges::find_if(side, [&](const auto& pair) { return pair.first == card; });
        sorted.append(*entry);
    }
    return sorted;
}

} // namespace

bool TradeCommentModel::MostRecentCommentFromMe() const {
    // The thread is oldest first, so the last entry is the newest. The empty test must come first,
    // as last() needs an element.
    return !TradeComments.isEmpty() && TradeComments.last().CommenterId == CurrentProfileId();
}

// A null thread is replaced by an empty one, because Copy dereferences CommentModel.
ModifiableTradeInfo::ModifiableTradeInfo(TradeSide toCollectibles, TradeSide fromCollectibles, QString toId,
                                         QString fromId, Profile::ProfileModelPtr otherProfile,
                                         TradeTargetType type, bool isBulk, TradeCommentModelPtr commentModel)
    : Type(type), IsBulk(isBulk), ToId(std::move(toId)), FromId(std::move(fromId)),
      OtherProfile(std::move(otherProfile)),
      CommentModel(commentModel ? std::move(commentModel) : std::make_shared<TradeCommentModel>()),
      toCollectibles(std::move(toCollectibles)), fromCollectibles(std::move(fromCollectibles)) {}

std::shared_ptr<ModifiableTradeInfo> ModifiableTradeInfo::Copy() const {
    auto copy = std::make_shared<ModifiableTradeInfo>(*this);
    // The member-wise copy above still points at the same thread, so a comment added to one would
    // show in the other without this.
    copy->CommentModel = std::make_shared<TradeCommentModel>(*CommentModel);
    return copy;
}

StringMap<int> ModifiableTradeInfo::GetCollectiblesWithCounts(const QList<CollectibleModelPtr>& cards) {
    StringMap<int> counts;
    for (const CollectibleModelPtr& card : cards) {
        // Null entries are skipped. Separate models of one card add up under its id: A, B, A gives
        // A 2 and B 1.
        if (card) {
            counts.Set(card->Id(), counts.Get(card->Id()) + 1);
        }
    }
    return counts;
}

// The record is stored first because BuildSide reads it. Without one, TradeInfo stays null and the
// state stays Pending, which is why the methods below test TradeInfo.
TradeModel::TradeModel(TradeDataPtr record) : tradeData(std::move(record)) {
    if (!tradeData) {
        VELog::LogError("Can't create a TradeModel without TradeData!'");
        return;
    }
    const TradeData& data = *tradeData;
    // A state the app does not know shows as pending.
    tradeState = TradeService::TradeStateDict().value(data.TradeStateText, TradeState::Pending);
    const Profile::ProfileModelPtr otherProfile =
        Profile::ProfileManager::CreateProfile(data.OtherUserProfile);

    QList<TradeCommentData> comments = data.Comments.value_or(QList<TradeCommentData>());
    // Done before the model is made, so HasComments and MostRecentCommentFromMe see only what is
    // left.
    comments.removeIf([](const TradeCommentData& comment) { return comment.Flagged; });
    auto commentModel = std::make_shared<TradeCommentModel>(
        std::move(comments), otherProfile ? otherProfile->Id() : QString(), data.Id, false);

    // Blind never results from a record, only Targeted or Listing.
    const TradeTargetType type = data.ToId.isEmpty() ? TradeTargetType::Listing : TradeTargetType::Targeted;
    TradeSide toSide = BuildSide(data.ToTradeData);
    TradeSide fromSide = BuildSide(data.FromTradeData);
    TradeInfo = std::make_shared<ModifiableTradeInfo>(std::move(toSide), std::move(fromSide), data.ToId,
                                                      data.FromId, otherProfile, type, IsBulkRecord(data),
                                                      std::move(commentModel));
}

TradeModel::TradeModel(ModifiableTradeInfoPtr tradeInfo)
    : TradeInfo(std::move(tradeInfo)), tradeState(TradeState::Unknown) {}

std::shared_ptr<TradeModel> TradeModel::Copy() const {
    auto copy = std::shared_ptr<TradeModel>(new TradeModel(*this));
    // Without this both models would edit one trade info. The record can stay shared because it is
    // constant.
    copy->TradeInfo = TradeInfo ? TradeInfo->Copy() : nullptr;
    return copy;
}

TradeSide TradeModel::BuildSide(const std::optional<TradeCollectibleData>& side) {
    TradeSide result;
    if (!side || !side->CollectibleDefinitionCounts || side->CollectibleDefinitionCounts->IsEmpty()) {
        return result;
    }
    const QString owner = CurrentProfileId();
    for (const auto& [id, count] : *side->CollectibleDefinitionCounts) {
        const auto definition = std::ranges::find_if(tradeData->CollectibleData, [&](const auto& candidate) {
            // Entries of the definition list can be null, so the pointer is tested before its id.
            return candidate && candidate->Id == id;
        });
        if (definition == tradeData->CollectibleData.end()) {
            // Accepting would move a card the user never saw: the trade is then offered for reading only.
            VELog::LogError(Format("Trade {0} names the card {1} without its definition", tradeData->Id, id));
            missingCards = true;
            continue;
        }
        result.append({std::make_shared<CollectibleModel>(*definition, owner), count});
    }
    return SortedSide(result);
}

bool TradeModel::FromMe() const {
    // Two null strings compare equal, so without the null test a trade lacking a proposer would
    // count as the user's own when no profile is known.
    return TradeInfo && !TradeInfo->FromId.isNull() && TradeInfo->FromId == CurrentProfileId();
}

bool TradeModel::HasUsers() const {
    // A listing has no ToId and fails here, so it is neither Acceptable nor Cancelable.
    return TradeInfo && !TradeInfo->ToId.isEmpty() && !TradeInfo->FromId.isEmpty();
}

bool TradeModel::HasCards() const {
    return TradeInfo && !missingCards && !TradeInfo->ToCollectibles().isEmpty() &&
           !TradeInfo->FromCollectibles().isEmpty();
}

bool TradeModel::Inactive() const {
    switch (tradeState) {
    case TradeState::Canceled:
    case TradeState::Declined:
    case TradeState::Expired:
    case TradeState::Voided:
        return true;
    default:
        return false;
    }
}

bool TradeModel::HasComments() const {
    return TradeInfo && TradeInfo->CommentModel && !TradeInfo->CommentModel->TradeComments.isEmpty();
}

QString TradeModel::OtherId() const {
    if (!TradeInfo) {
        return {};
    }
    return FromMe() ? TradeInfo->ToId : TradeInfo->FromId;
}

TradeSide TradeModel::FromCollectibles() const {
    return TradeInfo ? TradeInfo->FromCollectibles() : TradeSide();
}

TradeSide TradeModel::ToCollectibles() const {
    return TradeInfo ? TradeInfo->ToCollectibles() : TradeSide();
}

} // namespace Vexlin::Trade
