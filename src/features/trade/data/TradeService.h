#pragma once

#include "core/network/ResponseInfo.h"
#include "core/network/Service.h"
#include "core/network/records/PagedRequest.h"
#include "engine/tasks/Task.h"
#include "features/trade/data/TradeRecords.h"

#include <QHash>

namespace Vexlin::Trade {

/// The client of the server's trading service: the user's trades page by page, the pending count, proposing,
/// accepting, declining, cancelling, countering, commenting and rating, the trade value, and who could trade
/// a card. A failure shows the user its popup here, once, and reaches the caller as a plain value.
class TradeService : public Service<TradeService> {
public:
    static constexpr auto TRADES_ENDPOINT = "trading://trades";
    static constexpr auto PENDING_COUNT_ENDPOINT = "trading://trades/pending_count";
    static constexpr auto CREATE_ENDPOINT = "trading://trades/create";
    static constexpr auto ACCEPT_ENDPOINT = "trading://trades/accept";
    static constexpr auto DECLINE_ENDPOINT = "trading://trades/decline";
    static constexpr auto CANCEL_ENDPOINT = "trading://trades/cancel";
    static constexpr auto UPDATE_ENDPOINT = "trading://trades/update";
    static constexpr auto COMMENT_ENDPOINT = "trading://trades/comment";
    static constexpr auto TRADE_VALUE_ENDPOINT = "trading://trades/trade_value";
    static constexpr auto RATE_ENDPOINT = "trading://trades/rate";
    static constexpr auto TRADE_PARTNER_ENDPOINT = "trading://trade_partner";

    static constexpr int TRADE_PAGE_COUNT = 20;
    static constexpr auto MODIFIED_AT = "modified_at";

    // The server's own codes for what it refused.
    static constexpr int UNKNOWN_TRADE_ERROR = 12000;
    static constexpr int PROFILE_UNABLE_TO_TRADE = 12001;
    static constexpr int PROFILE_UNABLE_TO_COMMENT = 12002;
    static constexpr int PROFILE_DOESNT_OWN_COLLECTIBLE_DEFINITIONS = 12003;
    static constexpr int PROFILE_DOESNT_OWN_COLLECTIBLE_INSTANCES = 12004;
    static constexpr int TRADE_CANCELED = 12005;
    static constexpr int TRADE_EXPIRED = 12006;
    static constexpr int TRADE_DECLINED = 12007;
    static constexpr int TRADE_VOIDED = 12008;
    static constexpr int TRADE_NOT_FOUND = 12009;
    static constexpr int PROFILE_NOT_FOUND = 12010;
    static constexpr int TRADING_DISABLED = 12011;
    static constexpr int INAPPROPRIATE_COMMENT = 12012;
    static constexpr int COMMENT_TOO_LONG = 12013;
    static constexpr int PARTNER_UNABLE_TO_TRADE = 12014;
    static constexpr int PARTNER_BLOCKED_YOU = 12015;
    static constexpr int YOU_BLOCKED_PARTNER = 12016;
    static constexpr int PROFILE_DOESNT_OWN_COLLECTIBLE_BECAUSE_LOCKS = 12017;
    static constexpr int PARTNER_DOESNT_OWN_COLLECTIBLE_BECAUSE_LOCKS = 12018;

    /// Card definition id to copies.
    using CountMap = StringMap<int>;

    /// The user's trades in the given states, newest change first; every page keeps the time bound of the
    /// first, so that trades changed meanwhile do not shift the pages.
    struct TradeInfoRequest : PagedRequest {
        RECORD(TradeInfoRequest, PagedRequest);

        TradeInfoRequest() = default;
        TradeInfoRequest(const QStringList& tradeStates, int pageCount, const QString& sort,
                         const QString& toId, const QString& fromId);
    };

    struct TradeIdRequest : Request {
        RECORD(TradeIdRequest, Request);

        TradeIdRequest() = default;
        explicit TradeIdRequest(const QString& id) { AddFilter("id", id); }
    };

    struct TradeAcceptRequest : TradeIdRequest {
        RECORD(TradeAcceptRequest, TradeIdRequest);

        TradeAcceptRequest() = default;
        TradeAcceptRequest(const QString& id, const QString& tradeStateId);
    };

    struct TradeRateRequest : TradeIdRequest {
        RECORD(TradeRateRequest, TradeIdRequest);

        TradeRateRequest() = default;
        TradeRateRequest(const QString& id, int rating);
    };

    /// The sides go among the filters, which is where the server reads them for a change.
    struct TradeUpdateRequest : TradeIdRequest {
        RECORD(TradeUpdateRequest, TradeIdRequest);

