/*
 * Fetches stores, products, packs and purchase codes from the server and turns the answers into
 * model objects or plain records. Most methods only build a request and pass it to a shared
 * coroutine or poster, which checks the answer before its data is read. Failure is mostly a null
 * pointer or an empty optional, kept apart from an empty list, which means that the server
 * answered with no products. Where a token is taken, cancellation is generally tested straight
 * after the await, before anything is logged or dispatched.
 */
#include "features/store/data/StoreService.h"

#include "core/events/GlobalEventDispatcher.h"
#include "core/logging/VELog.h"
#include "core/network/Drovel.h"
#include "core/network/NetworkUtility.h"
#include "engine/records/Json.h"
#include "features/customization/data/CustomizationDefinitionsUpdatedEvent.h"
#include "ui/popups/PopupManager.h"

#include <algorithm>
#include <numeric>

namespace Vexlin::Store {

StoreService::FetchStoreRequest::FetchStoreRequest(const QStringList& typeIds) {
    AddFilter("type_ids", ValueMap{{KEY_HAS_ANY, typeIds}});
}

// The base constructor has already added the type filter, so the request carries both: the store
// types and the one product.
StoreService::FetchStoreProductRequest::FetchStoreProductRequest(const QStringList& typeIds,
                                                                 const QString& productId)
    : FetchStoreRequest(typeIds) {
    AddFilter("product", ValueMap{{"id", productId}});
}

StoreService::FetchDynamicStoreRequest::FetchDynamicStoreRequest(const QString& collectibleType,
                                                                 const QStringList& collectibleIds) {
    AddFilter("collectible_type", collectibleType);
    AddFilter("collectible_ids", collectibleIds);
}

// RedemptionData may be null and is then printed as "null"; the cost is printed in either case.
QString StoreService::PurchaseResponse::ToString() const {
    return "\nRedemptionData:" + (RedemptionData ? RedemptionData->ToString() : QString("null")) +
           "\nCostData:" + CostData.ToString();
}

void StoreService::Log(const QString& message) {
    VELog::Log("<color=lime>[StoreService]</color> " + message);
}

// Every typed store fetch ends here. The request is taken by value because the callers are plain
// functions that return the task at once; a reference to their temporary would dangle when the
// coroutine resumes. Cancellation, a missing response and missing data all give nullptr, so a
// caller that must tell them apart has to look at its own token.
template <class TRequest>
Task<StorePtr> StoreService::FetchStores(TRequest request, CancellationToken token) {
    const auto answer = co_await Drovel::PostForAnswer<StoreData>(FetchStoreEndpoint, request, token);
    if (token.IsCancelled()) {
        co_return nullptr;
    }
    if (!answer.Response || !answer.Response->Data) {
        co_return nullptr;
    }
    const StoreData& data = *answer.Response->Data;
    // Customization definitions arrive along with the store but belong to another feature, so they
    // are passed on as an event. It goes out before the Store is built, and not at all for an
    // empty list.
    if (data.CustomizationDefinitions && !data.CustomizationDefinitions->isEmpty()) {
        Customization::CustomizationDefinitionsUpdatedEvent event;
        event.Data = *data.CustomizationDefinitions;
        GlobalEventDispatcher::Dispatcher().Dispatch(event);
    }
    // The answer is const, so the Store gets its own copy of the data and does not depend on the
    // answer after the return.
    co_return std::make_shared<Store>(data);
}

Task<StorePtr> StoreService::FetchStore(QString storeType, CancellationToken token) {
    return FetchStores(QStringList{storeType}, std::move(token));
}

Task<StorePtr> StoreService::FetchStores(QStringList storeTypes, CancellationToken token) {
    // Passing a FetchStoreRequest selects the template above. A QStringList argument picks this
    // overload instead, since a non-template function wins over an equally good template.
    return FetchStores(FetchStoreRequest(storeTypes), std::move(token));
}

Task<StorePtr> StoreService::FetchStoresProduct(QStringList storeTypes, QString productId,
                                                CancellationToken token) {
    return FetchStores(FetchStoreProductRequest(storeTypes, productId), std::move(token));
}

// Gives nullopt when the store could not be fetched or the fetch was cancelled, and an empty list
// when the store has no products.
Task<std::optional<ProductList>> StoreService::FetchStoreFrontProductsAsync(CancellationToken token) {
    const StorePtr store = co_await FetchStore(TypeFront, token);
    if (!store) {
        co_return std::nullopt;
    }
    const ProductList all = store->GetAllProducts();
    // Equal dates keep the category order, and undated products (the minimum date) come last.
    QList<qsizetype> order(all.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorts positions rather than products, because std::sort is not stable and the original
    // position is needed to break ties. For release dates 1 March, none, 5 March, 1 March the
    // order becomes 2, 0, 3, 1.
    std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        const DateTime first = all[a]->ReleaseDate();
        const DateTime second = all[b]->ReleaseDate();
        return first != second ? first > second : a < b;
    });
    ProductList products;
    for (const qsizetype index : order) {
        products.append(all[index]);
    }
    co_return products;
}

