/*
 * Opens packs through the packs service, in one form to await and one with a callback. Both check
 * the request first and put the answer into an OpeningResponse. The callback form also counts its
 * outstanding requests there, so that the last answer triggers the callback.
 */
#include "features/redemption/data/OpeningService.h"

#include "core/logging/VELog.h"
#include "engine/tasks/Tasks.h"

namespace Vexlin::Redemption {

QString OpeningService::OpeningRequest::ToString() const {
    QString text = "packInstanceIds:";
    for (const QString& id : packInstanceIds) {
        text += " " + id;
    }
    return text;
}

bool OpeningService::IsValid(const std::optional<OpeningRequest>& request) {
    if (!request) {
        VELog::LogWarning("Invalid OpeningRequest!");
        return false;
    }
    if (!request->CanBeOpened()) {
        VELog::LogWarning("OpeningRequest that cannont be opened! request=" + request->ToString());
        return false;
    }
    return true;
}

Task<OpeningService::OpeningResponsePtr> OpeningService::OpenAsync(std::optional<OpeningRequest> request) {
    if (!IsValid(request)) {
        co_return nullptr;
    }
    auto response = std::make_shared<OpeningResponse>();
    // The request is a by-value parameter, so its ids last across the wait.
    response->packsResponse =
        co_await Packs::PacksService::Instance()->OpenPacksAsync(request->packInstanceIds);
    co_return response;
}

void OpeningService::Open(std::optional<OpeningRequest> request, OpeningCallback callback) {
    if (!IsValid(request)) {
        // A rejected request never reaches the callback; the logged warning is the only sign of
        // it.
        return;
    }
    auto response = std::make_shared<OpeningResponse>();
    response->cb = std::move(callback);
    // Raised before the request goes out, so that the decrement in OpenPacksCb takes it from 1 to
    // 0 and the callback runs.
    ++response->OpenRequests;
    OpenWithCallback(request->packInstanceIds, response);
}

Task<> OpeningService::OpenWithCallback(QStringList ids, OpeningResponsePtr context) {
    OpenPacksCb(co_await Packs::PacksService::Instance()->OpenPacksAsync(std::move(ids)), context);
}

void OpeningService::OpenPacksCb(Packs::PacksService::OpenedPacks packsResponse,
                                 const OpeningResponsePtr& context) {
    if (!context) {
        VELog::LogError("OpeningService.OpenPacksCb() context is not OpeningResponse! type=null context=");
        return;
    }
    context->packsResponse = std::move(packsResponse);
    if (--context->OpenRequests < 1 && context->cb) {
        context->cb(context);
    }
}

} // namespace Vexlin::Redemption
