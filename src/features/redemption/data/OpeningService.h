#pragma once

#include "core/network/Service.h"
#include "engine/events/OwnedCallback.h"
#include "features/packs/data/PacksService.h"

namespace Vexlin::Redemption {

/// Opens a claim's pack instances on the server, after checking that there is something to open.
class OpeningService : public Service<OpeningService> {
public:
    struct OpeningRequest {
        QStringList packInstanceIds;

        bool CanBeOpened() const { return !packInstanceIds.isEmpty(); }
        /// "packInstanceIds:" and each id behind a blank.
        QString ToString() const;
    };

    struct OpeningResponse;
    using OpeningCallback = OwnedCallback<std::shared_ptr<OpeningResponse>>;

    struct OpeningResponse {
        /// Requests still outstanding in the callback form.
        int OpenRequests = 0;
        OpeningCallback cb;
        /// Absent when the server failed; the packs service has shown the error then.
        Packs::PacksService::OpenedPacks packsResponse;
    };

    using OpeningResponsePtr = std::shared_ptr<OpeningResponse>;

    /// None for a request that cannot be opened.
    Task<OpeningResponsePtr> OpenAsync(std::optional<OpeningRequest> request);
    /// The same with a callback, which gets the response once the server has answered.
    void Open(std::optional<OpeningRequest> request, OpeningCallback callback);

private:
    static bool IsValid(const std::optional<OpeningRequest>& request);
    Task<> OpenWithCallback(QStringList ids, OpeningResponsePtr context);
    void OpenPacksCb(Packs::PacksService::OpenedPacks packsResponse, const OpeningResponsePtr& context);
};

} // namespace Vexlin::Redemption
