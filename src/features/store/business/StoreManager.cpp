/*
 * Carries a purchase from the tap to the celebration, and also fetches products, their images and
 * the store for given cards. A purchase passes the readiness of billing, the warning for guests,
 * the balance check and the confirmation in that order; StorePurchases then makes it, and the
 * celebration runs on its own afterwards. Popups become awaited answers through completion sources
 * that their buttons resolve. Several product fetches fill one image cache, which the grouped
 * image lookup works on too. Purchases redeemed late arrive by an IapManager event and join at the
 * celebration.
 */
#include "features/store/business/StoreManager.h"

#include "core/config/ConfigManager.h"
#include "core/config/CurrencyType.h"
#include "core/config/GameConfig.h"
#include "core/events/GlobalEventDispatcher.h"
#include "core/localization/I2Loc.h"
#include "core/logging/VELog.h"
#include "core/network/NetworkUtility.h"
#include "engine/tasks/Tasks.h"
#include "engine/tasks/Yield.h"
#include "engine/time/Clock.h"
#include "features/profile/business/ProfileManager.h"
#include "features/redemption/business/RedemptionAcquisitionHelper.h"
#include "features/store/business/IapManager.h"
#include "features/store/business/IapWarnings.h"
#include "features/store/data/StoreEvents.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/loading/LoadingManager.h"
#include "ui/navigation/Navigator.h"
#include "ui/popups/PopupManager.h"

