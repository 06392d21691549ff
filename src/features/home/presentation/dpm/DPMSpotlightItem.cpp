/*
 * Shows one direct-purchase product with its tiers and sells the tier that is selected. Init takes
 * the page's record and works out the starting tier, InitView clears the old page through Reset
 * and builds the tier buttons, and OnStoreItemSelect fills in what depends on the tier. The picked
 * tier and reward positions go into a state record shared through productStateMap, which is how a
 * choice made in the popup comes back when the popup closes. A purchase may end in a redraw or a
 * refetch asked of dpmSpotlightController.
 */
#include "features/home/presentation/dpm/DPMSpotlightItem.h"

#include "core/config/ConfigManager.h"
#include "core/localization/I2Loc.h"
#include "core/utility/Check.h"
#include "engine/controls/Button.h"
#include "engine/controls/ScrollRect.h"
#include "engine/events/OwnedCallback.h"
#include "engine/geometry/LinearLayoutGroup.h"
#include "engine/geometry/RectTransform.h"
#include "engine/tasks/Waits.h"
#include "engine/text/Color.h"
#include "engine/time/Clock.h"
#include "engine/typography/TextItem.h"
#include "features/home/presentation/dpm/DPMSpotlightController.h"
#include "features/home/presentation/dpm/ProductRedeemableItemPanel.h"
#include "features/store/business/StoreManager.h"
#include "features/store/business/StoreScreenData.h"
#include "features/store/presentation/counts/SetTokensView.h"
#include "features/store/presentation/dpm/DPMPopupController.h"
#include "features/store/presentation/dpm/DPMProductInfoSO.h"
#include "features/store/presentation/dpm/PurchaseButton.h"
#include "features/store/presentation/tiles/StoreProductView.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/loading/LoadingScreenController.h"
#include "ui/navigation/Navigator.h"

#include <QSet>

