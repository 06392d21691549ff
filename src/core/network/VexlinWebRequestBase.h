#pragma once

#include "core/network/ResponseInfo.h"
#include "engine/tasks/Task.h"
#include "platform/http/HttpResponse.h"

#include <typeinfo>

namespace Vexlin {

/// All that the send loop needs to know of an answer's type.
struct AnswerType {
    struct Parsed {
        std::shared_ptr<void> answer;
        ResponsePtr<> envelope;
    };

    const std::type_info* type;
    /// Runs on a worker, and throws JsonError.
    Parsed (*parse)(const QByteArray& json);
};

/// One server request on its way. It runs the validators around each transfer, parses the answer on a worker,
/// and sends itself again, signed anew, when a validator asks for that.
class VexlinWebRequestBase : public IWebRequestInfo,
                             public std::enable_shared_from_this<VexlinWebRequestBase> {
public:
    /// Each resend follows a token refresh; a server that refuses every new token must not be asked for ever.
    static constexpr int MaxResends = 3;

    VexlinWebRequestBase(HttpRequest request, Server server, QString endpoint);

    /// As it was given to the factory, with the query of a GET.
    const QString& Endpoint() const { return endpoint; }
    /// The session token that the request goes out with; null for none.
    QString JWT() const;
    const HttpRequest& WebRequest() const { return webRequest; }

    Server GetServer() const override { return server; }
    QString Text() const override { return QString::fromUtf8(outcome.Body); }
    QString QuotableText() const override;
    QString Error() const override { return outcome.Error; }
    bool IsHttpError() const override { return outcome.Result == HttpResponse::Outcome::HttpError; }
    bool IsNetworkError() const override { return outcome.Result == HttpResponse::Outcome::NetworkError; }
    int ResponseCode() const override { return outcome.Status; }
    QString Url() const override { return outcome.Url; }

    Task<ResponseInfo<void>> SendAsync(AnswerType answerType, CancellationToken token);

private:
    Task<ResponseInfo<void>> PerformSendAsync(AnswerType answerType, CancellationToken token);
    Task<ResponseInfo<void>> PopulateData(AnswerType answerType);
    void PrepareRequestResend();

    HttpRequest webRequest;
    Server server;
    QString endpoint;
    HttpResponse outcome;
};

using WebRequestPtr = std::shared_ptr<VexlinWebRequestBase>;

} // namespace Vexlin
