/*
 * Shows the store items offered with a campaign objective and takes a purchase from popup to
 * completion. CampaignStorePanel fetches the products, fills a list of item views and caches it by
 * objective id, so showing the objective again needs no new fetch. A press on an item goes from
 * its view through the popup callback to the panel, which ties it to its tier and objective and,
 * once accepted, hands it to CampaignManager. Fetches can overlap, so showNumber marks the latest
 * Show or Hide, and a resumed call checks it before it changes what is visible.
 */
#include "features/campaigns/presentation/store/CampaignStorePanel.h"

#include "cards/collectibles/CollectibleManager.h"
#include "core/config/URLs.h"
#include "core/localization/I2Loc.h"
#include "core/localization/I2LocHelpers.h"
#include "engine/controls/RawImage.h"
#include "engine/text/Format.h"
#include "engine/typography/TextItem.h"
#include "features/campaigns/business/CampaignManager.h"
#include "features/campaigns/presentation/CampaignPopups.h"
#include "features/campaigns/presentation/hub/CampaignHubController.h"
#include "features/profile/business/ProfileManager.h"
#include "ui/design/components/ButtonPresenter.h"
#include "ui/loading/LoadingScreenController.h"
#include "ui/widgets/images/TextureFetchAsync.h"

namespace Vexlin::Campaigns {

// --- CampaignStoreItemView ---

void CampaignStoreItemView::Initialize(const Store::ProductPtr& product, const Store::StoreItemPtr& item,
                                       const QString& productImageUrl, StoreItemPopupAction popupCallback) {
    // Kept for OnPopupButton, which runs on a later press and passes these three to the callback.
    shownProduct = product;
    shownItem = item;
    shownImage = productImageUrl;
    onPopup = std::move(popupCallback);
    StoreItemView::Initialize(product, item, {}, true);
    for (const auto& button : {storeItemInfoPopupButton.GetRef(), storeItemPurchasePopupButton.GetRef()}) {
        if (button) {
            // Views are reused by CampaignStoreItemList, so this can run many times on one view.
            // Without the removal each run would add another handler and one press would open
            // several popups.
            button->OnClick.RemoveAll(this);
            if (onPopup) {
                button->OnClick.Add(this, &CampaignStoreItemView::OnPopupButton);
            }
        }
    }
    if (fetchTexture) {
        image->SetActive(true);
        fetchTexture->Init(URLs::GetStoreProductImageUrl(productImageUrl), image.GetRef());
        fetchTexture->Fetch();
    }
}

void CampaignStoreItemView::OnPopupButton() {
    if (onPopup) {
        onPopup(shownProduct, shownItem, shownImage);
    }
}

void CampaignStoreItemView::SetTitle(const QString& title) {
    titleText.SetText(title);
    // A title of nothing but spaces hides the container too, though the text itself is set
    // untrimmed.
    titleContainer.SetActive(!title.trimmed().isEmpty());
}

void CampaignStoreItemView::Cleanup() {
    StoreItemView::Cleanup();
    // An empty title also hides the title container, so nothing of the old item is left when the
    // view is used again.
    SetTitle({});
    image.SetActive(false);
}

void CampaignStoreItemView::SetContainerInfo(const Redemption::Redeemable& redeemable,
                                             const QString& collectiblesCacheTag) {
    // One container is used whatever the item holds. Packs come first: if there are pack
    // definitions, any collectibles are not shown.
    InitContainerViews(1);
    if (redeemable.HasPackDefinitions()) {
        // Only the first definition is shown. A pack without a listed count is taken as one copy;
        // 3 copies of "Gold" read "Gold (x3)", while a single one reads just "Gold".
        const auto& [packId, pack] = *redeemable.PackDefinitions()->begin();
        const int copies = redeemable.Packs().Get(packId, 1);
        const QString title = copies >= 2 ? Format("{0} (x{1})", pack.Title, copies) : pack.Title;
        SetContainerView(0, title, pack.CardCountDisplay(), pack.Headline, pack.Text, nullptr,
                         collectiblesCacheTag);
        return;
    }
    if (!redeemable.HasCollectibles()) {
        return;
    }
    // Adds up copies over all ids, so two of one card and one of another make 3 and take the
    // plural title.
    int total = 0;
    for (const auto& [id, count] : redeemable.Collectibles()) {
        total += count;
    }
    const QString title = total == 1 ? I2LocHelpers::GetOne(CollectiblesTitleTerm())
                                     : I2Loc::GetPlural(CollectiblesTitleTerm(), total);
    // The generic title is a fallback for when the card's name can't be had. The call isn't
    // awaited, so the container is filled later.
    ShowCardTitle(redeemable, title, I2Loc::GetPlural(CollectibleCountPerItemTerm(), total),
                  collectiblesCacheTag);
}

// Everything is taken by value, since the coroutine goes on after SetContainerInfo has returned
// and its locals are gone.
Task<> CampaignStoreItemView::ShowCardTitle(Redemption::Redeemable redeemable, QString title,
                                            QString countLine, QString cacheTag) {
    ShowLoading();
    // Taken before the fetch, so it stands for what the view shows now. If it is cancelled in the
    // meantime, the coroutine stops without touching the view.
    const CancellationToken token = ViewToken();
    const QString firstCard = redeemable.Collectibles().Keys().value(0);
    const auto profiles = Profile::ProfileManager::Instance();
    const auto cards = co_await Collectibles::CollectibleManager::Instance()->GetCollectiblesByIdAsync(
        {firstCard}, profiles ? profiles->ProfileId() : QString(), CampaignHubController::CacheTag, token,
        true);
    if (token.IsCancelled()) {
        co_return;
    }
    HideLoading();
    // The first card's full name replaces the title even when the item holds several cards; the
    // count line still gives the total. A failed fetch, an absent or null card, or an empty name
    // leaves the fallback.
    if (cards && cards->Find(firstCard) && *cards->Find(firstCard) &&
        !(*cards->Find(firstCard))->FullName().isEmpty()) {
        title = (*cards->Find(firstCard))->FullName();
    }
    SetContainerView(0, title, countLine, {}, {}, &redeemable, cacheTag);
}

// --- CampaignStoreItemList ---

void CampaignStoreItemList::Initialize(const QList<Store::ProductPtr>& products,
                                       const StoreItemPopupAction& popupCallback) {
    // Existing views are reused by position and only the difference is destroyed or created. Going
    // from 5 items to 3 destroys the last two and fills the first three again; going from 3 to 5
    // adds two.
    qsizetype needed = 0;
    for (const Store::ProductPtr& product : products) {
        needed += product->StoreItems().size();
    }
    while (storeItems.size() > needed) {
        Destroy(storeItems.takeLast()->Object());
    }
    qsizetype position = 0;
    for (const Store::ProductPtr& product : products) {
        for (const Store::StoreItemPtr& item : product->StoreItems()) {
            if (position >= storeItems.size()) {
                const Ref<CampaignStoreItemView> view =
                    storeItemTemplate.Instantiate<CampaignStoreItemView>(storeItemAttach.GetRef());
                // Without a view the fill stops here, so the list never holds a null reference and
                // the later loops need no check.
                if (!view) {
                    return;
                }
                view->Object()->SetActive(true);
                storeItems.append(view);
            }
            const Ref<CampaignStoreItemView>& view = storeItems[position];
            view->Initialize(product, item, product->Data().Image, popupCallback);
            // The title is the product's name, so all items of one product carry the same one.
            view->SetTitle(product->Data().Name);
            ++position;
        }
    }
}

void CampaignStoreItemList::SetPurchaseState(bool canPurchase) {
    for (const Ref<CampaignStoreItemView>& view : std::as_const(storeItems)) {
        view->SetPurchaseState(canPurchase);
    }
}

// --- CampaignStorePanel ---

Task<> CampaignStorePanel::Show(TierModelPtr tier, ObjectiveModelPtr objective,
                                std::function<void()> callback) {
    const QStringList productLinks = objective->ProudctLinks().value_or(QStringList());
    // An objective without products hides the panel, and the callback isn't called.
    if (productLinks.isEmpty()) {
        Hide();
        co_return;
    }
    // A later call decides what shows; an earlier fetch that comes back after it only fills its own list.
    const int show = ++showNumber;
    tierModel = tier;
    objectiveModel = objective;
    loadingScreenController->Show(true);
    // The list of the earlier objective is hidden at once, so its items can't be pressed while the
    // new ones load.
    if (activeStoreItemList) {
        activeStoreItemList->Object()->SetActive(false);
    }
    Ref<CampaignStoreItemList> list;
    // A cached objective skips the fetch and goes straight to the display steps below.
    if (const auto cached = storeItemCache.constFind(objective->ObjectiveId());
        cached != storeItemCache.constEnd()) {
        list = cached->list;
    } else {
        list = storeItemListTemplate.Instantiate<CampaignStoreItemList>(storeItemListAttach.GetRef());
        if (!list) {
            co_return;
        }
        // Kept hidden until it is filled and this call is known to be the latest.
        list->Object()->SetActive(false);
        if (show == showNumber) {
            activeStoreItemList = list;
        }
        const auto answer =
            co_await Store::StoreManager::Instance()->FetchProductInfoWithPackDataAndCounts(productLinks);
        QList<Store::ProductPtr> products;
        for (const Store::ProductData& record : answer.products.value_or(QList<Store::ProductData>())) {
            products.append(std::make_shared<Store::Product>(record, QString(), answer.packDefinitions,
                                                             answer.purchaseCounts));
        }
        list->Initialize(products, {this, &CampaignStorePanel::OnPurchaseItem});
        // Stored even when a later call has taken over, so the fetched list is ready when this
        // objective is shown again.
        storeItemCache.insert(objective->ObjectiveId(), Offer{tier, objective, list});
    }
    // Checked after the await: a newer Show or a Hide has raised the number, and this call must
    // not bring its list to the front.
    if (show != showNumber) {
        co_return;
    }
    activeStoreItemList = list;
    // An empty list hides both itself and the whole panel, but the callback still runs.
    list->Object()->SetActive(!list->IsEmpty());
    Object()->SetActive(!list->IsEmpty());
    if (callback) {
        callback();
    }
    loadingScreenController->Hide();
}

void CampaignStorePanel::Hide() {
    // Outdates any Show still waiting for its fetch, which would otherwise open the panel again
    // when it resumes.
    ++showNumber;
    Object()->SetActive(false);
}

void CampaignStorePanel::OnPurchaseItem(const Store::ProductPtr& product,
                                        const Store::StoreItemPtr& storeItem, const QString& productImageId) {
    // The item belongs to the objective whose list shows it, whatever shows now.
    Offer offer{tierModel, objectiveModel, activeStoreItemList};
    for (const Offer& cached : std::as_const(storeItemCache)) {
        if (cached.list && cached.list == activeStoreItemList) {
            offer = cached;
        }
    }
    // The offer and item are captured by value, so the purchase stays with the objective it was
    // opened from even if the panel moves on while the popup is up.
    CampaignPopups::InstantiateStoreItemInfoPopup(
        product, storeItem, productImageId,
        {this, [this, offer, storeItem] { PurchaseAccepted(offer, storeItem); }});
}

void CampaignStorePanel::PurchaseAccepted(Offer offer, Store::StoreItemPtr storeItem) {
    if (!offer.tier || !offer.objective) {
        return;
    }
    CampaignManager::Instance()->InitiatePurchaseSequenceAsync(
        offer.tier->JourneyId(), offer.tier->InstanceId(), offer.objective->ObjectiveId(), storeItem,
        OwnedCallback<bool, bool, int>(
            this, [this, offer, storeItem](bool, bool, int) { PurchaseCompleted(offer, storeItem); }));
}

void CampaignStorePanel::PurchaseCompleted(const Offer& offer, const Store::StoreItemPtr& storeItem) {
    const QString objectiveId = offer.objective->ObjectiveId();
    // The list is dropped only when the item has reached its limit, so the next Show of this
    // objective fetches fresh products. Below the limit the cached list stays.
    if (storeItem->IsAtPurchaseLimit() && storeItemCache.contains(objectiveId)) {
        const Offer dropped = storeItemCache.take(objectiveId);
        if (dropped.list) {
            // Cleared before the list is destroyed, so that the next Show doesn't try to hide a
            // destroyed object.
            if (dropped.list == activeStoreItemList) {
                activeStoreItemList = nullptr;
            }
            Destroy(dropped.list->Object());
        }
    }
    // Raised on every completion, whether or not a list was dropped, so listeners must not read it
    // as a sign that the limit was reached.
    ProductPurchased.Raise();
}

} // namespace Vexlin::Campaigns