namespace Vexlin::Home {
namespace {

using Store::ProductPtr;
using Store::SideBarButton;
using Store::StoreItemPtr;
using Kind = Redemption::RedeemableItemData::Type;

constexpr auto CollectiblesCacheTag = "DPMSpotlightItem";
// A term of "-" counts as no term, just like an empty one, so it is never looked up or shown.
constexpr auto NoTerm = "-";
// The tint of a tier for which there is no button template at all, unless the tier brings its own
// colour.
const QColor NoTemplateTint = QColor::fromRgbF(0.5F, 0.5F, 0.5F, 1.0F);

/// The tiers a product offers here: its store items enabled for direct purchase, in its order.
QList<StoreItemPtr> EnabledStoreItems(const ProductPtr& product) {
    QList<StoreItemPtr> enabled;
    for (const StoreItemPtr& item : product ? product->StoreItems() : QList<StoreItemPtr>()) {
        // Null entries are dropped here, so code that walks the returned list may dereference its
        // tiers without checking them again.
        if (item && item->Data().DpmEnabled) {
            enabled.append(item);
        }
    }
    return enabled;
}

// Returns the position of the first tier with this id, or -1 if there is none. Callers use -1 to
// tell that a remembered tier is no longer offered.
int IndexOfId(const QList<StoreItemPtr>& items, const QString& id) {
    for (int index = 0; index < items.size(); ++index) {
        if (items.at(index)->Id() == id) {
            return index;
        }
    }
    return -1;
}

// Width or height of the item, whichever runs along the strip. A missing item counts as length 0,
// so sums over the strip still work.
float LengthAlong(const QQuickItem* item, Axis axis) {
    if (!item) {
        return 0;
    }
    return static_cast<float>(axis == Axis::Horizontal ? item->width() : item->height());
}

} // namespace

void DPMSpotlightItem::Awake() {
    // The tray's own item is the popup itself: it has no popup to open, and no module to report to, since
    // the tray serves the store's carousel as well as home.
    const bool isTraysOwn = bool(Object()->GetComponentInParent<Store::DPMPopupController>());
    if (!isTraysOwn) {
        Check(this, dpmSpotlightController, "dpmSpotlightController");
    }
    if (!isTraysOwn) {
        Check(this, dpmPopupController, "dpmPopupController");
    }
    // The popup starts closed, whatever state it was laid out in.
    if (dpmPopupController) {
        dpmPopupController->Hide();
    }
    if (productRedeemableItemPanel) {
        productRedeemableItemPanel->ItemSelected.Add(this, &DPMSpotlightItem::OnItemSelected);
    }
    if (purchaseButton) {
        purchaseButton->Clicked.Add(this, &DPMSpotlightItem::OnPurchaseButtonClicked);
    }
    if (infoButton) {
        infoButton->Clicked.Add(this, &DPMSpotlightItem::OnInfoButtonClicked);
    }
}

void DPMSpotlightItem::OnDestroy() {
    // Cleanup comes before the base class's teardown, while the buttons, routines and popup can
    // still be reached.
    Cleanup();
    FeatureSpotlightItem::OnDestroy();
}

void DPMSpotlightItem::Init(const SpotlightDataPtr& data) {
    Object()->SetActive(true);
    // Runs before InitView, while product is still the one shown until now, so it is that
    // product's open popup that loses its loading screen.
    SetDataRefreshing(false);
    const DPMSpotlightDataPtr record = InitAs<DPMSpotlightData>(data);
    productIndex = record ? record->Index : -1;
    // Must be set before GetInitialScrollIndex, which reads the remembered tier through this map
    // by way of GetProductInfo.
    productStateMap = record ? record->ProductStateMap : nullptr;
    const int index = GetInitialScrollIndex(record);
    InitView(record ? record->Product : nullptr, index,
             record ? record->ScrollPosition : ButtonScrollPosition::Reset);
}

// Picks the tier to start on, by falling back in steps: the remembered id, then the remembered
// position, then (only when the item shows a single tier without a button strip) the first
// priority tier, then 0. The result may lie past the end of the list, since a remembered position
// is returned as it is; InitView clamps it.
int DPMSpotlightItem::GetInitialScrollIndex(const DPMSpotlightDataPtr& spotlightData) {
    const ProductPtr shown = spotlightData ? spotlightData->Product : nullptr;
    const DPMProductStatePtr state = GetProductInfo(shown ? shown->Id() : QString());
    const QList<StoreItemPtr> enabled = EnabledStoreItems(shown);
    if (state && !state->SelectedStoreItemId.isEmpty() && shown && !shown->StoreItems().isEmpty()) {
        // The id is tried before the position because tiers can move. If the user picked the tier
        // at 2 and it now stands at 0, this returns 0.
        const int index = IndexOfId(enabled, state->SelectedStoreItemId);
        if (index >= 0) {
            return index;
        }
    }
    // Reached when the remembered tier is gone from the list. With position 2 remembered and two
    // tiers left, 2 is returned and InitView's clamp turns it into 1. A new record holds -1 and
    // falls through.
    if (state && state->SelectedStoreItemIndex >= 0) {
        return state->SelectedStoreItemIndex;
    }
    if (!showSpotlightData) {
        for (int index = 0; index < enabled.size(); ++index) {
            if (enabled.at(index)->Data().Priority.value_or(false)) {
                return index;
            }
        }
    }
    return 0;
}

// Finds the product's state record, and adds an empty one on first use, so a lookup can change the
// shared map. Returns null only when there is no map or no product id, or when the map holds a
// null record; callers check for it.
DPMProductStatePtr DPMSpotlightItem::GetProductInfo(const QString& productId) {
    if (!productStateMap || productId.isEmpty()) {
        return nullptr;
    }
    if (const DPMProductStatePtr* found = productStateMap->Find(productId)) {
        return *found;
    }
    const auto state = std::make_shared<DPMProductState>();
    // The same pointer is stored and returned, so what the caller writes into it is seen by every
    // other item that uses this map.
    productStateMap->Set(productId, state);
    return state;
}

QString DPMSpotlightItem::LocalisedTerm(const QString& term) const {
    return term.isEmpty() || term == NoTerm ? QString() : I2Loc::Get(term);
}

// A custom name wins over the button's own term. The result is empty when the button has neither,
// and OnStoreItemSelect then hides the name.
QString DPMSpotlightItem::ButtonName(const Ref<SideBarButton>& btn) const {
    if (!btn) {
        return {};
    }
    return btn->CustomName().isEmpty() ? LocalisedTerm(btn->NameTerm()) : btn->CustomName();
}

// Rebuilds the whole item for a product. The product is taken by value on purpose: Refresh and
// OnPopupClosed pass the member product, which Reset sets to null, and a reference to it would be
// null too by the time it is used.
void DPMSpotlightItem::InitView(ProductPtr shown, int storeItemIndex,
                                ButtonScrollPosition buttonScrollPosition) {
    Reset();
    product = shown;
    storeItems.reset();
    totalCount = 0;
    if (product) {
        if (headerView) {
            headerView->Initialize(product, {},
                                   OwnedCallback<const ProductPtr&>(
                                       this, [this](const ProductPtr& viewed) { OnViewProduct(viewed); }),
                                   OwnedCallback<>(this, [this] { RefreshAllProducts(); }));
        }
        storeItems = EnabledStoreItems(product);
        totalCount = static_cast<int>(storeItems->size());
    }
    // With showSpotlightData each tier gets a button in the strip. Otherwise only the selected
    // tier is shown and no buttons are kept.
    if (totalCount > 0 && showSpotlightData) {
        for (const StoreItemPtr& item : *storeItems) {
            const QString label = item->Data().DpmLabel.toUpper();
            ObjectTemplate buttonTemplate =
                sideBarButtons ? sideBarButtons->GetButtonTemplate(label) : ObjectTemplate();
            // A tier whose label has no template of its own gets the default one. Only such a tier
            // takes its custom label and colour; a template made for the label keeps its own look.
            const bool isDefault = !buttonTemplate;
            if (isDefault && sideBarButtons) {
                buttonTemplate = sideBarButtons->GetDefaultTemplate();
            }
            // Without any template the tier gets no button and no entry, so itemButtonMap can be
            // shorter than storeItems.
            if (!buttonTemplate) {
                continue;
            }
            const Ref<SideBarButton> button = AddButton(buttonTemplate);
            if (!button) {
                continue;
            }
            button->SetCost(showCostOnItemButtons ? std::optional(item->Data().CurrencyCost) : std::nullopt);
            button->ButtonClicked.Add(this, &DPMSpotlightItem::OnButtonClicked);
            if (isDefault) {
                if (!item->Data().CustomLabel.isEmpty()) {
                    button->SetCustomName(item->Data().CustomLabel);
                }
                // The second condition keeps the template's colour when CustomColor is empty,
                // whatever TryParse makes of an empty string.
                if (const std::optional<Color> color = Color::TryParse(item->Data().CustomColor);
                    color && !item->Data().CustomColor.isEmpty()) {
                    button->SetColor(color->ToQColor());
                }
            }
            itemButtonMap.append({item, button});
        }
        // A product none of whose tiers has a button shows its header alone: nothing is selected.
        if (!itemButtonMap.isEmpty()) {
            // The map is known to hold an entry here, which std::clamp needs: with an empty map
            // the upper bound would be -1, below the lower one, and the result undefined.
            const int index = std::clamp(storeItemIndex, 0, static_cast<int>(itemButtonMap.size()) - 1);
            const auto& [selected, button] = itemButtonMap.at(index);
            if (buttonScrollRect) {
                // The first button needs no scrolling, as a rebuilt strip is left where it is for
                // index 0. Both routines finish a frame later, so their handles are kept for Reset
                // to stop.
                if (buttonScrollPosition == ButtonScrollPosition::GoToButton && index > 0) {
                    goToButtonRoutine = GoToButton(index);
                } else if (buttonScrollPosition == ButtonScrollPosition::Restore) {
                    restoreRoutine = RestoreButtonPosition();
                }
            }
            OnStoreItemSelect(selected, ButtonName(button), button->TintColor(), buttonScrollPosition);
        }
    } else if (totalCount > 0) {
        // totalCount is above 0 in this branch, so the upper bound is at least 0 and the clamped
        // position is a valid one.
        const StoreItemPtr selected = storeItems->at(std::clamp(storeItemIndex, 0, totalCount - 1));
        const QString label = selected->Data().DpmLabel.toUpper();
        ObjectTemplate buttonTemplate =
            sideBarButtons ? sideBarButtons->GetButtonTemplate(label) : ObjectTemplate();
        const bool ownTemplate = bool(buttonTemplate);
        if (!ownTemplate && sideBarButtons) {
            buttonTemplate = sideBarButtons->GetDefaultTemplate();
        }
        QColor tint = NoTemplateTint;
        QString nameTerm;
        if (buttonTemplate) {
            // The tier's look is read from a copy of its button, which is gone by the end of the frame.
            if (const Ref<SideBarButton> sample = buttonTemplate.Instantiate<SideBarButton>(Object())) {
                // The copy is hidden at once so that it isn't drawn in the time before it is
                // destroyed; only its tint and term are wanted.
                sample->Object()->SetActive(false);
                tint = sample->TintColor();
                nameTerm = sample->NameTerm();
                Destroy(sample->Object());
            }
        }
        QString name;
        if (!ownTemplate) {
            name = selected->Data().CustomLabel;
            if (const std::optional<Color> color = Color::TryParse(selected->Data().CustomColor);
                color && !selected->Data().CustomColor.isEmpty()) {
                tint = color->ToQColor();
            }
        }
        // The custom label comes first, and the template's term stands in when there is none. If
        // both are empty the name stays empty.
        if (name.isEmpty()) {
            name = LocalisedTerm(nameTerm);
        }
        // The entry has no button. Code that walks itemButtonMap must therefore check the button,
        // as Reset and OnStoreItemSelect do.
        itemButtonMap.append({selected, nullptr});
        OnStoreItemSelect(selected, name, tint, buttonScrollPosition);
    }
    UpdateMoreItemsText();
}

// Chooses the text from the number of tiers offered, not the number of buttons drawn: one term for
// exactly one tier, another for several. No tiers, or a term that is unset, gives an empty text.
void DPMSpotlightItem::UpdateMoreItemsText() {
    if (!moreItemsText) {
        return;
    }
    QString text;
    if (totalCount == 1 && !onlyItemTerm.isEmpty() && onlyItemTerm != NoTerm) {
        text = I2Loc::Get(onlyItemTerm);
    } else if (totalCount > 1 && !moreItemsTerm.isEmpty() && moreItemsTerm != NoTerm) {
        text = I2Loc::Get(moreItemsTerm);
    }
    moreItemsText->SetText(text);
}

Ref<SideBarButton> DPMSpotlightItem::AddButton(const ObjectTemplate& buttonTemplate) {
    const Ref<QObject> parent =
        buttonsAttachPoint ? Ref<QObject>(buttonsAttachPoint) : Ref<QObject>(Object());
    const Ref<SideBarButton> button = buttonTemplate.Instantiate<SideBarButton>(parent);
    if (buttonsSpring) {
        // The spring shares the strip with the buttons. Each new button is added after it, so it
        // has to be moved back to the end every time.
        buttonsSpring->SetAsLastSibling();
    }
    return button;
}

void DPMSpotlightItem::RemoveButton(const Ref<SideBarButton>& btn) {
    if (btn) {
        Destroy(btn->Object());
    }
}

// Both routines set the position of the same strip. One left over from an earlier build would wake
// in the next frame and move the new strip, so Reset stops them before anything is rebuilt.
void DPMSpotlightItem::StopStripRoutines() {
    goToButtonRoutine.Stop();
    goToButtonRoutine = {};
    restoreRoutine.Stop();
    restoreRoutine = {};
}

// Horizontal unless there is a scroll rect that doesn't scroll horizontally.
Axis DPMSpotlightItem::StripAxis() const {
    return buttonScrollRect && !buttonScrollRect->Horizontal() ? Axis::Vertical : Axis::Horizontal;
}

// The caller must have checked buttonScrollRect, which is dereferenced here without a test.
float DPMSpotlightItem::StripPosition() const {
    const Vector2 position = buttonScrollRect->NormalizedPosition();
    return StripAxis() == Axis::Horizontal ? position.x : position.y;
}

void DPMSpotlightItem::Reset() {
    if (buttonScrollRect && !itemButtonMap.isEmpty()) {
        // Read before the buttons go, because their removal changes the strip's length and with it
        // the position. RestoreButtonPosition uses this value later. With no entries there is
        // nothing worth reading, and the earlier value stays.
        lastScrollPosition = StripPosition();
    }
    // Ends the wait of an InitializeProductInfo still under way, so that it can't write the old
    // tier's count over the new page. The fresh source serves the next build.
    cancellationTokenSource.Cancel();
    cancellationTokenSource = CancellationSource();
    StopStripRoutines();
    if (loadingScreen) {
        loadingScreen->Hide();
    }
    for (const auto& [item, button] : itemButtonMap) {
        if (button) {
            // The handler is taken off before the button is destroyed, so a button that lingers
            // until the end of the frame can no longer report a click.
            button->ButtonClicked.RemoveAll(this);
            RemoveButton(button);
        }
    }
    itemButtonMap.clear();
    // With neither product nor tier, the limit text is emptied and hidden.
    UpdatePurchaseLimitText(nullptr, nullptr);
    selectedStoreItem = nullptr;
    product = nullptr;
    storeItems.reset();
    itemWasExpired = false;
    totalCount = 0;
}

// Makes a tier the current one and brings the rest of the item into line with it. It runs both
// after a rebuild and on a click, and never rebuilds the strip itself. The tier must not be null.
void DPMSpotlightItem::OnStoreItemSelect(const StoreItemPtr& storeItem, const QString& name,
                                         const QColor& tintColor, ButtonScrollPosition buttonScrollPosition) {
    selectedStoreItem = storeItem;
    // Remembered so that OnPopupClosed can tell a tier that expired while the popup was open from
    // one that had already expired when it was selected.
    itemWasExpired = storeItem->IsExpired();
    if (purchaseButton) {
        purchaseButton->SetCost(showCostOnItemButtons ? std::optional(storeItem->Data().CurrencyCost)
                                                      : std::nullopt);
        // Both the tier and its product must still be on sale. A purchasable tier of an expired
        // product leaves the button disabled.
        purchaseButton->SetButtonIntractability(storeItem->IsPurchasable() && product &&
                                                !product->IsExpired());
    }
    if (itemName) {
        itemName->SetText(name);
        itemName.SetActive(!name.isEmpty());
    }
    if (itemColorImage) {
        QColor tint = tintColor;
        tint.setAlphaF(itemColorImageAlpha);
        itemColorImage->Item()->setProperty("color", tint);
    }
    spring.SetActive(false);
    flavorText.SetText(storeItem->Data().FlavorText);
    // A thumbnail is only shown when there is a choice between tiers; a strip with a single entry
    // goes without.
    const bool thumbnails = showThumbnails && itemButtonMap.size() > 1;
    for (const auto& [item, button] : itemButtonMap) {
        if (button) {
            button->SetSelected(item->Id() == storeItem->Id());
            button->SetThumbnail(thumbnails);
        }
    }
    // A tag without an end time stays. Otherwise it is dropped once the time has come, though only
    // when a tier is next selected, as no timer watches it here.
    const std::optional<DateTime> hideTagAt = storeItem->Data().HideTagAt;
    const bool tagStillShown = !hideTagAt || *hideTagAt > Clock::UtcNow();
    for (const Ref<DPMTagObject>& tag : itemTags) {
        if (tag && tag->Object()) {
            tag->Object()->SetActive(tag->Tag() == storeItem->Data().Tag && tagStillShown);
        }
    }
    // Written at every selection, including the one made by a rebuild, so that the next Init finds
    // it. The position is the one among all enabled tiers, as GetInitialScrollIndex expects.
    if (const DPMProductStatePtr state = GetProductInfo(product ? product->Id() : QString())) {
        state->SelectedStoreItemId = storeItem->Id();
        state->SelectedStoreItemIndex = IndexOfStoreItem(storeItem->Id());
    }
    // Not waited for: the rest of the selection goes on while the rewards load.
    InitializeProductInfo(product, storeItem);
    // An open popup for this product is shown again with the new data if it is on this same tier,
    // and closed if the user has moved to another. Otherwise the popup only closes if its tier is
    // no longer offered.
    if (!IsShowingDpmPopup()) {
        CheckInfoPopupData();
    } else if (popupProductItemId == storeItem->Id()) {
        ShowInfoPopup(buttonScrollPosition);
    } else {
        HideInfoPopup();
    }
    // Raised last, when the selection, the state record and the popup have been brought up to
    // date, so that handlers see the new state.
    StoreItemSelected.Raise(product, storeItem);
}

int DPMSpotlightItem::IndexOfStoreItem(const QString& storeItemId) const {
    return storeItems ? IndexOfId(*storeItems, storeItemId) : -1;
}

int DPMSpotlightItem::ScrollIndexOf(const QString& storeItemId) {
    const DPMProductStatePtr state = GetProductInfo(product ? product->Id() : QString());
    return state ? state->ScrollIndices.Get(storeItemId, 0) : 0;
}

// Counts real buttons only; the entry made for a single tier has none.
int DPMSpotlightItem::ButtonCount() const {
    return static_cast<int>(
        std::ranges::count_if(itemButtonMap, [](const auto& entry) { return bool(entry.second); }));
}

// Shows how much can still be bought. A sold-out or expired tier, or an expired product, reads as
// sold out; a tier with neither a limit nor a shown stock has its text hidden.
void DPMSpotlightItem::UpdatePurchaseLimitText(const ProductPtr& shown, const StoreItemPtr& item) {
    if (!purchaseLimitText) {
        return;
    }
    const bool productExpired = shown && shown->IsExpired();
    const bool visible = (item && (item->PurchaseLimitCount() > 0 || item->IsSoldOut() || item->ShowCount() ||
                                   item->IsExpired())) ||
                         productExpired;
    // The root, where there is one, is switched in place of the text, so that whatever surrounds
    // the text disappears with it.
    if (purchaseLimitRoot) {
        purchaseLimitRoot->SetActive(visible);
    } else {
        purchaseLimitText.SetActive(visible);
    }
    if ((item && (item->IsSoldOut() || item->IsExpired())) || productExpired) {
        purchaseLimitText->SetText(I2Loc::Get("Common/Sold Out"));
        return;
    }
    if (!item || !visible) {
        purchaseLimitText->SetText({});
        return;
    }
    // Of stock and personal limit, the tighter one is shown. With a limit of 5 and 2 bought, 3
    // purchases are left: a stock of 2 shows 2 packs, a stock of 4 shows 3 purchases. Without a
    // limit only a tier with a shown stock gets this far, and the stock is what it shows.
    const int purchases = item->PurchaseLimitCount() - item->UserPurchaseCount();
    bool showPacks = false;
    if (item->PurchaseLimitCount() < 1) {
        showPacks = item->ShowCount();
    } else if (item->ShowCount()) {
        showPacks = item->RemainingCount() < purchases;
    }
    purchaseLimitText->SetText(showPacks
                                   ? I2Loc::GetPlural("DPM/PACKS_REMAINING_PLURAL", item->RemainingCount())
                                   : I2Loc::GetPlural("DPM/PURCHASES_REMAINING_PLURAL", purchases));
}

// Adds up the collectibles a tier brings. Single collectibles count by their number and packs by
// cards times packs, but each pack definition counts only once. For example, 3 collectibles and 2
// packs of 5 cards give 3 + 10 = 13, and a second entry with the same pack id adds nothing. Other
// kinds are left out.
int DPMSpotlightItem::CountCollectibles(
    const QList<std::shared_ptr<Redemption::RedeemableItemData>>& entries) {
    int total = 0;
    QSet<QString> countedPacks;
    for (const auto& entry : entries) {
        if (!entry) {
            continue;
        }
        if (entry->ItemType() == Kind::Collectible) {
            total += entry->Count();
            continue;
        }
        const bool packLike = entry->ItemType() == Kind::Pack || entry->ItemType() == Kind::OddsBucket;
        const Packs::PackDefinitionPtr& definition = entry->Pack();
        if (!packLike || !definition || definition->CardCount <= 0 || countedPacks.contains(definition->id)) {
            continue;
        }
        countedPacks.insert(definition->id);
        total += definition->CardCount * entry->Count();
    }
    return total;
}

// Loads the tier's rewards into the panel at the position the user left them on, and counts the
// collectibles for the icon. Product and tier are taken by value because the members may be reset
// while this waits.
Task<> DPMSpotlightItem::InitializeProductInfo(ProductPtr shown, StoreItemPtr storeItem) {
    const CancellationToken token = cancellationTokenSource.Renew();
    const DPMProductStatePtr state = GetProductInfo(shown ? shown->Id() : QString());
    const int scroll = state && storeItem ? state->ScrollIndices.Get(storeItem->Id(), 0) : 0;
    UpdatePurchaseLimitText(shown, storeItem);
    if (productRedeemableItemPanel) {
        if (itemCollectiblesIcon) {
            // Hidden until the new count is known, so that the previous tier's number isn't shown
            // beside this tier's rewards.
            itemCollectiblesIcon->SetActive(false);
            const std::optional<Redemption::RedeemableItemPanel::ItemList> entries =
                co_await productRedeemableItemPanel->InitAsync(shown, storeItem, std::max(scroll, 0), true,
                                                               CollectiblesCacheTag, {});
            // After a wait the page may have been rebuilt. A cancelled call leaves the icon and
            // the header to the call that replaced it.
            if (token.IsCancelled()) {
                co_return;
            }
            QList<std::shared_ptr<Redemption::RedeemableItemData>> counted;
            for (const Redemption::RedeemableItemViewDataPtr& entry :
                 entries.value_or(Redemption::RedeemableItemPanel::ItemList())) {
                counted.append(entry);
            }
            const int total = CountCollectibles(counted);
            itemCollectiblesIcon->Init(total);
            itemCollectiblesIcon->SetActive(total > 0);
        } else {
            // Without an icon nobody needs the list of rewards, so the load isn't waited for and
            // the splitters are updated straight away.
            productRedeemableItemPanel->InitAsync(shown, storeItem, std::max(scroll, 0), true,
                                                  CollectiblesCacheTag, {});
        }
    }
    if (headerView) {
        headerView->UpdateSplitters();
    }
}

void DPMSpotlightItem::OnButtonClicked(const Ref<SideBarButton>& btn) {
    const auto entry =
        std::ranges::find_if(itemButtonMap, [&](const auto& pair) { return pair.second == btn; });
    if (entry == itemButtonMap.end()) {
        return;
    }
    // A copy, so that the tier doesn't depend on itemButtonMap while the selection runs and raises
    // its event.
    const StoreItemPtr item = entry->first;
    // The strip isn't rebuilt by a click. The scroll mode matters only if the popup is shown again
    // for this tier.
    OnStoreItemSelect(item, ButtonName(btn), btn->TintColor(), ButtonScrollPosition::Restore);
    // The index is the item's own and a tier has just been selected, so this reports one view of
    // the tier. Selections made by a rebuild don't come through here and aren't reported.
    SetSelected(productIndex, true);
}

// Remembers which reward the tier's list was moved to. It is kept per tier, so each one reopens at
// its own place.
void DPMSpotlightItem::OnItemSelected(int index) {
    if (!product || product->Id().isEmpty() || !selectedStoreItem || selectedStoreItem->Id().isEmpty()) {
        return;
    }
    if (const DPMProductStatePtr state = GetProductInfo(product->Id())) {
        state->ScrollIndices.Set(selectedStoreItem->Id(), index);
    }
}

// Scrolls the strip so that it starts at the middle of the button before the wanted one, which
// leaves half of that button in view as a hint that there is more.
Routine DPMSpotlightItem::GoToButton(int index) {
    if (index < 0 || !buttonScrollRect) {
        co_return;
    }
    if (index == 0) {
        SetNormalizedPosition(0);
        co_return;
    }
    if (!buttonScrollRect->Viewport() || !buttonScrollRect->Content()) {
        co_return;
    }
    // The buttons were only just created, and their sizes are known once the strip has been laid
    // out. Viewport and content are then fetched anew, as they may have gone in the meantime.
    co_await NextFrame();
    const Ref<RectTransform> viewport = buttonScrollRect->Viewport();
    const Ref<RectTransform> content = buttonScrollRect->Content();
    if (!viewport || !content) {
        co_return;
    }
    const Axis axis = StripAxis();
    const float contentLength = LengthAlong(content->Item(), axis);
    const float viewportLength = LengthAlong(viewport->Item(), axis);
    float position = 0;
    // When everything fits there is nothing to scroll and the position stays 0; this also keeps
    // the division below from dividing by zero or a negative length.
    if (contentLength > viewportLength) {
        float offset = 0;
        for (int i = 0; i < index && i < itemButtonMap.size(); ++i) {
            const Ref<SideBarButton>& button = itemButtonMap.at(i).second;
            offset += button ? LengthAlong(button->Object()->Item(), axis) : 0;
        }
        if (index - 1 < itemButtonMap.size() && itemButtonMap.at(index - 1).second) {
            offset -= LengthAlong(itemButtonMap.at(index - 1).second->Object()->Item(), axis) / 2;
        }
        if (const auto* layout = qobject_cast<const LinearLayoutGroup*>(content->Item())) {
            const float leading = axis == Axis::Horizontal ? layout->LeftPadding() : layout->TopPadding();
            // Example for index 2 with five buttons of 100, spacing 10 and padding 20 at both
            // ends: 200 - 50 + 20 + 10 = 180, the middle of button 1. The content is 580 long, so
            // in a viewport of 280 the position is 180 / 300 = 0.6.
            offset += leading + layout->Spacing() * float(index - 1);
        }
        position = offset / (contentLength - viewportLength);
    }
    SetNormalizedPosition(position);
}

Routine DPMSpotlightItem::RestoreButtonPosition() {
    if (!buttonScrollRect) {
        co_return;
    }
    // A strip that stood at its start, or was pulled beyond it, goes back to exactly 0.
    if (lastScrollPosition <= 0) {
        SetNormalizedPosition(0);
        co_return;
    }
    const float position = lastScrollPosition;
    // Set at once as well, or the strip would stand at its rebuilt position for one frame.
    SetNormalizedPosition(position);
    // Once more after the rebuilt strip has been laid out.
    co_await NextFrame();
    SetNormalizedPosition(position);
}

// The one place here that moves the strip. It also records the position for a later restore, and
// stops any movement still going on, which would otherwise carry the strip away from it.
void DPMSpotlightItem::SetNormalizedPosition(float position) {
    if (!buttonScrollRect) {
        return;
    }
    buttonScrollRect->SetNormalizedPosition(StripAxis(), position);
    lastScrollPosition = position;
    buttonScrollRect->StopMovement();
}

void DPMSpotlightItem::SetSelected(int index, bool manually) {
    if (manually && index == productIndex && selectedStoreItem) {
        TrackView("dpm.view_product_item", product);
    }
}

// Describes the selected tier for analytics. Without a selection the ids and label are empty, the
// tier's index is -1 and its scroll is 0.
AnalyticsMetadata DPMSpotlightItem::ViewMetadata(const ProductPtr& shown) {
    const QString storeId = selectedStoreItem ? selectedStoreItem->Id() : QString();
    AnalyticsMetadata metadata;
    metadata.Set("product_id", shown ? shown->Id() : QString());
    metadata.Set("store_id", storeId);
    metadata.Set("category_id", shown ? shown->CategoryId() : QString());
    metadata.Set("product_index", QString::number(productIndex));
    metadata.Set("product_item_label", selectedStoreItem ? selectedStoreItem->Data().DpmLabel : QString());
    metadata.Set("product_item_index", QString::number(IndexOfStoreItem(storeId)));
    metadata.Set("product_item_scroll", QString::number(ScrollIndexOf(storeId)));
    return metadata;
}

void DPMSpotlightItem::TrackView(const QString& eventName, const ProductPtr& shown) {
    AnalyticsManager::TrackEventMetadata(eventName, ViewMetadata(shown));
    AnalyticsManager::TrackEvent(eventName);
}

void DPMSpotlightItem::OnViewProduct(const ProductPtr& shown) {
    if (!shown) {
        return;
    }
    TrackView("dpm.view_product", shown);
    const QString storeId = selectedStoreItem ? selectedStoreItem->Id() : QString();
    const int itemIndex = IndexOfStoreItem(storeId);
    const int itemScroll = ScrollIndexOf(storeId);
    std::shared_ptr<Store::ProductDetailInitializationData> data;
    // With the setting on, the detail screen is given this very product; by default it gets only
    // the id. Either way it is told the tier and reward to open on.
    if (ConfigManager::Get(ConfigSection::Config, "ShowDetailsOnlyForDpmItems", false)) {
        data = std::make_shared<Store::ProductDetailInitializationData>(shown, StoreType::DPM_Details,
                                                                        itemIndex, itemScroll);
    } else {
        data = std::make_shared<Store::ProductDetailInitializationData>(shown->Id(), StoreType::DPM_Details,
                                                                        itemIndex, itemScroll);
    }
    // The stack is kept, so the user can come back to home from the detail screen.
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain,
                                    LayoutDefinitions::GetProductDetailScreen(data), {.clearStack = false});
}

