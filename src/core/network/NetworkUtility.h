#pragma once

#include "core/network/RequestGrouping.h"
#include "core/network/ResponseCheck.h"
#include "core/network/Service.h"
#include "core/network/VexlinWebRequest.h"
#include "core/network/records/ErrorCodes.h"
#include "core/network/records/PagedRequest.h"

/// The factory of server requests. A builder that fails logs why and gives a request that tests false.
/// For the usual call to the main back end, Drovel.h is shorter.
namespace Vexlin::NetworkUtility {

inline constexpr int DefaultServiceTimeoutSeconds = 15;
inline constexpr auto LegacyContentType = "application/x-www-form-urlencoded";

using QueryParams = QList<std::pair<QString, QString>>;

/// In seconds; 0 for no limit. No value, or a negative one, means the configured time-out.
using Timeout = std::optional<int>;

/// True unless the device has no network at all.
bool IsInternetReachable();

/// Null when the endpoint has no address.
QString CreateUri(const QString& endpoint, Server server);
QString GenerateQueryParamURL(const QString& endpoint, const QueryParams& queryParams);

/// A request with its address, time-out and headers; null when it cannot be built. A GET takes no body.
WebRequestPtr CreateVexlinWebRequest(const QString& endpoint, HttpVerb verb,
                                     const std::optional<QByteArray>& body, Server server,
                                     Timeout timeout = {});

QByteArray EncodeForm(const StringMap<QString>& fields);

/// The JSON body of a record, a map or a pointer to one; empty for a null pointer.
template <class TRequest>
QByteArray GetRequestData(const TRequest& request) {
    if constexpr (Records::Nullable<TRequest>) {
        return request ? GetRequestData(*request) : QByteArray();
    } else {
        Value body = ToValue(request);
        // A plain Request has always gone out with this constant in it.
        if (typeid(request) == typeid(Request)) {
            body.AsMap()->Set("KEY_HAS_ANY", Request::KEY_HAS_ANY);
        }
        return WriteJson(body);
    }
}

template <class TResponse, class TRequest>
VexlinWebRequest<TResponse> CreateWebRequest(const QString& endpoint, HttpVerb verb, const TRequest& request,
                                             Server server, Timeout timeout = {}) {
    QByteArray body;
    if (server != Server::Legacy) {
        body = GetRequestData(request);
    } else if constexpr (Record<TRequest>) {
        body = EncodeForm(FormFields(request));
    } else {
        throw std::invalid_argument("A form is made from a record.");
    }
    return VexlinWebRequest<TResponse>(CreateVexlinWebRequest(endpoint, verb, body, server, timeout));
}

template <class TResponse, class TRequest>
VexlinWebRequest<TResponse> CreatePostWebRequest(const QString& endpoint, const TRequest& request,
                                                 Server server, Timeout timeout = {}) {
    return CreateWebRequest<TResponse>(endpoint, HttpVerb::Post, request, server, timeout);
}

/// A POST without a body.
template <class TResponse>
VexlinWebRequest<TResponse> CreatePostWebRequest(const QString& endpoint, Server server) {
    return VexlinWebRequest<TResponse>(
        CreateVexlinWebRequest(endpoint, HttpVerb::Post, std::nullopt, server));
}

template <class TResponse>
VexlinWebRequest<TResponse> CreateGetWebRequest(const QString& endpoint, Server server,
                                                const QueryParams& queryParams = {}) {
    return VexlinWebRequest<TResponse>(CreateVexlinWebRequest(GenerateQueryParamURL(endpoint, queryParams),
                                                              HttpVerb::Get, std::nullopt, server));
}

/// The select list of a record: its wire keys, but for those of its COMPUTED_FIELDs.
template <class T>
ValueList GetSelectFields() {
    if constexpr (Records::Nullable<T>) {
        return SelectFields<std::remove_cvref_t<decltype(*std::declval<T>())>>();
    } else {
        return SelectFields<T>();
    }
}

/// The select list of the record that a field holds: `GetSelectFields(&EntryDTO::Definition)`.
template <class TRecord, class TField>
ValueList GetSelectFields(TField TRecord::*) {
    return GetSelectFields<TField>();
}

} // namespace Vexlin::NetworkUtility
