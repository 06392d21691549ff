/*
 * Defines what the store client sends and receives: endpoint names, the records that map C++
 * members to the keys on the wire, and the coroutines that exchange them. Request records build on
 * the shared Request, except the purchase forms, which are records of their own. Response records
 * are layered, each layer adding a part such as packs or profile data to the one below it. The
 * fetch methods take a request or its raw arguments and answer with a pointer, an optional, a list
 * or a small result struct, so callers must expect a part to be absent.
 */
#pragma once

#include "core/network/Service.h"
#include "core/network/VexlinWebRequest.h"
#include "core/network/records/Request.h"
#include "core/network/records/Response.h"
#include "features/store/data/PurchaseReceipts.h"
#include "features/store/data/PurchasingError.h"
#include "features/store/data/StoreModels.h"

namespace Vexlin::Store {

/// The client of the store back end: stores, dynamic stores, showcases, product records and the records of
/// purchases, which StorePurchases sends. It keeps no state; failures come back as empty results, never as
/// exceptions.
class StoreService : public Service<StoreService> {
public:
    static constexpr auto FetchStoreEndpoint = "store://store";
    static constexpr auto PurchaseEndpoint = "store://purchase";
    static constexpr auto IapCodesEndpoint = "store://iaps/find";
    static constexpr auto DynamicStoreEndpoint = "store://dynamic_store/find";
    static constexpr auto FeaturedStoreEndpoint = "store://showcase_products";
    static constexpr auto DirectPurchaseModuleStoreEndpoint = "store://direct_purchase_showcase";
    // The one endpoint here with the packs prefix; the others start with store.
    static constexpr auto DrovelPacksEndpoint = "packs://packs/showcase_data";
    static constexpr auto FIND_PRODUCTS_ENDPOINT = "store://products/find_by_id";
    static constexpr auto FIND_PRODUCTS_WITH_COUNTS_ENDPOINT = "store://products/find_by_id_for_profile";
    static constexpr auto TypeFront = "store_front";
    static constexpr auto TypeCurrency = "currency";
    static constexpr auto DynamicTypeCard = "card";
    static constexpr auto PurchaseSourceStore = "store";
    static constexpr auto PurchaseSourceDynamicStore = "dynamic_store";
    static constexpr auto PurchaseSourceSwrve = "swrve";
    /// Every purchase names this platform, whatever the device.
    static constexpr auto PurchasePlatform = "android";

    struct FetchStoreRequest : Request {
        RECORD(FetchStoreRequest, Request);
        FetchStoreRequest() = default;
        explicit FetchStoreRequest(const QStringList& typeIds);
    };

    // Declares no field of its own: the type ids and the product id both travel in state inherited
    // from Request.
    struct FetchStoreProductRequest : FetchStoreRequest {
        RECORD(FetchStoreProductRequest, FetchStoreRequest);
        FetchStoreProductRequest() = default;
        FetchStoreProductRequest(const QStringList& typeIds, const QString& productId);
    };

    // One type covers the whole list of ids, so collectibles of two types take two requests.
    struct FetchDynamicStoreRequest : Request {
        RECORD(FetchDynamicStoreRequest, Request);
        FetchDynamicStoreRequest() = default;
        FetchDynamicStoreRequest(const QString& collectibleType, const QStringList& collectibleIds);
    };

    struct IapCodesRequest : Request {
        RECORD(IapCodesRequest, Request);
        // The app filter is added even by the default constructor, so this request can't be
        // created without it.
        IapCodesRequest() { AddAppFilter(); }
    };

    struct FindProductRequest : Request {
        RECORD(FindProductRequest, Request);
        FindProductRequest() = default;
        // One request can look up many products. A default-constructed one gets no id filter.
        explicit FindProductRequest(const QStringList& productIds) { AddFilter("id", productIds); }
        // Neither constructor selects "img"; a caller that wants it has to call this before
        // sending.
        void AddImageSelect() { AddSelect("img"); }
    };