// The request already filters by product, yet the id is compared again here, so another product in
// the answer is never returned. A product that is not found gives null, just like a failed fetch.
Task<ProductPtr> StoreService::FetchStoreFrontProductAsync(QString productId, CancellationToken token) {
    const StorePtr store = co_await FetchStoresProduct({TypeFront}, productId, token);
    if (!store || token.IsCancelled()) {
        co_return nullptr;
    }
    for (const CategoryPtr& category : store->Categories()) {
        for (const ProductPtr& product : category->Products()) {
            if (product->Id() == productId) {
                co_return product;
            }
        }
    }
    co_return nullptr;
}

// Shared by the showcase and direct-purchase fetches, which differ only in endpoint and HTTP
// method. The products keep the order of the answer; unlike the store classes, nothing here sorts
// them.
Task<std::optional<ProductList>>
StoreService::FetchProducts(VexlinWebRequest<Response<ProductResponse>> request, CancellationToken token) {
    const auto answer = co_await request.SendAsync(token);
    // Tested before the response, so a cancelled fetch ends without the error line below.
    if (token.IsCancelled()) {
        co_return std::nullopt;
    }
    if (!answer.Response || !answer.Response->Data) {
        VELog::LogError("FetchProducts received a null response from the server on Home Product Fetch!");
        co_return std::nullopt;
    }
    const ProductResponse& data = *answer.Response->Data;
    std::optional<PurchaseCounts> counts;
    if (data.ProfileData) {
        counts = data.ProfileData->PurchaseCounts;
    }
    ProductList products;
    // A missing product list counts as an empty one, so the result is an empty list and not
    // nullopt. The temporary from value_or lives until the loop ends, as the range-for binds it
    // directly.
    for (const ProductData& product : data.Products.value_or(QList<ProductData>())) {
        products.append(std::make_shared<Product>(product, QString(), data.PackDefinitionModels, counts));
    }
    co_return products;
}

Task<std::optional<ProductList>> StoreService::FetchShowcaseProductsAsync(CancellationToken token) {
    return FetchProducts(NetworkUtility::CreatePostWebRequest<Response<ProductResponse>>(
                             FeaturedStoreEndpoint, Request(), Server::Drovel),
                         std::move(token));
}

Task<std::optional<ProductList>> StoreService::FetchDPM(CancellationToken token) {
    return FetchProducts(NetworkUtility::CreateGetWebRequest<Response<ProductResponse>>(
                             DirectPurchaseModuleStoreEndpoint, Server::Drovel),
                         std::move(token));
}

// Takes no token and passes a default one, so callers cannot cancel this fetch. A failure gives
// nullptr without a log line here.
Task<DynamicStorePtr> StoreService::FetchDynamicStore(QString collectibleType, QStringList collectibleIds) {
    const auto answer = co_await Drovel::PostForAnswer<DynamicStoreData>(
        DynamicStoreEndpoint, FetchDynamicStoreRequest(collectibleType, collectibleIds), {});
    if (!answer.Response || !answer.Response->Data) {
        co_return nullptr;
    }
    co_return std::make_shared<DynamicStore>(*answer.Response->Data);
}

Task<std::optional<ProductList>> StoreService::FetchDynamicStoreProductsAsync(QString collectibleType,
                                                                              QStringList collectibleIds) {
    const DynamicStorePtr store =
        co_await FetchDynamicStore(std::move(collectibleType), std::move(collectibleIds));
    if (!store) {
        co_return std::nullopt;
    }
    // Already sorted by sort_order, which the DynamicStore constructor sees to.
    co_return store->Products();
}

Task<QList<Packs::PackDefinitionModel>> StoreService::FetchDrovelPacks(QStringList ids,
                                                                       CancellationToken token) {
    FetchShowcasePackRequest request;
    request.packIds = ids;
    const auto answer = co_await NetworkUtility::CreatePostWebRequest<ShowcasePackResponse>(
                            DrovelPacksEndpoint, request, Server::Drovel)
                            .SendAsync(token);
    // Unlike the other fetches, this one reports a missing answer by throwing, so whoever awaits
    // it must be ready to catch. An answer without data is no failure and gives an empty list.
    if (!answer.Response) {
        throw std::runtime_error("The showcase packs came without an answer");
    }
    co_return answer.Response->data.value_or(QList<Packs::PackDefinitionModel>());
}

