/*
 * Adds up the counts of several activity types and shows the total on a badge. Enabling starts a
 * routine that waits for the count source, subscribes to its changes and then fetches the counts.
 * Later changes replace one cached count and add up the cache again, without asking the source.
 */
#include "ui/widgets/badges/ActivityPip.h"

#include "engine/tasks/Tasks.h"
#include "ui/widgets/badges/ActivityCountSource.h"
#include "ui/widgets/badges/RoosterItem.h"

namespace Vexlin {

void ActivityPip::Awake() {
    Show(0);
}

void ActivityPip::OnEnable() {
    follow = Follow();
}

void ActivityPip::OnDisable() {
    // Stopped here, so that a pip that goes away polls no more.
    follow.Stop();
    if (ActivityCountSource* source = ActivityCountSource::Instance()) {
        source->ActivityCountChanged.RemoveAll(this);
    }
}

Routine ActivityPip::Follow() {
    // The source may be created after this badge, so subscribing has to wait for it.
    co_await WaitUntil([] { return ActivityCountSource::Instance() != nullptr; });
    ActivityCountSource::Instance()->ActivityCountChanged.Add(this, &ActivityPip::OnCountChanged);
    UpdateCount();
}

void ActivityPip::SetPipTypes(const QList<ActivityType>& types, bool refresh) {
    forceRefresh = refresh;
    Show(0);
    activityTypes = types;
    if (IsActiveInTree()) {
        UpdateCount();
    }
}

Task<> ActivityPip::UpdateCount() {
    // This cancels the previous fetch, whose late result ShowCount then drops.
    const CancellationToken token = RoosterItem::Renew(cancellationTokenSource);
    const std::optional<int> count = co_await GetRoosterCount(token);
    roosterItem->ShowCount(count, token);
}

Task<std::optional<int>> ActivityPip::GetRoosterCount(CancellationToken token) {
    int sum = 0;
    cachedCounts.clear();
    // The loop runs over a copy, because SetPipTypes can replace the list while a count is
    // awaited.
    const QList<ActivityType> types = activityTypes;
    for (const ActivityType type : types) {
        // Looked up again for each type, since the source can go away during an await; the sum so
        // far is then returned.
        ActivityCountSource* source = ActivityCountSource::Instance();
        if (!source) {
            break;
        }
        const std::optional<int> count = co_await source->GetRoosterCount(type, forceRefresh, token);
        if (count) {
            sum += *count;
            cachedCounts.insert(type, *count);
        }
    }
    co_return sum;
}

void ActivityPip::OnCountChanged(ActivityType type, std::optional<int> count) {
    if (!count || !activityTypes.contains(type)) {
        return;
    }
    // With Trade at 2 and Mail at 1 in the cache, a change of Mail to 3 replaces the 1 and shows
    // 5.
    cachedCounts.insert(type, *count);
    int sum = 0;
    for (const int value : std::as_const(cachedCounts)) {
        sum += value;
    }
    Show(sum);
}

void ActivityPip::Show(int count) {
    roosterItem->SetRoosterCount(count);
}

QList<int> ActivityPip::Types() const {
    QList<int> values;
    for (const ActivityType type : activityTypes) {
        values.append(static_cast<int>(type));
    }
    return values;
}

void ActivityPip::SetTypes(const QList<int>& values) {
    activityTypes.clear();
    for (const int value : values) {
        activityTypes.append(static_cast<ActivityType>(value));
    }
}

} // namespace Vexlin
