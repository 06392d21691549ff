#pragma once

#include "engine/events/OwnedCallback.h"
#include "features/campaigns/data/CampaignModels.h"
#include "features/store/presentation/items/StoreItemView.h"

#include <QHash>

namespace Vexlin {
class ButtonPresenter;
class LoadingScreenController;
class RawImage;
class TextItem;
class TextureFetchAsync;
} // namespace Vexlin

namespace Vexlin::Campaigns {

/// Opens the information popup of an item: the product, the item and the product's picture.
using StoreItemPopupAction =
    OwnedCallback<const Store::ProductPtr&, const Store::StoreItemPtr&, const QString&>;

/// One store item offered with an objective: one reward container, a title, a picture, and two buttons that
/// open the item's information popup.
class CampaignStoreItemView : public Store::StoreItemView {
    Q_OBJECT
    QML_ELEMENT

public:
    using StoreItemView::StoreItemView;

    void Initialize(const Store::ProductPtr& product, const Store::StoreItemPtr& item,
                    const QString& productImageUrl, StoreItemPopupAction popupCallback);
    void SetTitle(const QString& title);
    void Cleanup() override;

protected:
    void SetContainerInfo(const Redemption::Redeemable& redeemable,
                          const QString& collectiblesCacheTag) override;

private:
    Task<> ShowCardTitle(Redemption::Redeemable redeemable, QString title, QString countLine,
                         QString cacheTag);
    void OnPopupButton();

    AUTHORED_REQUIRED(RawImage, image);
    AUTHORED_REF(TextureFetchAsync, fetchTexture);
    AUTHORED_REF(SceneObject, titleContainer);
    AUTHORED_REF(TextItem, titleText);
    AUTHORED_REF(ButtonPresenter, storeItemInfoPopupButton);
    AUTHORED_REF(ButtonPresenter, storeItemPurchasePopupButton);

    Store::ProductPtr shownProduct;
    Store::StoreItemPtr shownItem;
    QString shownImage;
    StoreItemPopupAction onPopup;
};

/// The item views of one objective, one for each store item of its products, in order.
class CampaignStoreItemList : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Initialize(const QList<Store::ProductPtr>& products, const StoreItemPopupAction& popupCallback);
    void SetPurchaseState(bool canPurchase);
    bool IsEmpty() const { return storeItems.isEmpty(); }

private:
    AUTHORED_TEMPLATE(storeItemTemplate);
    AUTHORED_REQUIRED(SceneObject, storeItemAttach);

    QList<Ref<CampaignStoreItemView>> storeItems;
};

/// The store items of an objective's products under the objective, bought through the tier's purchase.
/// Lists are kept per objective for the life of the panel.
class CampaignStorePanel : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    Event<> ProductPurchased;

    /// `callback` is told once the list is on screen; only the latest call shows its list.
    Task<> Show(TierModelPtr tierModel, ObjectiveModelPtr objectiveModel,
                std::function<void()> callback = {});
    void Hide();
    void OnPurchaseItem(const Store::ProductPtr& product, const Store::StoreItemPtr& storeItem,
                        const QString& productImageId);

private:
    /// The tier and objective an item belongs to, kept with the list that shows it.
    struct Offer {
        TierModelPtr tier;
        ObjectiveModelPtr objective;
        Ref<CampaignStoreItemList> list;
    };

    void PurchaseAccepted(Offer offer, Store::StoreItemPtr storeItem);
    void PurchaseCompleted(const Offer& offer, const Store::StoreItemPtr& storeItem);

    AUTHORED_TEMPLATE(storeItemListTemplate);
    AUTHORED_REQUIRED(SceneObject, storeItemListAttach);
    AUTHORED_REQUIRED(LoadingScreenController, loadingScreenController);

    TierModelPtr tierModel;
    ObjectiveModelPtr objectiveModel;
    Ref<CampaignStoreItemList> activeStoreItemList;
    QHash<QString, Offer> storeItemCache;
    int showNumber = 0;
};

} // namespace Vexlin::Campaigns
