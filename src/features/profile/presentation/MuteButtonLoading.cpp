/*
 * Keeps a mute button in step with a state that may still be on its way, holding at most one
 * loading mark in overlay. The result of FetchMuted fits the first argument of Show, which sets
 * text, mark and interactability together.
 */
#include "features/profile/presentation/MuteButtonLoading.h"

#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "engine/typography/TextItem.h"
#include "features/profile/presentation/ProfilePorts.h"
#include "ui/loading/LoadingManager.h"

namespace Vexlin::Profile {

void MuteButtonLoading::Show(std::optional<bool> muted, const Ref<Button>& button, const Ref<TextItem>& text,
                             const QString& muteTerm, const QString& unmuteTerm) {
    if (text) {
        // The term is the opposite of the state: a muted user gets unmuteTerm, and an unknown
        // state clears the text.
        text->SetText(muted ? I2Loc::Get(*muted ? unmuteTerm : muteTerm) : QString());
    }
    if (muted) {
        Hide();
    } else if (!overlay && button) {
        if (const auto loading = LoadingManager::Instance()) {
            overlay = loading->ShowTargetedLoadingScreen(button, LoadingScreenType::Default);
        }
    }
    if (button) {
        button->SetInteractable(muted.has_value());
    }
}

void MuteButtonLoading::Hide() {
    if (!overlay) {
        return;
    }
    if (const auto loading = LoadingManager::Instance()) {
        loading->HideTargetedLoadingScreen(overlay, LoadingScreenType::Default);
    }
    // Dropped even without a manager, so that a later Show can create a new mark.
    overlay = nullptr;
}

Task<std::optional<bool>> MuteButtonLoading::FetchMuted(QString profileId, CancellationToken token) {
    if (profileId.isEmpty() || !ProfilePorts::GetMutedUsers) {
        co_return std::nullopt;
    }
    const TimelineAnswer answer = co_await ProfilePorts::GetMutedUsers({profileId}, token);
    // The token is checked after the await, so an answer that comes too late counts as unknown.
    if (answer.Code != "SUCCESS" || token.IsCancelled()) {
        co_return std::nullopt;
    }
    // A successful answer without a list means not muted, rather than unknown.
    co_return answer.MutedIds&& answer.MutedIds->contains(profileId);
}

} // namespace Vexlin::Profile
