/*
 * Sends the trade requests to the server and reduces each answer to a plain result: a bool, a
 * record, a list, or a value that marks failure. Request constructors turn arguments into filters,
 * sorts and updates. The answers then go through CheckForTradeErrors, which tells the user what
 * went wrong, so callers need only handle the failed result. The pending count is the exception
 * and does its own check. The state tables serve both directions, naming states in a query and
 * reading them from a record.
 */
#include "features/trade/data/TradeService.h"

#include "core/localization/I2Loc.h"
#include "core/logging/VELog.h"
#include "core/network/Drovel.h"
#include "core/network/NetworkUtility.h"
#include "core/session/SessionPorts.h"
#include "core/time/DateTimeExtensions.h"
#include "core/time/DateTimeUtility.h"

namespace Vexlin::Trade {
namespace {

constexpr auto CountFailure = "Something went wrong when trying to fetch the Trade count";

// Both fields are localization terms, not texts; they are looked up when the error is shown.
struct ErrorTerms {
    const char* title;
    const char* message;
};

/// What the user reads for each code the server gives for a refused trade. 12000 has none: the general
/// server-error popup says it.
const QHash<int, ErrorTerms>& ErrorTable() {
    // Keyed by the code in the answer's error. Several codes may share a message: a voided trade,
    // a trade not found and a profile not found all read as not valid.
    static const QHash<int, ErrorTerms> table{
        {TradeService::PROFILE_UNABLE_TO_TRADE, {"Trades/SUSPENSION", "Trades/UNABLE_TO_TRADE"}},
        {TradeService::PROFILE_UNABLE_TO_COMMENT, {"Trades/SUSPENSION", "Trades/UNABLE_TO_COMMENT"}},
        {TradeService::PROFILE_DOESNT_OWN_COLLECTIBLE_DEFINITIONS,
         {"Trades/TRADES", "Trades/TRADING_NOT_AVAILABLE_COLLECTIBLES"}},
        {TradeService::PROFILE_DOESNT_OWN_COLLECTIBLE_INSTANCES,
         {"Trades/TRADES", "Trades/TRADING_NOT_AVAILABLE_COLLECTIBLES"}},
        {TradeService::TRADE_CANCELED, {"Trades/TRADES", "Trades/TRADE_CANCELED"}},
        {TradeService::TRADE_EXPIRED, {"Trades/TRADES", "Trades/TRADE_EXPIRED"}},
        {TradeService::TRADE_DECLINED, {"Trades/TRADES", "Trades/TRADE_DECLINED"}},
        {TradeService::TRADE_VOIDED, {"Trades/TRADES", "Trades/NOT_VALID"}},
        {TradeService::TRADE_NOT_FOUND, {"Trades/TRADES", "Trades/NOT_VALID"}},
        {TradeService::PROFILE_NOT_FOUND, {"Trades/TRADES", "Trades/NOT_VALID"}},
        {TradeService::TRADING_DISABLED, {"Trades/TRADES", "Trades/TRADING_DISABLED"}},
        {TradeService::INAPPROPRIATE_COMMENT, {"Trades/TRADES", "Trades/INAPPROPRIATE_COMMENT"}},
        {TradeService::COMMENT_TOO_LONG, {"Trades/TRADES", "Trades/COMMENT_TOO_LONG"}},
        {TradeService::PARTNER_UNABLE_TO_TRADE, {"Trades/TRADES", "Trades/PARTNER_UNABLE_TO_TRADE"}},
        {TradeService::PARTNER_BLOCKED_YOU, {"Trades/TRADES", "Trades/PARTNER_BLOCKED_YOU"}},
        {TradeService::YOU_BLOCKED_PARTNER, {"Trades/TRADES", "Trades/YOU_BLOCKED_PARTNER"}},
        {TradeService::PROFILE_DOESNT_OWN_COLLECTIBLE_BECAUSE_LOCKS,
         {"Trades/TRADES", "Error/PROFILE_COLLECTIBLE_LOCKED_ERROR"}},
        {TradeService::PARTNER_DOESNT_OWN_COLLECTIBLE_BECAUSE_LOCKS,
         {"Trades/TRADES", "Error/PARTNER_COLLECTIBLE_LOCKED_ERROR"}},
    };
    return table;
}

void ShowServerError(const ResponseInfoBase& result, const QString& description = {}) {
    // The popup port may be unset, and then the failure is not shown here.
    if (SessionPorts::Popups) {
        SessionPorts::Popups->DisplayServerErrorPopup(result, description);
    }
}

/// A yes/no exchange: true when it passed, with the operation's line in the log when it did not.
template <class TRequest>
Task<bool> Modify(const char* endpoint, TRequest request, QString failure) {
    using Modified = TradeService::TradeModifiedResponseData;
    // The request and the failure text are taken by value because callers pass temporaries, which
    // would be gone once the coroutine resumes. The endpoint is a bare pointer and has to outlive
    // the task.
    const auto answer = co_await Drovel::PostForAnswer<Modified>(endpoint, request);
    // Only the absence of an error counts. An answer without data still passes, since these
    // operations have nothing to return. The user has already been told by the time the line is
    // logged.
    if (TradeService::CheckForTradeErrors(answer)) {
        VELog::LogError(failure);
        co_return false;
    }
    co_return true;
}

} // namespace

// The two party filters are joined by "or": with both ids set to "p", the list holds trades sent
// to p as well as those p proposed. An empty id adds no filter. The time bound uses the sort field
// and lies one second past now, so a request made at second 1000 takes trades up to 1001, and one
// changed at 1005 stays out of its pages.
TradeService::TradeInfoRequest::TradeInfoRequest(const QStringList& tradeStates, int pageCount,
                                                 const QString& sort, const QString& toId,
                                                 const QString& fromId) {
    Page = 1;
    if (!toId.isEmpty()) {
        AddOrFilter("to_id", toId);
    }
    if (!fromId.isEmpty()) {
        AddOrFilter("from_id", fromId);
    }
    AddFilter("trade_state", tradeStates);
    AddSort(sort, false);
    // A second sort key gives trades with the same time a fixed order, so that page borders do not
    // shift between requests.
    AddSort("id", false);
    // A fixed bound: the pages of one list are copies of this request, and trades changed after it was made
    // would otherwise push the others onto the next page twice.
    AddLessThanOrEqualFilter(sort, DateTimeExtensions::GetEpochSeconds(DateTimeUtility::UtcNow()) + 1);
    PageCount = pageCount;
}

// The base class names the trade and this adds the state the user saw, so an accept refers to that
// state and not to whatever the trade has become.
TradeService::TradeAcceptRequest::TradeAcceptRequest(const QString& id, const QString& tradeStateId)
    : TradeIdRequest(id) {
    AddFilter("trade_state_id", tradeStateId);
}

TradeService::TradeRateRequest::TradeRateRequest(const QString& id, int rating) : TradeIdRequest(id) {
    // The rating is the new value and goes in as an update, while the id from the base only picks
    // the trade.
    AddUpdate("rating", rating);
}

TradeService::TradeUpdateRequest::TradeUpdateRequest(const QString& id, const QString& toId,
                                                     const CountMap& toCollectibleIdsWithCount,
                                                     const CountMap& fromCollectibleIdsWithCount)
    : TradeIdRequest(id) {
    // Unlike the rating, the new partner and both sides travel as filters beside the id.
    AddFilter("to_id", toId);
    AddFilter("to_definition_ids", ToValue(toCollectibleIdsWithCount));
    AddFilter("from_definition_ids", ToValue(fromCollectibleIdsWithCount));
}

// Sent to the same endpoint as the trade list, with the id in place of the list's party and state
// filters.
TradeService::TradeCommentFetchRequest::TradeCommentFetchRequest(const QString& tradeId) {
    AddFilter("id", tradeId);
    AddSelect("comment");
}

// Carries the same two filters as the paged request below; the template at the end of the file
// accepts either.
TradeService::TradePartnerRequest::TradePartnerRequest(const QString& collectibleId, bool following) {
    AddFilter("to_collectible_id", collectibleId);
    AddFilter("following", following);
}

TradeService::TradePartnerPagedRequest::TradePartnerPagedRequest(const QString& collectibleId,
                                                                 bool following) {
    AddFilter("to_collectible_id", collectibleId);
    AddFilter("following", following);
}

// Unknown has no entry, so lookups must allow for a miss. Built on first use and returned by
// reference, which the loop in TradeStateDict relies on.
const QHash<TradeState, QString>& TradeService::FilterKeys() {
    static const QHash<TradeState, QString> keys{
        {TradeState::Pending, "pending"},   {TradeState::Accepted, "accepted"},
        {TradeState::Canceled, "canceled"}, {TradeState::Declined, "declined"},
        {TradeState::Inactive, "inactive"}, {TradeState::Voided, "voided"},
        {TradeState::Expired, "expired"},   {TradeState::All, "all"},
    };
    return keys;
}

// The reverse of FilterKeys, derived from it so that the two cannot drift apart. The texts must
// stay distinct, or one state would overwrite another here.
const QHash<QString, TradeState>& TradeService::TradeStateDict() {
    static const QHash<QString, TradeState> states = [] {
        QHash<QString, TradeState> byText;
        // Both ends of the loop must come from one table; this holds because each call returns the
        // same static object.
        for (auto entry = FilterKeys().cbegin(); entry != FilterKeys().cend(); ++entry) {
            byText.insert(entry.value(), entry.key());
        }
        return byText;
    }();
    return states;
}

// SecondaryTradeFilter::All has no text, as it restricts nothing.
const QHash<SecondaryTradeFilter, QString>& TradeService::SecondaryFilterKeys() {
    static const QHash<SecondaryTradeFilter, QString> keys{{SecondaryTradeFilter::Received, "received"},
                                                           {SecondaryTradeFilter::Sent, "sent"}};
    return keys;
}

// Spells the group states out as the single states they stand for: Inactive and Pending give
// canceled, declined, voided, expired, pending. Repeats are kept, so a state listed twice appears
// twice.
QStringList TradeService::DetermineTradeStateFilters(const QList<TradeState>& tradeStates) {
    static const QStringList inactive{"canceled", "declined", "voided", "expired"};
    QStringList texts;
    for (const TradeState state : tradeStates) {
        // The groups are handled before the table lookup, because FilterKeys also holds "all" and
        // "inactive" and would otherwise pass those texts on.
        if (state == TradeState::All) {
            texts << inactive << "accepted" << "pending";
        } else if (state == TradeState::Inactive) {
            texts << inactive;
        } else if (const auto found = FilterKeys().constFind(state); found != FilterKeys().cend()) {
            // Unknown has no text, and asks for nothing.
            texts << *found;
        }
    }
    return texts;
}

TradeService::TradeInfoRequest
TradeService::CreateTradeInfoRequest(const QString& profileId,
                                     const std::optional<QList<TradeState>>& tradeStates,
                                     SecondaryTradeFilter secondaryFilter, int pageCount) {
    // Only a missing list means all states. An empty one is taken as it is and yields no texts.
    const QStringList texts = DetermineTradeStateFilters(tradeStates.value_or(QList{TradeState::All}));
    // Each choice blanks the opposite party: Sent leaves only the from id, Received only the to
    // id, and All keeps both. For user "p", Sent gives an empty to id and "p" as from id.
    const QString toId = secondaryFilter == SecondaryTradeFilter::Sent ? QString() : profileId;
    const QString fromId = secondaryFilter == SecondaryTradeFilter::Received ? QString() : profileId;
    // A page size of 0 asks for the default. The order of the values must match the request's
    // constructor, where the to id comes before the from id and both are strings.
    return {texts, pageCount == 0 ? TRADE_PAGE_COUNT : pageCount, MODIFIED_AT, toId, fromId};
}

// True means failed and already reported. False promises that the response exists, so callers may
// read its Data afterwards, but not that Data is filled; those who need it test it themselves.
bool TradeService::CheckForTradeErrors(const ResponseInfoBase& result, const Response<>* response) {
    // A failed call or an answer without an envelope has no error code to look up, so the general
    // popup is used.
    if (!result || !response) {
        ShowServerError(result);
        return true;
    }
    if (!response->Error) {
        return false;
    }
    const Error& error = *response->Error;
    const auto terms = ErrorTable().constFind(error.NorkaCode);
    if (terms != ErrorTable().cend()) {
        const QString message = I2Loc::Get(terms->message);
        // A term without text falls through to the general popup, so the user is not shown an
        // empty message.
        if (!message.isEmpty()) {
            // Logged outside the popup test, so the server's reason is kept even when no popup can
            // be shown.
            VELog::LogError(error.Reason);
            if (SessionPorts::Popups) {
                SessionPorts::Popups->ShowMessage(I2Loc::Get(terms->title), message);
            }
            return true;
        }
    }
    ShowServerError(result);
    return true;
}

Task<std::optional<QList<TradeData>>>
TradeService::GetTradesAsync(std::shared_ptr<TradeInfoRequest> fetchRequest) {
    // No request means no network call and no popup, just the failed result.
    if (!fetchRequest) {
        co_return std::nullopt;
    }
    // The token comes from the request itself, so a caller that still shares the request can
    // cancel the fetch through it. The shared pointer is held by value and keeps the request alive
    // during the await.
    const auto answer = co_await NetworkUtility::CreatePostWebRequest<Response<TradeInfoResponseData>>(
                            TRADES_ENDPOINT, *fetchRequest, Server::Drovel)
                            .SendAsync(fetchRequest->GetCancellationToken());
    // The order matters: only after the check has passed may Response be dereferenced. Missing
    // data is logged here without a popup.
    if (CheckForTradeErrors(answer) || !answer.Response->Data) {
        VELog::LogError("Unable to fetch trades! ");
        co_return std::nullopt;
    }
    // Data without a list means there are no trades, which is a success and not null.
    co_return answer.Response->Data->tradeData.value_or(QList<TradeData>());
}

Task<std::optional<int>> TradeService::GetTradeCountOnly() {
    const auto answer = co_await NetworkUtility::CreateGetWebRequest<Response<CountResponse>>(
                            PENDING_COUNT_ENDPOINT, Server::Drovel)
                            .SendAsync({});
    // The count stands even beside an error in the envelope; only a missing answer fails.
    if (!answer || !answer.Response || !answer.Response->Data) {
        // This path skips the code table and gives the general popup its own description.
        ShowServerError(answer, CountFailure);
        co_return std::nullopt;
    }
    co_return answer.Response->Data->Count;
}

Task<bool> TradeService::CreateTradeAsync(CountMap toCollectibleIdsWithCount,
                                          CountMap fromCollectibleIdsWithCount, QString toId,
                                          QString comment) {
    // Filled by name, which keeps the wanted and the offered cards apart: both are maps of the
    // same type and would swap unnoticed.
    TradeCreateRequest request;
    request.Comment = comment;
    request.ToId = toId;
    request.ToCollectibleIdsWithCount = toCollectibleIdsWithCount;
    request.FromCollectibleIdsWithCount = fromCollectibleIdsWithCount;
    const auto answer = co_await Drovel::PostForAnswer<TradeData>(CREATE_ENDPOINT, request);
    // The created trade in the answer is not passed on; the caller learns only whether it worked.
    if (CheckForTradeErrors(answer)) {
        VELog::LogError("Unable to create trade! ");
        co_return false;
    }
    co_return true;
}

Task<bool> TradeService::AcceptTradeAsync(QString tradeId, QString tradeStateId) {
    // The trade id comes first and the state id second. Both are strings, so the compiler would
    // not notice a swap.
    return Modify(ACCEPT_ENDPOINT, TradeAcceptRequest(tradeId, tradeStateId), "Unable to accept trade!");
}

Task<bool> TradeService::DeclineTradeAsync(QString tradeId) {
    return Modify(DECLINE_ENDPOINT, TradeIdRequest(tradeId), "Unable to decline trade! ");
}

Task<bool> TradeService::CancelTradeAsync(QString tradeId) {
    return Modify(CANCEL_ENDPOINT, TradeIdRequest(tradeId), "Unable to cancel trade! ");
}

Task<bool> TradeService::UpdateTradeAsync(QString tradeId, CountMap toCollectibleIdsWithCount,
                                          CountMap fromCollectibleIdsWithCount, QString toId) {
    // Kept as a local so that it lives across the await. Here the wanted cards follow the partner
    // id, unlike in this method's own parameters.
    const TradeUpdateRequest request(tradeId, toId, toCollectibleIdsWithCount, fromCollectibleIdsWithCount);
    const auto answer = co_await Drovel::PostForAnswer<TradeData>(UPDATE_ENDPOINT, request);
    if (CheckForTradeErrors(answer)) {
        VELog::LogError("Unable to update trade! ");
        co_return false;
    }
    co_return true;
}

Task<bool> TradeService::AddTradeCommentAsync(QString tradeId, QString comment) {
    return Modify(COMMENT_ENDPOINT, TradeCommentRequest{.Comment = comment, .Id = tradeId},
                  "Unable to add comment!");
}

Task<float> TradeService::GetTradeValueAsync(QString tradeId) {
    const auto answer = co_await Drovel::PostForAnswer<float>(TRADE_VALUE_ENDPOINT, TradeIdRequest(tradeId));
    if (CheckForTradeErrors(answer) || !answer.Response->Data) {
        VELog::LogError("Error returned when fetching trade value! ");
        // -1 marks failure, so callers have to test for it before showing the value. An answered 0
        // is a real value and is returned as such.
        co_return -1;
    }
    co_return *answer.Response->Data;
}

Task<bool> TradeService::RateTradeAsync(QString tradeId, int rating) {
    return Modify(RATE_ENDPOINT, TradeRateRequest(tradeId, rating), "Unable to rate trade! ");
}

Task<TradeDataPtr> TradeService::GetTradeCommentsAsync(QString tradeId) {
    const auto answer =
        co_await Drovel::PostForAnswer<TradeData>(TRADES_ENDPOINT, TradeCommentFetchRequest(tradeId));
    if (CheckForTradeErrors(answer)) {
        VELog::LogError("Unable to fetch trade comments, response was null! ");
        co_return nullptr;
    }
    // The check above passes an answer that has neither error nor data, so this case needs its own
    // popup and log line.
    if (!answer.Response->Data) {
        ShowServerError(answer);
        VELog::LogError("Data when fetching comments is NULL!");
        co_return nullptr;
    }
    // Copied out because the answer ends with this coroutine, while the caller keeps the record.
    auto trade = std::make_shared<const TradeData>(*answer.Response->Data);
    co_return trade;
}

Task<std::shared_ptr<TradePartnerListingData>>
TradeService::GetPartnerListingsAsync(TradePartnerPagedRequest request) {
    // The explicit template argument is needed: a plain call would prefer this very overload and
    // recurse without end.
    return GetPartnerListingsAsync<TradePartnerPagedRequest>(std::move(request));
}

Task<std::shared_ptr<TradePartnerListingData>> TradeService::GetPartnerListingsAsync(QString collectibleId,
                                                                                     bool isFollowingFilter) {
    return GetPartnerListingsAsync<TradePartnerRequest>(
        TradePartnerRequest(collectibleId, isFollowingFilter));
}

// The body stands only in this source file, so a new kind of request needs an overload here that
// calls it, like the two above.
template <class TRequest>
Task<std::shared_ptr<TradePartnerListingData>> TradeService::GetPartnerListingsAsync(TRequest request) {
    const auto answer =
        co_await Drovel::PostForAnswer<TradePartnerListingData>(TRADE_PARTNER_ENDPOINT, request);
    if (CheckForTradeErrors(answer)) {
        VELog::LogError("Unable to fetch trade partners and listings, response was null! ");
        co_return nullptr;
    }
    // As with the comments, a missing listing is a failure and gives null, whereas a listing with
    // no partners is returned as it is.
    if (!answer.Response->Data) {
        ShowServerError(answer);
        VELog::LogError("Data when fetching partners is NULL!");
        co_return nullptr;
    }
    auto listing = std::make_shared<TradePartnerListingData>(*answer.Response->Data);
    co_return listing;
}

} // namespace Vexlin::Trade
