/*
 * Awaits the manager's claim and leaves by one of three ways: success refreshes the list directly,
 * while a mission missing from the database and any other failure hand the refresh to a popup.
 */
#include "features/missions/presentation/MissionClaimFlow.h"

#include "core/config/ConfigManager.h"
#include "core/localization/I2Loc.h"
#include "core/logging/VELog.h"
#include "features/activity/business/ActivityManager.h"
#include "features/missions/business/MissionManager.h"
#include "ui/popups/PopupManager.h"

namespace Vexlin::Missions {

Task<> MissionClaimFlow::Claim(MissionPtr mission, QString owner, OwnedCallback<bool> refresh) {
    const auto manager = MissionManager::Instance();
    // Ends without a refresh, a log entry or a popup, so a caller can't wait for the callback
    // after each claim.
    if (!manager || !mission) {
        co_return;
    }
    using Result = MissionManager::ClaimMissionResult;
    const MissionManager::ClaimOutcome outcome = co_await manager->ClaimMissionAsync(mission);
    if (outcome.code == Result::SUCCESS) {
        if (const auto activity = Activity::ActivityManager::Instance()) {
            activity->RefreshActivity(ActivityType::Missions, -1, true);
        }
        refresh(ConfigManager::Get(ConfigSection::UI, "ShowLoadingOnClaimMission", true));
        co_return;
    }
    VELog::LogError(QString("%1 failed to claim Mission: %2").arg(owner, outcome.message));
    const Ref<PopupManager> popups = PopupManager::Instance();
    if (!popups) {
        co_return;
    }
    // The popup may be answered after this coroutine has finished, so the lambda keeps its own
    // copy of refresh.
    const PopupCallback again{Lifetime::Forever(), [refresh] { refresh(true); }};
    if (outcome.code == Result::NOT_FOUND_IN_DATABASE) {
        popups->Instantiate(I2Loc::Get("Error/ALREADY_CLAIMED_MISSION"), I2Loc::Get("Common/Error"), {}, {},
                            again);
        co_return;
    }
    popups->DisplayServerErrorPopup(again);
}

} // namespace Vexlin::Missions
