/*
 * Shows one store item and keeps the view right while it is reused, counts down or waits for a
 * fetch. Initialize cancels the previous item's work, stores the new item and runs the Show
 * methods, each of which fills one section. Two coroutines outlive that call: Countdown rewrites
 * the info line until the item expires, and ShowCustomizations fetches avatar and title
 * definitions before it builds their views. Both work on this view's members, so they are stopped
 * or cancelled when the item changes or the view is destroyed.
 */
#include "features/store/presentation/items/StoreItemView.h"

#include "core/localization/I2Loc.h"
#include "core/localization/I2LocHelpers.h"
#include "engine/events/EngineLog.h"
#include "engine/tasks/Tasks.h"
#include "engine/time/Clock.h"
#include "engine/typography/TextItem.h"
#include "features/customization/business/CustomizationManager.h"
#include "features/customization/presentation/AvatarsSelectionController.h"
#include "features/profile/presentation/ProfileAvatar.h"
#include "features/store/presentation/counts/SetTokensView.h"
#include "features/store/presentation/items/RedeemableContainerView.h"
#include "ui/design/components/ButtonPresenter.h"
#include "ui/loading/LoadingScreenController.h"
#include "ui/navigation/deeplinks/DeepLinkRoutes.h"
#include "ui/utility/UIUtility.h"

