#pragma once

#include "engine/records/Value.h"
#include "engine/tasks/Task.h"
#include "ui/navigation/DeepLinkSource.h"

namespace Vexlin {

/// What navigation calls in the layers above it. Each owner fills its port in; an empty one is left out.
struct NavigationPorts {
    /// Answers whether the link opened a screen.
    static inline std::function<Task<bool>(const QString& link, DeepLinkSource source)> FollowDeepLink;

    /// Shows a profile in the top bar: by its id if there is one, else the model, which may be null.
    static inline std::function<void(const QString& profileId, const Value& profile)> SetProfileHeader;
};

} // namespace Vexlin