    struct FindProductWithPacksRequest : FindProductRequest {
        RECORD(FindProductWithPacksRequest, FindProductRequest);
        // On by default, so choosing this type is enough to ask for packs; a caller sets it only
        // to turn them off.
        FIELD(bool, WithPacks, "with_packs", true);
        FindProductWithPacksRequest() = default;
        explicit FindProductWithPacksRequest(const QStringList& productIds)
            : FindProductRequest(productIds) {}
    };

    // The ids go out as a plain field of the record, not through AddFilter as in
    // FindProductRequest.
    struct FetchShowcasePackRequest : Request {
        RECORD(FetchShowcasePackRequest, Request);
        FIELD(QStringList, packIds, "pack_ids");
    };

    // Not a Request, so it has no filters or selects. ProductPurchaseRequest extends it with the
    // category and the source of the purchase.
    struct PurchaseRequest {
        RECORD(PurchaseRequest);
        FIELD(QString, Platform, "platform", PurchasePlatform);
        FIELD(QString, ProductId, "product_id");
        FIELD(QString, StoreItemId, "store_item_id");
        /// Only platform purchases carry one.
        SPARSE_FIELD(std::optional<VexlinReceiptData>, Receipt, "receipt");
    };

    struct ProductPurchaseRequest : PurchaseRequest {
        RECORD(ProductPurchaseRequest, PurchaseRequest);
        FIELD(QString, CategoryId, "category_id");
        FIELD(QString, Source, "source");
    };

    /// The form sent for platform purchases.
    struct IapProductPurchaseRequest : ProductPurchaseRequest {
        // Adds no field: the keys are those of ProductPurchaseRequest, and only the type tells the
        // two forms apart.
        RECORD(IapProductPurchaseRequest, ProductPurchaseRequest);
    };

    struct PurchaseResponseBase {
        RECORD(PurchaseResponseBase);
        /// How often the user has now bought the item.
        FIELD(int, PurchaseCount, "purchase_count");
    };

    struct PurchaseResponse : PurchaseResponseBase {
        RECORD(PurchaseResponse, PurchaseResponseBase);
        FIELD(Redemption::RedemptionResponseDataPtr, RedemptionData, "redemption_response");
        FIELD(CurrencyCostData, CostData, "currency_cost");

        // RedemptionData may be null; testing it first makes the answer false then, instead of
        // dereferencing it.
        bool HasValidCustomization() const {
            return RedemptionData && RedemptionData->HasValidCustomization();
        }
        QString ToString() const;
    };

    // The optional lets an answer without "products" be told from one whose list is empty.
    struct FindProductResponse {
        RECORD(FindProductResponse);
        FIELD(std::optional<QList<ProductData>>, Products, "products");
    };

    struct FindProductWithPacksResponse : FindProductResponse {
        RECORD(FindProductWithPacksResponse, FindProductResponse);
        FIELD(std::optional<Redemption::PackDefinitionMap>, PackDefinitionModels, "pack_definitions");
    };

    // Carries the profile record as it arrives; ProductsWithPacksAndCounts hands callers a
    // PurchaseCounts instead.
    struct FindProductWithPacksAndCountDataResponse : FindProductWithPacksResponse {
        RECORD(FindProductWithPacksAndCountDataResponse, FindProductWithPacksResponse);
        FIELD(std::optional<StoreProfileData>, ProfileData, "profile_data");
    };

    // Holds the same three parts as FindProductWithPacksAndCountDataResponse, but its products sit
    // under "showcase_products", not "products". The two can't replace each other.
    struct ProductResponse {
        RECORD(ProductResponse);
        FIELD(std::optional<QList<ProductData>>, Products, "showcase_products");
        FIELD(std::optional<Redemption::PackDefinitionMap>, PackDefinitionModels, "pack_definitions");
        FIELD(std::optional<StoreProfileData>, ProfileData, "profile_data");
    };