namespace Vexlin::Store {
namespace {

constexpr double MinimumRetryOverlaySeconds = 0.3;

bool ReinitializeIap() {
    // When this is off, the retry popup offers no refresh but only an Ok that answers false, so
    // the retry loop ends at its first popup.
    return ConfigManager::Get(ConfigSection::Config, "ReinitializeIap", true);
}

/// The colour of the trade icon in the no-products message, which each edition's art direction chose.
QString TradeIconColour() {
    switch (GameConfig::App()) {
    case GameConfig::AppName::Zarora:
        return "#001D30FF";
    case GameConfig::AppName::Lumaro:
        return "#205E91FF";
    default:
        return "#FFFFFFFF";
    }
}

void TrackStoreEvent(const QString& eventKey, const StoreItemPtr& item, StoreType storeType,
                     const AnalyticsMetadata& metadata) {
    // The item is dereferenced without a check, so callers have to rule out null first.
    AnalyticsManager::TrackStoreEvent(eventKey, item->CategoryId(), item->ProductId(), storeType, metadata,
                                      item->Id());
}

} // namespace

StoreManager::StoreManager()
    : productImageCache(ImageCacheExpirySeconds, ImageCacheBound, ImageCacheTrimMargin),
      imageLookup([this]() -> Cache<QString, QString>& { return productImageCache; },
                  [this](QStringList ids, CancellationToken token) {
                      return FetchProductImages(std::move(ids), std::move(token));
                  },
                  ImageFreshnessMarginSeconds) {
    IapManager::LatePurchaseRedeemed.Add(this, &StoreManager::OnLatePurchaseRedeemed);
}

Task<bool> StoreManager::StartupAsync() {
    co_await Yield();
    co_return true;
}

// Purchasing initialisation

Task<bool> StoreManager::TryInitializePurchasingAsync(StoreItemPtr storeItem,
                                                      bool showFullScreenLoadingScreen, bool showErrorPopup) {
    // The fixed flags mean: try at once without asking, and offer no retry. The result is a single
    // attempt, followed by at most one popup with an Ok button.
    return InitializePurchasingAsync(std::move(storeItem), showFullScreenLoadingScreen, true, false,
                                     showErrorPopup);
}

Task<bool> StoreManager::InitializePurchasingWithRetryPopupAsync(StoreItemPtr storeItem,
                                                                 bool showFullScreenLoadingScreen,
                                                                 bool silentTryFirst) {
    // The fixed flags mean: keep offering a retry, and show no separate error popup. This ends
    // only when the item can be bought or the player declines the popup.
    return InitializePurchasingAsync(std::move(storeItem), showFullScreenLoadingScreen, silentTryFirst, true,
                                     false);
}

// Answers true only when the player taps refresh. Without a retry the single button answers false,
// and so does a missing popup manager, which keeps the loop in InitializePurchasingAsync from
// spinning without a popup.
Task<bool> StoreManager::ShowInitializationPopup(bool withRetry) {
    const Ref<PopupManager> popups = PopupManager::Instance();
    if (!popups) {
        co_return false;
    }
    const TaskCompletionSource<bool> chosen;
    PopupData popup;
    popup.title = QString();
    popup.message =
        PurchasingError::GetIapNotInitializedPopupMessage(StorePurchases::IapInitializedFailureReason());
    if (withRetry) {
        popup.confirmText = I2Loc::Get("Settings/REFRESH_BUTTON");
        popup.cancelText = I2Loc::Get("Common/CLOSE");
        // The lambdas copy the completion source, and the copies share one result, so the tap
        // reaches the coroutine that waits below.
        popup.confirmCallback = {this, [chosen] { chosen.TrySetResult(true); }};
        popup.cancelCallback = {this, [chosen] { chosen.TrySetResult(false); }};
    } else {
        popup.confirmText = I2Loc::Get("Common/Ok");
        popup.confirmCallback = {this, [chosen] { chosen.TrySetResult(false); }};
    }
    popups->Instantiate(popup);
    co_return co_await chosen.GetTask();
}

// Each pass of the loop makes one attempt, preceded by the popup unless the first try is silent.
// With a retry popup and no silent first try, the path is: popup, refresh, attempt, back to the
// top, and true if the item is ready or the popup again if not.
Task<bool> StoreManager::InitializePurchasingAsync(StoreItemPtr storeItem, bool showFullScreenLoadingScreen,
                                                   bool silentTryFirst, bool showRetryPopup,
                                                   bool showErrorPopup) {
    // A null item and an item that is not paid with real money need no billing service, so they
    // return here and the item is not null in the rest of the method.
    if (IsPurchasingInitializedFor(storeItem)) {
        co_return true;
    }
    bool isRetry = false;
    bool tryNext = silentTryFirst;
    while (true) {
        if (!tryNext) {
            // Success of the previous attempt is noticed here, before the player is asked again.
            // On the first pass there has been no attempt and the check at the top still holds.
            if (isRetry && IsPurchasingInitializedFor(storeItem)) {
                co_return true;
            }
            if (!co_await ShowInitializationPopup(ReinitializeIap())) {
                co_return false;
            }
            isRetry = true;
        }
        // Created anew on each pass, and optional so that it can be taken down before the scope
        // ends.
        std::optional<LoadingGuard> overlay;
        if (showFullScreenLoadingScreen) {
            overlay = LoadingManager::ShowFullScreenLoadingScreen();
        }
        const double began = Clock::RealTime();
        const bool initialized = co_await StorePurchases::InitIapAsync();
        // A running service is not enough: the item also needs its localised price, which stays
        // empty when the service does not offer the product.
        const bool priced = storeItem && !storeItem->Data().CurrencyCost.Price().isEmpty();
        if (overlay) {
            // A retry keeps the overlay up long enough to be seen, so that the tap visibly did something.
            const double remaining = MinimumRetryOverlaySeconds - (Clock::RealTime() - began);
            // A retry that failed after 0.1 s waits another 0.2 s. One that succeeded, or took 0.3
            // s or longer, does not wait.
            if (isRetry && (!initialized || !priced) && remaining > 0) {
                co_await Delay(Seconds(remaining));
            }
            // The overlay has to be gone before a popup follows, either below or at the top of the
            // next pass.
            overlay.reset();
        }
        // The result is not judged here. The next pass checks the item afresh and either returns
        // true or shows the popup with the latest failure reason.
        if (showRetryPopup) {
            isRetry = true;
            tryNext = false;
            continue;
        }
        if (initialized && priced) {
            co_return true;
        }
        if (showErrorPopup) {
            co_await ShowInitializationPopup(false);
        }
        co_return false;
    }
}

// The store of given cards

bool StoreManager::CheckProductForCollectibles(const ProductPtr& product, const QString&,
                                               const QStringList&) {
    if (!product) {
        return false;
    }
    // One item that can still be bought is enough. A limit below 1 means no limit; with a limit of
    // 3, two earlier purchases let the item through and three do not.
    return std::ranges::any_of(product->StoreItems(), [](const StoreItemPtr& item) {
        return item && item->IsPurchasable() &&
               (item->PurchaseLimitCount() < 1 || item->UserPurchaseCount() < item->PurchaseLimitCount());
    });
}

bool StoreManager::CheckProductForAvailableItems(const ProductPtr& product) {
    // The check reads neither the type nor the ids, so empty ones give the same answer.
    return CheckProductForCollectibles(product, {}, {});
}

void StoreManager::OpenDynamicStore(QString collectibleType, QStringList collectibleIds, QString,
                                    OwnedCallback<> cb) {
    ShowDynamicStore(std::move(collectibleType), std::move(collectibleIds), std::move(cb));
}

// The parameters are taken by value because the coroutine goes on after OpenDynamicStore has
// returned.
Task<> StoreManager::ShowDynamicStore(QString collectibleType, QStringList collectibleIds,
                                      OwnedCallback<> cb) {
    std::optional<LoadingGuard> overlay = LoadingManager::ShowFullScreenLoadingScreen();
    const DynamicStorePtr store =
        co_await StoreService::Instance()->FetchDynamicStore(collectibleType, collectibleIds);
    // The overlay is dropped before the result is shown, since it blocks the screen and navigation
    // follows directly.
    overlay.reset();
    ProductList kept;
    // A failed fetch leaves the list empty and so ends in the same popup as a store with nothing
    // left to buy.
    if (store) {
        for (const ProductPtr& product : store->Products()) {
            if (CheckProductForCollectibles(product, collectibleType, collectibleIds)) {
                kept.append(product);
            }
        }
    }
    // Two or more products open the list, a single one goes straight to its detail page, and none
    // brings up the popup.
    if (kept.size() > 1) {
        auto data = std::make_shared<StoreInitializationData>();
        data->Products = kept;
        data->CollectibleType = collectibleType;
        data->CollectibleIds = collectibleIds;
        Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain,
                                        LayoutDefinitions::GetDynamicStoreScreen(data));
    } else if (kept.size() == 1) {
        const auto data = std::make_shared<ProductDetailInitializationData>(kept.first(), StoreType::Dynamic,
                                                                            collectibleIds);
        Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain,
                                        LayoutDefinitions::GetProductDetailScreen(data));
    } else {
        ShowNoDynamicProductsPopup();
    }
    // Runs on all three outcomes, so a caller can end its waiting state here. It does not wait for
    // the player to close what was opened.
    cb();
}

