/*
 * Holds what the mission groups share: picking and ordering the missions worth showing, and
 * running the period's countdown.
 */
#include "features/missions/presentation/lists/BaseMissionsView.h"

#include "engine/time/Clock.h"
#include "ui/widgets/meters/TimerView.h"

#include <algorithm>

namespace Vexlin::Missions {

QList<MissionPtr> BaseMissionsView::Listed(const QList<MissionPtr>& missions) {
    QList<MissionPtr> shown;
    std::ranges::copy_if(missions, std::back_inserter(shown), [](const MissionPtr& mission) {
        return mission->Status() == Mission::MissionStatus::InProgress ||
               mission->Status() == Mission::MissionStatus::Claimable;
    });
    // Ids compare as text, so "10" comes before "9"; the fixed order keeps rows from jumping
    // between updates.
    std::ranges::sort(
        shown, [](const MissionPtr& a, const MissionPtr& b) { return a->InstanceId() < b->InstanceId(); });
    return shown;
}

void BaseMissionsView::ShowTimer(DateTime expirationTime, const OwnedCallback<>& expireCb) {
    if (!timer) {
        return;
    }
    // The largest date or a moment already past hides the timer and starts nothing, so expireCb is
    // not called from here.
    const bool counts = !expirationTime.IsMaxValue() && expirationTime > Clock::UtcNow();
    timer->Object()->SetActive(counts);
    if (counts) {
        timer->StartTimer(expirationTime, {}, {}, {}, {this, [expireCb] { expireCb(); }});
    }
}

} // namespace Vexlin::Missions
