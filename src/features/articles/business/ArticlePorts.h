#pragma once

#include "engine/tasks/Task.h"
#include "features/customization/data/CustomizationDefinition.h"

#include <functional>

namespace Vexlin::Articles {

/// What the articles ask of features built beside them; an empty port is left out.
struct ArticlePorts {
    /// Fetches the main progression again, after a reward that carried experience.
    static inline std::function<Task<>()> RefreshMainProgression;
    /// Opens the avatar details on `viewed`, with the others to page through; avatar prizes take no tap
    /// while it is empty.
    static inline std::function<void(const Customization::AvatarDefinitionPtr& viewed,
                                     const QList<Customization::AvatarDefinitionPtr>& all)>
        ShowAvatarDetail;
};

} // namespace Vexlin::Articles