Task<> StoreManager::ShowNoDynamicProductsPopup() {
    const Ref<PopupManager> popups = PopupManager::Instance();
    if (!popups) {
        co_return;
    }
    // The icon is a rich-text tag with the edition's colour put in for %1, and is handed to the
    // translation as a parameter so that each language can place it in its own sentence.
    const QString icon = QString("<sprite=\"TradeIconForMessages\" name=\"TradeIconForMessages_0\" color=%1>")
                             .arg(TradeIconColour());
    PopupData popup;
    popup.title = I2Loc::Get("Store/NO_DYNAMIC_PRODUCTS_TITLE");
    popup.message = I2Loc::Get("Store/NO_DYNAMIC_PRODUCTS_MESSAGE", {icon});
    popup.confirmText = I2Loc::Get("Common/Ok");
    popups->Instantiate(popup);
}

// Products by id

Task<ProductPtr> StoreManager::GetProductByIdAsync(QString productId,
                                                   Task<std::optional<ProductList>> fetchProductsTask,
                                                   CancellationToken token) {
    const std::optional<ProductList> products = co_await fetchProductsTask;
    // Cancellation is checked after the wait, since it may have come while the fetch was running.
    // Null therefore stands for a cancelled fetch, a failed one or an id that is not in the list.
    if (token.IsCancelled() || !products) {
        co_return nullptr;
    }
    // The whole list is cached, not only the product that was asked for, since the images have
    // already been fetched.
    CacheProductImages(*products);
    for (const ProductPtr& product : *products) {
        if (product && product->Id() == productId) {
            co_return product;
        }
    }
    co_return nullptr;
}

