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

/// What a timeline post needs of a curated collection: its name, its featured card and its cards.
struct FeedCuratedCollection {
    QString Id;
    QString Name;
    QString FeaturedCollectibleId;
    QStringList CollectibleIds;
};

/// How a look-up of a curated collection ended, by the name of its result.
struct FeedCuratedCollectionAnswer {
    /// "SUCCESS", "UNDER_MAINTENANCE", "NO_INTERNET", "NOT_EXISTS", "UNREGISTERED" or another.
    QString Code;
    std::optional<FeedCuratedCollection> Collection;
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
    /// Opens a collector's curated collection to look at.
    static inline std::function<void(const QString& profileId, const QString& collectionId)>
        OpenCuratedCollection;
    /// Lets the user pick one of their curated collections; the choice, or none, goes to `onSelected`.
    static inline std::function<void(std::function<void(std::optional<FeedCuratedCollection>)> onSelected)>
        SelectCuratedCollection;
    /// The collection with its cards.
    static inline std::function<Task<FeedCuratedCollectionAnswer>(QString collectionId)>
        GetCuratedCollectionsInfo;
};

} // namespace Vexlin::Feed
