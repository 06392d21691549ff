/*
 * Drives the sets screen and the award progress screen through their deep links, and checks both
 * what the user sees and what the app sends. Each test signs in afresh, follows a link, acts on
 * the screen and then reads the last recorded request to an endpoint. Where an action must or must
 * not cause a request, the test compares the number of requests before and after it.
 */
#include "engine/objects/Scenes.h"
#include "features/sets/data/SetCollectionService.h"
#include "features/sets/presentation/collection/SortFilterMenuController.h"
#include "tests/support/app/Journey.h"
#include "ui/navigation/deeplinks/DeepLinkManager.h"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

namespace Vexlin::Testing {
namespace {

using Sets::SetCollectionService;
using SetCollection = Journey;

TEST_F(SetCollection, TheSetsLinkShowsTheUsersSetsAndTheModeSwitchShowsAll) {
    LaunchSignedIn();
    ASSERT_TRUE(Await(DeepLinkManager::Navigate("sets", DeepLinkSource::LINK_WIDGET)));
    WaitFor("Crests");
    const auto index = Requests(SetCollectionService::GetSetsEndpoint);
    // The checks below call back(), which has no defined result on an empty list, so the test must
    // stop here if nothing was asked.
    ASSERT_FALSE(index.empty());
    EXPECT_EQ(index.back().Json().at("mode"), "mine");
    EXPECT_EQ(index.back().Json().at("page_count"), 100);
    EXPECT_FALSE(Requests(SetCollectionService::SetsContextEndpoint).empty());
    EXPECT_TRUE(Sees(Locator::Containing(" ET")));
    EXPECT_EQ(Analytics().Count("sets.filter"), 0) << "the first mode is not a change";
    // Gives the screen two more seconds before the picture is taken; the texts waited for above
    // can be there earlier than the rest.
    StepTime(2s);
    Screenshot("sets/collection-mine");

    Tap("SetMode");
    Tap(Term("Sets/ALL_SETS"));
    WaitFor("Horizon");
    // The requests are read again because index was taken before the switch and its last entry
    // still says "mine".
    EXPECT_EQ(Requests(SetCollectionService::GetSetsEndpoint).back().Json().at("mode"), "all");
    // The count goes from 0 to 1: opening the screen in its first mode is not recorded, choosing
    // another one is.
    EXPECT_EQ(Analytics().Count("sets.filter"), 1);
    StepTime(2s);
    Screenshot("sets/collection-all");

    Type("SetSearch", "zzz");
    // The search is typed first and then submitted with Enter; the request checked below must
    // carry the typed text.
    PressEnter();
    WaitFor(Term("Sets/NO_SETS_FOUND"));
    EXPECT_EQ(Requests(SetCollectionService::GetSetsEndpoint).back().Json().at("search"), "zzz");
    Screenshot("sets/collection-none");
}

TEST_F(SetCollection, ATapOnASetsCoverOpensTheSet) {
    LaunchSignedIn();
    ASSERT_TRUE(Await(DeepLinkManager::Navigate("sets", DeepLinkSource::LINK_WIDGET)));
    WaitFor("Crests");
    StepTime(1s);
    // The middle of a tile is its cover picture.
    Tap(Locator("SetTile").Nth(0));
    WaitFor("SetHeader");
}

TEST_F(SetCollection, TwoOptionsOfOneFilterAreSentAsAListAndNamedOnTheScreen) {
    LaunchSignedIn();
    ASSERT_TRUE(Await(DeepLinkManager::Navigate("sets", DeepLinkSource::LINK_WIDGET)));
    WaitFor("Crests");
    EXPECT_EQ(TextOf("SetFilters"), Term("Common/ALL"));
    // The options are taken from the menu's own data, so the test does not depend on what the
    // filters are called. At least two are needed, as the steps below index 0 and 1.
    const auto menu = Scenes::FindComponent<Vexlin::SetCollection::SortFilterMenuController>();
    ASSERT_TRUE(menu);
    const QList<SortFilter::FilterDataPtr> options = menu->GetSortFilterData()->Filters();
    ASSERT_GE(options.size(), 2);
    EXPECT_EQ(menu->GetSortFilterData()->GetSortKey(), 0) << "the first sort is active";

    // Baseline for both halves of the test: confirming an untouched menu must leave this count as
    // it is, and confirming two chosen options must raise it.
    const size_t before = Requests(SetCollectionService::GetSetsEndpoint).size();
    Tap("SetSortFilter");
    WaitFor(options[1]->Name);
    Tap(Term("Common/Ok"));
    WaitUntilGone(options[1]->Name);
    // A request sent late would escape a check made right after the menu closes, so a second
    // passes before the count is compared.
    StepTime(1s);
    EXPECT_EQ(Requests(SetCollectionService::GetSetsEndpoint).size(), before) << "unchanged sends nothing";

    Tap("SetSortFilter");
    WaitFor(options[1]->Name);
    Tap(options[0]->Name);
    Tap(options[1]->Name);
    StepTime(1s);
    Screenshot("sets/collection-sort-filter");
    Tap(Term("Common/Ok"));
    // The screen joins the chosen names in the order of the options, so two options A and B read
    // "A, B".
    WaitFor(options[0]->Name + ", " + options[1]->Name);
    // The names can show before the request is recorded. Without this wait, back() could return
    // the older, unfiltered request.
    ASSERT_TRUE(StepUntil([&] { return Requests(SetCollectionService::GetSetsEndpoint).size() > before; }));
    const auto sent = Requests(SetCollectionService::GetSetsEndpoint).back().Json();
    ASSERT_TRUE(sent.at("filter_fields").as_object().contains("year")) << boost::json::serialize(sent);
    // Both options belong to the field "year", so they must arrive as one array of two values and
    // not as one value replacing the other.
    EXPECT_EQ(sent.at("filter_fields").at("year").as_array().size(), 2u);
    // The sort was never touched, yet it is sent: the active first sort, key 0, goes out as
    // created_at with false.
    EXPECT_EQ(sent.at("sorts"), boost::json::parse(R"([{"created_at": false}])"));
    StepTime(1s);
    Screenshot("sets/collection-filtered");
}

TEST_F(SetCollection, TheAwardsLinkListsProgressAndSearchesByTitle) {
    LaunchSignedIn();
    ASSERT_TRUE(Await(DeepLinkManager::Navigate("awards", DeepLinkSource::LINK_WIDGET)));
    WaitFor("AwardProgressRow");
    StepTime(2s);
    Screenshot("sets/award-progress");
    Tap("AwardSortFilter");
    // The screen offers no sorts or filters yet.
    WaitFor(Term("Popups/SORT_FILTER_NOTHING"));
    StepTime(1s);
    Screenshot("sets/award-sort-filter");
    PressBack();
    WaitUntilGone(Term("Popups/SORT_FILTER_NOTHING"));
    Type("AwardSearch", "velocity");
    PressEnter();
    WaitFor("Velocity set award");
    StepTime(1s);
    const auto progress = Requests("collections://set_award/progress");
    ASSERT_FALSE(progress.empty());
    // The title is sent as a "like" condition with the text as typed, in lower case, and still
    // finds "Velocity set award".
    EXPECT_EQ(progress.back().Json().at("filter_fields").at("title").at("like"), "velocity");
    EXPECT_EQ(CountSeen("AwardProgressRow"), 1);
    Screenshot("sets/award-progress-search");

    // Pulling the list down asks again for the same search, from the top.
    const size_t before = Requests("collections://set_award/progress").size();
    Drag(Locator("AwardProgressRow").Nth(0), {0, -1600});
    ASSERT_TRUE(StepUntil([&] { return Requests("collections://set_award/progress").size() > before; }));
    // A refresh that dropped the search would still raise the count, so the content of the new
    // request is checked too.
    EXPECT_EQ(
        Requests("collections://set_award/progress").back().Json().at("filter_fields").at("title").at("like"),
        "velocity");
    WaitFor("Velocity set award");
}

} // namespace
} // namespace Vexlin::Testing