Task<ProductPtr> StoreManager::FetchStoreFrontProduct(QString productId, CancellationToken token) {
    return GetProductByIdAsync(productId, StoreService::Instance()->FetchStoreFrontProductsAsync(token),
                               token);
}

Task<ProductPtr> StoreManager::FetchDpmProduct(QString productId, CancellationToken token) {
    return GetProductByIdAsync(productId, StoreService::Instance()->FetchDPM(token), token);
}

Task<ProductPtr> StoreManager::FetchStoreProduct(QString productId, CancellationToken token) {
    return StoreService::Instance()->FetchStoreFrontProductAsync(std::move(productId), std::move(token));
}

Task<ProductList> StoreManager::FetchDynamicStoreProduct(QStringList collectibleIds) {
    const auto products = co_await StoreService::Instance()->FetchDynamicStoreProductsAsync(
        StoreService::DynamicTypeCard, collectibleIds);
    // A failed fetch becomes an empty list, so callers cannot tell it from an answer without
    // products.
    co_return products.value_or(ProductList());
}

Task<StoreService::ProductRecords> StoreManager::FetchProductInfo(QStringList productIds) {
    const auto records =
        co_await StoreService::Instance()->FetchProductInfo(StoreService::FindProductRequest(productIds));
    if (records) {
        CacheProductImages(*records);
    }
    // Passed on as it came, so a caller can still tell a failed fetch, which has no value, from an
    // empty answer.
    co_return records;
}

Task<StoreService::ProductsWithPacks> StoreManager::FetchProductInfoWithPackData(QStringList productIds) {
    const auto found = co_await StoreService::Instance()->FetchProductInfoWithPackData(
        StoreService::FindProductWithPacksRequest(productIds));
    if (found.products) {
        CacheProductImages(*found.products);
    }
    co_return found;
}

Task<StoreService::ProductsWithPacksAndCounts>
StoreManager::FetchProductInfoWithPackDataAndCounts(QStringList productIds, CancellationToken token) {
    const auto found = co_await StoreService::Instance()->FetchProductInfoWithPackAndCountData(
        StoreService::FindProductWithPacksRequest(productIds), token);
    if (found.products) {
        CacheProductImages(*found.products);
    }
    co_return found;
}

Task<ProductList> StoreManager::FetchProductsInfoWithPackDataAndCounts(QStringList productIdList,
                                                                       CancellationToken token) {
    const auto found = co_await FetchProductInfoWithPackDataAndCounts(productIdList, token);
    ProductList products;
    // A failed fetch gives an empty list. The pack definitions and purchase counts cover the whole
    // answer, so every product is built with the same ones.
    for (const ProductData& record : found.products.value_or(QList<ProductData>())) {
        products.append(
            std::make_shared<Product>(record, QString(), found.packDefinitions, found.purchaseCounts));
    }
    co_return products;
}

void StoreManager::CacheProductImages(const QList<ProductData>& records) {
    for (const ProductData& record : records) {
        productImageCache.Add(record.Id, record.Image);
    }
}

