#pragma once

#include "engine/objects/Ref.h"
#include "engine/tasks/Task.h"

#include <QString>

#include <functional>

namespace Vexlin::Articles {

/// What the articles ask of features built beside them; an empty port is left out.
struct ArticlePorts {
    /// Fetches the main progression again, after a reward that carried experience.
    static inline std::function<Task<>()> RefreshMainProgression;
    /// Starts the comment feed placed in an article's screen at `feed` for the article's feed definition;
    /// false when no feed is there. While it is empty the article's comment button stays off.
    static inline std::function<bool(const Ref<QObject>& feed, const QString& feedId, bool myPostsOnly,
                                     bool showReplyButton)>
        ShowFeed;
};

} // namespace Vexlin::Articles