// Returns the raw product records; turning them into Product objects is left to the caller.
Task<StoreService::ProductRecords> StoreService::FetchProductInfo(FindProductRequest request,
                                                                  CancellationToken token) {
    const auto answer =
        co_await Drovel::PostForAnswer<FindProductResponse>(FIND_PRODUCTS_ENDPOINT, request, token);
    if (token.IsCancelled()) {
        co_return std::nullopt;
    }
    // The checks run from the outside in: the answer as a whole, then its response, then the data.
    // Each one guards the dereference that follows and logs its own line, so the log shows how far
    // the fetch got.
    if (!answer) {
        VELog::LogError("FetchProductInfo failed: product info fetch had an error!");
        co_return std::nullopt;
    }
    if (!answer.Response) {
        VELog::LogError("FetchProductInfo failed: product info fetch returned a null response");
        co_return std::nullopt;
    }
    if (!answer.Response->Data) {
        VELog::LogError("FetchProductInfo failed: product info fetch returned null data");
        co_return std::nullopt;
    }
    co_return answer.Response->Data->Products.value_or(QList<ProductData>());
}

namespace {

/// Logs the failure lines of the two product fetches with packs; true when the answer has data.
template <class TAnswer>
bool HasProductData(const TAnswer& answer, const QString& operation) {
    // Built up front because all three failure paths log it. A missing response or missing data
    // logs its specific line first and then this one; a failed answer logs this one alone.
    const QString hadError = operation + " failed: product info fetch had an error!";
    if (!answer) {
        VELog::LogError(hadError);
        return false;
    }
    if (!answer.Response) {
        VELog::LogError(operation + " failed: product info fetch returned a null response");
        VELog::LogError(hadError);
        return false;
    }
    if (!answer.Response->Data) {
        VELog::LogError(operation + " failed: product info fetch returned null data");
        VELog::LogError(hadError);
        return false;
    }
    return true;
}

} // namespace

Task<StoreService::ProductsWithPacks> StoreService::FetchProductInfoWithPackData(FindProductRequest request) {
    const auto answer =
        co_await Drovel::PostForAnswer<FindProductWithPacksResponse>(FIND_PRODUCTS_ENDPOINT, request, {});
    if (!HasProductData(answer, "FetchProductInfoWithPackData")) {
        // A failure gives a default-constructed result. A success without a product list gives an
        // empty list together with whatever pack definitions came.
        co_return {};
    }
    const FindProductWithPacksResponse& data = *answer.Response->Data;
    co_return {data.Products.value_or(QList<ProductData>()), data.PackDefinitionModels};
}

Task<StoreService::ProductsWithPacksAndCounts>
StoreService::FetchProductInfoWithPackAndCountData(FindProductWithPacksRequest request,
                                                   CancellationToken token) {
    const auto answer = co_await Drovel::PostForAnswer<FindProductWithPacksAndCountDataResponse>(
        FIND_PRODUCTS_WITH_COUNTS_ENDPOINT, request, token);
    // Must come before HasProductData, which would otherwise log a cancelled fetch without data as
    // a failure.
    if (token.IsCancelled()) {
        co_return {};
    }
    if (!HasProductData(answer, "FetchProductInfoWithPackAndCountData")) {
        co_return {};
    }
    const FindProductWithPacksAndCountDataResponse& data = *answer.Response->Data;
    // Stays empty when the answer has no profile data or the profile has no counts. The models
    // then treat each item as bought 0 times.
    std::optional<PurchaseCounts> counts;
    if (data.ProfileData) {
        counts = data.ProfileData->PurchaseCounts;
    }
    co_return {data.Products.value_or(QList<ProductData>()), data.PackDefinitionModels, counts};
}

Task<std::optional<QList<InAppPurchaseData>>> StoreService::FetchIapCodesAsync() {
    const auto answer = co_await Drovel::PostForAnswer<IapCodesData>(IapCodesEndpoint, IapCodesRequest(), {});
    const bool hasData = answer.Response && answer.Response->Data;
    // An answer can carry data and a server error at once. Only data without an error skips the
    // popup; data with an error shows the popup and is still returned below; no data shows the
    // popup and gives nullopt.
    if (hasData && !answer.ServerError()) {
        co_return answer.Response->Data->InAppPurchases.value_or(QList<InAppPurchaseData>());
    }
    // The popup is not awaited, and without a popup manager the fetch simply goes on to its
    // result.
    if (const Ref<PopupManager> popups = PopupManager::Instance()) {
        popups->DisplayServerErrorPopup(answer, "Fetching the purchase codes");
    }
    if (hasData) {
        co_return answer.Response->Data->InAppPurchases.value_or(QList<InAppPurchaseData>());
    }
    co_return std::nullopt;
}

} // namespace Vexlin::Store