void StoreManager::CacheProductImages(const ProductList& products) {
    for (const ProductPtr& product : products) {
        // Product lists may hold null entries, which are passed over.
        if (product) {
            productImageCache.Add(product->Id(), product->Data().Image);
        }
    }
}

Task<StoreManager::ImageAnswer> StoreManager::GetGroupedProductImagesAsync(QStringList productIds,
                                                                           CancellationToken token) {
    return imageLookup.GetGroupedAsync(std::move(productIds), std::move(token));
}

Task<StoreManager::ImageLookup::Fetched> StoreManager::FetchProductImages(QStringList ids,
                                                                          CancellationToken token) {
    StoreService::FindProductRequest request(ids);
    request.AddImageSelect();
    const auto records = co_await StoreService::Instance()->FetchProductInfo(request, token);
    // The error text marks the failure. On success it is empty, and ids that the service does not
    // know are simply absent from the pairs.
    if (!records) {
        co_return {std::nullopt, "Failed to fetch products"};
    }
    QList<std::pair<QString, QString>> images;
    for (const ProductData& record : *records) {
        images.append({record.Id, record.Image});
    }
    co_return {images, QString()};
}

// The purchase sequence

bool StoreManager::CheckConnectionForPurchase() {
    if (NetworkUtility::IsInternetReachable()) {
        return true;
    }
    // The popup only informs and is not awaited. The answer is false even when no popup can be
    // shown.
    if (const Ref<PopupManager> popups = PopupManager::Instance()) {
        PopupData popup;
        popup.title = QString();
        popup.message =
            I2Loc::Get("Store/FAILED_TO_INIT_PURCHASING_MSG") + " " + I2Loc::Get("Common/Cannot Connect");
        popup.confirmText = I2Loc::Get("Common/Ok");
        popups->Instantiate(popup);
    }
    return false;
}

// Decides what a screen does after an item was bought somewhere else. The strongest need is tested
// first: fetching again, then drawing again, then nothing. The bought item must not be null.
StoreManager::PurchaseFollowUp StoreManager::FollowUpOfPurchaseElsewhere(const ProductList& shown,
                                                                         const StoreItemPtr& bought) {
    const auto product = std::ranges::find_if(shown, [&](const ProductPtr& candidate) {
        return candidate && candidate->Id() == bought->ProductId();
    });
    if (product != shown.end()) {
        if ((*product)->RequiresRefreshOnPurchase() || bought->RequiresRefreshOnPurchase()) {
            return PurchaseFollowUp::Refetch;
        }
        // The limited item on this screen may be another object than the bought one, so the new
        // count is copied over by id before the screen is drawn again.
        if ((*product)->ContainsPurchaseLimitedItem()) {
            for (const StoreItemPtr& item : (*product)->StoreItems()) {
                if (item->Id() != bought->Id()) {
                    continue;
                }
                item->SetUserPurchaseCount(bought->UserPurchaseCount());
                // Stock figures come from the service, so an item that shows them needs fresh
                // data; for any other the copied count is enough.
                return ShowsStock(*bought) ? PurchaseFollowUp::Refetch : PurchaseFollowUp::Redraw;
            }
        }
    }
    // Reached when the product is not shown, or is shown but has no matching limited item. Buying
    // packs then still redraws the screen. The refresh flag matters only for products not shown,
    // as it has led to a refetch above otherwise.
    const bool redraw = bought->RequiresRefreshOnPurchase() || bought->GetRedeemable().HasPacks();
    return redraw ? PurchaseFollowUp::Redraw : PurchaseFollowUp::None;
}

// Finds an item with which the initialisation can be started. Null means that every item is ready,
// which includes an empty list; the products themselves must not be null.
StoreItemPtr StoreManager::FirstItemAwaitingPurchasing(const ProductList& products) {
    for (const ProductPtr& product : products) {
        for (const StoreItemPtr& item : product->StoreItems()) {
            if (!IsPurchasingInitializedFor(item)) {
                return item;
            }
        }
    }
    return nullptr;
}