// Rebuilds the item from the product it already holds, keeping the tier and the strip's position.
void DPMSpotlightItem::Refresh() {
    if (IsShowingDpmPopup()) {
        // While the popup is open the tier comes from the state record, because the popup's own
        // item may have moved it on while selectedStoreItem here stayed behind.
        const DPMProductStatePtr state = GetProductInfo(product ? product->Id() : QString());
        const int index = state ? IndexOfStoreItem(state->SelectedStoreItemId) : -1;
        if (index >= 0) {
            InitView(product, index, ButtonScrollPosition::Restore);
            return;
        }
    }
    const int position = storeItems && selectedStoreItem ? IndexOfStoreItem(selectedStoreItem->Id()) : 0;
    // A selection that can't be found gives -1, which becomes the first tier.
    InitView(product, std::max(position, 0), ButtonScrollPosition::Restore);
}

void DPMSpotlightItem::Cleanup() {
    CheckInfoPopupData();
    Reset();
}

void DPMSpotlightItem::ShowLoadingScreen() {
    if (loadingScreen) {
        loadingScreen->ShowDefault(true);
    }
}

void DPMSpotlightItem::HideLoadingScreen() {
    if (loadingScreen) {
        loadingScreen->Hide();
    }
}

// Buying and the product's tray.

