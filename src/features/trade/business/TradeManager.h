#pragma once

#include "cards/collectibles/BinderContext.h"
#include "core/startup/IStartupSystemAsync.h"
#include "core/startup/StartupSingleton.h"
#include "features/trade/business/TradeModel.h"
#include "features/trade/data/TradeService.h"

namespace Vexlin::Trade {

/// The way into trading for every screen and popup: it forwards the server operations, keeps the number of
/// pending trades, gives each side of a trade its limit of cards, and names the states.
class TradeManager : public StartupSingleton<TradeManager>, public IStartupSystemAsync {
public:
    static constexpr int MAX_TARGETED_TRADE_COLLECTIBLE_COUNT = 9;
    static constexpr int MAX_BLIND_TRADE_COLLECTIBLE_COUNT = 1;
    static constexpr int MAX_TRADE_LISTING_COLLECTIBLE_COUNT = 3;
    static constexpr int TRADE_DEFAULT_EXPIRATION_HOURS = 24;
    static constexpr auto ORIGIN_FILTER_GROUP = "origin";

    using CountMap = TradeService::CountMap;

    TradeManager();

    std::optional<bool> Enabled() const override { return true; }
    Task<bool> StartupAsync() override;

    /// The list query of the signed-in user; see TradeService::CreateTradeInfoRequest.
    static TradeService::TradeInfoRequest
    CreateTradeInfoRequest(const std::optional<QList<TradeState>>& tradeStates,
                           SecondaryTradeFilter secondaryFilter, int pageCount);

    /// One page of the user's trades, in the server's order; null on failure.
    Task<std::optional<QList<TradeModelPtr>>>
    GetTradesAsync(std::shared_ptr<TradeService::TradeInfoRequest> request);
    Task<bool> CreateTradeAsync(CountMap toCollectibleIdsWithCount, CountMap fromCollectibleIdsWithCount,
                                QString toId, QString comment);
    Task<bool> AcceptTradeAsync(QString tradeId, QString tradeStateId);
    Task<bool> DeclineTradeAsync(QString tradeId);
    Task<bool> CancelTradeAsync(QString tradeId);
    Task<bool> UpdateTradeAsync(QString tradeId, CountMap toCollectibleIdsWithCount,
                                CountMap fromCollectibleIdsWithCount, QString toId);
    Task<bool> AddTradeCommentAsync(QString tradeId, QString comment);
    /// The whole thread, flagged comments included; null on failure.
    Task<TradeCommentModelPtr> GetTradeComments(QString tradeId);
    Task<bool> RateTradeAsync(QString tradeId, int rating);
    Task<std::shared_ptr<TradePartnerListingData>>
    GetPartnerListingsAsync(TradeService::TradePartnerPagedRequest request);
    Task<std::shared_ptr<TradePartnerListingData>> GetPartnerListingsAsync(QString collectibleId,
                                                                           bool isFollowingFilter);
    Task<float> GetTradeValueAsync(QString tradeId);
    Task<QList<Profile::ProfileModelPtr>> SearchProfiles(QString search);

    /// The number of trades waiting for the user's answer. Without `forceRefresh` the last one known, which
    /// is none until a refresh succeeds; a failed refresh keeps it.
    Task<std::optional<int>> GetTradeCountAsync(bool forceRefresh);

    // The most cards a side may hold: the user's own ("local") and the other party's ("remote").
    static int GetMaxLocalCollectiblesToSelect(bool isBulk, TradeTargetType type);
    static int GetMaxRemoteCollectiblesToSelect(bool isBulk, TradeTargetType type);
    static int GetMaxRemoteCollectiblesToSelect(bool isBulk, TradeTargetType type, int blindTradeCount);

    /// The name of a finished state; empty for the others.
    static QString GetStatusText(TradeState status);

    /// Null for an unknown key.
    std::shared_ptr<const Collectibles::CategoryDTO> GetCategoryData(const QString& categoryName) const;
    std::shared_ptr<const Collectibles::FilterDTO> GetFilterData(const QString& filterName) const;
    const QList<Collectibles::ScreenCategoryDTO>& GetScreenCategoryData() const {
        return screenCategoriesData;
    }

private:
    /// The next user to sign in has trades of their own.
    void Forget();

    std::optional<int> cachedTradeCount;
    /// Counts the sign-outs, so that a count asked for before one is not kept for the next user.
    int sessionsEnded = 0;
    StringMap<Collectibles::CategoryDTO> categories;
    QList<Collectibles::ScreenCategoryDTO> screenCategoriesData;
    StringMap<Collectibles::FilterDTO> filters;
};

} // namespace Vexlin::Trade