        TradeUpdateRequest() = default;
        TradeUpdateRequest(const QString& id, const QString& toId, const CountMap& toCollectibleIdsWithCount,
                           const CountMap& fromCollectibleIdsWithCount);
    };

    struct TradeCreateRequest : Request {
        RECORD(TradeCreateRequest, Request);
        FIELD(QString, Comment, "comment");
        FIELD(QString, ToId, "to_id");
        FIELD(CountMap, ToCollectibleIdsWithCount, "to_definition_ids");
        FIELD(CountMap, FromCollectibleIdsWithCount, "from_definition_ids");
    };

    struct TradeCommentRequest {
        RECORD(TradeCommentRequest);
        FIELD(QString, Comment, "comment");
        FIELD(QString, Id, "id");
    };

    struct TradeCommentFetchRequest : Request {
        RECORD(TradeCommentFetchRequest, Request);

        TradeCommentFetchRequest() = default;
        explicit TradeCommentFetchRequest(const QString& tradeId);
    };

    struct TradePartnerRequest : Request {
        RECORD(TradePartnerRequest, Request);

        TradePartnerRequest() = default;
        TradePartnerRequest(const QString& collectibleId, bool following);
    };

    /// The profile screens page it, setting "following" and "user_name" before each page.
    struct TradePartnerPagedRequest : PagedRequest {
        RECORD(TradePartnerPagedRequest, PagedRequest);

        TradePartnerPagedRequest() = default;
        TradePartnerPagedRequest(const QString& collectibleId, bool following);
    };

    struct TradeInfoResponseData {
        RECORD(TradeInfoResponseData);
        FIELD(std::optional<QList<TradeData>>, tradeData, "trades");
    };

    struct TradeModifiedResponseData {
        RECORD(TradeModifiedResponseData);
        FIELD(int, count, "count");
        FIELD(QString, tradeId, "id");
    };

    static const QHash<TradeState, QString>& FilterKeys();
    static const QHash<QString, TradeState>& TradeStateDict();
    static const QHash<SecondaryTradeFilter, QString>& SecondaryFilterKeys();

    /// The trade-list query of the given user. No states stand for all of them; a page size of 0 is the
    /// default.
    static TradeInfoRequest CreateTradeInfoRequest(const QString& profileId,
                                                   const std::optional<QList<TradeState>>& tradeStates,
                                                   SecondaryTradeFilter secondaryFilter, int pageCount);
    /// The state texts that a list query sends for the states, in their order.
    static QStringList DetermineTradeStateFilters(const QList<TradeState>& tradeStates);

    /// True when the exchange failed, after showing the user why.
    template <class T>
    static bool CheckForTradeErrors(const ResponseInfo<Response<T>>& result) {
        return CheckForTradeErrors(result, result.Response.get());
    }

    /// The records of one page; null on failure.
    Task<std::optional<QList<TradeData>>> GetTradesAsync(std::shared_ptr<TradeInfoRequest> fetchRequest);
    Task<std::optional<int>> GetTradeCountOnly();
    Task<bool> CreateTradeAsync(CountMap toCollectibleIdsWithCount, CountMap fromCollectibleIdsWithCount,
                                QString toId, QString comment);
    Task<bool> AcceptTradeAsync(QString tradeId, QString tradeStateId);
    Task<bool> DeclineTradeAsync(QString tradeId);
    Task<bool> CancelTradeAsync(QString tradeId);
    Task<bool> UpdateTradeAsync(QString tradeId, CountMap toCollectibleIdsWithCount,
                                CountMap fromCollectibleIdsWithCount, QString toId);
    Task<bool> AddTradeCommentAsync(QString tradeId, QString comment);
    /// -1 on failure.
    Task<float> GetTradeValueAsync(QString tradeId);
    Task<bool> RateTradeAsync(QString tradeId, int rating);
    /// The trade with its comments, flagged ones included; null on failure.
    Task<TradeDataPtr> GetTradeCommentsAsync(QString tradeId);
    /// Null on failure.
    Task<std::shared_ptr<TradePartnerListingData>> GetPartnerListingsAsync(TradePartnerPagedRequest request);
    Task<std::shared_ptr<TradePartnerListingData>> GetPartnerListingsAsync(QString collectibleId,
                                                                           bool isFollowingFilter);

private:
    static bool CheckForTradeErrors(const ResponseInfoBase& result, const Response<>* response);

    template <class TRequest>
    Task<std::shared_ptr<TradePartnerListingData>> GetPartnerListingsAsync(TRequest request);
};

} // namespace Vexlin::Trade