bool DPMSpotlightItem::IsShowingDpmPopup() const {
    return dpmPopupController && dpmPopupController->IsOpen() && !popupProductId.isEmpty() && product &&
           popupProductId == product->Id();
}

void DPMSpotlightItem::OnInfoButtonClicked() {
    ShowInfoPopup(ButtonScrollPosition::GoToButton);
}

void DPMSpotlightItem::ShowInfoPopup(ButtonScrollPosition buttonScrollPosition) {
    if (!dpmPopupController || !product || !selectedStoreItem) {
        return;
    }
    // A full item with its rewards opens the tray on the tier's details alone; any other opens a full copy
    // of itself there.
    DPMSpotlightDataPtr record;
    // The record carries this item's own state map. The copy in the popup therefore writes its
    // choices into the same records, where OnPopupClosed looks for them.
    if (!showSpotlightData || !productRedeemableItemPanel) {
        record = std::make_shared<const DPMSpotlightData>(product, productIndex, buttonScrollPosition,
                                                          productStateMap);
    }
    popupRecord = record;
    popupStoreItem = selectedStoreItem;
    // The popup's purchase callback keeps this product, so a purchase made there stays with the
    // product the popup was opened for even if the page has since changed.
    const ProductPtr shown = product;
    dpmPopupController->Show(
        record, selectedStoreItem,
        OwnedCallback<const StoreItemPtr&>(
            this, [this, shown](const StoreItemPtr& item) { OnPurchaseItem(item, shown); }),
        OwnedCallback<const StoreItemPtr&>(
            this, [](const StoreItemPtr& item) { popupProductItemId = item ? item->Id() : QString(); }),
        OwnedCallback<>(this, &DPMSpotlightItem::OnPopupClosed),
        OwnedCallback<>(this, &DPMSpotlightItem::OnPopupClosed), !product->IsExpired());
    // Set after Show, so anything that runs during Show still sees the ids from before.
    popupProductId = product->Id();
    popupProductItemId = selectedStoreItem->Id();
    TrackView("dpm.view_product_info", product);
}

