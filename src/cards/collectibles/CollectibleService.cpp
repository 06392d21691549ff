/*
 * Sends the binder's collectible requests and turns the replies into data, null or an error shown
 * to the user. A fetch wraps its request in a sender, which `ProcessRetryRequest` calls again
 * while the reply qualifies for another try, and `ReadCollectibles` then unwraps the final reply
 * for the `Get...` methods. Index and preference requests go out once, outside that loop. Where a
 * token is taken, it is checked after the wait, so a cancelled call ends without a popup. The only
 * state kept between calls is the cached list of layer fields.
 */
#include "cards/collectibles/CollectibleService.h"

#include "core/config/ConfigManager.h"
#include "core/logging/VELog.h"
#include "core/network/NetworkUtility.h"
#include "core/session/SessionPorts.h"
#include "engine/tasks/OperationCancelled.h"
#include "engine/tasks/Waits.h"
#include "engine/text/Format.h"

namespace Vexlin::Collectibles {
namespace {

constexpr auto ServiceName = "CollectibleService";
constexpr int BadRequest = 400;
// A response code of 0 is taken to mean that no HTTP reply came back at all.
constexpr int NoAnswer = 0;

// A reply has two layers: the outer one tells how the request went, the inner `Response` carries
// the payload in `Data`. Either can be missing, so both are checked before `Data` is read.
template <class TResponse>
using Answer = ResponseInfo<Response<TResponse>>;

template <class TResponse>
bool Failed(const Answer<TResponse>& answer) {
    // A missing `Data` does not count as a failure here. Callers test it themselves, because some
    // report it and others return null quietly.
    return !answer.Response || answer.ServerError() != nullptr;
}

// Without a popup port the description goes to the log, so the error still leaves a trace.
void ShowServerError(const ResponseInfoBase& answer, const QString& description) {
    if (SessionPorts::Popups) {
        SessionPorts::Popups->DisplayServerErrorPopup(answer, description);
    } else {
        VELog::LogError(description);
    }
}

// Does nothing when no popup port is set; the caller has to log the details itself, as
// `GetBinderContextAsync` does.
void ShowGeneralServerError() {
    if (SessionPorts::Popups) {
        SessionPorts::Popups->DisplayServerErrorPopup();
    }
}

// Puts the service name in place of {0}, so "{0} failed to retrieve indices" becomes
// "CollectibleService failed to retrieve indices".
QString Describe(const char* what) {
    return Format(what, ServiceName);
}

bool IsCancelled(const CancellationToken& token) {
    return token.IsCancelled();
}

/// Builds the request afresh for every send, so that a resend carries the same endpoint, body and token.
template <class TResponse, class TRequest>
std::function<Task<Answer<TResponse>>(CancellationToken)> Poster(const QString& endpoint, TRequest request) {
    // Endpoint and request are captured by value because the returned function outlives this call
    // and may run several times. The request is passed on as a copy source and not moved out, or a
    // resend would go out empty.
    return [endpoint, request = std::move(request)](CancellationToken token) {
        return NetworkUtility::CreatePostWebRequest<Response<TResponse>>(endpoint, request, Server::Drovel)
            .SendAsync(token);
    };
}

} // namespace

// Decides by code alone whether another try is worthwhile: 400 is always retried, 0 only under the
// condition below, and anything else, such as 200 or 500, is final.
bool CollectibleService::NeedsRetry(long responseCode) {
    if (responseCode == BadRequest) {
        return true;
    }
    if (responseCode == NoAnswer) {
        // With no reply, a resend makes sense if the device is online. Offline it happens only
        // when the setting asks for it, and the default is not to.
        return NetworkUtility::IsInternetReachable() ||
               ConfigManager::Get<bool>(ConfigSection::Config, "RetryFetchCollectiblesIfNoInternet", false);
    }
    return false;
}

const ValueList& CollectibleService::fetchLayerDefinitions() {
    // Built on the first call and reused afterwards; the initialisation of a function's static
    // runs once even if several threads arrive together.
    static const ValueList fields = NetworkUtility::GetSelectFields<LayerDefinition>();
    return fields;
}

// Returns null after a failure that has already been shown to the user. Unlike the retrying
// fetches, it takes no token and lets a cancellation reach the awaiting caller as an exception.
Task<std::shared_ptr<const BinderContextData>> CollectibleService::GetBinderContextAsync() {
    try {
        const auto answer = co_await NetworkUtility::CreateGetWebRequest<Response<BinderContextData>>(
                                ContextEndpoint, Server::Drovel)
                                .SendAsync();
        if (answer.Response && !answer.ServerError() && answer.Response->Data) {
            co_return std::make_shared<const BinderContextData>(*answer.Response->Data);
        }
        // Also reached when the server reports no error but sends no data.
        ShowServerError(answer, Describe("{0} failed to retrieve binder context"));
    } catch (const OperationCancelled&) {
        // Must stay ahead of the general handler, so that a cancellation is not logged and shown
        // as a failure.
        throw;
    } catch (const std::exception& error) {
        VELog::LogError(QString("Failed to retrieve binder context! ") + error.what());
        ShowGeneralServerError();
    }
    co_return nullptr;
}

// Returns null when the call was cancelled, the reply is empty or an exception was thrown. A
// server error is not null: it comes back as an ordinary reply for the caller to inspect.
// `dataName` is used only in the log message.
template <class TAnswer>
Task<std::optional<TAnswer>>
CollectibleService::ProcessRetryRequest(Sender<TAnswer> send, CancellationToken token, QString dataName) {
    try {
        TAnswer answer = co_await send(token);
        // The token is checked even though the send has returned, since a request can complete
        // normally after its caller has cancelled.
        if (IsCancelled(token) || !answer) {
            co_return std::nullopt;
        }
        // The answer says whether it should be tried again; every resend is judged anew, so that a good
        // answer is never sent again and replaced by a bad one.
        const auto needsRetry = [](const TAnswer& candidate) {
            // The transport's code and the status inside the envelope are judged separately. A
            // reply delivered with 200 whose envelope says 400 is therefore tried again.
            if (candidate.Info && NeedsRetry(candidate.Info->ResponseCode())) {
                return true;
            }
            return candidate.Envelope != nullptr && NeedsRetry(candidate.Envelope->HttpStatusCode);
        };
        // Counts resends, not sends. With the default of 1 and a first reply of 400, the request
        // goes out twice, and the second reply is returned whatever its code. A count of 0 or less
        // turns resending off.
        int count =
            ConfigManager::Get<int>(ConfigSection::Config, "RetryFetchCollectiblesOnBadRequestCount", 1);
        while (count > 0 && needsRetry(answer)) {
            const int delayMs =
                ConfigManager::Get<int>(ConfigSection::Config, "RetryFetchCollectiblesDelay", 100);
            if (delayMs >= 1) {
                // The setting is in milliseconds: 100 / 1000.0 gives 0.1 seconds. Dividing by an
                // integer 1000 would cut that to 0.
                co_await Delay(Seconds(delayMs / 1000.0), token);
            }
            if (IsCancelled(token)) {
                co_return std::nullopt;
            }
            answer = co_await send(token);
            if (IsCancelled(token) || !answer) {
                co_return std::nullopt;
            }
            --count;
        }
        co_return answer;
    } catch (const OperationCancelled&) {
        // Cancellation becomes null here, so callers check their own token to tell it from a
        // failure.
        co_return std::nullopt;
    } catch (const std::exception& error) {
        // Errors thrown while a cancelled request is torn down are expected and stay out of the
        // log.
        if (!IsCancelled(token)) {
            VELog::LogError(Format("{0} failed to retrieve {1} because of an exception: {2}", ServiceName,
                                   dataName, QString(error.what())));
        }
        co_return std::nullopt;
    }
}

Task<std::optional<CollectibleService::BinderAnswer>>
CollectibleService::ProcessCollectiblesRequest(Sender<BinderAnswer> send, CancellationToken token) {
    return ProcessRetryRequest<BinderAnswer>(std::move(send), std::move(token), "collectibles");
}

Task<std::optional<CollectibleService::BinderAnswer>>
CollectibleService::FetchCollectiblesAsync(CollectibleFindRequest findRequest, CancellationToken token) {
    return ProcessCollectiblesRequest(
        Poster<CollectibleBinderData>(BinderFindEndpoint, std::move(findRequest)), std::move(token));
}

Task<std::optional<CollectibleService::BinderAnswer>>
CollectibleService::FetchUpgradeableCollectiblesAsync(UpgradeableCollectiblesFindRequest findRequest,
                                                      CancellationToken token) {
    // Limits the result to upgradable cards. The filter map is dereferenced unchecked, so the
    // request must arrive with one, and the entry is written into that map before the sender is
    // built, so that resends carry it too.
    findRequest.FilterFields->Set(UPGRADABLE_FILTER_KEY, true);
    return ProcessCollectiblesRequest(
        Poster<CollectibleBinderData>(BinderFindEndpoint, std::move(findRequest)), std::move(token));
}

Task<std::optional<CollectibleService::BinderAnswer>>
CollectibleService::FetchRecentlyCollectedAsync(CancellationToken token, int count) {
    const QString url = NetworkUtility::GenerateQueryParamURL(RecentlyAcquiredEndpoint,
                                                              {{"page_count", QString::number(count)}});
    // The URL is copied into the sender, which may be called again after this method has returned.
    auto send = [url](CancellationToken sendToken) {
        return NetworkUtility::CreateGetWebRequest<Response<CollectibleBinderData>>(url, Server::Drovel)
            .SendAsync(sendToken);
    };
    return ProcessCollectiblesRequest(send, std::move(token));
}

// The common end of the three kinds of collectible fetch. Null means either cancelled or failed;
// only the token tells which, and only a failure has been reported to the user.
Task<CollectibleService::BinderDataPtr>
CollectibleService::ReadCollectibles(Task<std::optional<BinderAnswer>> fetch, CancellationToken token) {
    const std::optional<BinderAnswer> answer = co_await fetch;
    // Comes before the failure test because a cancelled fetch also yields null and would otherwise
    // raise a popup.
    if (IsCancelled(token)) {
        co_return nullptr;
    }
    if (!answer || Failed(*answer) || !answer->Response->Data) {
        // If the fetch gave no reply at all, an empty one stands in so that the popup can still be
        // raised with the description.
        ShowServerError(answer.value_or(BinderAnswer{}),
                        Describe("{0} failed to retrieve binder collectibles"));
        co_return nullptr;
    }
    co_return std::make_shared<const CollectibleBinderData>(*answer->Response->Data);
}

Task<CollectibleService::BinderDataPtr>
CollectibleService::GetCollectiblesAsync(CollectibleFindRequest findRequest, CancellationToken token) {
    return ReadCollectibles(FetchCollectiblesAsync(std::move(findRequest), token), token);
}

Task<CollectibleService::BinderDataPtr>
CollectibleService::GetUpgradeableCollectiblesAsync(UpgradeableCollectiblesFindRequest findRequest,
                                                    CancellationToken token) {
    return ReadCollectibles(FetchUpgradeableCollectiblesAsync(std::move(findRequest), token), token);
}

Task<CollectibleService::BinderDataPtr> CollectibleService::GetRecentlyCollectedAsync(CancellationToken token,
                                                                                      int count) {
    return ReadCollectibles(FetchRecentlyCollectedAsync(token, count), token);
}

Task<CollectibleService::BinderDataPtr> CollectibleService::GetFavoriteCollectibles(QString ownerProfileId,
                                                                                    CancellationToken token) {
    CollectibleFindRequest request;
    // Asks for the first page only, so an owner with more than `DefaultPageCount` favorites gets
    // just that many.
    request.Page = 1;
    request.PageCount = DefaultPageCount;
    request.ProfileId = ownerProfileId;
    request.Mode = "favorites";
    return GetCollectiblesAsync(std::move(request), std::move(token));
}

Task<CollectibleService::BinderDataPtr>
CollectibleService::GetCollectiblesByIdAndFilterAsync(QStringList entityIdList, QString profileId,
                                                      QString filterId, CancellationToken token,
                                                      QString search, bool keepOrder) {
    // Page 1 with a page count of 0 asks for all the ids at once, as the last overload replaces 0
    // with the number of ids.
    return GetCollectiblesByIdAndFilterAsync(std::move(entityIdList), std::move(profileId),
                                             std::move(filterId), std::move(token), 1, 0, std::move(search),
                                             keepOrder);
}

Task<CollectibleService::BinderDataPtr>
CollectibleService::GetCollectiblesByIdAndFilterAsync(QStringList entityIdList, QString profileId,
                                                      QString filterId, CancellationToken token, int page,
                                                      int pageCount, QString search, bool keepOrder) {
    std::optional<ValueList> sorts;
    if (keepOrder) {
        // Asks the server to sort by the order of the given ids. Without this entry the sort list
        // is sent empty.
        sorts = ValueList{ValueMap{{ORDERED_IDS_SORT_KEY, true}}};
    }
    return GetCollectiblesByIdAndFilterAsync(std::move(entityIdList), std::move(profileId),
                                             std::move(filterId), std::move(token), page, pageCount,
                                             std::move(search), std::move(sorts), std::nullopt);
}

// The overload that the other two end in; it builds the request and sends it through the retrying
// fetch.
Task<CollectibleService::BinderDataPtr> CollectibleService::GetCollectiblesByIdAndFilterAsync(
    QStringList entityIdList, QString profileId, QString filterId, CancellationToken token, int page,
    int pageCount, QString search, std::optional<ValueList> sorts, std::optional<ValueMap> filter) {
    CollectibleFindRequest request;
    request.Page = page;
    // Any page count below 1 means one page big enough for every id: 12 ids with a count of 0 give
    // 12, while a count of 5 stays 5.
    request.PageCount = pageCount >= 1 ? pageCount : static_cast<int>(entityIdList.size());
    request.ProfileId = profileId;
    request.Mode = "all";
    request.Search = search;
    request.Sorts = std::make_shared<ValueList>(sorts.value_or(ValueList{}));
    ValueList ids;
    for (const QString& id : entityIdList) {
        ids.append(id);
    }
    request.FilterFields = std::make_shared<ValueMap>(ValueMap{{filterId, ids}});
    // Extra filters are added after the id list, and entries with an empty key are dropped.
    for (const auto& [key, value] : filter.value_or(ValueMap{})) {
        if (!key.isEmpty()) {
            request.FilterFields->Set(key, value);
        }
    }
    return GetCollectiblesAsync(std::move(request), std::move(token));
}

// Sends once, with no retry, and does not catch exceptions, so they reach the awaiting caller.
// Null covers cancellation, a reported error and a reply without data.
Task<std::optional<QStringList>> CollectibleService::SendIndexRequest(CollectibleIndexRequestData request,
                                                                      QString categoryName,
                                                                      CancellationToken token) {
    if (!categoryName.isEmpty()) {
        // The category is sent as the only sort, replacing any sorts in the request; an empty name
        // leaves those as they are.
        request.Sorts = std::make_shared<ValueList>(ValueList{ValueMap{{categoryName, true}}});
    }
    const auto answer = co_await Poster<CollectibleIndexResponseData>(BinderIndexEndpoint, request)(token);
    // The reply can be marked cancelled even when this token is not, so both are tested before an
    // error is shown.
    if (IsCancelled(token) || answer.IsCancelled) {
        co_return std::nullopt;
    }
    if (Failed(answer)) {
        ShowServerError(answer, Describe("{0} failed to retrieve indices"));
        co_return std::nullopt;
    }
    // Missing data ends quietly here, without the popup that a server error raises.
    if (!answer.Response->Data) {
        co_return std::nullopt;
    }
    co_return answer.Response->Data->index;
}

Task<std::optional<QStringList>> CollectibleService::GetIndices(CancellationToken token, QString categoryName,
                                                                QString mode, QString profileId,
                                                                std::optional<ValueMap> filter,
                                                                QString searchText) {
    CollectibleIndexRequestData request;
    request.FilterFields = std::make_shared<ValueMap>(filter.value_or(ValueMap{}));
    request.mode = mode;
    request.profileId = profileId;
    request.search = searchText;
    return SendIndexRequest(std::move(request), std::move(categoryName), std::move(token));
}

Task<std::optional<QStringList>>
CollectibleService::GetUpgradeablesIndices(CancellationToken token, QString categoryName, QString profileId,
                                           std::optional<ValueMap> filter, QString searchText) {
    return GetIndices(std::move(token), std::move(categoryName), "unlocked", std::move(profileId),
                      std::move(filter), std::move(searchText));
}

// Has three outcomes: the server's data, an object with `Failed` set after an error that was
// shown, or null when the reply succeeded without data. Callers must test for null before reading
// `Failed`.
Task<std::shared_ptr<const CollectiblePreferenceData>>
CollectibleService::SetCollectiblePreferences(CollectiblePreferenceRequestData requestData,
                                              QString endpoint) {
    // The empty token means that the caller has no means of cancelling the change once it is sent.
    const auto answer = co_await Poster<CollectiblePreferenceData>(endpoint, requestData)({});
    if (Failed(answer)) {
        ShowServerError(answer, Describe("{0} failed to retrieve preferences"));
        auto failed = std::make_shared<CollectiblePreferenceData>();
        failed->Failed = true;
        co_return failed;
    }
    if (!answer.Response->Data) {
        co_return nullptr;
    }
    co_return std::make_shared<const CollectiblePreferenceData>(*answer.Response->Data);
}

// This and the four setters below differ only in the endpoint, so their results follow the same
// three outcomes.
Task<std::shared_ptr<const CollectiblePreferenceData>>
CollectibleService::SetFavoritePreferences(CollectiblePreferenceRequestData requestData) {
    return SetCollectiblePreferences(std::move(requestData), SetFavoriteEndpoint);
}

Task<std::shared_ptr<const CollectiblePreferenceData>>
CollectibleService::SetLockedPreferences(CollectiblePreferenceRequestData requestData) {
    return SetCollectiblePreferences(std::move(requestData), SetLockedEndpoint);
}

Task<std::shared_ptr<const CollectiblePreferenceData>>
CollectibleService::SetWishListPreferences(CollectiblePreferenceRequestData requestData) {
    return SetCollectiblePreferences(std::move(requestData), SetWishListEndpoint);
}

Task<std::shared_ptr<const CollectiblePreferenceData>>
CollectibleService::SetTradeListPreferences(CollectiblePreferenceRequestData requestData) {
    return SetCollectiblePreferences(std::move(requestData), SetTradeListEndpoint);
}

Task<std::shared_ptr<const CollectiblePreferenceData>>
CollectibleService::SetFlaggedPreferences(CollectiblePreferenceRequestData requestData) {
    return SetCollectiblePreferences(std::move(requestData), SetFlaggedListEndpoint);
}

// Returns the definitions together with an error text, which is empty on success. Failures are
// logged and handed back rather than shown in a popup.
Task<CollectibleService::LayerDefinitionsResult>
CollectibleService::FetchLayerDefinitionsAsync(QStringList definitionIds, CancellationToken token) {
    SimpleRequest request;
    // The request gets its own copy of the cached field list, so changing it cannot affect later
    // requests.
    request.SelectFields = std::make_shared<ValueList>(fetchLayerDefinitions());
    ValueList ids;
    for (const QString& id : definitionIds) {
        ids.append(id);
    }
    request.FilterFields = std::make_shared<ValueMap>(ValueMap{{"id", ids}});
    const std::optional<LayerDefinitionsAnswer> answer = co_await ProcessRetryRequest<LayerDefinitionsAnswer>(
        Poster<LayerDefinitionsResponseData>(LayerDefinitionsEndpoint, request), token,
        "collectible layer definitions");
    if (IsCancelled(token)) {
        // Cancellation is reported through the error text but not logged.
        co_return {std::nullopt, "Cancelled"};
    }
    QString error;
    // The order of these tests matters, as each one makes sure that what the next one dereferences
    // is there. An exception during the fetch also ends up in this first case, after being logged
    // by the retry loop.
    if (!answer || !answer->Response) {
        error = "Layer Definitions request returned a null response!";
    } else if (const Error* serverError = answer->ServerError()) {
        error = "Layer Definitions request returned an error! " + serverError->Reason;
    } else if (!answer->Response->Data) {
        error = "Layer Definitions request returned null data!";
    }
    if (!error.isEmpty()) {
        VELog::LogError(error);
        co_return {std::nullopt, error};
    }
    // A reply without a list counts as success with no definitions, so callers see an empty list
    // and not null.
    co_return {answer->Response->Data->layer_definitions.value_or(QList<LayerDefinition>{}), QString()};
}

} // namespace Vexlin::Collectibles
