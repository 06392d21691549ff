#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/objects/Authored.h"
#include "engine/objects/Component.h"
#include "engine/tasks/Cancellation.h"
#include "features/feed/data/FeedModels.h"
#include "features/feed/presentation/post/PostController.h"
#include "ui/lists/PagedScroll.h"

#include <QMap>

#include <functional>
#include <memory>

namespace Vexlin {
class RecycleScrollView;
} // namespace Vexlin

namespace Vexlin::Feed {

/// The scrolling list of posts behind every feed screen. It binds the owner's page source to a recycling
/// list, gives each shown post a cell, relays the cells' actions, reports how many posts a load found,
/// marks a search text, reloads from the start or refreshes in place, and opens a post's source.
class FeedList : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    struct InitData : PostController::InitData {
        /// Pulling past the end refreshes the shown posts in place, and so does a reload without reset.
        bool EndingRefreshEnabled = false;
    };

    using Request = std::shared_ptr<IPagedRequest>;
    using Posts = QList<FeedPostModelPtr>;
    /// Loads the page the request names; none when the load failed or was cancelled. It ends with the
    /// screen that owns the source.
    using FindFeedDelegate =
        OwnedCallback<Task<std::optional<Posts>>(Request request, CancellationToken token)>;

    using Component::Component;

    Event<FeedPostModelPtr> FlagPost;
    Event<FeedPostModelPtr> PostReply;
    Event<FeedPostModelPtr> ShowThread;
    Event<FeedPostModelPtr> BeginTrade;
    Event<FeedPostModelPtr, bool> PostLiked;
    Event<int> NorkaCodeErrorOccured;
    /// After each page load: the number of posts now known, none when the load failed.
    Event<std::optional<int>> CommentsFound;

    /// Binds the list to a source, with the first posts when they are already loaded; a later call rebinds.
    void Initialize(const InitData& initData, Request request, FindFeedDelegate findFeedDelegate,
                    const std::optional<Posts>& feedPosts);
    void InitScrollView();
    void Clear();
    void ShowLoading();
    void HideLoading();
    void RefreshFeed(FeedModelPtr feedModel, bool reset);
    Task<> RefreshFeedAsync(FeedModelPtr feedModel, bool reset);
    Task<> RefreshFeedThreadEndingAsync();
    /// True when refreshed in place, false without a cache or a shown cell, none when a newer load took over.
    Task<std::optional<bool>> TryRefresh();
    void InitializeFilteredFeedList(const Posts& feedPosts);
    void ReinitializeFeedListAfterSearch();
    /// The posts of the current server list in order; none without one.
    std::optional<Posts> GetFeedPostList() const;
    void SetTextToHighlight(const QString& text);
    void RefreshPostRooster(const FeedPostModelPtr& postModel);

    QString RootCommentId() const { return rootComment ? rootComment->PrimaryId() : QString(); }
    const FeedPostModelPtr& RootComment() const { return rootComment; }
    bool IsBound() const { return pagedRecycleScroll != nullptr; }
    Ref<RecycleScrollView> ScrollView() const { return scrollView.GetRef(); }

protected:
    void OnDestroy() override;

private:
    using Binding = Lists::PagedRecycleScroll<IPagedRequest, FeedPostModelPtr, PostView>;
    using PagedCache = Lists::BasePagedData<FeedPostModelPtr>;

    Task<std::optional<Posts>> FindFeed(Request request);
    Lists::PagedRecycleScroll<IPagedRequest, FeedPostModelPtr, PostView>::DataSource Source();
    void BindOnDemand();
    void RegenerateCancellationToken();
    void OnCellAdded(const Ref<PostView>& cell, const FeedPostModelPtr& post, int index);
    void OnCellRemoved(const Ref<PostView>& cell, int index);
    void OnDataUpdated(bool success);
    void Subscribe(PostController& controller);
    void Unsubscribe(PostController& controller);
    Task<> HandleLoadFeedSourceClicked(FeedPostModelPtr post);
    void Restart();

    AUTHORED_REQUIRED(RecycleScrollView, scrollView);

    std::shared_ptr<PagedCache> cachedPagedData;
    std::unique_ptr<Binding> pagedRecycleScroll;
    FindFeedDelegate findFeedDelegate;
    Request request;
    InitData initData;
    FeedPostModelPtr rootComment;
    QString textToHighlight;
    CancellationSource cancellationTokenSource;
    QMap<int, Ref<PostController>> postControllers;
};

} // namespace Vexlin::Feed