void DPMSpotlightItem::OnPopupClosed() {
    // When the popup held no record of its own it could not pick another tier, so there is nothing
    // to take over on closing.
    if (!IsShowingDpmPopup() || (showSpotlightData && productRedeemableItemPanel)) {
        return;
    }
    popupProductId.clear();
    popupProductItemId.clear();
    const ProductPtr recordProduct = popupRecord ? popupRecord->Product : product;
    const DPMProductStatePtr state = GetProductInfo(recordProduct ? recordProduct->Id() : QString());
    if (!state || !storeItems) {
        return;
    }
    const int position = IndexOfStoreItem(state->SelectedStoreItemId);
    if (position < 0) {
        return;
    }
    const StoreItemPtr picked = storeItems->at(position);
    // If the popup was opened on tier 0 and left on tier 2, the state record says 2 and the page
    // is rebuilt on that tier. If the tier is the same, a rebuild is only needed when it expired
    // in the meantime, which changes its button and limit text.
    if (picked != popupStoreItem) {
        InitView(product, state->SelectedStoreItemIndex, ButtonScrollPosition::Reset);
    } else if (picked->IsExpired() && !itemWasExpired) {
        InitView(product, state->SelectedStoreItemIndex, ButtonScrollPosition::Restore);
    }
}

void DPMSpotlightItem::HideInfoPopup() {
    if (dpmPopupController && dpmPopupController->IsOpen()) {
        dpmPopupController->Hide();
    }
    // The ids are cleared even if the popup was already closed, so that no later check takes it
    // for this product's popup.
    popupProductId.clear();
    popupProductItemId.clear();
}

