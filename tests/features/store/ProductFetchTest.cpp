/*
 * Checks that StoreManager caches product pictures as a side effect of a finished fetch, and that
 * a cancelled fetch caches none. The cache is observed from outside, by counting the product
 * requests that reach the sandbox server.
 */
#include "engine/records/Json.h"
#include "features/store/business/StoreManager.h"
#include "features/store/data/StoreService.h"
#include "tests/support/app/ServerTest.h"

namespace Vexlin::Testing {
namespace {

using namespace Store;

class ProductFetchTest : public ServerTest {
protected:
    static ProductList Products() {
        const auto product = [](const char* id) {
            return std::make_shared<Product>(
                FromJson<ProductData>(QString(R"({"id": "%1", "image": "%1.png"})").arg(id).toUtf8()),
                "category", std::nullopt, std::nullopt);
        };
        return {product("p1"), product("p2")};
    }

    /// The requests that asked the server for pictures because they were not cached.
    size_t ImageRequestsAfterAskingFor(const QString& id) {
        // The count is a running total for the whole test, not for this call, so an unchanged
        // number means the picture came from the cache.
        Await(manager->GetGroupedProductImagesAsync({id}));
        return sandbox.Requests(StoreService::FIND_PRODUCTS_ENDPOINT).size();
    }

    // Members are initialised in this order, so the user is signed in before the manager is
    // created.
    QString profileId = SignInAs("DemoCollector");
    SingletonRef<StoreManager> manager = StoreManager::Create();
};

TEST_F(ProductFetchTest, ACancelledFetchGivesNoProductAndCachesNoPicture) {
    const CancellationSource source;
    // The product list is already complete, so only the cancelled token can make this fetch come
    // back empty.
    source.Cancel();
    EXPECT_FALSE(Await(manager->GetProductByIdAsync(
        "p1", Task<std::optional<ProductList>>::Completed(Products()), source.Token())));
    EXPECT_EQ(ImageRequestsAfterAskingFor("p1"), 1) << "the server was asked for the picture";

    const ProductPtr found =
        Await(manager->GetProductByIdAsync("p2", Task<std::optional<ProductList>>::Completed(Products())));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->Id(), "p2");
    // Still 1, the request made for p1 above: asking for p2 added none.
    EXPECT_EQ(ImageRequestsAfterAskingFor("p2"), 1) << "the fetched products' pictures are cached";
}

} // namespace
} // namespace Vexlin::Testing
