#pragma once

#include "features/collection/presentation/selection/SelectionPopupData.h"
#include "features/redemption/business/RedeemableItemData.h"
#include "ui/layout/hosting/FloatingPopupControllerBase.h"

namespace Vexlin {
class Button;
class TextItem;
} // namespace Vexlin

namespace Vexlin::DisplayableItems {
class ItemsSelectionTabsIntegrationController;
} // namespace Vexlin::DisplayableItems

namespace Vexlin::Collection {

using RedeemableItems = QList<Redemption::RedeemableItemDataPtr>;
using RedeemableItemsPopupData = SelectionPopupData<std::optional<RedeemableItems>>;

/// A floating popup in which reward items of several kinds are picked, each kind on a tab, under one shared
/// limit. It keeps one list of the chosen items with a count each, shows the total, allows accepting only a
/// list that differs from the starting one, and hands the list to `OnComplete`. The derived popup connects
/// the tabs.
class RedeemableItemsSelectionPopupControllerBase : public FloatingPopupControllerBase {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// Returns at once; the end reaches `data.OnComplete`.
    void Show(std::shared_ptr<RedeemableItemsPopupData> data) { ShowAsync(std::move(data)); }
    /// Takes the entry at `index` out of the list and unpicks it in its tab.
    void RemoveItem(int index);

    const RedeemableItems& Items() const { return items; }
    bool IsChanged() const;

protected:
    void Awake() override;

    virtual void OnCancelClicked();
    virtual void OnAcceptClicked();
    /// Hands each tab its share of the shared limit.
    virtual void OnSetSelection(std::optional<int> max) = 0;
    /// Sets up the tabs that start at once; answers how many.
    virtual int ShowTabs() = 0;
    /// Sets up the tabs that start a picking of their own; ends when those pickings end.
    virtual Task<int> ShowTabsAsync() = 0;
    virtual void OnItemRemoved(const Redemption::RedeemableItemDataPtr& item) = 0;

    /// A tab's count of one item changed by `change`; `makeItem` makes the entry for a new item.
    void OnItemCountChanged(Redemption::RedeemableItemData::Type kind, const QString& itemId, int change,
                            const std::function<Redemption::RedeemableItemDataPtr()>& makeItem);
    void SetSelection(bool silent);
    /// The sum of the counts of the listed items not of `kind`.
    int CountOfOtherKinds(Redemption::RedeemableItemData::Type kind) const;
    void HidePopupObject();

    AUTHORED_REQUIRED(DisplayableItems::ItemsSelectionTabsIntegrationController, tabBarIntegrationController);
    AUTHORED_EXPECTED(Button, cancelButton);
    AUTHORED_EXPECTED(Button, acceptButton);
    AUTHORED_EXPECTED(TextItem, selectedCountText);

    std::shared_ptr<RedeemableItemsPopupData> data;
    RedeemableItems items;
    std::optional<RedeemableItems> initialItems;
    /// From `Show` until Cancel or Accept has reported the showing.
    bool showing = false;

private:
    Task<> ShowAsync(std::shared_ptr<RedeemableItemsPopupData> data);
};

/// Copies of the entries, so that changing a count leaves the source alone.
RedeemableItems CopyOf(const RedeemableItems& source);

} // namespace Vexlin::Collection
