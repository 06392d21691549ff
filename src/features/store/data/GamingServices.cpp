/*
 * Bridges the services' callback-style initialisation to an awaitable startup step, choosing by
 * their current state whether to start, skip or decline.
 */
#include "features/store/data/GamingServices.h"

#include "core/logging/VELog.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/text/TypeName.h"

namespace Vexlin::Store {

std::optional<bool> GamingServices::Enabled() const {
    return Services && Services->GetState() == OnlineServices::State::Uninitialized;
}

Task<bool> GamingServices::StartupAsync() {
    // Having no services counts as success.
    if (!Services || Services->GetState() == OnlineServices::State::Initialized) {
        co_return true;
    }
    // A start already under way is not awaited; the caller gets false at once.
    if (Services->GetState() == OnlineServices::State::Initializing) {
        co_return false;
    }
    const TaskCompletionSource<> finished;
    try {
        Services->Initialize([finished] { finished.TrySetResult(); });
    } catch (const std::exception& error) {
        VELog::LogError(TypeName<GamingServices>() + " exception: " + error.what());
        co_return false;
    }
    // Resumes only once the callback has fired.
    co_await finished.GetTask();
    co_return true;
}

} // namespace Vexlin::Store