// Returns the screen's own item that matches the bought one by id, or null when the product does
// not contain it.
StoreItemPtr StoreManager::TakePurchaseCount(const ProductPtr& product, const StoreItemPtr& bought,
                                             int numItems) {
    for (const StoreItemPtr& item : product->StoreItems()) {
        if (item->Id() != bought->Id()) {
            continue;
        }
        // A count of zero leaves the item's present count alone, so it cannot be used to reset it.
        if (numItems != 0) {
            item->SetUserPurchaseCount(numItems);
        }
        return item;
    }
    return nullptr;
}

bool StoreManager::ShowsStock(const StoreItem& item) {
    return item.IsAtPurchaseLimit() || item.IsSoldOut() || item.ShowCount();
}

bool StoreManager::IsPurchasingInitializedFor(const StoreItemPtr& storeItem) {
    // Only real-money items depend on billing, so a null item and one paid with game currency
    // count as ready.
    if (!storeItem || !storeItem->IsIap()) {
        return true;
    }
    return StorePurchases::IsIapInitialized() && !storeItem->Data().CurrencyCost.Price().isEmpty();
}

Task<bool> StoreManager::PreverifyRegistration(StoreItemPtr storeItem) {
    // The warning concerns real money only; items bought with game currency go on without a popup.
    if (!storeItem->IsIap()) {
        co_return true;
    }
    co_return co_await IapWarnings::CheckForIapWarningPopup();
}

// True only when the balance covers the price. Once the popup for more currency has been shown the
// answer is false, even if the player has earned enough meanwhile, so the purchase has to be
// started again.
Task<bool> StoreManager::PreverifyPurchaseAsync(std::optional<CurrencyCostData> costData) {
    if (!costData) {
        co_return false;
    }
    const auto profile = Profile::ProfileManager::CurrentProfile();
    // Without a profile both balances count as zero, so any price above zero falls short.
    const int gems = profile ? profile->Gems() : 0;
    const int coins = profile ? profile->Coins() : 0;
    int shortfall = 0;
    CurrencyType currency = CurrencyType::None;
    // Gems are tested first, and only one currency is reported. A price of 100 gems against a
    // balance of 60 gives a shortfall of 40 gems, even if coins are short as well.
    if (gems < costData->Gems) {
        shortfall = costData->Gems - gems;
        currency = CurrencyType::Gems;
    } else if (coins < costData->Coins) {
        shortfall = costData->Coins - coins;
        currency = CurrencyType::Coins;
    }
    if (currency == CurrencyType::None) {
        co_return true;
    }
    const Ref<PopupManager> popups = PopupManager::Instance();
    if (!popups) {
        co_return false;
    }
    // Only the popup's callbacks hold the source: a way of earning coins closes the popup with neither
    // answer, the last copy goes with it and the task is cancelled, which ends the check as well.
    Task<bool> closed;
    {
        const TaskCompletionSource<bool> answer;
        // The task has to be taken inside this block, because the local source is gone once the
        // block ends.
        closed = answer.GetTask();
        popups->InstantiateGetMoreCurrencyPopup(
            shortfall, currency, PopupManager::CurrencyExpenseType::PURCHASE,
            {Lifetime::Forever(), [answer] { answer.TrySetResult(false); }},
            {Lifetime::Forever(), [answer] { answer.TrySetResult(false); }});
    }
    co_await UnlessCancelled(closed);
    co_return false;
}

