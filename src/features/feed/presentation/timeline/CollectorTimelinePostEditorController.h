#pragma once

#include "core/network/GeneralResponseCode.h"
#include "engine/objects/Authored.h"
#include "features/collection/presentation/CollectionInitializationData.h"
#include "features/feed/presentation/timeline/CollectorTimelineMenu.h"
#include "features/feed/presentation/timeline/PostEntryPopup.h"
#include "ui/layout/data/IInitializer.h"
#include "ui/layout/screens/ScreenControllerBase.h"

namespace Vexlin::Collection {
class ItemsSelectionPopupController;
} // namespace Vexlin::Collection

namespace Vexlin::Feed {

/// The post handed to the timeline service.
class TimelinePostInfo : public ITimelinePostBaseInfo {
public:
    QString Text() const override { return text; }
    std::optional<QList<ItemPtr>> Items() const override { return items; }
    QString CuratedCollectionId() const override { return curatedCollectionId; }
    std::optional<int> TotalNumber() const override { return totalNumber; }
    TimelinePostInfoType Type() const override { return type; }

    QString text;
    std::optional<QList<ItemPtr>> items;
    QString curatedCollectionId;
    std::optional<int> totalNumber;
    TimelinePostInfoType type = TimelinePostInfoType::Regular;
};

/// The screen on which the user writes a timeline post: it sets up the composer, runs the item picker,
/// checks and sends the post, reports a refusal and leaves once the post is made.
class CollectorTimelinePostEditorController : public ScreenControllerBase, public IInitializer {
    Q_OBJECT
    QML_ELEMENT

public:
    void Initialize(const Value& initializerData) override;
    void TransitionOut() override {}
    void OnCancel();
    void GoBack() { NavigateBack(); }

    /// Whether the text may be posted; the warning names the first tag opening it may not carry.
    static bool CheckText(const QString& text, QString& warningText);
    bool CheckError(AddPostResultCode code, const QString& message);
    /// The picker's grid settings, for the signed-in user; made again when another one signs in.
    static const Collection::CollectionInitializationData& PickerGrid();
    static const QList<Collectibles::CollectionMode>& PickerTabs();
    static void ResetPickerSettings();

protected:
    void Awake() override;
    void ShowDataLoading() override {}

private:
    void Open();
    void AddItems();
    void OnSelectionChanged(const std::optional<PostEntryPopup::Items>& items);
    void OnComplete(std::optional<PostEntryPopup::Items> items, GeneralResponseCode code);
    void OnItemRemoved(int index, const ItemPtr& item);
    Task<> Add();
    int Limit() const;

    AUTHORED_REF(Collection::ItemsSelectionPopupController, itemsSelectionPopup);
    AUTHORED_REQUIRED(PostEntryPopup, postEntryPopup);

    std::shared_ptr<CollectorTimelinePostEditorData> data;
    std::optional<PostEntryPopup::Items> initialItems;
    int currentItemCount = 0;
};

} // namespace Vexlin::Feed
