#pragma once

#include "core/caching/Cache.h"
#include "core/network/GroupedIdLookup.h"
#include "core/startup/IStartupSystemAsync.h"
#include "core/startup/StartupSingleton.h"
#include "engine/events/OwnedCallback.h"
#include "features/store/business/StorePurchases.h"
#include "features/store/business/StoreScreenData.h"
#include "features/store/data/StoreService.h"

namespace Vexlin::Store {

/// The store's manager: gets platform purchasing ready for an item, runs the one purchase sequence behind
/// every buy button and hands what was bought to the acquire path, opens the store of given cards, fetches
/// products by id, and answers product images from a cache or with one request per frame.
class StoreManager : public StartupSingleton<StoreManager>, public IStartupSystemAsync {
public:
    using PurchaseResult = StorePurchases::PurchaseResult;
    /// Told once the purchase and its rewards are done: purchased, acquired, the new purchase count.
    using RedemptionCompleteCallback = OwnedCallback<bool, bool, int>;
    using ImageAnswer = std::pair<std::optional<StringMap<QString>>, QString>;

    static constexpr quint32 ImageCacheExpirySeconds = 6000;
    static constexpr quint32 ImageCacheBound = 500;
    static constexpr quint32 ImageCacheTrimMargin = 20;
    static constexpr quint32 ImageFreshnessMarginSeconds = 60;

    /// Refreshes the season progression after experience was earned; empty until progression exists.
    static inline std::function<void()> RefreshMainProgression;

    StoreManager();

    std::optional<bool> Enabled() const override { return true; }
    Task<bool> StartupAsync() override;

    // Purchasing initialisation for an item
    Task<bool> TryInitializePurchasingAsync(StoreItemPtr storeItem, bool showFullScreenLoadingScreen,
                                            bool showErrorPopup);
    Task<bool> InitializePurchasingWithRetryPopupAsync(StoreItemPtr storeItem,
                                                       bool showFullScreenLoadingScreen, bool silentTryFirst);
    Task<bool> InitializePurchasingAsync(StoreItemPtr storeItem, bool showFullScreenLoadingScreen,
                                         bool silentTryFirst, bool showRetryPopup, bool showErrorPopup);

    // The store of given cards
    void OpenDynamicStore(QString collectibleType, QStringList collectibleIds, QString setId,
                          OwnedCallback<> cb = {});
    static bool CheckProductForCollectibles(const ProductPtr& product, const QString& collectibleType,
                                            const QStringList& collectibleIds);
    static bool CheckProductForAvailableItems(const ProductPtr& product);

    // Products by id
    Task<ProductPtr> FetchStoreFrontProduct(QString productId, CancellationToken token = {});
    Task<ProductPtr> FetchDpmProduct(QString productId, CancellationToken token = {});
    Task<ProductPtr> FetchStoreProduct(QString productId, CancellationToken token = {});
    Task<ProductPtr> GetProductByIdAsync(QString productId,
                                         Task<std::optional<ProductList>> fetchProductsTask,
                                         CancellationToken token = {});
    Task<ProductList> FetchDynamicStoreProduct(QStringList collectibleIds);
    Task<StoreService::ProductRecords> FetchProductInfo(QStringList productIds);
    Task<StoreService::ProductsWithPacks> FetchProductInfoWithPackData(QStringList productIds);
    Task<StoreService::ProductsWithPacksAndCounts>
    FetchProductInfoWithPackDataAndCounts(QStringList productIds, CancellationToken token = {});
    Task<ProductList> FetchProductsInfoWithPackDataAndCounts(QStringList productIdList,
                                                             CancellationToken token = {});
    /// The look-ups of one frame share one request.
    Task<ImageAnswer> GetGroupedProductImagesAsync(QStringList productIds, CancellationToken token = {});
    void CacheProductImages(const QList<ProductData>& records);
    void CacheProductImages(const ProductList& products);

    // The purchase sequence
    Task<IapCbData> InitiatePurchaseSequenceAsync(StoreItemPtr storeItem, QString source, StoreType storeType,
                                                  RedemptionCompleteCallback redemptionCompleteCb,
                                                  AnalyticsMetadata existingMetadata = {});
    static bool IsPurchasingInitializedFor(const StoreItemPtr& storeItem);
    /// The first item of the products that cannot be bought until purchasing starts up, or none.
    static StoreItemPtr FirstItemAwaitingPurchasing(const ProductList& products);
    /// After the user's purchase of `bought` came back: the product's own copy of the item, with the purchase
    /// count that the store answered (0 leaves it), or none when the product does not hold the item.
    static StoreItemPtr TakePurchaseCount(const ProductPtr& product, const StoreItemPtr& bought,
                                          int numItems);
    /// Whether an item shows its stock (a count, a limit reached, sold out), which only a fresh read gets
    /// right after a purchase.
    static bool ShowsStock(const StoreItem& item);
    /// Without a connection, tells the user that buying cannot start, and answers false.
    static bool CheckConnectionForPurchase();

    /// What a module that shows `shown` does about a purchase made elsewhere, once it is on show again.
    enum class PurchaseFollowUp { None, Redraw, Refetch };
    /// Copies the new purchase count into the shown store item that was bought.
    static PurchaseFollowUp FollowUpOfPurchaseElsewhere(const ProductList& shown, const StoreItemPtr& bought);
    static Task<bool> PreverifyRegistration(StoreItemPtr storeItem);
    static Task<bool> PreverifyPurchaseAsync(std::optional<CurrencyCostData> costData);
    Task<IapCbData> AttemptPurchaseAsync(StoreItemPtr storeItem, QString source,
                                         RedemptionCompleteCallback redemptionCompleteCb);
    /// Runs on by itself; nobody awaits it.
    Task<> CelebrationRedemption(StoreItemPtr storeItem, PurchaseResult purchaseResult,
                                 RedemptionCompleteCallback redemptionCompleteCb);
    Task<bool> CelebrationRedemptionAsync(Redemption::RedemptionResponseDataPtr redemptionData);

private:
    using ImageLookup = GroupedIdLookup<QString>;

    Task<ImageLookup::Fetched> FetchProductImages(QStringList ids, CancellationToken token);
    /// A receipt redeemed with no screen waiting: its goods are delivered as any purchase's.
    void OnLatePurchaseRedeemed(const QString& endpoint, const Value& data);
    Task<> DeliverLatePurchase(Value data);
    Task<> ShowDynamicStore(QString collectibleType, QStringList collectibleIds, OwnedCallback<> cb);
    Task<> ShowNoDynamicProductsPopup();
    Task<bool> ShowInitializationPopup(bool withRetry);

    Cache<QString, QString> productImageCache;
    ImageLookup imageLookup;
};

} // namespace Vexlin::Store
