#include "features/curated/business/CuratedCollectionsService.h"
#include "tests/support/app/Journey.h"
#include "ui/navigation/deeplinks/DeepLinkManager.h"

namespace Vexlin::Testing {
namespace {

using Curated::CuratedCollectionsService;
using CuratedCollections = Journey;

TEST_F(CuratedCollections, TheCuratedTabListsTheUsersOwnThenEverybodys) {
    LaunchSignedIn();
    ASSERT_TRUE(
        Await(DeepLinkManager::Navigate("curated_collections:personal", DeepLinkSource::LINK_WIDGET)));
    WaitFor("CreateCollection");
    StepTime(1s);
    Screenshot("curated/own-empty");
    const auto own = Requests(CuratedCollectionsService::FIND_ENDPOINT);
    ASSERT_FALSE(own.empty());
    const auto body = own.back().Json();
    EXPECT_TRUE(body.at("filter_fields").as_object().contains("owner_profile_id"));
    EXPECT_FALSE(body.at("filter_fields").as_object().contains("featured"));
    EXPECT_EQ(body.at("page_count"), 25);
    EXPECT_EQ(body.at("search"), "");

    Tap("CollectionsMode");
    Tap(Term("CuratedCollections/OTHERS_COLLECTIONS"));
    WaitFor("Rookies of the Year");
    const auto all = Requests(CuratedCollectionsService::FIND_ENDPOINT).back().Json();
    EXPECT_FALSE(all.at("filter_fields").as_object().contains("owner_profile_id"));
    EXPECT_TRUE(all.at("filter_fields").at("featured").at("ne").is_null());
    StepTime(2s);
    Screenshot("curated/all");
}

/// A new collector's first showcase, from the sets screen's tab to a like on somebody else's.
TEST_F(CuratedCollections, ANewShowcaseIsFilledFeaturedAndSavedThenAnotherIsLiked) {
    LaunchSignedIn();
    ASSERT_TRUE(
        Await(DeepLinkManager::Navigate("curated_collections:personal", DeepLinkSource::LINK_WIDGET)));
    WaitFor("CreateCollection");
    Tap("CreateCollection");
    WaitFor(Term("CuratedCollections/TITLE_CHOOSE_COLLECTION_NAME"));
    Type(Locator::Term("CuratedCollections/ENTER_TITLE_PLACEHOLDER"), " My First ");
    Tap(Term("Common/CREATE"));
    WaitFor("AddFirstCard");
    const auto created = Requests(CuratedCollectionsService::COLLECTIONS_ENDPOINT);
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created.back().Json().at("name"), "My First");
    StepTime(1s);
    Screenshot("curated/new-empty");

    Tap("AddFirstCard");
    WaitFor("SelectionAdd");
    for (int count = 0; count < 3; ++count) {
        Tap(Locator("SelectionAdd").Nth(0));
        StepTime(0.5s);
    }
    Tap("PreviewSelection");
    WaitFor("AcceptSelection");
    Screenshot("curated/picker-preview");
    Tap("AcceptSelection");
    WaitFor("Apply");
    StepTime(1s);
    Screenshot("curated/editing-three");
    Tap("Apply");
    WaitFor(Term("CuratedCollections/SET_FEATURED_TO_SAVE"));
    Tap(Term("Common/Ok"));
    EXPECT_TRUE(Requests(CuratedCollectionsService::UPDATE_ENDPOINT).empty());

    Tap("AddFeatured");
    WaitFor("SelectionAdd");
    Tap(Locator("SelectionAdd").Nth(0));
    StepTime(0.5s);
    Tap("AcceptSelection");
    WaitFor("Rename");
    Tap("Rename");
    WaitFor(Term("CuratedCollections/MSG_RENAME_COLLECTION"));
    Type(Locator::Term("CuratedCollections/ENTER_TITLE_PLACEHOLDER"), "My Keepers");
    Tap(Term("Common/APPLY"));
    WaitUntilGone(Term("CuratedCollections/MSG_RENAME_COLLECTION"));
    Tap("Apply");
    WaitUntilTrue("the update",
                  [&] { return !Requests(CuratedCollectionsService::UPDATE_ENDPOINT).empty(); });
    WaitFor("CollectionMenu");
    const auto update = Requests(CuratedCollectionsService::UPDATE_ENDPOINT).back().Json();
    EXPECT_EQ(update.at("name"), "My Keepers");
    EXPECT_TRUE(update.as_object().contains("featured"));
    EXPECT_EQ(update.at("addCollectibles").as_array().size(), 3u);
    StepTime(1s);
    Screenshot("curated/saved");

    PressBack();
    WaitFor("CollectionsMode");
    Tap("CollectionsMode");
    Tap(Term("CuratedCollections/OTHERS_COLLECTIONS"));
    WaitFor("Rookies of the Year");
    StepTime(1s);
    Tap(Locator("Like").Nth(0));
    WaitFor("5");
    WaitUntilTrue("the like", [&] { return !Requests(CuratedCollectionsService::LIKE_ENDPOINT).empty(); });
    Screenshot("curated/liked");

    Tap("Rookies of the Year");
    WaitFor("CollectionTitle");
    StepTime(2s);
    Screenshot("curated/rookies");
}

} // namespace
} // namespace Vexlin::Testing
