#pragma once

#include "core/events/IEvent.h"
#include "core/startup/IStartupSystemAsync.h"
#include "core/startup/StartupSingleton.h"
#include "features/mysterybox/data/MysteryBoxService.h"

namespace Vexlin::MysteryBox {

/// The free box that the server makes claimable again from time to time: knows when the next one comes,
/// fetches what it can hold and claims it.
class MysteryBoxManager : public StartupSingleton<MysteryBoxManager>, public IStartupSystemAsync {
public:
    /// The next box can be claimed at `timeData`.
    struct MysteryBoxReadyEvent : IEvent {
        explicit MysteryBoxReadyEvent(DateTime time) : timeData(time) {}
        DateTime timeData;
    };

    /// A box has just been claimed.
    struct MysteryBoxClaimedEvent : IEvent {};

    MysteryBoxManager();

    std::optional<bool> Enabled() const override { return true; }
    /// Fetches the next claimable time; a missing box never fails start-up.
    Task<bool> StartupAsync() override;

    Task<std::shared_ptr<MysteryBoxInfoModel>> FetchMysteryBoxAsync();
    /// A successful claim moves the kept next claimable time on.
    Task<MysteryBoxService::ClaimResult> ClaimMysteryBoxAsync();
    Task<MysteryBoxDetailService::FetchDetailsResult>
    FetchMysteryBoxDetailsAsync(std::optional<CancellationToken> token = {});

    const std::shared_ptr<MysteryBoxInfoModel>& CurrentMysteryBox() const { return currentMysteryBox; }

private:
    std::shared_ptr<MysteryBoxInfoModel> currentMysteryBox;
    /// Counts the sessions ended, so that a box asked for in an earlier one is not kept.
    int sessionsEnded = 0;
};

} // namespace Vexlin::MysteryBox
