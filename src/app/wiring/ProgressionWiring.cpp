#include "app/wiring/Wiring.h"
#include "core/session/SessionPorts.h"
#include "features/activity/business/ActivityManager.h"
#include "features/crafting/business/CraftingManager.h"
#include "features/fusion/business/FusionManager.h"
#include "features/giveaways/business/GiveawaysManager.h"
#include "features/missions/business/MissionManager.h"
#include "features/progression/business/ProgressionManager.h"
#include "features/progression/data/ProgressionService.h"
#include "features/store/business/StoreManager.h"

namespace Vexlin {
namespace {

using Missions::MissionManager;
using Progression::ProgressionManager;

Task<> AutoJoinProgressions() {
    if (const auto manager = ProgressionManager::Instance()) {
        co_await manager->AutoJoinProgressions();
    }
}

/// The refresh after a reward that carried experience.
Task<> RefreshMainProgression() {
    if (const auto manager = ProgressionManager::Instance()) {
        co_await manager->GetMainCurrentProgression();
    }
}

Task<std::optional<int>> ClaimableLevelCount(bool, CancellationToken token) {
    co_return co_await Progression::ProgressionService::Instance()->GetClaimableProgressionCountOnly(token);
}

Task<std::optional<int>> ClaimableMissionCount(bool refresh, CancellationToken) {
    if (!MissionManager::Instance()) {
        co_return std::nullopt;
    }
    co_return co_await MissionManager::Instance()->GetNotificationCountAsync(refresh);
}

const Wiring progression([] {
    SessionPorts::AutoJoinProgressions = AutoJoinProgressions;
    SessionPorts::GenerateMissions = [](const CancellationToken& token) {
        if (const auto manager = MissionManager::Instance()) {
            manager->GenerateMissionsAsync(token);
        }
    };
    Store::StoreManager::RefreshMainProgression = [] { RefreshMainProgression(); };
    Giveaways::GiveawaysManager::RefreshMainProgression = RefreshMainProgression;
    Fusion::FusionManager::RefreshMainProgression = RefreshMainProgression;
    Crafting::CraftingManager::RefreshMainProgression = RefreshMainProgression;
    Activity::ActivityManager::SetCountSource(ActivityType::Progressions, ClaimableLevelCount);
    Activity::ActivityManager::SetCountSource(ActivityType::Missions, ClaimableMissionCount);
});

} // namespace
} // namespace Vexlin
