#pragma once

#include "engine/events/Event.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "ui/widgets/badges/ActivityType.h"

#include <optional>

namespace Vexlin {

/// Where badges get their numbers: the manager that keeps the app's activity counts derives from this, and
/// is the instance while it lives. Until one exists, badges show nothing.
class ActivityCountSource {
public:
    ActivityCountSource(const ActivityCountSource&) = delete;
    ActivityCountSource& operator=(const ActivityCountSource&) = delete;

    /// Null while there is no manager.
    static ActivityCountSource* Instance() { return instance; }

    /// The count of a type: the cached one, unless `refresh` asks the feature again. A cancelled call gives
    /// no value.
    virtual Task<std::optional<int>> GetRoosterCount(ActivityType type, bool refresh,
                                                     CancellationToken token) = 0;

    /// A type has a new count, or lost it.
    Event<ActivityType, std::optional<int>> ActivityCountChanged;

protected:
    ActivityCountSource() { instance = this; }
    virtual ~ActivityCountSource() {
        if (instance == this) {
            instance = nullptr;
        }
    }

private:
    static inline ActivityCountSource* instance = nullptr;
};

} // namespace Vexlin
