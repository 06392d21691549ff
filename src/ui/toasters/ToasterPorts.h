#pragma once

#include "ui/widgets/badges/ActivityType.h"

#include <QString>

#include <functional>
#include <optional>

namespace Vexlin {

/// What toasters ask of the features that own campaigns and activity counts. Each is filled in under
/// `app/wiring`; an empty one is left out.
struct ToasterPorts {
    /// The sentence that asks for `requiredCount` of a campaign requirement's kind, as the campaigns name it.
    static inline std::function<QString(const QString& trackedType, int requiredCount)>
        GenericRequirementText;
    /// The count that an activity's badge shows, if it is known.
    static inline std::function<std::optional<int>(ActivityType type)> GetCachedActivityCount;
    /// Asks the server for an activity's count again, counting `change` more meanwhile.
    static inline std::function<void(ActivityType type, int change, bool forceRefresh)> RefreshActivity;
};

} // namespace Vexlin
