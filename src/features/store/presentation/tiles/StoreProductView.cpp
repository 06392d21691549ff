/*
 * Fills one product tile and keeps it up to date while it shows. Initialize is the entry point and
 * may be called again with another product, so each step also undoes what the earlier product left
 * behind. Two coroutines outlive that call: Countdown rewrites the time left and locks the tile at
 * expiry, and ShowHeaderImage loads the header picture. Most authored parts are optional and are
 * checked before use.
 */
#include "features/store/presentation/tiles/StoreProductView.h"

#include "core/config/URLs.h"
#include "core/localization/I2Loc.h"
#include "engine/controls/RawImage.h"
#include "engine/geometry/AspectRatioFitter.h"
#include "engine/tasks/Tasks.h"
#include "engine/time/Clock.h"
#include "engine/typography/TextItem.h"
#include "features/store/business/ProductDeepLinkLookup.h"
#include "features/store/presentation/items/StoreItemList.h"
#include "ui/design/components/ButtonPresenter.h"
#include "ui/utility/UIUtility.h"
#include "ui/widgets/deeplinks/DeepLinkButtonPanel.h"
#include "ui/widgets/images/TextureFetchAsync.h"

namespace Vexlin::Store {
namespace {

constexpr auto CountdownTick = Seconds(1);

} // namespace

void StoreProductView::Awake() {
    if (deepLinkButtonPanel) {
        deepLinkButtonPanel->DeeplinkClicked.Add(
            this, [this](const QString& link) { DeeplinkClicked.Raise(link); });
    }
    RememberDefaultHeader();
}

// The countdown is a member coroutine and uses the tile's fields each time it resumes, so it must
// not outlive the tile.
void StoreProductView::OnDestroy() {
    StopCountdown();
}

void StoreProductView::SetOptionalText(const Ref<TextItem>& field, const QString& text) {
    if (!field) {
        return;
    }
    SceneObject::Of(field)->SetActive(!text.isEmpty());
    field->SetText(text);
}

void StoreProductView::SetTitle(const QString& text) {
    SetOptionalText(titleText, text);
}

void StoreProductView::SetDescription(const QString& text) {
    SetOptionalText(descriptionText, text);
}

// A null product is stored, which empties StoreProductID, but the rest of the tile is left
// untouched.
void StoreProductView::Initialize(const ProductPtr& newProduct, StoreItemView::PurchaseAction onPurchase,
                                  ProductAction onProduct, OwnedCallback<> onExpiration) {
    product = newProduct;
    if (!product) {
        return;
    }
    SetTitle(product->Data().Name);
    SetDescription(product->Data().Description);
    // Must come before a new countdown starts, or the old one would keep writing its own time into
    // the same text.
    StopCountdown();
    if (product->DoesExpire()) {
        expirationText.SetActive(true);
        expirationCountdown = Countdown(product->ExpirationDate(), std::move(onExpiration));
    } else {
        expirationText.SetActive(false);
        expirationText.SetText(QString());
    }
    ShowTags();
    const bool canPurchase = !product->IsExpired();
    if (storeItemList) {
        storeItemList->Initialize(product, product->StoreItems(), onPurchase, canPurchase);
    }
    if (storeItemView) {
        // This view shows just the first store item. Without items it is hidden, and first() is
        // not reached.
        const bool hasItem = !product->StoreItems().isEmpty();
        storeItemView->Object()->SetActive(hasItem);
        if (hasItem) {
            storeItemView->Initialize(product, product->StoreItems().first(), onPurchase, canPurchase);
        }
    }
    // Tiles are reused: the selectables of an earlier, expired product are enabled again.
    SetExpiringSelectablesInteractable(canPurchase);
    if (productButton) {
        // Drops the handler of an earlier product, so that one tap on a reused tile does not run
        // several actions. The new handler reads the product at the time of the tap.
        productButton->OnClick.RemoveAll(this);
        if (onProduct) {
            productButton->OnClick.Add(this, [this, onProduct] { onProduct(product); });
        }
        productButton->SetInteractable(!product->IsExpired() && !product->AllStoreItemsSoldOut());
    }
    UpdateSplitters();
    if (deepLinkButtonPanel) {
        const int shown =
            deepLinkButtonPanel->Show(product->Data().Destinations, ProductDeepLinkLookup::Instance());
        footer.SetActive(shown > 0);
    }
    if (fetchTexture) {
        fetchTexture->Init(URLs::GetStoreProductImageUrl(product->Data().Image), image);
        fetchTexture->FetchAsync(true);
    }
    ShowHeaderImage();
}

// Sold out hides the new tag, and new hides the last-chance tag of a product that expires soon. An
// expired product gets the last-chance tag in any case, so a sold-out and expired one shows both.
// The root shows only if at least one existing tag does.
void StoreProductView::ShowTags() {
    tagsRoot.SetActive(false);
    const bool soldOut = product->AllStoreItemsSoldOut();
    const bool isNew = product->IsNew() && !soldOut;
    const bool lastChance =
        (product->IsExpiringSoon() && !product->IsNew() && !soldOut) || product->IsExpired();
    for (const auto& [tag, shown] :
         {std::pair{soldOutTag, soldOut}, {newTag, isNew}, {lastChanceTag, lastChance}}) {
        if (tag) {
            tag->SetActive(shown);
            if (shown) {
                tagsRoot.SetActive(true);
            }
        }
    }
}

QString StoreProductView::TimeLeftText(TimeSpan left) const {
    const QString time = UIUtility::FormatTimeDisplay(left);
    if (expiresInTerm.isEmpty()) {
        return time;
    }
    const QString prefix = I2Loc::Get(expiresInTerm);
    // An empty or "-" translation counts as no prefix. With the prefix "Ends" and the time "2h"
    // the result is "Ends 2h"; with "-" it is "2h".
    return prefix.isEmpty() || prefix == "-" ? time : prefix + " " + time;
}

// The time left is taken from the clock on each pass, so late ticks do not add up. Expiry is
// noticed on the next tick: with 2.4 seconds left the text is set at 2.4, 1.4 and 0.4, and the
// tile locks about 0.6 seconds after the date.
Routine StoreProductView::Countdown(DateTime expiration, OwnedCallback<> onExpiration) {
    bool shownTimeLeft = false;
    while (expiration > Clock::UtcNow()) {
        expirationText.SetText(TimeLeftText(expiration - Clock::UtcNow()));
        shownTimeLeft = true;
        co_await Delay(CountdownTick);
    }
    expirationText.SetText(I2Loc::Get("Common/Expired"));
    if (storeItemList) {
        storeItemList->SetPurchaseState(false);
    }
    if (storeItemView) {
        storeItemView->SetPurchaseState(false);
    }
    SetExpiringSelectablesInteractable(false);
    // A product that had already expired when the countdown began does not raise the callback.
    // Otherwise a callback that shows the same product again would set itself off over and over.
    if (shownTimeLeft && onExpiration) {
        onExpiration();
    }
}

void StoreProductView::StopCountdown() {
    expirationCountdown.Stop();
    expirationCountdown = {};
}

void StoreProductView::SetExpiringSelectablesInteractable(bool interactable) {
    for (const Ref<ButtonPresenter>& selectable : expiringSelectables) {
        if (selectable) {
            selectable->SetInteractable(interactable);
        }
    }
}

// With splitting objects, the dividers show when at least one target and at least one splitting
// object are active. Without them, every target must be active. For targets A active and B
// inactive, an active splitting object C shows the dividers, while a rule without splitting
// objects hides them. Null targets do not block the second case.
void StoreProductView::UpdateSplitters() {
    for (const Ref<SplittersInfo>& rule : splittersInfo) {
        if (!rule || rule->targetObjects.isEmpty() || rule->objectsToEnable.isEmpty()) {
            continue;
        }
        bool show = false;
        // A list that holds only null references is treated like an empty one, so the choice does
        // not rest on its size.
        const bool anySplitting = std::ranges::any_of(
            rule->splittingObjects, [](const Ref<SceneObject>& object) { return static_cast<bool>(object); });
        const auto isActive = [](const Ref<SceneObject>& object) { return object && object->IsActive(); };
        if (anySplitting) {
            show = std::ranges::any_of(rule->targetObjects, isActive) &&
                   std::ranges::any_of(rule->splittingObjects, isActive);
        } else {
            show = std::ranges::all_of(rule->targetObjects, [](const Ref<SceneObject>& object) {
                return !object || object->IsActive();
            });
        }
        rule->objectsToEnable.SetActive(show);
    }
}

// Runs once, before a product's picture replaces the authored one; a later read would take that
// picture for the default. ShowHeaderImage calls it too, in case Initialize comes before Awake. An
// 800 by 200 default gives a ratio of 4, and no texture or no height gives 1.
void StoreProductView::RememberDefaultHeader() {
    if (defaultHeaderImageInitialized || !headerImage) {
        return;
    }
    defaultHeaderImage = headerImage->GetTexture();
    defaultImageAspectRatio = defaultHeaderImage && defaultHeaderImage->Height() > 0
                                  ? float(defaultHeaderImage->Width()) / float(defaultHeaderImage->Height())
                                  : 1;
    defaultHeaderImageInitialized = true;
}

void StoreProductView::UpdateAspectRatio() {
    if (!headerImageAspectRatioFitter || !headerImage || !headerImage->HasTexture()) {
        return;
    }
    const TexturePtr& texture = headerImage->GetTexture();
    headerImageAspectRatioFitter->SetAspectRatio(texture->Height() >= 1
                                                     ? float(texture->Width()) / float(texture->Height())
                                                     : defaultImageAspectRatio);
}

Task<> StoreProductView::ShowHeaderImage() {
    RememberDefaultHeader();
    if (!headerImage) {
        co_return;
    }
    if (!headerFetchTexture) {
        headerImage->SetTexture(defaultHeaderImage);
        co_return;
    }
    const QString name = product->Data().ProductHeaderImage;
    if (name.isEmpty()) {
        headerFetchTexture->Cleanup();
        // Forgetting the URL matters for reuse: if the next product had the same URL as the last
        // one loaded, the comparison below would return early and leave the default picture up.
        headerUrl.clear();
        headerImage->SetTexture(defaultHeaderImage);
        headerImage->setOpacity(headerImage->HasTexture() ? 1 : 0);
        UpdateAspectRatio();
        co_return;
    }
    const QString url = URLs::GetStoreProductHeaderImageUrl(name);
    if (url == headerUrl && !url.isEmpty()) {
        co_return;
    }
    // Set before the wait, so a second Initialize with the same header during the fetch returns
    // above and does not blank the picture.
    headerUrl = url;
    headerImage->SetTexture(nullptr);
    // Undoes the zero opacity that an earlier product without a header picture may have left.
    headerImage->setOpacity(1);
    headerFetchTexture->Init(url, headerImage);
    UpdateAspectRatio();
    co_await headerFetchTexture->FetchHashedAsync();
    // The size of the fetched picture is known only now, so the ratio is set again.
    UpdateAspectRatio();
}

} // namespace Vexlin::Store
