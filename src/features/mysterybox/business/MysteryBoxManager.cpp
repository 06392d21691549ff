#include "features/mysterybox/business/MysteryBoxManager.h"

#include "engine/tasks/Tasks.h"

namespace Vexlin::MysteryBox {

Task<bool> MysteryBoxManager::StartupAsync() {
    co_await FetchMysteryBoxAsync();
    co_return true;
}

Task<std::shared_ptr<MysteryBoxInfoModel>> MysteryBoxManager::FetchMysteryBoxAsync() {
    currentMysteryBox = co_await MysteryBoxService::Instance()->FetchMysteryBoxAsync();
    co_return currentMysteryBox;
}

Task<MysteryBoxService::ClaimResult> MysteryBoxManager::ClaimMysteryBoxAsync() {
    MysteryBoxService::ClaimResult result = co_await MysteryBoxService::Instance()->ClaimAsync();
    if (result.code == MysteryBoxService::ClaimResultCode::SUCCESS && currentMysteryBox && result.model) {
        currentMysteryBox->SetNextClaimableTime(result.model->NextClaimableTime());
    }
    co_return result;
}

Task<MysteryBoxDetailService::FetchDetailsResult>
MysteryBoxManager::FetchMysteryBoxDetailsAsync(std::optional<CancellationToken> token) {
    MysteryBoxDetailService::FetchDetailsResult result =
        co_await MysteryBoxDetailService::Instance()->FetchMysteryBoxDetailAsync(token);
    if (token && token->IsCancelled()) {
        co_return {nullptr, MysteryBoxDetailService::FetchDetailsResultCode::CANCELLED, "Cancelled"};
    }
    co_return result;
}

} // namespace Vexlin::MysteryBox
