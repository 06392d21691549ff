/*
 * Passes trade operations from the screens on to TradeService and turns what comes back into
 * models. Lists become TradeModels and a fetched thread becomes a TradeCommentModel, while the
 * yes/no operations return the service's own task untouched. The constructor fills the category
 * and filter tables, which the getters later hand out. The pending count is the one value tied to
 * the signed-in user: a forced refresh stores it and a sign-out drops it.
 */
#include "features/trade/business/TradeManager.h"

#include "core/localization/I2Loc.h"
#include "core/logging/VELog.h"
#include "core/session/AuthorizationManager.h"
#include "engine/tasks/Tasks.h"
#include "engine/tasks/Yield.h"
#include "engine/text/EnumNames.h"
#include "engine/text/Format.h"
#include "features/profile/business/ProfileManager.h"

namespace Vexlin::Trade {
namespace {

using Collectibles::CategoryDTO;
using Collectibles::FilterDTO;
using Collectibles::FilterOptionDTO;
using Collectibles::LabelDTO;
using Collectibles::ScreenCategoryDTO;

// Null when there is no profile manager, so the callers here need no test of their own.
QString CurrentProfileId() {
    const auto profiles = Profile::ProfileManager::Instance();
    return profiles ? profiles->ProfileId() : QString();
}

FilterOptionDTO OriginOption(const QString& option, const char* term) {
    FilterOptionDTO entry;
    entry.Option = option;
    entry.OptionLabel = LabelDTO{.English = I2Loc::Get(term)};
    return entry;
}

// Dereferenced without a test, so the service must exist before the first operation is forwarded.
TradeService& Server() {
    return *TradeService::Instance();
}

} // namespace

TradeManager::TradeManager() {
    // The keys are the same texts that TradeService::FilterKeys gives for Pending, Accepted and
    // Inactive. Labels are looked up once here and kept.
    const std::pair<const char*, const char*> states[] = {
        {"pending", "Trades/PENDING"}, {"accepted", "Trades/ACCEPTED"}, {"inactive", "Trades/INACTIVE"}};
    for (const auto& [key, term] : states) {
        categories.Set(key, CategoryDTO{.Label = I2Loc::Get(term), .Filter = key});
        screenCategoriesData.append(ScreenCategoryDTO{
            .Category = key, .Sorts = QStringList(), .Filters = QStringList{ORIGIN_FILTER_GROUP}});
    }
    // The option keys match the texts of TradeService::SecondaryFilterKeys.
    filters.Set(ORIGIN_FILTER_GROUP,
                FilterDTO{.FilterKey = ORIGIN_FILTER_GROUP,
                          .FilterOptions = QList{OriginOption("sent", "Trades/PENDING_SENT"),
                                                 OriginOption("received", "Trades/PENDING_RECEIVED")}});
    AuthorizationManager::SignedOut.Add(this, &TradeManager::Forget);
}

void TradeManager::Forget() {
    // Resetting the count is not enough: a refresh still in flight would write the old user's
    // number back. GetTradeCountAsync compares this counter to notice that.
    ++sessionsEnded;
    cachedTradeCount.reset();
}

// The constructor has already filled the tables, so nothing is loaded here and startup cannot
// fail.
Task<bool> TradeManager::StartupAsync() {
    co_await Yield();
    co_return true;
}

TradeService::TradeInfoRequest
TradeManager::CreateTradeInfoRequest(const std::optional<QList<TradeState>>& tradeStates,
                                     SecondaryTradeFilter secondaryFilter, int pageCount) {
    return TradeService::CreateTradeInfoRequest(CurrentProfileId(), tradeStates, secondaryFilter, pageCount);
}

Task<std::optional<QList<TradeModelPtr>>>
TradeManager::GetTradesAsync(std::shared_ptr<TradeService::TradeInfoRequest> request) {
    const std::optional<QList<TradeData>> records = co_await Server().GetTradesAsync(std::move(request));
    // Failure stays distinct from an empty list: no answer gives null, while a user without trades
    // gets a list of zero models.
    if (!records) {
        co_return std::nullopt;
    }
    QList<TradeModelPtr> trades;
    for (const TradeData& record : *records) {
        // Each model holds its record by shared pointer for as long as it lives, so each gets its
        // own copy rather than a reference into the local list.
        trades.append(std::make_shared<TradeModel>(std::make_shared<const TradeData>(record)));
    }
    co_return trades;
}

Task<bool> TradeManager::CreateTradeAsync(CountMap toCollectibleIdsWithCount,
                                          CountMap fromCollectibleIdsWithCount, QString toId,
                                          QString comment) {
    return Server().CreateTradeAsync(std::move(toCollectibleIdsWithCount),
                                     std::move(fromCollectibleIdsWithCount), std::move(toId),
                                     std::move(comment));
}

Task<bool> TradeManager::AcceptTradeAsync(QString tradeId, QString tradeStateId) {
    return Server().AcceptTradeAsync(std::move(tradeId), std::move(tradeStateId));
}

Task<bool> TradeManager::DeclineTradeAsync(QString tradeId) {
    return Server().DeclineTradeAsync(std::move(tradeId));
}

Task<bool> TradeManager::CancelTradeAsync(QString tradeId) {
    return Server().CancelTradeAsync(std::move(tradeId));
}

Task<bool> TradeManager::UpdateTradeAsync(QString tradeId, CountMap toCollectibleIdsWithCount,
                                          CountMap fromCollectibleIdsWithCount, QString toId) {
    return Server().UpdateTradeAsync(std::move(tradeId), std::move(toCollectibleIdsWithCount),
                                     std::move(fromCollectibleIdsWithCount), std::move(toId));
}

Task<bool> TradeManager::AddTradeCommentAsync(QString tradeId, QString comment) {
    return Server().AddTradeCommentAsync(std::move(tradeId), std::move(comment));
}

Task<TradeCommentModelPtr> TradeManager::GetTradeComments(QString tradeId) {
    const TradeDataPtr record = co_await Server().GetTradeCommentsAsync(std::move(tradeId));
    if (!record) {
        co_return nullptr;
    }
    // The thread belongs to whichever party is not the signed-in user. With from "a" and to "b",
    // user "a" gets "b", and user "b" gets "a". An absent comment list becomes an empty thread,
    // not a failure.
    const QString otherUserId = record->FromId == CurrentProfileId() ? record->ToId : record->FromId;
    co_return std::make_shared<TradeCommentModel>(record->Comments.value_or(QList<TradeCommentData>()),
                                                  otherUserId, record->Id, false);
}

Task<bool> TradeManager::RateTradeAsync(QString tradeId, int rating) {
    return Server().RateTradeAsync(std::move(tradeId), rating);
}

Task<std::shared_ptr<TradePartnerListingData>>
TradeManager::GetPartnerListingsAsync(TradeService::TradePartnerPagedRequest request) {
    return Server().GetPartnerListingsAsync(std::move(request));
}

Task<std::shared_ptr<TradePartnerListingData>> TradeManager::GetPartnerListingsAsync(QString collectibleId,
                                                                                     bool isFollowingFilter) {
    return Server().GetPartnerListingsAsync(std::move(collectibleId), isFollowingFilter);
}

Task<float> TradeManager::GetTradeValueAsync(QString tradeId) {
    return Server().GetTradeValueAsync(std::move(tradeId));
}

Task<QList<Profile::ProfileModelPtr>> TradeManager::SearchProfiles(QString search) {
    Profile::ProfileService::ProfileSearchRequest request;
    request.Keyword = search;
    return Profile::ProfileManager::Instance()->SearchProfiles(std::move(request));
}

Task<std::optional<int>> TradeManager::GetTradeCountAsync(bool forceRefresh) {
    if (!forceRefresh) {
        // No request is sent on this path, so the result may be none.
        co_return cachedTradeCount;
    }
    // Remembered before the await, because a sign-out can run while the request is out. If it is 0
    // here and Forget makes it 1 meanwhile, the answer belongs to the former user and is not
    // stored.
    const int session = sessionsEnded;
    const std::optional<int> count = co_await Server().GetTradeCountOnly();
    if (count && session == sessionsEnded) {
        cachedTradeCount = count;
    }
    // Returns the stored value, not the fresh one. After a failure that is the last known count,
    // and after a sign-out in between it is not the former user's number.
    co_return cachedTradeCount;
}

// Differs from the remote limit only for a blind trade: the user may put in up to 9 cards there,
// against 1 wanted card. Targeted gives 9 and Listing 3 on either side, and bulk gives 1.
int TradeManager::GetMaxLocalCollectiblesToSelect(bool isBulk, TradeTargetType type) {
    return GetMaxRemoteCollectiblesToSelect(isBulk, type, MAX_TARGETED_TRADE_COLLECTIBLE_COUNT);
}

int TradeManager::GetMaxRemoteCollectiblesToSelect(bool isBulk, TradeTargetType type) {
    return GetMaxRemoteCollectiblesToSelect(isBulk, type, MAX_BLIND_TRADE_COLLECTIBLE_COUNT);
}

int TradeManager::GetMaxRemoteCollectiblesToSelect(bool isBulk, TradeTargetType type, int blindTradeCount) {
    // A bulk trade has one card a side; how many copies of it is chosen apart.
    if (isBulk) {
        return 1;
    }
    switch (type) {
    case TradeTargetType::Targeted:
        return MAX_TARGETED_TRADE_COLLECTIBLE_COUNT;
    case TradeTargetType::Blind:
        return blindTradeCount;
    case TradeTargetType::Listing:
        return MAX_TRADE_LISTING_COLLECTIBLE_COUNT;
    }
    VELog::LogError(Format("TradeManager.GetMaxCollectiblesToSelect() invalid trade type! type={0}",
                           static_cast<int>(type)));
    // Reached only by a value outside the enum. A limit of 0 lets nothing be selected.
    return 0;
}

QString TradeManager::GetStatusText(TradeState status) {
    switch (status) {
    case TradeState::Accepted:
        return I2Loc::Get("Trades/ACCEPTED");
    case TradeState::Canceled:
        return I2Loc::Get("Common/Canceled");
    case TradeState::Declined:
        return I2Loc::Get("Common/Declined");
    case TradeState::Voided:
        return I2Loc::Get("Trades/VOIDED");
    case TradeState::Expired:
        return I2Loc::Get("Common/Expired");
    // Pending and Unknown end here, as do Inactive and All, which are list filters.
    default:
        return {};
    }
}

std::shared_ptr<const Collectibles::CategoryDTO>
TradeManager::GetCategoryData(const QString& categoryName) const {
    // The caller gets a copy, so the result stays valid and unchanged whatever later happens to
    // the table.
    const CategoryDTO* found = categories.Find(categoryName);
    return found ? std::make_shared<const CategoryDTO>(*found) : nullptr;
}

std::shared_ptr<const Collectibles::FilterDTO> TradeManager::GetFilterData(const QString& filterName) const {
    const FilterDTO* found = filters.Find(filterName);
    return found ? std::make_shared<const FilterDTO>(*found) : nullptr;
}

} // namespace Vexlin::Trade
