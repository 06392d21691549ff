#pragma once

#include "features/feed/presentation/timeline/CollectorTimelinePostView.h"
#include "ui/lists/BasePagedData.h"
#include "ui/lists/CellsHandler.h"

namespace Vexlin {
class SortFilterView;
} // namespace Vexlin

namespace Vexlin::Feed {

/// Which posts a timeline list shows, numbered as the list view numbers them.
enum class CollectorTimelineViewMode { PERSONAL = 0, PUBLIC = 1 };

/// The list of timeline posts: a recycling list of post cells under the sort-and-filter bar, with the
/// add-post and find-users buttons. It shows what its controller tells it and turns every tap into an event.
class CollectorTimelinePostsView
    : public Lists::RecycleScrollViewBase<CollectorTimelinePostView, TimelinePostPtr> {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<TimelinePostPtr> PostSelected;
    Event<TimelinePostPtr> OpenPostMenuSelected;
    Event<TimelinePostPtr> PostTradeSelected;
    Event<> AddPostClicked;
    Event<int, TimelinePostPtr, bool> LikePostClicked;
    Event<int, TimelinePostPtr> PostLikeCounterClicked;
    Event<TimelinePostPtr, bool> Expanding;
    Event<> FollowUsersClicked;
    Event<> SortFilterEvent;
    Event<QString> SearchEvent;

    std::optional<Lists::IndexRange> VisibleItemIndices() const;
    void Show(CollectorTimelineViewMode mode, int totalCount, const QString& collectiblesCacheTag);
    void ResetLastScrollPosition();
    void SetIsFiltered(bool search, bool filtered, int totalCount);
    void SetFilterName(const QString& filterName);
    void ClearSearch();
    /// Hides or shows the find-users button.
    void SetFollowUsersVisible(bool visible);

protected:
    void Awake() override;
    void OnViewAdded(const Ref<CollectorTimelinePostView>& view, int index) override;
    void OnViewRemoved(const Ref<CollectorTimelinePostView>& view, int index) override;
    bool CanAddCell(int index) override { return index < totalCount; }
    void OnViewDataUpdated(const Ref<CollectorTimelinePostView>& view, int index,
                           const TimelinePostPtr& data) override;

private:
    int IndexOf(const Ref<CollectorTimelinePostView>& view) const;

    AUTHORED_EXPECTED(Button, addPostButton);
    AUTHORED_EXPECTED(Button, followUsersButton);
    AUTHORED_EXPECTED(SortFilterView, sortFilterView);

    CollectorTimelineViewMode mode = CollectorTimelineViewMode::PUBLIC;
    int totalCount = 0;
    QString collectiblesCacheTag;
};

} // namespace Vexlin::Feed