    /// Its packs sit beside "status" and "error", not under "data".
    struct ShowcasePackResponse : Response<> {
        RECORD(ShowcasePackResponse, Response<>);
        FIELD(std::optional<QList<Packs::PackDefinitionModel>>, data, "packs");
    };

    struct IapCodesData {
        RECORD(IapCodesData);
        FIELD(std::optional<QList<InAppPurchaseData>>, InAppPurchases, "iaps");
    };

    using ProductRecords = std::optional<QList<ProductData>>;
    using PackDefinitions = std::optional<Redemption::PackDefinitionMap>;
    // A result for callers, not a wire record. The two members are empty independently, so test
    // each one before use.
    struct ProductsWithPacks {
        ProductRecords products;
        PackDefinitions packDefinitions;
    };
    struct ProductsWithPacksAndCounts {
        ProductRecords products;
        PackDefinitions packDefinitions;
        std::optional<PurchaseCounts> purchaseCounts;
    };

    // Whole stores. A cancelled fetch, or one without data, gives none.
    Task<StorePtr> FetchStore(QString storeType, CancellationToken token = {});
    // Arguments come by value because a coroutine keeps copies in its frame, while a reference
    // could dangle across a co_await. A QStringList passed with a token picks this overload over
    // the template, since a non-template wins a tie. A type that merely converts to QStringList
    // picks the template instead, so convert it first.
    Task<StorePtr> FetchStores(QStringList storeTypes, CancellationToken token = {});
    /// The store that holds that product.
    Task<StorePtr> FetchStoresProduct(QStringList storeTypes, QString productId,
                                      CancellationToken token = {});
    /// Posts a store request; publishes the customization definitions that the answer carries.
    template <class TRequest>
    Task<StorePtr> FetchStores(TRequest request, CancellationToken token);

    /// Every product of the main store, newest first; products without a release date come last.
    Task<std::optional<ProductList>> FetchStoreFrontProductsAsync(CancellationToken token = {});
    Task<ProductPtr> FetchStoreFrontProductAsync(QString productId, CancellationToken token = {});
    Task<std::optional<ProductList>> FetchShowcaseProductsAsync(CancellationToken token = {});
    // Feeds FeaturedCarouselModule, which tells the two empty results apart: nullopt leaves its
    // scroll view as it was, while an empty list sets it up again with zero cells. Both show its
    // empty state.
    Task<std::optional<ProductList>> FetchDPM(CancellationToken token = {});
    /// Sends a prepared showcase request and builds its products without a category.
    Task<std::optional<ProductList>> FetchProducts(VexlinWebRequest<Response<ProductResponse>> request,
                                                   CancellationToken token);

    // Takes no token, like the product variant below, so a caller can't cancel it and should check
    // after the co_await that the answer is still wanted.
    Task<DynamicStorePtr> FetchDynamicStore(QString collectibleType, QStringList collectibleIds);
    Task<std::optional<ProductList>> FetchDynamicStoreProductsAsync(QString collectibleType,
                                                                    QStringList collectibleIds);
    /// Throws when the answer has no envelope.
    Task<QList<Packs::PackDefinitionModel>> FetchDrovelPacks(QStringList ids, CancellationToken token = {});

    // Gives raw ProductData records, not the Product objects that the showcase and store front
    // calls return.
    Task<ProductRecords> FetchProductInfo(FindProductRequest request, CancellationToken token = {});
    // Takes the base request by value: a FindProductWithPacksRequest passed here is cut down to
    // FindProductRequest and loses its with_packs field.
    Task<ProductsWithPacks> FetchProductInfoWithPackData(FindProductRequest request);
    Task<ProductsWithPacksAndCounts> FetchProductInfoWithPackAndCountData(FindProductWithPacksRequest request,
                                                                          CancellationToken token = {});
    /// Shows the server-error popup when the answer has an error.
    Task<std::optional<QList<InAppPurchaseData>>> FetchIapCodesAsync();

private:
    static void Log(const QString& message);
};

} // namespace Vexlin::Store
