/*
 * Holds the current user's box and passes fetches and claims on to the services. A fetch replaces
 * the kept box, a successful claim moves its next time on, and a sign-out drops it.
 */
#include "features/mysterybox/business/MysteryBoxManager.h"

#include "core/session/AuthorizationManager.h"
#include "engine/tasks/Tasks.h"

namespace Vexlin::MysteryBox {

MysteryBoxManager::MysteryBoxManager() {
    // The box and its next time were the user's whose session ended; the next user's is fetched when asked.
    AuthorizationManager::SignedOut.Add(this, [this] {
        ++sessionsEnded;
        currentMysteryBox.reset();
    });
}

Task<bool> MysteryBoxManager::StartupAsync() {
    co_await FetchMysteryBoxAsync();
    co_return true;
}

Task<std::shared_ptr<MysteryBoxInfoModel>> MysteryBoxManager::FetchMysteryBoxAsync() {
    // The count is taken before the wait. If it was 0 and a sign-out makes it 1 meanwhile, the
    // answer belongs to the ended session, so it is dropped and the caller gets null.
    const int session = sessionsEnded;
    std::shared_ptr<MysteryBoxInfoModel> box = co_await MysteryBoxService::Instance()->FetchMysteryBoxAsync();
    if (session != sessionsEnded) {
        co_return nullptr;
    }
    currentMysteryBox = std::move(box);
    co_return currentMysteryBox;
}

Task<MysteryBoxService::ClaimResult> MysteryBoxManager::ClaimMysteryBoxAsync() {
    MysteryBoxService::ClaimResult result = co_await MysteryBoxService::Instance()->ClaimAsync();
    // With no box kept there is nothing to update, but the caller still gets the claim's result.
    if (result.code == MysteryBoxService::ClaimResultCode::SUCCESS && currentMysteryBox && result.model) {
        currentMysteryBox->SetNextClaimableTime(result.model->NextClaimableTime());
    }
    co_return result;
}

Task<MysteryBoxDetailService::FetchDetailsResult>
MysteryBoxManager::FetchMysteryBoxDetailsAsync(std::optional<CancellationToken> token) {
    MysteryBoxDetailService::FetchDetailsResult result =
        co_await MysteryBoxDetailService::Instance()->FetchMysteryBoxDetailAsync(token);
    // Cancellation is checked after the wait, so even details that did arrive are replaced by a
    // CANCELLED result.
    if (token && token->IsCancelled()) {
        co_return {nullptr, MysteryBoxDetailService::FetchDetailsResultCode::CANCELLED, "Cancelled"};
    }
    co_return result;
}

} // namespace Vexlin::MysteryBox
