#include "cards/collectibles/CollectibleService.h"
#include "tests/support/app/Journey.h"
#include "ui/navigation/deeplinks/DeepLinkManager.h"

#include <boost/json/object.hpp>

namespace Vexlin::Testing {
namespace {

using Collectibles::CollectibleService;

struct UserCollection : Journey {
    /// The first card query of a category page: it carries the page's parallel.
    std::optional<boost::json::object> PageQuery() {
        for (const auto& request : Requests(CollectibleService::BinderFindEndpoint)) {
            const boost::json::object body = request.Json().as_object();
            const auto* fields = body.if_contains("filter_fields");
            if (fields && fields->is_object() && fields->as_object().contains("parallel_id")) {
                return body;
            }
        }
        return std::nullopt;
    }
};

TEST_F(UserCollection, TheOwnCollectionHasOnePagePerParallelEachPagedBySeventyFive) {
    LaunchSignedIn();
    ASSERT_TRUE(Await(DeepLinkManager::Navigate("collection", DeepLinkSource::LINK_WIDGET)));
    WaitUntilTrue("a page of cards", [&] { return PageQuery().has_value(); });
    StepTime(5s);
    Screenshot("collection/mine");
    EXPECT_EQ(Requests(CollectibleService::BinderIndexEndpoint).size(), 1);
    EXPECT_EQ(PageQuery()->at("page_count"), 75);
    EXPECT_EQ(PageQuery()->at("mode"), "mine");
}

} // namespace
} // namespace Vexlin::Testing
