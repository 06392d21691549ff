/*
 * Builds the chain of validators once and puts requests and answers through it. Both public checks
 * hand `RunChain` a callable that picks the validator's method, so order, early exit and error
 * handling are the same for both.
 */
#include "core/network/validation/ValidationManager.h"

#include "core/network/validation/ForceUpdateValidator.h"
#include "core/network/validation/MaintenanceModeValidator.h"
#include "core/session/JWTValidator.h"
#include "engine/events/EngineLog.h"

namespace Vexlin {

Task<bool> ValidationManager::StartupAsync() {
    // A repeated start-up step finds the chain built.
    if (validators.empty()) {
        // Order counts: when this validator objects to an answer or asks for a resend, the two
        // after it do not see that answer.
        validators.push_back(std::make_unique<JWTValidator>());
        validators.push_back(std::make_unique<MaintenanceModeValidator>());
        validators.push_back(std::make_unique<ForceUpdateValidator>());
    }
    co_return true;
}

Task<ValidationResult> ValidationManager::ValidateRequestAsync(const WebRequestPtr& request) {
    // Captured by value, because the task may outlive the caller's reference.
    return RunChain([request](IValidator& validator) { return validator.ValidateRequestAsync(request); });
}

Task<ValidationResult> ValidationManager::ValidateResponseAsync(const WebRequestPtr& request,
                                                                const ResponsePtr<>& answer) {
    return RunChain([request, answer](IValidator& validator) {
        return validator.ValidateResponseAsync(request, answer);
    });
}

Task<ValidationResult> ValidationManager::RunChain(Check check) {
    try {
        // The loop's iterators live across the waits, so `validators` must not change while a
        // check is pending.
        for (const std::unique_ptr<IValidator>& validator : validators) {
            const ValidationResult verdict = co_await check(*validator);
            if (verdict.Invalid() || verdict.Resend()) {
                co_return verdict;
            }
        }
    } catch (const std::exception& error) {
        EngineLog::Error(QString("ValidateResponseAsync exception=") + error.what());
        co_return ValidationResult().TagAsInvalid();
    }
    co_return ValidationResult::Valid();
}

} // namespace Vexlin
