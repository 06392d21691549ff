#pragma once

#include "features/collection/presentation/selection/CollectiblesSelectionPopupController.h"
#include "features/collection/presentation/selection/RedeemableItemsSelectionPopupControllerBase.h"

namespace Vexlin::Customization {
class AvatarsSelectionController;
} // namespace Vexlin::Customization

namespace Vexlin::Collection {

class CollectiblesSelectionController;

/// The options of the tabbed item popup: the reward items to start with, the shared limit, and each tab's
/// own options. A tab without options keeps its picker as it is.
struct RedeemableItemsSelectionPopupData : RedeemableItemsPopupData {
    struct AvatarsSelectionData {
        /// Avatar ids that may not be chosen.
        std::optional<QStringList> BlockedItems;
    };
    struct TrophiesSelectionData {
        /// Trophy ids that may not be chosen.
        std::optional<QStringList> BlockedItems;
    };

    std::optional<CollectiblesSelectionPopupData::CollectiblesSelectionData> CollectiblesData;
    std::optional<AvatarsSelectionData> AvatarsData;
    std::optional<TrophiesSelectionData> TrophiesData;
};

using RedeemableItemsSelectionPopupDataPtr = std::shared_ptr<RedeemableItemsSelectionPopupData>;

/// The tabbed popup that picks cards and avatars together: each tab's picker feeds its count changes into the
/// one list, and each tab may add what the other kinds leave of the shared limit.
class ItemsSelectionPopupController : public RedeemableItemsSelectionPopupControllerBase {
    Q_OBJECT
    QML_ELEMENT

public:
    void Show(RedeemableItemsSelectionPopupDataPtr data) {
        RedeemableItemsSelectionPopupControllerBase::Show(data);
    }

    /// Found on the tabs once, then kept.
    Ref<Customization::AvatarsSelectionController> AvatarsSelectionController();
    Ref<CollectiblesSelectionController> CollectiblesSelectionController();
    const CollectiblesSelectionDataPtr& CollectiblesSelectionData() const {
        return collectiblesSelectionData;
    }

protected:
    void OnClosed() override;
    void OnSetSelection(std::optional<int> max) override;
    int ShowTabs() override;
    Task<int> ShowTabsAsync() override;
    void OnItemRemoved(const Redemption::RedeemableItemDataPtr& item) override;

private:
    std::shared_ptr<RedeemableItemsSelectionPopupData> TabbedData() const;
    void OnCollectibleCountChanged(const Collectibles::CollectibleModelPtr& card, int change);
    void OnAvatarCountChanged(const DisplayableItems::DisplayableItemModelPtr& avatar, int change);

    CollectiblesSelectionDataPtr collectiblesSelectionData;
    Ref<Customization::AvatarsSelectionController> avatarsSelectionController;
    Ref<Collection::CollectiblesSelectionController> collectiblesSelectionController;
};

} // namespace Vexlin::Collection