// Each stage that stops the purchase returns a failed result of its own, so the caller gets an
// answer on every path. The redemption callback runs only if the purchase is actually attempted.
Task<IapCbData> StoreManager::InitiatePurchaseSequenceAsync(StoreItemPtr storeItem, QString source,
                                                            StoreType storeType,
                                                            RedemptionCompleteCallback redemptionCompleteCb,
                                                            AnalyticsMetadata existingMetadata) {
    if (!storeItem) {
        VELog::LogError("Trying to purchase a null store item");
        co_return IapCbData::GenerateFailed(FailReason::None, "Trying to purchase a null store item");
    }
    if (!IsPurchasingInitializedFor(storeItem)) {
        // Runs on without being awaited: the caller gets its failure at once while the popup is
        // open. A successful retry does not resume this purchase; the player has to tap again.
        InitializePurchasingWithRetryPopupAsync(storeItem, true, false);
        co_return IapCbData::GenerateFailed(FailReason::PurchasingUnavailable,
                                            "Trying to purchase an uninitialized store item");
    }
    TrackStoreEvent("store.purchase_clicked", storeItem, storeType, existingMetadata);
    if (!co_await PreverifyRegistration(storeItem)) {
        co_return IapCbData::GenerateFailed(FailReason::None, "Purchasing not verified");
    }
    // Items without a confirmation skip the balance check as well as the popup and go straight to
    // the attempt.
    if (!storeItem->RequiresPurchaseConfirmation()) {
        co_return co_await AttemptPurchaseAsync(storeItem, source, redemptionCompleteCb);
    }
    // The balance is checked before the confirmation, so nobody is asked to confirm a purchase
    // that they cannot pay for.
    if (!co_await PreverifyPurchaseAsync(storeItem->Data().CurrencyCost)) {
        co_return IapCbData::GenerateFailed(FailReason::None, "Not enough currency for the purchase");
    }
    const Ref<PopupManager> popups = PopupManager::Instance();
    if (!popups) {
        co_return IapCbData::GenerateFailed(FailReason::None, "The purchase could not be confirmed");
    }
    const TaskCompletionSource<bool> confirmed;
    PopupData popup;
    popup.title = I2Loc::Get("Store/PURCHASE_CONFIRMATION_TITLE");
    popup.message = I2Loc::Get("Store/PURCHASE_CONFIRMATION_MESSAGE");
    popup.confirmText = I2Loc::Get("Common/Ok");
    popup.cancelText = I2Loc::Get("Common/Cancel");
    popup.confirmCallback = {this, [confirmed] { confirmed.TrySetResult(true); }};
    popup.cancelCallback = {this, [confirmed] { confirmed.TrySetResult(false); }};
    popups->Instantiate(popup);
    if (!co_await confirmed.GetTask()) {
        // The screens wait for an answer; a failure without a reason needs no follow-up of theirs.
        TrackStoreEvent("store.purchase_cancelled", storeItem, storeType, existingMetadata);
        co_return IapCbData(false, FailReason::None, "The user cancelled the purchase", std::nullopt);
    }
    const IapCbData result = co_await AttemptPurchaseAsync(storeItem, source, redemptionCompleteCb);
    // Sent after the attempt has ended, whatever its result, so this event records the player's
    // consent and not a successful payment.
    TrackStoreEvent("store.purchase_confirmed", storeItem, storeType, existingMetadata);
    co_return result;
}

Task<IapCbData> StoreManager::AttemptPurchaseAsync(StoreItemPtr storeItem, QString source,
                                                   RedemptionCompleteCallback redemptionCompleteCb) {
    // Declared outside the block so that the result survives it while the overlay is gone before
    // the celebration or the error popup starts.
    PurchaseResult result;
    {
        // Released on every way out, a failure included, so that navigation never stays locked.
        const LoadingGuard overlay =
            LoadingManager::ShowFullScreenLoadingScreen({.Timeout = LoadingOptions::NoTimeout});
        result = co_await StorePurchases::PurchaseAsync(storeItem, source);
    }
    // Not awaited, so the caller has the result while packs are still being opened. The callback
    // reports the end of that part.
    CelebrationRedemption(storeItem, result, redemptionCompleteCb);
    // Only the base part is returned; the response with the redemption stays with the celebration.
    co_return static_cast<const IapCbData&>(result);
}

