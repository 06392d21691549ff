/*
 * Turns an answer that demands a newer app into a raise of `EnableForceUpdate`, by a rule that
 * depends on which server replied.
 */
#include "core/network/validation/ForceUpdateValidator.h"

#include "core/network/ServerGates.h"
#include "core/network/records/ErrorCodes.h"

namespace Vexlin {
namespace {

// Drovel tells it by the error code in its envelope, whatever the HTTP status. For another server
// the forbidden status is not enough: the body must also contain "update".
bool DemandsUpdate(const IWebRequestInfo& request, const Response<>& answer) {
    if (request.GetServer() == Server::Drovel) {
        return answer.Error && answer.Error->NorkaCode == ErrorCodes::FORCE_UPDATE;
    }
    return request.ResponseCode() == ErrorCodes::FORBIDDEN && request.Text().contains("update");
}

} // namespace

Task<ValidationResult> ForceUpdateValidator::ValidateResponseAsync(WebRequestPtr request,
                                                                   ResponsePtr<> answer) {
    if (answer && DemandsUpdate(*request, *answer)) {
        ServerGates::EnableForceUpdate.Raise();
    }
    co_return ValidationResult::Valid();
}

} // namespace Vexlin
