/*
 * Declares the view that binds one store item to authored texts, icons and templates. Callers
 * drive it through Initialize, which may be called again with another item, and through
 * SetPurchaseState when only availability changes. Derived views can replace how the contents are
 * listed by overriding SetContainerInfo, using the public container methods and the protected
 * terms and token. The generated child views are kept in lists, so that the next item can reuse or
 * remove them.
 */
#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/objects/Component.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Routine.h"
#include "features/customization/data/CustomizationDefinition.h"
#include "features/store/data/StoreModels.h"

namespace Vexlin {
class ButtonPresenter;
class LoadingScreenController;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Profile {
class ProfileAvatar;
} // namespace Vexlin::Profile

namespace Vexlin::Store {

class RedeemableContainerView;
class SetTokensView;

/// One purchasable store item: its price, whether it can be bought now, remaining stock and expiry, the
/// purchases left, and what it grants (a container per pack and one for loose cards, avatars, titles, set
/// tokens, coins and gems). Its buy button hands the item to the caller; lists reuse a view for another item.
class StoreItemView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;
    using PurchaseAction = OwnedCallback<const StoreItemPtr&>;

    // The view keeps the product, item and callback until the next call. A null item still cancels
    // the earlier work, but returns before any section is redrawn.
    void Initialize(const ProductPtr& product, const StoreItemPtr& item, PurchaseAction onPurchase,
                    bool canPurchase, const QString& collectiblesCacheTag = {});
    void SetPurchaseState(bool canPurchase);
    virtual void Cleanup();

    // Pair each ShowLoading with one HideLoading. After ResetLoading, calls still owed are ignored
    // unless a new load has started.
    void ShowLoading();
    void HideLoading();
    void ResetLoading();

    // Call this before SetContainerView, whose index must be below the count given here; any other
    // index is logged and skipped.
    void InitContainerViews(int count);
    void SetContainerView(int index, const QString& title, const QString& countInfo, const QString& headline,
                          const QString& description, const Redemption::Redeemable* data,
                          const QString& collectiblesCacheTag);

    // Null until Initialize has been given an item.
    const StoreItemPtr& ShownItem() const { return item; }

protected:
    void OnDestroy() override;
    const QString& CollectiblesTitleTerm() const { return collectiblesTitleTerm; }
    const QString& CollectibleCountPerItemTerm() const { return collectibleCountPerItemTerm; }
    /// Ends with the item the view shows.
    CancellationToken ViewToken() const { return cancellationTokenSource.Token(); }
    // An override should size the list with InitContainerViews first and then fill each index.
    // Initialize calls it each time it is given an item.
    virtual void SetContainerInfo(const Redemption::Redeemable& redeemable,
                                  const QString& collectiblesCacheTag);

private:
    void ShowPrice(const CurrencyCostData& cost);
    void ShowInfoLine();
    void ShowPurchasesLeft();
    void ShowCurrencies(const Redemption::Redeemable& redeemable);
    Task<> ShowCustomizations(Redemption::Redeemable redeemable, CancellationToken token);
    void ShowAvatars();
    void ShowUserTitles();
    void ShowSetTokens(const Redemption::Redeemable& redeemable);
    void StopCountdown();
    Routine Countdown(DateTime expiration);
    // A view without a product counts as not expired, so the item's own expiry decides.
    bool ProductExpired() const { return product && product->IsExpired(); }

    AUTHORED_REF(LoadingScreenController, loadingScreen);
    AUTHORED_REF(ButtonPresenter, purchaseButton);
    // Required, unlike most fields here: the price and purchase state code uses it without a null
    // check.
    AUTHORED_REQUIRED(TextItem, costText);
    AUTHORED_REF(SceneObject, gemCostIcon);
    AUTHORED_REF(SceneObject, coinCostIcon);
    AUTHORED_REF(SceneObject, soldOutRoot);
    AUTHORED_REF(SceneObject, purchaseLimitRoot);
    AUTHORED_REF(TextItem, purchaseLimitText);
    // The {0} is replaced by the localized message that is shown when no price is available.
    AUTHORED(QString, cannotAccessTextTemplate, "<color=#FF8000>{0}</color>");
    AUTHORED(QString, cannotAccessButtonIcon,
             "<line-height=80%><voffset=0em><sprite=3187 color=#FF8000></voffset>");
    AUTHORED_REF(SceneObject, storeItemInfoRoot);
    AUTHORED_REF(TextItem, storeItemInfo);
    AUTHORED_LIST(SceneObject, containerObjects);
    AUTHORED_TEMPLATE(containerViewTemplate);
    AUTHORED_REF(SceneObject, containerParent);
    AUTHORED_REF(SceneObject, currencyRoot);
    AUTHORED_REF(TextItem, currencyTitle);
    AUTHORED_REF(TextItem, currencyDescription);
    AUTHORED_REF(SceneObject, avatarRoot);
    AUTHORED_REF(TextItem, avatarTitle);
    AUTHORED_TEMPLATE(avatarTemplate);
    AUTHORED_REF(SceneObject, avatarParent);
    AUTHORED_REF(SceneObject, setTokensRoot);
    AUTHORED_TEMPLATE(setTokensTemplate);
    AUTHORED_REF(SceneObject, setTokensParent);
    AUTHORED_REF(SceneObject, userTitleRoot);
    AUTHORED_REF(TextItem, userTitleHeader);
    AUTHORED_TEMPLATE(userTitleTemplate);
    AUTHORED_REF(SceneObject, userTitleParent);
    AUTHORED(QString, collectiblesTitleTerm, "Store/COLLECTIBLES_TITLE_PLURAL");
    AUTHORED(QString, collectibleCountPerItemTerm, "Store/COLLECTIBLE_COUNT_PER_ITEM_PLURAL");

    ProductPtr product;
    StoreItemPtr item;
    PurchaseAction onPurchase;
    // The fixed start of the info line, which Countdown reads again on every tick.
    QString storeInfoString;
    // Held so that the countdown can be stopped when the item changes, on Cleanup and on
    // destruction.
    Routine expirationCountdown;
    QList<Ref<RedeemableContainerView>> containerViews;
    QList<Ref<Profile::ProfileAvatar>> avatarViews;
    QList<Ref<SetTokensView>> setTokensViews;
    QList<Ref<TextItem>> userTitleViews;
    // Results of the last completed fetch; the avatar and title views are built from these two
    // lists.
    QList<Customization::AvatarDefinitionPtr> avatarDefinitions;
    QList<Customization::UserTitleDefinitionPtr> userTitleDefinitions;
    CancellationSource cancellationTokenSource;
    // Open ShowLoading calls, never below zero. The screen is shown on the step from 0 to 1 and
    // hidden on the step back to 0.
    int loadingCounter = 0;
};

} // namespace Vexlin::Store
