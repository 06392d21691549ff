#pragma once

#include "core/network/NetworkUtility.h"
#include "core/network/ServerResult.h"

/// The usual call to the main back end in one step: build, send, check, and take the payload `T` out of the
/// envelope. Leave `T` out where the answer has none.
namespace Vexlin::Drovel {

using NetworkUtility::QueryParams;
using NetworkUtility::Timeout;

template <class T>
Task<ServerResult<T>> Send(VexlinWebRequest<Response<T>> request, CancellationToken token) {
    const ResponseInfo<Response<T>> answer = co_await request.SendAsync(token);
    ServerResult<T> result{};
    static_cast<ServerResult<>&>(result) = {NetworkUtility::CheckResponse(answer), answer};
    if constexpr (!std::is_void_v<T>) {
        if (result) {
            result.Data = answer.Response->Data;
        }
    }
    co_return result;
}

template <class T = void, class TRequest>
Task<ServerResult<T>> Call(const QString& endpoint, HttpVerb verb, const TRequest& request,
                           const CancellationToken& token = {}, Timeout timeout = {}) {
    const QByteArray body = NetworkUtility::GetRequestData(request);
    const WebRequestPtr built =
        NetworkUtility::CreateVexlinWebRequest(endpoint, verb, body, Server::Drovel, timeout);
    return Send<T>(VexlinWebRequest<Response<T>>(built), token);
}

template <class T = void, class TRequest>
    requires(!std::same_as<TRequest, CancellationToken>)
Task<ServerResult<T>> Post(const QString& endpoint, const TRequest& request,
                           const CancellationToken& token = {}, Timeout timeout = {}) {
    return Call<T>(endpoint, HttpVerb::Post, request, token, timeout);
}

/// The answer as it came, for a caller that tells an answer without an envelope from one without a payload.
template <class T = void, class TRequest>
Task<ResponseInfo<Response<T>>> PostForAnswer(const QString& endpoint, const TRequest& request,
                                              const CancellationToken& token = {}) {
    return NetworkUtility::CreatePostWebRequest<Response<T>>(endpoint, request, Server::Drovel)
        .SendAsync(token);
}

/// The answer as it came, whatever the verb, for a caller that reads the server's codes and texts itself.
template <class TResponse, class TRequest>
Task<ResponseInfo<TResponse>> Answer(const QString& endpoint, HttpVerb verb, const TRequest& request,
                                     const CancellationToken& token = {}) {
    return NetworkUtility::CreateWebRequest<TResponse>(endpoint, verb, request, Server::Drovel)
        .SendAsync(token);
}

/// A POST without a body.
template <class T = void>
Task<ServerResult<T>> Post(const QString& endpoint, const CancellationToken& token = {}) {
    return Send<T>(NetworkUtility::CreatePostWebRequest<Response<T>>(endpoint, Server::Drovel), token);
}

template <class T = void, class TRequest>
Task<ServerResult<T>> Delete(const QString& endpoint, const TRequest& request,
                             const CancellationToken& token = {}) {
    return Call<T>(endpoint, HttpVerb::Delete, request, token);
}

template <class T = void>
Task<ServerResult<T>> Get(const QString& endpoint, const QueryParams& query = {},
                          const CancellationToken& token = {}) {
    return Send<T>(NetworkUtility::CreateGetWebRequest<Response<T>>(endpoint, Server::Drovel, query), token);
}

} // namespace Vexlin::Drovel
