/*
 * Shows the count of one activity type, fetched on enabling or on a change of type and then kept
 * current by the source's change event. The base class runs the request and shows its result,
 * while the two derived kinds decide in GetRoosterCount whether the source may use its cache. Both
 * clear the pending forceRefresh flag as they ask.
 */
#include "ui/widgets/badges/ActivityRooster.h"

#include "ui/widgets/badges/ActivityCountSource.h"
#include "ui/widgets/badges/RoosterItem.h"

namespace Vexlin {

void ActivityRooster::Awake() {
    roosterItem->SetRoosterCount(0);
}

void ActivityRooster::OnEnable() {
    ActivityCountSource* source = ActivityCountSource::Instance();
    if (!source) {
        return;
    }
    source->ActivityCountChanged.Add(this, &ActivityRooster::OnCountChanged);
    UpdateCount();
}

void ActivityRooster::OnDisable() {
    if (ActivityCountSource* source = ActivityCountSource::Instance()) {
        source->ActivityCountChanged.RemoveAll(this);
    }
}

void ActivityRooster::SetRoosterType(ActivityType type, bool refresh) {
    forceRefresh = refresh;
    // A new type first clears the badge, so the old type's number does not stand while the new
    // count is on its way. The same type is fetched again only if a refresh is asked for.
    if (type != roosterType) {
        roosterItem->SetRoosterCount(0);
        roosterType = type;
    } else if (!refresh) {
        return;
    }
    if (IsActiveInTree()) {
        UpdateCount();
    }
}

Task<> ActivityRooster::UpdateCount() {
    const CancellationToken token = RoosterItem::Renew(cancellationTokenSource);
    const std::optional<int> count = co_await GetRoosterCount(token);
    roosterItem->ShowCount(count, token);
}

void ActivityRooster::OnCountChanged(ActivityType type, std::optional<int> count) {
    if (type == roosterType && count && IsActiveInTree()) {
        roosterItem->SetRoosterCount(*count);
    }
}

Task<std::optional<int>> CachedActivityRooster::GetRoosterCount(CancellationToken token) {
    // Reads and clears the flag in one step, so one wish for a refresh skips the cache for one
    // request only.
    const bool refresh = std::exchange(forceRefresh, false);
    ActivityCountSource* source = ActivityCountSource::Instance();
    if (!source) {
        return Task<std::optional<int>>::Completed(std::nullopt);
    }
    return source->GetRoosterCount(RoosterType(), refresh, token);
}

Task<std::optional<int>> ForceRefreshActivityRooster::GetRoosterCount(CancellationToken token) {
    forceRefresh = false;
    ActivityCountSource* source = ActivityCountSource::Instance();
    if (!source) {
        return Task<std::optional<int>>::Completed(std::nullopt);
    }
    return source->GetRoosterCount(RoosterType(), true, token);
}

} // namespace Vexlin