namespace Vexlin::Store {
namespace {

// Sets how often the remaining time is rewritten, and so how late the expiry can be noticed: an
// item that expires 0.4 seconds after a check is marked about 0.6 seconds late.
constexpr auto CountdownTick = Seconds(1);

} // namespace

// Both coroutines use this view's fields when they resume, so neither may carry on past its
// destruction.
void StoreItemView::OnDestroy() {
    StopCountdown();
    ResetLoading();
}

void StoreItemView::Initialize(const ProductPtr& newProduct, const StoreItemPtr& newItem,
                               PurchaseAction purchase, bool canPurchase,
                               const QString& collectiblesCacheTag) {
    ResetLoading();
    // Renewed after ResetLoading has cancelled the old source, so the new fetch gets a live token
    // while the earlier one still sees its own as cancelled.
    const CancellationToken token = cancellationTokenSource.Renew();
    product = newProduct;
    item = newItem;
    onPurchase = std::move(purchase);
    if (!item) {
        return;
    }
    const bool purchasable = canPurchase && item->IsPurchasable();
    ShowPrice(item->Data().CurrencyCost);
    ShowInfoLine();
    // Follows ShowInfoLine because it reads the info text to decide whether that line is visible.
    // It can hide the purchase limit but not show it, which is left to ShowPurchasesLeft below.
    SetPurchaseState(purchasable);
    const Redemption::Redeemable& redeemable = item->GetRedeemable();
    SetContainerInfo(redeemable, collectiblesCacheTag);
    ShowCustomizations(redeemable, token);
    ShowSetTokens(redeemable);
    ShowCurrencies(redeemable);
    ShowPurchasesLeft();
    if (purchaseButton) {
        // A reused view already has a handler from its last item. Without the removal, one click
        // would start a purchase for every earlier Initialize.
        purchaseButton->OnClick.RemoveAll(this);
        purchaseButton->OnClick.Add(this, [this] {
            if (item) {
                onPurchase(item);
            }
            // The purchase flow updates the item's count; the line reads it again.
            ShowPurchasesLeft();
        });
    }
}

// Shows the first price that applies, in the order free, gems, coins, platform price. A cost with
// 50 gems and 100 coins therefore shows 50 with the gem icon. Both icons are switched off first,
// as a reused view may still show one.
void StoreItemView::ShowPrice(const CurrencyCostData& cost) {
    gemCostIcon.SetActive(false);
    coinCostIcon.SetActive(false);
    SceneObject::Of(costText)->SetActive(true);
    if (cost.Free) {
        costText->SetText(I2Loc::Get("Common/Free"));
    } else if (cost.Gems >= 1) {
        costText->SetText(QString::number(cost.Gems));
        gemCostIcon.SetActive(true);
    } else if (cost.Coins >= 1) {
        costText->SetText(QString::number(cost.Coins));
        coinCostIcon.SetActive(true);
    } else if (const QString price = cost.Price(); !price.isEmpty()) {
        costText->SetText(price);
    } else {
        QString text = I2Loc::Get("Store/CANNOT_ACCESS_GOOGLE_ACCOUNT_MSG");
        if (!cannotAccessTextTemplate.isEmpty()) {
            // Works on a copy, because replace edits the string in place and the authored template
            // must keep its {0} for the next call.
            text = QString(cannotAccessTextTemplate).replace("{0}", text);
        }
        if (purchaseButton && !cannotAccessButtonIcon.isEmpty()) {
            text = cannotAccessButtonIcon + " " + text;
        }
        costText->SetText(text);
    }
}

void StoreItemView::ShowInfoLine() {
    // Comes before anything else, so that the previous item's countdown cannot write over the new
    // line.
    StopCountdown();
    if (!storeItemInfo) {
        return;
    }
    // Builds the part of the line that does not change with time. With 5 left and an expiry date
    // it becomes the stock label, 5, a bar and the expiry label, and Countdown appends the time to
    // it on each tick.
    storeInfoString.clear();
    if (item->ShowCount() && !item->IsExpired() && !ProductExpired()) {
        storeInfoString =
            QString("%1 %2").arg(I2Loc::Get("Store/STORE_ITEMS_REMAINING")).arg(item->RemainingCount());
    }
    if (item->DoesExpire()) {
        if (!storeInfoString.isEmpty()) {
            storeInfoString += " | ";
        }
        storeInfoString += I2Loc::Get("Common/Expires In") + " ";
        expirationCountdown = Countdown(item->ExpirationDate());
        // Countdown writes the text from here on, so the plain SetText below is for items without
        // an expiry.
        return;
    }
    storeItemInfo->SetText(storeInfoString);
}

// Relies on ShowInfoLine having checked storeItemInfo. If the date has already passed, the loop is
// skipped and the item is marked sold out straight away.
Routine StoreItemView::Countdown(DateTime expiration) {
    while (expiration > Clock::UtcNow()) {
        storeItemInfo->SetText(storeInfoString + UIUtility::FormatTimeDisplay(expiration - Clock::UtcNow()));
        co_await Delay(CountdownTick);
    }
    storeItemInfo->SetText(I2Loc::Get("Common/Sold Out"));
    SetPurchaseState(false);
}

void StoreItemView::StopCountdown() {
    expirationCountdown.Stop();
    expirationCountdown = {};
}

// Switches the button, the sold-out mark and the info line together. The info line needs both a
// purchasable item and some text, so an empty line leaves no blank frame. The price stays visible
// in either state.
void StoreItemView::SetPurchaseState(bool canPurchase) {
    if (storeItemInfoRoot) {
        const QString shown = storeItemInfo ? storeItemInfo->Text() : QString();
        storeItemInfoRoot->SetActive(canPurchase && !shown.isEmpty());
    }
    SceneObject::Of(costText)->SetActive(true);
    purchaseButton.SetInteractable(canPurchase);
    soldOutRoot.SetActive(!canPurchase);
    if (!canPurchase) {
        purchaseLimitRoot.SetActive(false);
    }
}

void StoreItemView::ShowPurchasesLeft() {
    if (!purchaseLimitText || !item) {
        return;
    }
    const bool shown =
        item->PurchaseLimitCount() >= 1 && !item->IsSoldOut() && !item->IsExpired() && !ProductExpired();
    SceneObject::Of(purchaseLimitText)->SetActive(shown);
    purchaseLimitRoot.SetActive(shown);
    if (shown) {
        // Both max calls guard the count: with a limit of 3, a user count of 1 leaves 2, a count
        // of -1 is taken as 0 and leaves 3, and a count of 5 leaves 0.
        const int left = std::max(0, item->PurchaseLimitCount() - std::max(0, item->UserPurchaseCount()));
        purchaseLimitText->SetText(I2Loc::GetPlural("Store/PURCHASES_REMAINING", left));
    }
}

void StoreItemView::SetContainerInfo(const Redemption::Redeemable& redeemable,
                                     const QString& collectiblesCacheTag) {
    // A price-only view (a tile's price line) shows no contents.
    if (!containerViewTemplate) {
        return;
    }
    const Redemption::PackDefinitionMap definitions =
        redeemable.PackDefinitions().value_or(Redemption::PackDefinitionMap());
    const bool hasCards = redeemable.HasCollectibles();
    // Packs take the first indexes and the loose cards the last. Two packs plus cards give a count
    // of 3, with the packs at 0 and 1 and the cards at 2.
    const int count = static_cast<int>(definitions.Count()) + (hasCards ? 1 : 0);
    InitContainerViews(count);
    int index = 0;
    for (const auto& [packId, definition] : definitions) {
        // A pack with no listed quantity counts as one, and a single pack gets no multiplier in
        // its title.
        const int packs = redeemable.Packs().Get(packId, 1);
        const QString title =
            packs >= 2 ? QString("%1 (x%2)").arg(definition.Title).arg(packs) : definition.Title;
        SetContainerView(index++, title, definition.CardCountDisplay(), definition.Headline, definition.Text,
                         nullptr, collectiblesCacheTag);
    }
    if (hasCards) {
        // Adds up copies, not distinct cards: one card twice and another once make 3. The singular
        // title is used just for a total of 1.
        int total = 0;
        for (const int copies : redeemable.Collectibles().Values()) {
            total += copies;
        }
        const QString title = total == 1 ? I2LocHelpers::GetOne(collectiblesTitleTerm)
                                         : I2Loc::GetPlural(collectiblesTitleTerm, total);
        // The redeemable is passed for this container alone. Packs pass null, which makes their
        // container hide its card panel.
        SetContainerView(count - 1, title, I2Loc::GetPlural(collectibleCountPerItemTerm, total), {}, {},
                         &redeemable, collectiblesCacheTag);
    }
}

// Brings the list to exactly count views, destroying from the end and keeping the earlier ones for
// reuse. Cleanup passes 0 to remove them all, which also hides containerObjects.
void StoreItemView::InitContainerViews(int count) {
    if (!containerViewTemplate) {
        return;
    }
    while (containerViews.size() > count) {
        if (const Ref<RedeemableContainerView> view = containerViews.takeLast()) {
            Destroy(view->Object());
        }
    }
    while (containerViews.size() < count) {
        containerViews.append(containerViewTemplate.Instantiate<RedeemableContainerView>(containerParent));
    }
    for (const Ref<RedeemableContainerView>& view : containerViews) {
        if (view) {
            view->Object()->SetActive(true);
        }
    }
    containerObjects.SetActive(count > 0);
}

void StoreItemView::SetContainerView(int index, const QString& title, const QString& countInfo,
                                     const QString& headline, const QString& description,
                                     const Redemption::Redeemable* data,
                                     const QString& collectiblesCacheTag) {
    if (index < 0 || index >= containerViews.size() || !containerViews[index]) {
        EngineLog::Warning("Trying to set container info with invalid index");
        return;
    }
    containerViews[index]->Init(title, countInfo, headline, description, data, collectiblesCacheTag);
}

void StoreItemView::ShowSetTokens(const Redemption::Redeemable& redeemable) {
    setTokensRoot.SetActive(redeemable.HasSetTokens());
    if (!setTokensTemplate) {
        return;
    }
    int index = 0;
    if (const StringMap<int>* tokens = redeemable.SetTokens()) {
        for (const auto& [setId, amount] : *tokens) {
            // Reuses the chip at this index, or makes one when the list is too short or its
            // reference is empty. The click handler is added just on creation, so a reused chip
            // does not open its link twice; the set comes from the event, not from a capture.
            if (index >= setTokensViews.size() || !setTokensViews[index]) {
                const Ref<SetTokensView> chip = setTokensTemplate.Instantiate<SetTokensView>(setTokensParent);
                chip->Clicked.Add(this, [](const QString& tapped) {
                    DeepLinkRoutes::ProcessDeepLink("sets", {tapped}, false);
                });
                if (index < setTokensViews.size()) {
                    setTokensViews[index] = chip;
                } else {
                    setTokensViews.append(chip);
                }
            }
            setTokensViews[index]->Object()->SetActive(true);
            setTokensViews[index]->Show(amount, setId);
            ++index;
        }
    }
    while (setTokensViews.size() > index) {
        if (const Ref<SetTokensView> surplus = setTokensViews.takeLast()) {
            surplus->Clicked.RemoveAll(this);
            surplus->Hide();
            surplus->Object()->SetActive(false);
        }
    }
}

void StoreItemView::ShowCurrencies(const Redemption::Redeemable& redeemable) {
    if (!currencyTitle) {
        return;
    }
    const int coins = redeemable.Coins();
    const int gems = redeemable.Gems();
    const bool shown = coins > 0 || gems > 0;
    currencyRoot.SetActive(shown);
    SceneObject::Of(currencyTitle)->SetActive(shown);
    currencyDescription.SetActive(shown);
    if (!shown) {
        return;
    }
    QString title;
    QString description;
    if (coins >= 1) {
        title = QString("%1 %2").arg(coins).arg(I2Loc::Get("Game/Coins"));
        description = I2Loc::Get("Store/RECEIVE_COINS", {coins});
    }
    if (gems > 0) {
        // Taken before title grows, and shared by both texts since coins fill both or neither. 100
        // coins and 5 gems give two lines, while gems alone give one with no leading break.
        const QString separator = title.isEmpty() ? QString() : QString("\n");
        title += separator + QString("%1 %2").arg(gems).arg(I2Loc::Get("Game/Gems"));
        description += separator + I2Loc::Get("Store/RECEIVE_GEMS", {gems});
    }
    currencyTitle->SetText(title);
    currencyDescription.SetText(description);
}

// Takes the redeemable by value because the coroutine resumes after Initialize has returned, when
// a reference might no longer be valid. The sections are switched on or off before the fetch;
// their contents follow once it completes.
Task<> StoreItemView::ShowCustomizations(Redemption::Redeemable redeemable, CancellationToken token) {
    avatarRoot.SetActive(redeemable.HasCustomizationOfType(Redemption::Redeemable::AVATAR_TYPE));
    userTitleRoot.SetActive(redeemable.HasCustomizationOfType(Redemption::Redeemable::USER_TITLE1_TYPE) ||
                            redeemable.HasCustomizationOfType(Redemption::Redeemable::USER_TITLE2_TYPE));
    if (!redeemable.HasCustomizations()) {
        co_return;
    }
    const QStringList avatarIds =
        redeemable.UnlockedCustomizationIdsOfType(Redemption::Redeemable::AVATAR_TYPE);
    const QStringList titleIds =
        redeemable.UnlockedCustomizationIdsOfType(Redemption::Redeemable::USER_TITLE1_TYPE) +
        redeemable.UnlockedCustomizationIdsOfType(Redemption::Redeemable::USER_TITLE2_TYPE);
    ShowLoading();
    const auto options = co_await Customization::CustomizationManager::Instance()->FetchOptionsAsync(
        avatarIds + titleIds, token);
    // Leaves without HideLoading on purpose: ResetLoading zeroed the counter when it cancelled the
    // token, and a decrement now could hide the loading screen of the next item.
    if (token.IsCancelled()) {
        co_return;
    }
    // Cleared even when the fetch returns nothing, so that ShowAvatars and ShowUserTitles remove
    // the previous item's entries.
    avatarDefinitions.clear();
    userTitleDefinitions.clear();
    if (options) {
        avatarDefinitions = options->GetList<Customization::AvatarCustomizationDefinition>(avatarIds);
        userTitleDefinitions = options->GetList<Customization::UserTitleCustomizationDefinition>(titleIds);
    }
    HideLoading();
    ShowAvatars();
    ShowUserTitles();
}

void StoreItemView::ShowAvatars() {
    if (!avatarTemplate) {
        return;
    }
    for (int index = 0; index < avatarDefinitions.size(); ++index) {
        if (index >= avatarViews.size() || !avatarViews[index]) {
            const Ref<Profile::ProfileAvatar> made =
                avatarTemplate.Instantiate<Profile::ProfileAvatar>(avatarParent);
            if (index < avatarViews.size()) {
                avatarViews[index] = made;
            } else {
                avatarViews.append(made);
            }
        }
        avatarViews[index]->Object()->SetActive(true);
        avatarViews[index]->Initialize(avatarDefinitions[index]);
        // Assigned, not added, so a reused avatar replaces its old handler. The captures are
        // copies, so a click still opens the right avatar and list if the members change later.
        avatarViews[index]->OnClick = {
            this, [tapped = avatarDefinitions[index], all = avatarDefinitions] {
                if (Customization::AvatarPickerPorts::ShowAvatarDetail) {
                    Customization::AvatarPickerPorts::ShowAvatarDetail(
                        {.ViewedDefinition = tapped, .AllDefinitions = all, .FromList = false});
                }
            }};
    }
    while (avatarViews.size() > avatarDefinitions.size()) {
        if (const Ref<Profile::ProfileAvatar> surplus = avatarViews.takeLast()) {
            surplus->Cleanup();
            Destroy(surplus->Object());
        }
    }
    avatarTitle.SetText(
        I2Loc::Get(avatarDefinitions.size() > 1 ? "Store/RECEIVE_AVATARS" : "Store/RECEIVE_AVATAR"));
}

// Rebuilds the titles from scratch instead of reusing them as ShowAvatars does. The list holds
// text components, so the owning scene object is looked up for destruction.
void StoreItemView::ShowUserTitles() {
    if (!userTitleTemplate) {
        return;
    }
    for (const Ref<TextItem>& old : userTitleViews) {
        if (old) {
            Destroy(SceneObject::Of(old));
        }
    }
    userTitleViews.clear();
    for (const Customization::UserTitleDefinitionPtr& definition : userTitleDefinitions) {
        const Ref<TextItem> title = userTitleTemplate.Instantiate<TextItem>(userTitleParent);
        title->SetText(definition->Title());
        SceneObject::Of(title)->SetActive(true);
        userTitleViews.append(title);
    }
    userTitleHeader.SetText(I2Loc::Get(userTitleDefinitions.size() > 1 ? "Store/RECEIVE_USER_TITLES"
                                                                       : "Store/RECEIVE_USER_TITLE"));
}

// Ends the running work and drops the containers but keeps the item. A later Initialize builds the
// containers again from an empty list.
void StoreItemView::Cleanup() {
    ResetLoading();
    StopCountdown();
    InitContainerViews(0);
}

void StoreItemView::ShowLoading() {
    if (!loadingScreen) {
        return;
    }
    // Calls nest: two ShowLoading calls show the screen once, and it takes two HideLoading calls
    // to hide it.
    if (++loadingCounter == 1) {
        loadingScreen->ShowDefault(true);
    }
}

void StoreItemView::HideLoading() {
    // The zero check absorbs a HideLoading that arrives after a reset. At -1 the next ShowLoading
    // would reach 0 instead of 1 and show nothing.
    if (!loadingScreen || loadingCounter <= 0) {
        return;
    }
    if (--loadingCounter == 0) {
        loadingScreen->Hide();
    }
}

// Drops all pending loads at once, however many ShowLoading calls are open. The view's token stays
// cancelled until Initialize renews it.
void StoreItemView::ResetLoading() {
    // Always cancelled, so that an earlier item's avatars never land on a reused row.
    cancellationTokenSource.Cancel();
    loadingCounter = 0;
    if (loadingScreen) {
        loadingScreen->Hide();
    }
}

} // namespace Vexlin::Store
