#pragma once

#include "engine/objects/Component.h"
#include "engine/tasks/Cancellation.h"
#include "ui/widgets/badges/ActivityType.h"

#include <optional>

namespace Vexlin {

class RoosterItem;

/// A badge that follows the count of one activity type. Its kinds decide whether a count may come from the
/// cache.
class ActivityRooster : public Component {
    Q_OBJECT

public:
    ActivityType RoosterType() const { return roosterType; }
    void SetRoosterType(ActivityType type, bool forceRefresh);
    /// Asks for the count and shows it. Only the newest update shows its result.
    Task<> UpdateCount();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual Task<std::optional<int>> GetRoosterCount(CancellationToken token) = 0;

    /// The next count must not come from the cache.
    bool forceRefresh = false;

private:
    void OnCountChanged(ActivityType type, std::optional<int> count);

    AUTHORED_REQUIRED(RoosterItem, roosterItem);
    AUTHORED(Vexlin::ActivityTypes::ActivityType, roosterType, ActivityType::Spin);

    std::optional<CancellationSource> cancellationTokenSource;
};

/// Takes the cached count unless a refresh was asked for.
class CachedActivityRooster : public ActivityRooster {
    Q_OBJECT
    QML_ELEMENT

protected:
    Task<std::optional<int>> GetRoosterCount(CancellationToken token) override;
};

/// Always asks for a fresh count.
class ForceRefreshActivityRooster : public ActivityRooster {
    Q_OBJECT
    QML_ELEMENT

protected:
    Task<std::optional<int>> GetRoosterCount(CancellationToken token) override;
};

} // namespace Vexlin
