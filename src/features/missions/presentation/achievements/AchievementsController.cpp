/*
 * Loads the permanent missions, orders them by progress, fills a scroll list with them and opens a
 * paged detail from a tapped row. Both controllers give their scroll view a count and fill each
 * cell when CellAdded reports it, using its index into their own list. The tapped index travels
 * together with the list it belongs to, so the detail finds the same medal at the same position.
 */
#include "features/missions/presentation/achievements/AchievementsController.h"

#include "engine/events/OwnedCallback.h"
#include "features/missions/business/MissionManager.h"
#include "features/missions/presentation/achievements/AchievementItemView.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/loading/LoadingScreenController.h"
#include "ui/navigation/Navigator.h"
#include "ui/scroll/AutoScrollView.h"
#include "ui/scroll/SnapScrollView.h"

#include <algorithm>

namespace Vexlin::Missions {
namespace {

// A total of 0 counts as no progress instead of dividing by zero. The ratio is not capped: 3 of 4
// gives 0.75, and 5 of 4 gives 1.25, which sorts after a medal at exactly 1.
double Ratio(const Mission& mission) {
    return mission.TotalCount() != 0 ? double(mission.CurrentCount()) / double(mission.TotalCount()) : 0.0;
}

} // namespace

void AchievementsController::Initialize(const Value&) {
    // Shown before the request, because the answer hides it. Without a manager the same handler
    // runs with null, so the loading screen still goes and the list is empty.
    loadingScreen->Show(true);
    if (const auto manager = MissionManager::Instance()) {
        manager->GetAchievements(
            OwnedCallback<MissionsPtr>(this, &AchievementsController::OnAchivementsReceived));
    } else {
        OnAchivementsReceived(nullptr);
    }
}

void AchievementsController::OnEnable() {
    achievementList->CellAdded.Add(this, &AchievementsController::HandleCellAdded);
}

void AchievementsController::OnDisable() {
    // Added again each time the screen is enabled.
    achievementList->CellAdded.Remove(this, &AchievementsController::HandleCellAdded);
}

void AchievementsController::OnAchivementsReceived(MissionsPtr missions) {
    orderedAchievements.clear();
    if (missions) {
        QList<MissionPtr> medals =
            missions->FilterByMissionPeriodicity(Mission::MissionPeriodicity::Foreverly);
        if (!medals.isEmpty()) {
            // By how far each has come; equal ones keep their order.
            QList<std::pair<double, qsizetype>> order;
            for (qsizetype i = 0; i < medals.size(); ++i) {
                order.append({Ratio(*medals[i]), i});
            }
            // Pairs compare by ratio and then by old index, which keeps ties in order although
            // this sort is not stable by itself: 0.5, 0.2, 0.5 comes out as indices 1, 0, 2.
            std::ranges::sort(order);
            QList<MissionPtr> sorted;
            for (const auto& [ratio, i] : order) {
                sorted.append(medals[i]);
            }
            medals = sorted;
            // The whole sorted set is appended each time, so 3 medals make 30 rows and row 7 shows
            // medal 1 again.
            for (int i = 0; i < Repetitions; ++i) {
                orderedAchievements.append(medals);
            }
        }
    }
    // The list has to be complete by now, since the cells are filled from it by index.
    achievementList->Init(static_cast<int>(orderedAchievements.size()), AutoScrollView::NoStartPosition,
                          false);
    loadingScreen->Hide();
}

void AchievementsController::HandleCellAdded(const Ref<AutoScrollCell>& cell, int index) {
    if (index < 0 || index >= orderedAchievements.size()) {
        return;
    }
    if (const Ref<AchievementItemView> view =
            cell->Object()->GetComponentInChildren<AchievementItemView>(Inactive::Include)) {
        view->Initialize(orderedAchievements[index], {this, &AchievementsController::OnViewAchievement},
                         index);
    }
}

void AchievementsController::OnViewAchievement(int index) {
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain,
                                    LayoutDefinitions::GetAchievementDetailScreen(Value::Box(
                                        AchievementDetailInitializationData{orderedAchievements, index})));
}

void AchievementDetailController::Initialize(const Value& initializerData) {
    const auto* data = initializerData.Unbox<AchievementDetailInitializationData>();
    if (!data) {
        return;
    }
    achievements = data->collectibleList;
    // Added before Init, so that cells which Init itself brings in are filled too.
    scrollView->CellAdded.Add(this, &AchievementDetailController::OnItemAdded);
    // With 30 pages a start of 35 becomes 29. For an empty list the upper bound is raised from -1
    // to 0, since std::clamp needs bounds in order.
    scrollView->Init(static_cast<int>(achievements.size()),
                     std::clamp(data->startIndex, 0, std::max(0, static_cast<int>(achievements.size()) - 1)),
                     achievements.size() > 1, false);
}

void AchievementDetailController::OnItemAdded(const Ref<SnapScrollCell>& cell, int index) {
    if (index < 0 || index >= achievements.size()) {
        return;
    }
    if (const Ref<AchievementItemController> page = cell->GetComponent<AchievementItemController>()) {
        page->Initialize(achievements[index]);
    }
}

} // namespace Vexlin::Missions