void DPMSpotlightItem::CheckInfoPopupData() {
    if (!dpmPopupController || !dpmPopupController->IsOpen() || popupProductId.isEmpty()) {
        return;
    }
    // Closes the popup once the module no longer holds the tier it shows. An item without a
    // controller can't tell, and leaves the popup open.
    if (dpmSpotlightController &&
        !dpmSpotlightController->ContainsStoreItem(popupProductId, popupProductItemId)) {
        HideInfoPopup();
    }
}

// Shows or hides loading in the popup, only if the popup is showing this page's product.
void DPMSpotlightItem::SetDataRefreshing(bool refreshing) {
    if (!IsShowingDpmPopup()) {
        return;
    }
    if (refreshing) {
        dpmPopupController->ShowLoading();
    } else {
        dpmPopupController->HideLoading();
    }
}

void DPMSpotlightItem::OnPurchaseButtonClicked() {
    if (product && selectedStoreItem) {
        OnPurchaseItem(selectedStoreItem, product);
    }
}

// Runs a purchase from start to finish, for the item's own button and for the popup's. Both
// arguments are taken by value: a rebuild during the waits clears product and selectedStoreItem,
// but the purchase must go on with what the user chose.
Task<> DPMSpotlightItem::OnPurchaseItem(StoreItemPtr storeItem, ProductPtr selectedProduct) {
    if (!Store::StoreManager::CheckConnectionForPurchase()) {
        co_return;
    }
    if (!selectedProduct || !storeItem) {
        co_return;
    }
    // If purchasing isn't ready, this call only tries to set it up. On success the items are
    // redrawn, and the user has to press the button again; nothing is bought here.
    if (!Store::StoreManager::IsPurchasingInitializedFor(storeItem)) {
        if (co_await Store::StoreManager::Instance()->InitializePurchasingWithRetryPopupAsync(storeItem, true,
                                                                                              false)) {
            RefreshAllProducts();
        }
        co_return;
    }
    const DPMProductStatePtr state = GetProductInfo(selectedProduct->Id());
    AnalyticsMetadata metadata;
    metadata.Set("product_index", QString::number(productIndex));
    metadata.Set("product_item_label", storeItem->Data().DpmLabel);
    metadata.Set("product_item_index",
                 QString::number(IndexOfId(EnabledStoreItems(selectedProduct), storeItem->Id())));
    metadata.Set("product_item_scroll",
                 QString::number(state ? state->ScrollIndices.Get(storeItem->Id(), 0) : 0));
    // Shared with the completion callback, so that this method can tell a callback that comes
    // later that the purchase has already been dealt with.
    const auto attempt = std::make_shared<PurchaseAttempt>();
    const Store::IapCbData result = co_await Store::StoreManager::Instance()->InitiatePurchaseSequenceAsync(
        storeItem, Store::StoreService::PurchaseSourceStore, StoreType::DPM,
        OwnedCallback<bool, bool, int>(
            this,
            [this, storeItem, selectedProduct, attempt](bool, bool returned, int numItems) {
                OnPurchaseCompleted(storeItem, selectedProduct, returned, numItems, attempt);
            }),
        metadata);
    // The product can't be bought by this user any more, so its popup closes and the module is
    // refetched. Marking the attempt closed comes first, so that OnPurchaseCompleted doesn't
    // redraw a product that is on its way out.
    if (result.Success && !selectedProduct->IsValidForUser()) {
        attempt->closed = true;
        HideInfoPopup();
        UpdateAllProductsData();
        co_return;
    }
    if (result.Success) {
        co_return;
    }
    const bool retryable = result.Reason == Store::FailReason::Unknown ||
                           result.Reason == Store::FailReason::PurchasingUnavailable ||
                           result.Reason == Store::FailReason::TimedOut;
    // Purchasing was ready when the purchase began, so its loss calls for a redraw. Other
    // failures, and those that leave purchasing working, change nothing on the page.
    if (retryable && !Store::StoreManager::IsPurchasingInitializedFor(storeItem)) {
        RefreshAllProducts();
    }
}

