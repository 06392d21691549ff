/*
 * Fills one medal, as a list row or a detail page, from a mission: its title, its count against
 * the total and, once achieved, the day it was completed. Initialize stores the callback and
 * position that the click handler from Awake reads at the moment of the tap, so drawing the view
 * again redirects the tap without adding a second handler.
 */
#include "features/missions/presentation/achievements/AchievementItemView.h"

#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "engine/text/Culture.h"
#include "engine/typography/TextItem.h"

namespace Vexlin::Missions {

void AchievementItemView::Awake() {
    if (viewButton) {
        viewButton->Clicked.Add(this, [this] { view(index); });
    }
}

void AchievementItemView::Initialize(const MissionPtr& mission, OwnedCallback<int> viewCb, int position) {
    view = std::move(viewCb);
    index = position;
    viewButton.SetInteractable(static_cast<bool>(view));
    if (!mission) {
        return;
    }
    SetTitle(mission->Title());
    // A time that does not parse leaves the date text empty; a parsed one is turned to local time
    // first, so the day shown is the user's own.
    const std::optional<DateTime> completed = DateTime::TryParse(mission->CompletedAt());
    const QString date = completed ? completed->ToLocalTime().ToString("d", Culture::Current()) : QString();
    SetProgress(mission->CurrentCount(), mission->TotalCount(), mission->Status(), date);
}

void AchievementItemView::SetTitle(const QString& text) {
    title->SetText(text);
}

void AchievementItemView::SetProgress(int completedCount, int total, Mission::MissionStatus status,
                                      const QString& completedDate) {
    progressText->SetText(QString("%1 / %2").arg(completedCount).arg(total));
    // The label is switched for each status, so a reused view hides the date that an achieved
    // medal left.
    if (completionDateText) {
        const bool achieved = status == Mission::MissionStatus::Achieved;
        completionDateText->Object()->SetActive(achieved);
        if (achieved) {
            completionDateText->SetText(I2Loc::Get("Missions/UNLOCKED", {completedDate}));
        }
    }
}

void AchievementItemController::Initialize(const MissionPtr& shown) {
    mission = shown;
    // The pages have no action of their own.
    achievementItemView->Initialize(mission, {}, -1);
}

} // namespace Vexlin::Missions
