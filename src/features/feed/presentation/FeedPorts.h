#pragma once

#include "engine/records/Value.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "features/profile/business/ProfileViewModel.h"

#include <QStringList>

#include <functional>
#include <optional>

namespace Vexlin::Feed {

/// An article as a feed needs it: its title for a thread's header, whether it takes comments, and the model
/// that the articles screens open.
struct FeedArticle {
    QString Id;
    QString Title;
    bool CommentingAllowed = true;
    Value Model;
};

/// The lists of collectors that the feed and the timeline open.
enum class FeedUserList { Likers, FindNewUsers };

/// What the feed and the timeline ask of features built beside them. Each owner fills its port in from
/// `app/wiring`; while a port is empty, what leads to it hides or does nothing.
struct FeedPorts {
    /// Opens a list of collectors for the signed-in user: the likers given, or collectors to follow.
    static inline std::function<void(FeedUserList list, std::optional<QStringList> profileIds,
                                     std::optional<QString> titleKey, bool smallHeader)>
        OpenUserList;
    /// The article with this id, none when it cannot be had.
    static inline std::function<Task<std::optional<FeedArticle>>(QString articleId, CancellationToken token)>
        FetchArticle;
    /// Opens an article that `FetchArticle` gave.
    static inline std::function<void(const FeedArticle& article)> OpenArticle;
    /// Opens a campaign journey on its feed.
    static inline std::function<void(const QString& journeyId)> OpenCampaignJourney;
};

} // namespace Vexlin::Feed
