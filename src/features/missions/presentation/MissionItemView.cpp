#include "features/missions/presentation/MissionItemView.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "engine/typography/TextItem.h"
#include "features/redemption/presentation/panel/RedeemableItemPanel.h"
#include "ui/navigation/deeplinks/DeepLinkRoutes.h"

#include <algorithm>

namespace Vexlin::Missions {

void MissionItemView::Awake() {
    claimButton->Clicked.Add(this, [this] {
        if (mission) {
            OnClaim(mission);
        }
    });
    if (goButton) {
        goButton->Clicked.Add(this, &MissionItemView::Go);
    }
}

void MissionItemView::Show(MissionPtr shown) {
    mission = std::move(shown);
    if (!mission) {
        Object()->SetActive(false);
        return;
    }
    title->SetText(mission->Title());
    description->SetText(mission->Description());
    const int current = mission->CurrentCount();
    const int total = mission->TotalCount();
    progressText->SetText(I2Loc::Get("Missions/PROGRESS", {std::min(current, total), total}));
    SetProgress(total > 0 ? std::clamp(static_cast<float>(current) / static_cast<float>(total), 0.0F, 1.0F)
                          : 0.0F);
    requirementsRoot.SetActive(mission->ShowRequirementsPanel());
    const Mission::MissionStatus status = mission->Status();
    claimButton->Object()->SetActive(status == Mission::MissionStatus::Claimable);
    claimedMark.SetActive(status == Mission::MissionStatus::Claimed);
    if (goButton) {
        goButton->Object()->SetActive(status == Mission::MissionStatus::InProgress &&
                                      !mission->Deeplink().isEmpty());
    }
    if (rewards) {
        rewards->Init(mission->GetRedeemable(), true);
    }
}

void MissionItemView::Go() {
    if (!mission || mission->Deeplink().isEmpty()) {
        return;
    }
    AnalyticsManager::TrackEventMetadata("Missions.Go", {{"mission_id", mission->DefinitionId()}});
    AnalyticsManager::TrackEvent("Missions.Go");
    const QStringList parts = mission->Deeplink().split('/', Qt::SkipEmptyParts);
    if (!parts.isEmpty()) {
        DeepLinkRoutes::ProcessDeepLink(parts.first(), parts.mid(1), false);
    }
}

} // namespace Vexlin::Missions
