/*
 * Posts a widget claim or a status query and folds the answer into a Result. A claim can end in a
 * payload, in one of two refusals returned as codes, or in a failure that shows the popup; a
 * status query has only the first and last of these. Callers branch on the code and need no popup
 * of their own for UNKNOWN_ERROR.
 */
#include "features/articles/data/WidgetService.h"

#include "core/logging/VELog.h"
#include "core/network/NetworkUtility.h"
#include "core/session/SessionPorts.h"

namespace Vexlin::Articles {
namespace {

void ShowServerError(const ResponseInfoBase& answer) {
    // The port may be unset; the failure then reaches the caller through the result alone.
    if (SessionPorts::Popups) {
        SessionPorts::Popups->DisplayServerErrorPopup(answer, QString());
    }
}

} // namespace

WidgetService::ClaimWidgetRequest::ClaimWidgetRequest(const QString& claimableDefinitionId) {
    AddFilter(CLAIMABLE_DEFINITION_FILTER_KEY, claimableDefinitionId);
}

WidgetService::ClaimWidgetRefreshRequest::ClaimWidgetRefreshRequest(const QString& claimableDefinitionId)
    : WidgetId(claimableDefinitionId) {
    // Asks for these two fields only, so callers should not count on others in the returned
    // widget.
    AddSelect(id);
    AddSelect(status);
}

Task<WidgetService::Result<Redemption::RedemptionResponseData>>
WidgetService::ClaimAsync(ClaimWidgetRequest request) {
    using Payload = Redemption::RedemptionResponseData;
    const auto answer = co_await NetworkUtility::CreatePostWebRequest<Response<std::shared_ptr<Payload>>>(
                            CLAIM_WIDGET_ENDPOINT, request, Server::Drovel)
                            .SendAsync();
    if (!answer.Response) {
        ShowServerError(answer);
        // An empty Result carries null data and UNKNOWN_ERROR, its default code.
        co_return {};
    }
    const auto& error = answer.Response->Error;
    if (!error) {
        if (answer.Response->Data) {
            co_return {answer.Response->Data, ClaimResultCode::SUCCESS, {}};
        }
        ShowServerError(answer);
        co_return {};
    }
    // Both refusals return before the log and the popup, so telling the user about them is left to
    // the caller.
    if (error->NorkaCode == ALREADY_CLAIMED_NORKA_ERROR_CODE) {
        co_return {nullptr, ClaimResultCode::ALREADY_CLAIMED, {}};
    }
    if (error->NorkaCode == CLAIM_FAILED_NORKA_ERROR_CODE) {
        co_return {nullptr, ClaimResultCode::CLAIM_FAILED, {}};
    }
    VELog::LogError("Claim widget returned null data: " + error->Reason);
    ShowServerError(answer);
    co_return {};
}

Task<WidgetService::Result<WidgetService::ClaimableWidgetUpdateData>>
WidgetService::RefreshClaimStatus(ClaimWidgetRefreshRequest request) {
    const auto answer =
        co_await NetworkUtility::CreatePostWebRequest<Response<std::shared_ptr<ClaimableWidgetUpdateData>>>(
            CLAIM_WIDGET_INFO, request, Server::Drovel)
            .SendAsync();
    if (answer.Response && !answer.Response->Error && answer.Response->Data) {
        co_return {answer.Response->Data, ClaimResultCode::SUCCESS, {}};
    }
    ShowServerError(answer);
    co_return {};
}

} // namespace Vexlin::Articles
