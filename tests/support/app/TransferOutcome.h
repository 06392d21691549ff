#pragma once

#include "core/network/IWebRequestInfo.h"
#include "core/network/ResponseInfo.h"

namespace Vexlin::Testing {

/// How a transfer ended, made up by a test: a status, the HTTP client's error text and a body.
class TransferOutcome : public IWebRequestInfo {
public:
    TransferOutcome(int code, QString error, QString text, Server server = Server::Legacy)
        : code(code), error(std::move(error)), text(std::move(text)), server(server) {}

    Server GetServer() const override { return server; }
    QString Text() const override { return text; }
    QString QuotableText() const override { return text; }
    QString Error() const override { return error; }
    bool IsHttpError() const override { return code >= 400; }
    bool IsNetworkError() const override { return code == 0; }
    int ResponseCode() const override { return code; }
    QString Url() const override { return "profile/show"; }

private:
    int code;
    QString error;
    QString text;
    Server server;
};

/// The result of a send whose answer carried no envelope.
inline ResponseInfoBase Transferred(int code, const QString& error, const QString& text,
                                    Server server = Server::Legacy) {
    ResponseInfoBase result;
    result.Info = std::make_shared<TransferOutcome>(code, error, text, server);
    return result;
}

} // namespace Vexlin::Testing
