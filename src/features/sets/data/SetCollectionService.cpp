/*
 * Sends the set, wave and variant requests and turns the answers into models or plain records.
 * Most calls are coroutines that give the caller a result or an empty optional, some with an error
 * text; the two variant list calls report through a callback instead. The set queries meet in
 * PostSetsAsync and the variant lists in PostVariantsAsync, so their checks and model building
 * exist once. Where a token is passed, it is checked after the await and before the answer is
 * read.
 */
#include "features/sets/data/SetCollectionService.h"

#include "core/logging/VELog.h"
#include "core/network/Drovel.h"
#include "core/network/NetworkUtility.h"

namespace Vexlin::Sets {
namespace {

constexpr auto ClassName = "SetCollectionService";
constexpr auto Cancelled = "Cancelled";

template <class T>
using Envelope = ResponseInfo<Response<T>>;

// The endpoint is held by reference across the await, so a caller must await the task in the same
// expression that creates it, as the calls below do. A GET passes no body.
template <class T>
Task<Envelope<T>> Send(const QString& endpoint, HttpVerb verb, std::optional<QByteArray> body,
                       CancellationToken token) {
    const WebRequestPtr request =
        NetworkUtility::CreateVexlinWebRequest(endpoint, verb, body, Server::Drovel);
    return VexlinWebRequest<Response<T>>(request).SendAsync(token);
}

/// The envelope's error reason, else the transport's error text, else nothing.
QString ReasonOf(const ResponseInfoBase& answer) {
    // The server's reason wins over the transport's text when both are present.
    if (const Error* error = answer.ServerError()) {
        return error->Reason;
    }
    return answer.Info ? answer.Info->Error() : QString();
}

/// Logged as it is returned.
QString FailureText(const ResponseInfoBase& answer, const char* middle) {
    // The middle part brings its own leading space and closing colon, giving for example
    // "SetCollectionService failed to fetch sets: " followed by the reason.
    const QString text = ClassName + QString(middle) + ReasonOf(answer);
    VELog::LogError(text);
    return text;
}

// Points into the answer, so the result is valid only while that answer lives. Null covers both a
// missing response and a response without data.
template <class T>
const T* DataOf(const Envelope<T>& answer) {
    return answer.Response && answer.Response->Data ? &*answer.Response->Data : nullptr;
}

} // namespace

Task<SetCollectionService::Answer<SetCollectionService::SetList>>
SetCollectionService::GetSets(std::shared_ptr<const SetCollectionRequest> request, CancellationToken token) {
    // A null request is answered here without any network traffic.
    if (!request) {
        co_return {std::nullopt, "The request cannot be empty"};
    }
    co_return co_await PostSetsAsync(NetworkUtility::GetRequestData(*request), token);
}

Task<SetCollectionService::Answer<SetCollectionService::SetList>>
SetCollectionService::GetSetsByIdAsync(QStringList setIdList, CancellationToken token) {
    // Blank and repeated ids are dropped and the first-seen order is kept: "a", "", "b", "a" is
    // sent as "a", "b".
    ValueList ids;
    for (const QString& id : setIdList) {
        if (!id.isEmpty() && !ids.contains(Value(id))) {
            ids.append(id);
        }
    }
    // Tested after the filtering, so a list of nothing but blank ids is refused as well.
    if (ids.isEmpty()) {
        co_return {std::nullopt, "The set Id list cannot be empty"};
    }
    SimpleRequest request;
    request.FilterFields->Set(SET_ID_KEY, ids);
    co_return co_await PostSetsAsync(NetworkUtility::GetRequestData(request), token);
}

Task<SetCollectionService::Answer<SetCollectionService::SetList>>
SetCollectionService::PostSetsAsync(QByteArray body, CancellationToken token) {
    const auto answer = co_await Send<SetCollectionResponse>(GetSetsEndpoint, HttpVerb::Post, body, token);
    // Comes before the data check, so that a cancelled call is not logged as a failed fetch and an
    // answer that arrives late is dropped.
    if (token.IsCancelled()) {
        co_return {std::nullopt, Cancelled};
    }
    const SetCollectionResponse* data = DataOf(answer);
    // An absent list is a failure, but an empty one is a success with no sets.
    if (!data || !data->sets) {
        co_return {std::nullopt, FailureText(answer, " failed to fetch sets: ")};
    }
    SetList sets;
    for (const SetData& set : *data->sets) {
        sets.append(std::make_shared<const SetModel>(set));
    }
    co_return {sets, QString()};
}

Task<SetCollectionService::Answer<SetCollectionService::SetsContextResponse>>
SetCollectionService::FetchSetsContextAsync(CancellationToken token) {
    const auto answer =
        co_await Send<SetsContextResponse>(SetsContextEndpoint, HttpVerb::Get, std::nullopt, token);
    if (token.IsCancelled()) {
        co_return {std::nullopt, Cancelled};
    }
    // The record is copied out, because the pointer reaches into the local answer.
    if (const SetsContextResponse* data = DataOf(answer)) {
        co_return {*data, QString()};
    }
    co_return {std::nullopt, FailureText(answer, " failed to fetch sets context: ")};
}

Task<std::optional<LegacySetCardMetadataData>>
SetCollectionService::FetchSortsFiltersAsync(CancellationToken token) {
    // Asks the same endpoint as FetchSetsContextAsync but reads it into the smaller record,
    // leaving the upgrade configurations out.
    const auto answer =
        co_await Send<SetSortFilterResponse>(SetsContextEndpoint, HttpVerb::Get, std::nullopt, token);
    if (token.IsCancelled()) {
        co_return std::nullopt;
    }
    const SetSortFilterResponse* data = DataOf(answer);
    if (!data) {
        // Called for its logging alone; this method has no error text to give back.
        FailureText(answer, " failed to fetch Sorts Filters context: ");
        co_return std::nullopt;
    }
    LegacySetCardMetadataData metadata;
    // A missing sort or filter list becomes an empty one, so null is left to mean that the whole
    // answer failed.
    metadata.Sorts = data->Sorts.value_or(QList<LegacySortData>());
    metadata.Filters = data->Filters.value_or(QList<LegacyFilterData>());
    co_return metadata;
}

Task<std::optional<UpgradeFiltersData>> SetCollectionService::GetUpgradeFilters(QString variantId,
                                                                                CancellationToken token) {
    UpgradeFiltersRequest request;
    request.variant_id = variantId;
    const auto answer =
        co_await Drovel::PostForAnswer<UpgradeFiltersResponse>(UpgradeFiltersEndpoint, request, token);
    // Cancellation and a missing response both end here with null and without a log line from this
    // method.
    if (token.IsCancelled() || !answer.Response) {
        co_return std::nullopt;
    }
    if (const UpgradeFiltersResponse* data = DataOf(answer)) {
        // This may be null too: an answer without a configuration is passed on as it is and not
        // logged as an error.
        co_return data->upgrade_filters;
    }
    if (answer.Response->Error) {
        VELog::LogError(answer.Response->Error->ToString());
    }
    co_return std::nullopt;
}

Task<std::optional<QList<VariantSummaryData>>>
SetCollectionService::GetVariantsSummary(QStringList variantIds) {
    VariantsSummaryRequest request;
    request.variantIds = variantIds;
    request.showUpgradables = false;
    const auto answer =
        co_await Drovel::PostForAnswer<VariantsSummaryResponse>(VariantsSummaryEndpoint, request);
    // The optional is handed on unchanged, so the caller gets null both after a failure and when
    // the answer carries no summaries.
    if (const VariantsSummaryResponse* data = DataOf(answer)) {
        co_return data->Summaries;
    }
    if (answer.Info && !answer.Info->Error().isEmpty()) {
        VELog::LogError(answer.Info->Error());
    }
    co_return std::nullopt;
}

// The request is turned into bytes before the task starts, so the caller's object need not outlive
// this call. The task is not returned, which leaves the callback as the only way to learn the
// outcome.
void SetCollectionService::GetVariant(const VariantsIndexRequest& request, VariantsCallback callback) {
    PostVariantsAsync(VariantsIndexEndpoint, NetworkUtility::GetRequestData(request), std::move(callback));
}

void SetCollectionService::GetAllVariants(const VariantsOverallRequest& request, VariantsCallback callback) {
    PostVariantsAsync(VariantsOverallEndpoint, NetworkUtility::GetRequestData(request), std::move(callback));
}

// A failure calls back without a list, so that a caller waiting under an overlay is released.
Task<> SetCollectionService::PostVariantsAsync(QString endpoint, QByteArray body, VariantsCallback callback) {
    // The empty token means that a caller cannot cancel this request.
    const auto answer = co_await Send<VariantsResponse>(endpoint, HttpVerb::Post, body, {});
    const VariantsResponse* data = DataOf(answer);
    if (!data || !data->variants) {
        // Logs only when no response came at all; a response without variants is reported by the
        // empty callback alone.
        if (!answer.Response && answer.Info && !answer.Info->Error().isEmpty()) {
            VELog::LogError(answer.Info->Error());
        }
        if (callback) {
            callback(std::nullopt);
        }
        // Leaving here keeps the callback to a single call, since the success path below calls it
        // too.
        co_return;
    }
    VariantList variants;
    for (const VariantData& variant : *data->variants) {
        variants.append(std::make_shared<const VariantModel>(variant));
    }
    if (callback) {
        callback(variants);
    }
}

} // namespace Vexlin::Sets
