/*
 * Raises a gate when an answer points to maintenance: Drovel's own error turns the mode on, while
 * another server's status only prompts a check.
 */
#include "core/network/validation/MaintenanceModeValidator.h"

#include "core/network/ServerGates.h"
#include "core/network/records/ErrorCodes.h"

namespace Vexlin {

Task<ValidationResult> MaintenanceModeValidator::ValidateResponseAsync(WebRequestPtr request,
                                                                       ResponsePtr<> answer) {
    // This branch reads nothing but the status, so it also works when `answer` is null. For
    // Drovel, error code and HTTP status must both match.
    if (request->GetServer() != Server::Drovel) {
        if (request->ResponseCode() == ErrorCodes::SERVICE_UNAVAILABLE) {
            ServerGates::CheckForMaintenanceMode.Raise();
        }
    } else if (answer && answer->Error && answer->Error->NorkaCode == ErrorCodes::MAINTENANCE_MODE &&
               answer->HttpStatusCode == ErrorCodes::MAINTENANCE_OR_UPDATE) {
        ServerGates::EnableMaintenanceMode.Raise();
    }
    co_return ValidationResult::Valid();
}

} // namespace Vexlin
