/*
 * Keeps one stack of back-key handlers for the whole app and, on a press, calls them from its end
 * until one answers true. Handlers of ended owners are skipped there and cleared out by the next
 * Insert.
 */
#include "ui/navigation/BackButtonManager.h"

#include "core/logging/VELog.h"
#include "engine/input/Input.h"
#include "engine/tasks/Tasks.h"
#include "engine/tasks/Yield.h"
#include "ui/loading/LoadingManager.h"

namespace Vexlin {

void BackButtonManager::SetEnabled(bool enabled) {
    if (enabled != isBackEnabled) {
        isBackEnabled = enabled;
        BackEnabled.Raise(enabled);
    }
}

Task<bool> BackButtonManager::StartupAsync() {
    co_await Yield();
    co_return true;
}

void BackButtonManager::Update() {
    // Nothing under a full-screen loading screen may be acted on.
    if (Input::BackPressed() && isBackEnabled && !LoadingManager::IsFullScreenLoadingScreenDisplayed()) {
        OfferPress();
    }
}

void BackButtonManager::Insert(const std::optional<Handler>& handler, Place place) {
    if (!handler) {
        VELog::LogWarning("Failed to add back button handler because it was null!");
        return;
    }
    // Erasing first moves a handler instead of doubling it: with A, B, C, adding A again on top
    // gives B, C, A, and a press asks A, C, B.
    std::erase_if(callbackStack,
                  [&](const Handler& other) { return other == *handler || other.owner.HasEnded(); });
    callbackStack.insert(place == Place::Top ? callbackStack.end() : callbackStack.begin(), *handler);
}

// The handler of an ended owner draws no warning, because Insert may have dropped it already.
void BackButtonManager::Remove(const std::optional<Handler>& handler) {
    if (!handler) {
        VELog::LogWarning("Failed to remove back button handler because it was null!");
    } else if (std::erase(callbackStack, *handler) == 0 && !handler->owner.HasEnded()) {
        VELog::LogWarning("Failed to remove back button handler because it was never added as a listener!");
    }
}

void BackButtonManager::OfferPress() {
    // A handler may add and remove handlers, so the walk is over a copy.
    const std::vector<Handler> newestFirst(callbackStack.rbegin(), callbackStack.rend());
    for (const Handler& handler : newestFirst) {
        // A handler removed by an earlier one in this walk is not called; a new one waits for the
        // next press.
        const bool isStillThere = !handler.owner.HasEnded() && std::ranges::count(callbackStack, handler) > 0;
        if (isStillThere && handler.call()) {
            return;
        }
    }
}

} // namespace Vexlin
