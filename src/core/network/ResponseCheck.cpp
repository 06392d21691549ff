/*
 * Sorts the outcome of a transfer into the shared result codes, with an error text for the caller.
 * `CheckResponse` asks its questions in a fixed order and the first match decides; every failure
 * but a cancellation is logged on the way.
 */
#include "core/network/ResponseCheck.h"

#include "core/network/records/ErrorCodes.h"
#include "engine/events/EngineLog.h"
#include "engine/text/Format.h"

namespace Vexlin::NetworkUtility {
namespace {

using enum GeneralResponseCode;

ResponseCheck Fail(GeneralResponseCode code, const QString& error, std::optional<int> errorCode = {}) {
    EngineLog::Error(error);
    return {code, error, errorCode};
}

ResponseCheck FailByServer(const Error& error) {
    const QString text = error.CustomMessage + " - " + error.Reason;
    if (error.NorkaCode == ErrorCodes::MAINTENANCE_MODE) {
        return Fail(UNDER_MAINTENANCE, "Under maintenance // " + text);
    }
    if (error.IsClockError()) {
        return Fail(CLOCK_ERROR, "Clock error // " + text);
    }
    return Fail(UNKNOWN_ERROR, text, error.NorkaCode);
}

ResponseCheck FailByTransfer(const IWebRequestInfo& info) {
    const int status = info.ResponseCode();
    // Status 0 together with some text is not taken for a lost connection and falls through to the
    // general failure.
    if (status == 0 && info.Text().isEmpty()) {
        return Fail(NO_INTERNET, "can't connect - " + info.Error());
    }
    if (info.GetServer() != Server::Drovel && status == ErrorCodes::MAINTENANCE_OR_UPDATE) {
        return Fail(UNDER_MAINTENANCE, Format("{0} - Under maintenance // {1}", status, info.Error()));
    }
    // The log gets only the length of the body, which may hold tokens; the returned text quotes
    // the body through `QuotableText`.
    EngineLog::Error(Format("{0} - {1} // length={2}", status, info.Error(), info.Text().size()));
    return {UNKNOWN_ERROR, Format("{0} - {1} // {2}", status, info.Error(), info.QuotableText()), {}};
}

} // namespace

ResponseCheck CheckResponse(const ResponseInfoBase& result) {
    if (result.IsCancelled) {
        return {.Code = CANCELLED};
    }
    // Comes before the transfer's own error, because an answer with an HTTP error status can also
    // carry the server's more precise code.
    if (const Error* error = result.ServerError()) {
        return FailByServer(*error);
    }
    if (!result.Info) {
        return Fail(UNKNOWN_ERROR, "unknown error");
    }
    if (!result.Info->Error().isEmpty()) {
        return FailByTransfer(*result.Info);
    }
    if (result.LacksAnswer) {
        return Fail(UNKNOWN_ERROR, "failed to parse the response");
    }
    return {.Code = SUCCESS};
}

} // namespace Vexlin::NetworkUtility
