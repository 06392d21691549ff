/*
 * Connects a paged source of timeline posts to the list view that draws them. The view's events
 * carry a post, and for likes its index too, and the private handlers here take the same
 * arguments; those that have to wait for an answer are coroutines returning `Task`. Mode, search
 * text, sorts and filter data are members, so they outlast a single page request. The sort choices
 * can be reset through a static call, without a controller at hand.
 */
#pragma once

#include "core/analytics/AnalyticsManager.h"
#include "engine/controls/Sprite.h"
#include "engine/objects/Authored.h"
#include "features/feed/business/CollectorTimelineService.h"
#include "features/feed/presentation/timeline/CollectorTimelinePostsView.h"
#include "features/profile/business/ProfileEvents.h"
#include "ui/layout/data/IInitializer.h"
#include "ui/layout/screens/ScreenControllerBase.h"
#include "ui/lists/PagesController.h"
#include "ui/sortfilter/SortFilterData.h"
#include "ui/sortfilter/SortFilterPreferences.h"

#include <QUrl>

#include <map>

namespace Vexlin {
class PullRefreshPanel;
class ScrollJumpButton;
class TabBar;
} // namespace Vexlin

namespace Vexlin::Feed {

/// What one mode of a timeline list shows beside its posts.
class TimelineViewModeInfo : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    /// A `CollectorTimelinePostsController::Mode`: 0 public, 1 personal.
    AUTHORED(int, mode, 0);
    AUTHORED(QUrl, icon);
    AUTHORED_LIST(SceneObject, objectsToShow);
};

/// One list of collector-timeline posts, public or the user's own: it pages them into its list view, keeps
/// them fresh, searches and sorts, and carries out what the user does to a post.
class CollectorTimelinePostsController : public ScreenControllerBase, public IInitializer {
    Q_OBJECT
    QML_ELEMENT

public:
    // The numbers are spelled out because `TimelineViewModeInfo::mode` holds them as a plain int:
    // an entry authored with 1 means PERSONAL. Renumbering would silently change what existing
    // entries stand for.
    enum class Mode { PUBLIC = 0, PERSONAL = 1 };

    static constexpr auto CacheTag = "CollectorsTimeline";
    static constexpr int DefaultSortKey = 0;
    static constexpr int SortFilterDataVersion = 1;
    static constexpr int PageCount = 30;

    /// After a post was made from the public list.
    Event<TimelinePostPtr> PostAdded;

    void Initialize(const Value& initializerData) override;
    void TransitionOut() override;
    void OnBecomeVisible();
    void ApplyFiltering();
    Mode CurrentMode() const { return mode; }

    /// Forgets the sort choices of the run, as a new run starts.
    static void ResetSortChoices();
    // Static, so the key alone has to decide the sorts; nothing of the current mode or search can
    // enter into it.
    static CollectorTimelineService::Sorts SortsFor(int sortKey);

protected:
    void Awake() override;
    void OnDestroy() override;
    Task<bool> UpdateDataAsync(CancellationToken token) override;
    void ShowDataLoading() override;
    void OnCanvasVisible() override;

private:
    using PagesController = Lists::RecycleScrollPagesController<TimelinePostPtr>;
    using Preference = SortFilter::SimpleSortFilterDataPreference<int>;

    void SetMode(Mode newMode);
    // Takes the request as a shared pointer by value, so the coroutine keeps it alive while
    // suspended. The optional lets a caller tell no answer from a page that holds no posts.
    Task<std::optional<QList<TimelinePostPtr>>> UpdatePageDataAsync(std::shared_ptr<IPagedRequest> request);
    void Refresh();
    void RefreshAndScrollToTop();
    void ScrollToTop();
    void UpdateView(std::optional<int> totalCount);
    void UpdateFilterView();
    void OnSocialChange();
    void OnTabClicked(int tabIndex);
    void OnSearchEvent(const QString& value);
    void OnSortFilterEvent();
    void OnSortFilterAccepted(const SortFilter::SortFilterDataPtr& data, bool unchanged);
    Preference LoadSortFilterDataForMode(Mode forMode);
    void ApplySortFilterData(const Preference& choice);
    void SaveSortFilterDataForMode(const Preference& choice);
    // Convert through a named case, never by casting the number: `Mode` has PUBLIC as 0 and
    // PERSONAL as 1, while `CollectorTimelineViewMode` has PERSONAL as 0 and PUBLIC as 1, so a
    // cast would swap the two lists.
    CollectorTimelineViewMode ViewMode() const;
    QString PostsMode() const;
    Value AuthorValue(const TimelinePostPtr& post) const;
    void Track(const QString& event, const AnalyticsMetadata& metadata) const;
    void TrackPost(const QString& event, const TimelinePostPtr& post) const;
    // A template so that differing result-code enums can share one check; its definition must be
    // visible wherever it is instantiated.
    template <class Code>
    bool CheckError(Code code, const QString& error, const QString& what, const QString& unregistered);

    // The actions on posts.
    void OnSeeDetailsSelected(const TimelinePostPtr& post);
    // The coroutines take the post by value, unlike the plain handlers. A reference parameter
    // could dangle once the coroutine suspends and the caller returns, whereas the copied pointer
    // lives in the coroutine frame until it ends.
    Task<> OnLikePostClicked(int index, TimelinePostPtr post, bool isLiked);
    Task<> OnPostLikeCounterClicked(int index, TimelinePostPtr post);
    void OnExpanding(const TimelinePostPtr& post, bool isExpanding);
    Task<> OnPostTradeSelectedAsync(TimelinePostPtr post);
    Task<std::optional<Profile::ProfileViewModel>> GetPostOwnerProfileModel(QString profileId);
    void OnOpenPostMenuSelected(const TimelinePostPtr& post);
    void ConfirmDelete(const TimelinePostPtr& post);
    Task<> DeletePost(TimelinePostPtr post);
    void FlagPost(const TimelinePostPtr& post);
    Task<> SendFlag(TimelinePostPtr post);
    void MuteAuthor(const TimelinePostPtr& post);
    Task<> SendMute(TimelinePostPtr post);
    void OnAddPostClicked();
    Task<> OnPostCreated(TimelinePostPtr post);
    void OnFollowUsersClicked();

    AUTHORED_REQUIRED(CollectorTimelinePostsView, postsView);
    AUTHORED_REF(TabBar, tabBar);
    AUTHORED_REQUIRED(PullRefreshPanel, refreshPanel);
    AUTHORED_LIST(TimelineViewModeInfo, viewModeInfoMap);
    /// The jump back to the top, where the screen has one.
    AUTHORED_REF(ScrollJumpButton, scrollJumpButton);

    // Null from construction until assigned, as is `sortFilterData`; code that may run earlier has
    // to allow for that.
    std::unique_ptr<PagesController> pagesController;
    std::optional<Lists::IndexRange> cachedVisibleItemIndices;
    Mode mode = Mode::PUBLIC;
    QList<Sprite> modeSprites;
    CancellationSource getCollectionLikersCancellationTokenSource;
    std::optional<Profile::ProfileViewModel> profileViewModel;
    QString search;
    CollectorTimelineService::Sorts sorts;
    SortFilter::SortFilterDataPtr sortFilterData;
    bool requiresRefresh = false;
    bool initialized = false;
};

} // namespace Vexlin::Feed