// Updates the page after a purchase with the least work that will do: a refetch where stock or
// customizations are involved, otherwise a redraw for packs or tiers that ask for one. At most one
// of the two is started for each call.
void DPMSpotlightItem::OnPurchaseCompleted(const StoreItemPtr& storeItem, const ProductPtr& bought,
                                           bool returned, int numItems,
                                           const std::shared_ptr<PurchaseAttempt>& attempt) {
    if (!returned || attempt->closed) {
        return;
    }
    if (const StoreItemPtr item = Store::StoreManager::TakePurchaseCount(bought, storeItem, numItems)) {
        // The stock is shared with other buyers, so counting down locally isn't enough and the
        // data is fetched again.
        if (Store::StoreManager::ShowsStock(*item)) {
            FetchProduct();
            return;
        }
        // Only this user's count has changed, so the limit text and rewards are redrawn in place
        // and the strip is left alone.
        InitializeProductInfo(bought, item);
        if (IsShowingDpmPopup() && dpmSpotlightController) {
            // The controller's record is replaced too, so that it agrees with what the open popup
            // shows.
            dpmSpotlightController->UpdateSelectedProductData(bought);
        }
    }
    if (storeItem->GetRedeemable().HasCustomizations()) {
        FetchProduct();
        return;
    }
    if (storeItem->RequiresRefreshOnPurchase() || storeItem->GetRedeemable().HasPacks()) {
        RefreshAllProducts();
    }
}

// Finishes as soon as the refetch has been asked for; waiting for this task doesn't mean the new
// data has arrived.
Task<> DPMSpotlightItem::FetchProduct() {
    UpdateAllProductsData();
    co_return;
}

// Redraws from data already held, while UpdateAllProductsData fetches it anew. Both do nothing for
// an item that has no controller.
void DPMSpotlightItem::RefreshAllProducts() {
    if (dpmSpotlightController) {
        dpmSpotlightController->Refresh();
    }
}

void DPMSpotlightItem::UpdateAllProductsData() {
    if (dpmSpotlightController) {
        dpmSpotlightController->UpdateData();
    }
}

// The popup closes first, so it doesn't stay open over a product that the refetch may remove.
void DPMSpotlightItem::OnProductClosed() {
    HideInfoPopup();
    UpdateAllProductsData();
}

} // namespace Vexlin::Home
