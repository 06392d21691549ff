#pragma once

#include "core/network/VexlinWebRequestBase.h"
#include "engine/records/Json.h"

namespace Vexlin {

/// A request whose answer is read as a `TResponse`, ready to be sent once. It tests false when the factory
/// could not build it; sending it then gives no result.
template <class TResponse>
class VexlinWebRequest {
public:
    using Callback = std::function<void(std::shared_ptr<TResponse>, std::shared_ptr<const IWebRequestInfo>)>;

    explicit VexlinWebRequest(WebRequestPtr request) : request(std::move(request)) {}

    explicit operator bool() const { return request != nullptr; }
    const WebRequestPtr& Untyped() const { return request; }

    /// Neither a failure nor a cancellation throws: pass the result to NetworkUtility::CheckResponse.
    Task<ResponseInfo<TResponse>> SendAsync(const CancellationToken& token = {}) const {
        return SendTyped(request, token);
    }

    /// Calls back unless the token is cancelled. Both arguments of the callback may be null.
    Task<> Send(Callback callback, const CancellationToken& token = {}) const {
        return CallBack(SendAsync(token), std::move(callback));
    }

private:
    static AnswerType::Parsed Deserialize(const QByteArray& json) {
        const auto answer = FromJson<std::shared_ptr<TResponse>>(json);
        if constexpr (std::derived_from<TResponse, Response<>>) {
            return {answer, answer};
        } else {
            return {answer, nullptr};
        }
    }

    static Task<ResponseInfo<TResponse>> SendTyped(WebRequestPtr request, CancellationToken token) {
        if (!request) {
            co_return {};
        }
        const ResponseInfo<void> result =
            co_await request->SendAsync({&typeid(TResponse), &Deserialize}, token);
        co_return {result, std::static_pointer_cast<TResponse>(result.Response)};
    }

    static Task<> CallBack(Task<ResponseInfo<TResponse>> send, Callback callback) {
        const ResponseInfo<TResponse> result = co_await send;
        if (!result.IsCancelled && callback) {
            callback(result.Response, result.Info);
        }
    }

    WebRequestPtr request;
};

} // namespace Vexlin
