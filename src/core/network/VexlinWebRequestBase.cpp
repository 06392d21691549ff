#include "core/network/VexlinWebRequestBase.h"

#include "core/network/RequestHeaders.h"
#include "core/network/validation/ValidationManager.h"
#include "engine/events/EngineLog.h"
#include "engine/records/JsonText.h"
#include "engine/tasks/Tasks.h"
#include "engine/text/Format.h"
#include "platform/http/HttpClient.h"

namespace Vexlin {
namespace {

ResponseInfo<void> Cancelled() {
    ResponseInfo<void> result;
    result.IsCancelled = true;
    return result;
}

} // namespace

VexlinWebRequestBase::VexlinWebRequestBase(HttpRequest request, Server server, QString endpoint)
    : webRequest(std::move(request)), server(server), endpoint(std::move(endpoint)),
      outcome{.Result = HttpResponse::Outcome::Success, .Url = webRequest.Url} {}

QString VexlinWebRequestBase::JWT() const {
    return webRequest.Headers.Get(NetworkUtility::AuthHeader);
}

QString VexlinWebRequestBase::QuotableText() const {
    const bool isConfidential = endpoint.startsWith("auth") || outcome.Body.contains("jwt");
    return isConfidential ? Format("({0} bytes)", outcome.Body.size()) : Text();
}

Task<ResponseInfo<void>> VexlinWebRequestBase::SendAsync(AnswerType answerType, CancellationToken token) {
    ResponseInfo<void> result = co_await PerformSendAsync(answerType, token);
    for (int resends = 0; result.validation.Resend() && resends < MaxResends; ++resends) {
        PrepareRequestResend();
        result = co_await PerformSendAsync(answerType, token);
    }
    co_return result;
}

Task<ResponseInfo<void>> VexlinWebRequestBase::PerformSendAsync(AnswerType answerType,
                                                                CancellationToken token) {
    if (token.IsCancelled()) {
        co_return Cancelled();
    }
    const SingletonRef<ValidationManager> validators = ValidationManager::Instance();
    if (validators && (co_await validators->ValidateRequestAsync(shared_from_this())).Resend()) {
        PrepareRequestResend();
    }

    outcome = co_await HttpClient::Send(webRequest, token);
    if (token.IsCancelled()) {
        co_return Cancelled();
    }

    ResponseInfo<void> result = co_await PopulateData(answerType);
    if (validators && !token.IsCancelled()) {
        result.validation = co_await validators->ValidateResponseAsync(shared_from_this(), result.Envelope);
    }
    co_return token.IsCancelled() ? Cancelled() : result;
}

Task<ResponseInfo<void>> VexlinWebRequestBase::PopulateData(AnswerType answerType) {
    ResponseInfo<void> result;
    result.Info = shared_from_this();
    try {
        if (!IsNetworkError()) {
            const AnswerType::Parsed parsed =
                co_await RunOnWorker([answerType, json = outcome.Body] { return answerType.parse(json); });
            result.Response = parsed.answer;
            result.Envelope = parsed.envelope;
        }
    } catch (const JsonError& error) {
        // The body stays out of the log: it may hold tokens.
        EngineLog::Error(
            Format("Failed to parse Type [{0}] exception='{1}' from JSON: {2} status={3} length={4}",
                   TypeName(*answerType.type), error.what(), endpoint.section('?', 0, 0), outcome.Status,
                   outcome.Body.size()));
    }
    result.LacksAnswer = !result.Response && *answerType.type != typeid(Response<>);
    co_return result;
}

void VexlinWebRequestBase::PrepareRequestResend() {
    webRequest.Headers.Remove(NetworkUtility::AuthHeader);
    NetworkUtility::ApplyHeaders(webRequest, NetworkUtility::CreateHeaders(server));
}

} // namespace Vexlin
