#pragma once

#include "core/analytics/AnalyticsManager.h"
#include "engine/objects/Authored.h"
#include "engine/objects/Component.h"
#include "features/feed/data/FeedService.h"
#include "features/feed/presentation/list/FeedList.h"

namespace Vexlin::Feed {

class FeedController;
class FeedSortFilterController;

/// The comment feed that other screens embed (contests, campaigns, articles and the trade feed tab): it binds
/// its panel to a source or a feed definition, supplies the pages and the comment poster, applies the sort
/// and filter choice to every page, and sends the feed's analytics.
class RegularFeedController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using SortType = FeedService::CommentSortType;
    using FilterType = FeedService::CommentFilterType;

    using Component::Component;

    Event<> FailedToUpdateFeed;
    Event<int> NorkaCodeErrorOccured;

    /// Source mode: the feed of the source of this feed's kind. Loads nothing until `RequestFeed`.
    void InitializeWithSourceId(const QString& sourceId);
    /// Definition mode: the feed of that definition.
    void InitializeWithDefinitionId(const QString& feedDefinitionId, bool myPostsOnly, bool showReplyButton);
    /// Binds and loads at first, reloads from the first page later; false without a list.
    bool RequestFeed();

    FeedType Type() const { return FeedType(feedType); }
    Ref<FeedController> Panel() const { return feedController.GetRef(); }
    const std::shared_ptr<FeedService::FindFeedRequest>& CurrentRequest() const { return request; }

    static bool IsThreaded(FeedType type);

protected:
    void Awake() override;

private:
    void Configure(bool showReplyButton);
    Task<std::optional<FeedList::Posts>> FindFeedAsync(FeedList::Request page, CancellationToken token);
    Task<bool> SubmitCommentAsync(QString comment, FeedPostModelPtr replyPost);
    void OnSortFilterChanged(SortType sortType, const std::optional<QList<FilterType>>& filterTypes);
    /// The definition this feed's own pages carried, none before the first.
    QString LoadedDefinitionId() const;
    AnalyticsMetadata PostMetadata(const FeedPostModelPtr& post) const;
    void Track(const QString& event, const AnalyticsMetadata& metadata) const;
    void TrackReply(const QString& event, const QString& reply, const FeedPostModelPtr& post) const;

    AUTHORED_REQUIRED(FeedController, feedController);
    /// A `FeedType`: 0 trade, 1 articles, 2 contests, 3 campaigns.
    AUTHORED(int, feedType, 1);
    AUTHORED(int, pageCount, 150);
    /// Without it the feed keeps its first sort, the newest first, without filters.
    AUTHORED_REF(FeedSortFilterController, sortFilterController);

    QString sourceId;
    QString feedDefinitionId;
    std::shared_ptr<FeedService::FindFeedRequest> request;
    SortType currentSortType = SortType::NEWEST;
    std::optional<QList<FilterType>> currentFilterTypes;
};

/// The trade feed tab: finds the trade feed and binds its embedded feed to it.
class TradeAnnouncementsController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    Task<> Bind();

    AUTHORED_REQUIRED(RegularFeedController, feedController);
    AUTHORED_REQUIRED(FeedList, feedList);

    CancellationSource cancellationTokenSource;
};

} // namespace Vexlin::Feed
