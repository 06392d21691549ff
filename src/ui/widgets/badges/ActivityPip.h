#pragma once

#include "engine/objects/Component.h"
#include "engine/tasks/Cancellation.h"
#include "ui/widgets/badges/ActivityType.h"

#include <QHash>

#include <optional>

namespace Vexlin {

class RoosterItem;

/// A badge that follows the sum of several activity types, as on a menu button that leads to them all.
class ActivityPip : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// The followed types, as their numbers.
    Q_PROPERTY(QList<int> types READ Types WRITE SetTypes)

public:
    void SetPipTypes(const QList<ActivityType>& types, bool forceRefresh);
    void Refresh() { UpdateCount(); }
    /// The sum of the followed counts; types without a count add nothing.
    Task<std::optional<int>> GetRoosterCount(CancellationToken token);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Task<> UpdateCount();
    /// Waits for the counts' manager to exist, then follows it.
    Routine Follow();
    void OnCountChanged(ActivityType type, std::optional<int> count);
    void Show(int count);

    QList<int> Types() const;
    void SetTypes(const QList<int>& values);

    AUTHORED_REQUIRED(RoosterItem, roosterItem);
    AUTHORED(bool, forceRefresh, false);

    QList<ActivityType> activityTypes;
    std::optional<CancellationSource> cancellationTokenSource;
    QHash<ActivityType, int> cachedCounts;
    Routine follow;
};

} // namespace Vexlin
