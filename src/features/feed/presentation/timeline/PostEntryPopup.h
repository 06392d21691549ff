#pragma once

#include "engine/objects/Authored.h"
#include "features/feed/business/CollectorTimelineService.h"
#include "features/feed/presentation/FeedPorts.h"
#include "features/profile/business/ProfileViewModel.h"
#include "ui/popups/comments/CommentEntryPopup.h"

namespace Vexlin {
class ScrollRect;
} // namespace Vexlin

namespace Vexlin::Redemption {
class RedeemableItemPanel;
} // namespace Vexlin::Redemption

namespace Vexlin::Feed {

/// The warning that a list kind's post shows when the list or collection to share is empty.
class PostEntryListTypeInfo : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    /// A `TimelinePostInfoType`.
    AUTHORED(int, listType, 2);
    AUTHORED(QString, noCollectiblesWarningTerm);
};

/// The composer of a new timeline post: the comment composer with a row of picked items for a regular post,
/// a button that shows the shared list or collection for the other kinds, the kind's label and the count
/// picked. Before it lets the post go it loads the first cards of a shared list or collection.
class PostEntryPopup : public CommentEntryPopup {
    Q_OBJECT
    QML_ELEMENT

public:
    using Items = QList<ItemPtr>;

    Event<> OnSubmit;
    Event<> OnCancel;
    Event<> AddItemClicked;
    /// The position the item had in `Data`, and the item.
    Event<int, ItemPtr> ItemRemoved;

    void Init(TimelinePostInfoType postType, int charLimit, const QString& cacheTag, int maxCollectibleCount,
              const QString& startingText, DateTime submitAvailabilityDate);
    void SetItems(const std::optional<Items>& items, std::optional<int> totalCount, bool scrollToEnd);
    bool SetData(const std::optional<Items>& items, std::optional<int> totalCount);
    void SetCuratedCollection(const std::optional<FeedCuratedCollection>& collection);
    void SetAddItemsButtonEnabled(bool enabled);
    const std::optional<Items>& Data() const { return data; }
    std::optional<int> TotalNumber() const { return totalCount; }
    /// The sum of the items' counts; none without a list.
    std::optional<int> Units() const;

    bool IsInputValid() const override;
    void OnSubmitClicked() override;
    /// The composer stays on its screen after a submit or a cancel.
    void Close() override {}

    void SetSelection(int count, std::optional<int> max);
    void ShowData(bool scrollToEnd);
    void ClearList();

protected:
    void Awake() override;

private:
    Task<> Submit();
    Task<bool> AddCollectiblesListAsync();
    Task<bool> AddCuratedCollectionCollectiblesAsync();
    void OnShowList();
    void ShowCuratedCollection();
    void OnRemoveItemSelected(Redemption::RedeemableItemData::Type type, int index);
    void ShowEmptyListWarning();
    void FillRow(const Items& items);

    /// Every part of the composer may be left out; the composer says which and goes without it.
    AUTHORED_EXPECTED(Button, addItemsButton);
    AUTHORED_EXPECTED(Button, showListButton);
    AUTHORED_EXPECTED(Button, clearListButton);
    AUTHORED_EXPECTED(Button, showCuratedCollectionButton);
    AUTHORED_EXPECTED(Redemption::RedeemableItemPanel, redeemableItemPanel);
    AUTHORED_REF(TextItem, showListButtonText);
    AUTHORED_REF(TextItem, showCuratedCollectionButtonText);
    AUTHORED_REF(TextItem, postTypeText);
    AUTHORED_REF(TextItem, selectionText);
    AUTHORED_LIST(PostEntryListTypeInfo, listTypeInfoList);
    AUTHORED_REF(ScrollRect, scrollView);
    AUTHORED(int, visibleItemCount, 4);

    QString cacheTag;
    int maxCollectibleCount = 0;
    std::optional<Items> data;
    std::optional<int> totalCount;
    std::optional<FeedCuratedCollection> collection;
    TimelinePostInfoType postType = TimelinePostInfoType::Regular;
    std::optional<Profile::ProfileViewModel> profileViewModel;
    bool addItemsButtonEnabled = true;
    bool submitting = false;
};

} // namespace Vexlin::Feed