Task<> StoreManager::CelebrationRedemption(StoreItemPtr storeItem, PurchaseResult purchaseResult,
                                           RedemptionCompleteCallback redemptionCompleteCb) {
    // Both are needed: a success without a response has nothing to celebrate and takes the failure
    // path below.
    if (purchaseResult.Success && purchaseResult.Response) {
        const auto& response = *purchaseResult.Response;
        if (response.RedemptionData && response.RedemptionData->UserProfile) {
            // The profile is updated before the event goes out, so that listeners which read it
            // find the state after the purchase.
            Profile::ProfileManager::Instance()->UpdateCurrentUserProfile(
                response.RedemptionData->UserProfile, false, true);
        }
        GlobalEventDispatcher::Dispatcher().Dispatch(
            ProductPurchasedEvent(storeItem, response.PurchaseCount));
        const bool acquired = co_await CelebrationRedemptionAsync(response.RedemptionData);
        // The callback comes after the celebration and gets success, whether something was
        // acquired, and the new purchase count.
        if (redemptionCompleteCb) {
            redemptionCompleteCb(true, acquired, response.PurchaseCount);
        }
        co_return;
    }
    // Read again after the attempt, since the failure handling needs to know whether the item is
    // ready now and not whether it was before.
    const bool initialized = IsPurchasingInitializedFor(storeItem);
    co_await PurchasingError::ProcessFailedPurchaseAsync(initialized, purchaseResult.Reason,
                                                         purchaseResult.FailMessage);
    if (redemptionCompleteCb) {
        // The count of -1 stands for "no count", which keeps a failure apart from a real count of
        // zero.
        redemptionCompleteCb(false, false, -1);
    }
}

Task<bool> StoreManager::CelebrationRedemptionAsync(Redemption::RedemptionResponseDataPtr redemptionData) {
    // Opens the packs, plays the celebration and announces the acquisition.
    const bool acquired =
        co_await Redemption::RedemptionAcquisitionHelper::AcquireAsync(redemptionData, false, nullptr);
    // Applied once more after the acquisition, with a different first flag from the update that
    // the callers make before it.
    if (redemptionData && redemptionData->UserProfile) {
        Profile::ProfileManager::Instance()->UpdateCurrentUserProfile(redemptionData->UserProfile, true,
                                                                      true);
    }
    // Progression is refreshed only when the redemption brought experience points, and the hook
    // may be unset.
    if (acquired && redemptionData->Xp > 0 && RefreshMainProgression) {
        RefreshMainProgression();
    }
    co_return acquired;
}

void StoreManager::OnLatePurchaseRedeemed(const QString& endpoint, const Value& data) {
    // The event covers every endpoint, so late redemptions that belong to other features are
    // passed over here.
    if (endpoint == StoreService::PurchaseEndpoint) {
        DeliverLatePurchase(data);
    }
}

// The data is taken by value, because the event's reference need not last beyond the first
// suspension.
Task<> StoreManager::DeliverLatePurchase(Value data) {
    const auto response = IapManager::ReadResponse<StoreService::PurchaseResponse>(data);
    // Without redemption data there is nothing to hand out or show, so the delivery ends quietly.
    if (!response || !response->RedemptionData) {
        co_return;
    }
    if (response->RedemptionData->UserProfile) {
        Profile::ProfileManager::Instance()->UpdateCurrentUserProfile(response->RedemptionData->UserProfile,
                                                                      false, true);
    }
    // Same order as after a direct purchase, with the profile first. The purchase event and the
    // completion callback are left out, as there is neither a store item nor a waiting caller
    // here.
    co_await CelebrationRedemptionAsync(response->RedemptionData);
}

} // namespace Vexlin::Store
