/*
 * Drives the curated collection screens against the sandbox server: listing, creating, editing,
 * liking, copying, picking and deleting. Most tests check both sides of a step, the words on
 * screen and the JSON of the request that was sent. Requests(...).back() is the newest request to
 * an endpoint, so a test first waits for something that shows the step has happened. Each test
 * signs in for itself, and those that need particular collections put their records into the
 * sandbox before that.
 */
#include "core/prefs/AppSettings.h"
#include "features/curated/business/CuratedCollectionsService.h"
#include "features/curated/presentation/CuratedCollectionScreens.h"
#include "features/curated/presentation/list/CuratedCollectionsController.h"
#include "features/profile/business/ProfileManager.h"
#include "tests/support/app/Journey.h"
#include "ui/navigation/Navigator.h"
#include "ui/navigation/deeplinks/DeepLinkManager.h"

#include <boost/json/serialize.hpp>

namespace Vexlin::Testing {
namespace {

using Curated::CuratedCollectionsService;
using CuratedCollections = Journey;

TEST_F(CuratedCollections, TheCuratedTabListsTheUsersOwnThenEverybodys) {
    // The sign-in has to come first, because the link below is built from the signed-in profile's
    // id.
    LaunchSignedIn();
    // A link may name the user by their own id, in any letter case.
    const QString ownId = Profile::ProfileManager::Instance()->ProfileId().toUpper();
    ASSERT_TRUE(Await(
        DeepLinkManager::Navigate("curated_collections:personal:" + ownId, DeepLinkSource::LINK_WIDGET)));
    WaitFor("CreateCollection");
    StepTime(1s);
    Screenshot("curated/own-empty");
    const auto own = Requests(CuratedCollectionsService::FIND_ENDPOINT);
    // Stops the test here if nothing was sent, since back() on an empty list is undefined.
    ASSERT_FALSE(own.empty());
    const auto body = own.back().Json();
    // The user's own list is narrowed by owner and not by featured card, so a collection without
    // one is still found.
    EXPECT_TRUE(body.at("filter_fields").as_object().contains("owner_profile_id"));
    EXPECT_FALSE(body.at("filter_fields").as_object().contains("featured"));
    EXPECT_EQ(body.at("page_count"), 25);
    EXPECT_EQ(body.at("search"), "");

    Tap("CollectionsMode");
    Tap(Term("CuratedCollections/OTHERS_COLLECTIONS"));
    WaitFor("Rookies of the Year");
    const auto all = Requests(CuratedCollectionsService::FIND_ENDPOINT).back().Json();
    EXPECT_FALSE(all.at("filter_fields").as_object().contains("owner_profile_id"));
    // Everybody's list asks for featured not equal to null, which leaves out collections that have
    // no featured card.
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
    // The spaces around the name are deliberate: the request checked below must carry "My First"
    // without them.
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
    // The first add button is looked up anew on each pass. These three taps account for the three
    // addCollectibles that the update is checked for.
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
    // Without a featured card, Apply explains what is needed and sends nothing. This also makes
    // the later wait sound, as the first update seen there must come from the second Apply.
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
    // The popup has to be gone before Apply is tapped, because a tap on something covered fails.
    WaitUntilGone(Term("CuratedCollections/MSG_RENAME_COLLECTION"));
    Tap("Apply");
    WaitUntilTrue("the update",
                  [&] { return !Requests(CuratedCollectionsService::UPDATE_ENDPOINT).empty(); });
    WaitFor("CollectionMenu");
    const auto update = Requests(CuratedCollectionsService::UPDATE_ENDPOINT).back().Json();
    // One update carries the new name, the featured card and the three cards together. The
    // collection was created as "My First", so "My Keepers" shows that the rename reached the
    // server.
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
    // The collection has four likes to begin with, so the user's own makes five. The next test
    // sees the same count fall back to 4 when a like fails.
    WaitFor("5");
    WaitUntilTrue("the like", [&] { return !Requests(CuratedCollectionsService::LIKE_ENDPOINT).empty(); });
    Screenshot("curated/liked");

    // Its count of likes lists who liked it, on the list and on the collection's own screen.
    Tap(Locator("LikeCount").Nth(0));
    WaitFor(Term("Social/LIKERS"));
    StepTime(1s);
    Screenshot("curated/likers");
    PressBack();
    WaitFor("Rookies of the Year");
    StepTime(1s);

    Tap("Rookies of the Year");
    WaitFor("CollectionTitle");
    StepTime(2s);
    Screenshot("curated/rookies");
    // The same control name is used on the list and on this screen. Here one collection is open,
    // so no index is given.
    Tap("LikeCount");
    WaitFor(Term("Social/LIKERS"));
    StepTime(1s);
    PressBack();
    WaitFor("CollectionTitle");
    StepTime(1s);

    // Its featured card opens on card detail, which can put the card into a new showcase of the user's.
    Tap(Locator("CollectibleThumbnail").Nth(0));
    WaitFor("Mode");
    StepTime(2s);
    Screenshot("curated/featured-detail");
    Tap("Lists");
    WaitFor(Term("CuratedCollections/ADD_TO_NEW"));
    Screenshot("curated/add-to-list");
    Tap(Term("CuratedCollections/ADD_TO_NEW"));
    WaitFor(Term("CuratedCollections/TITLE_CHOOSE_COLLECTION_NAME"));
    Type(Locator::Term("CuratedCollections/ENTER_TITLE_PLACEHOLDER"), "Goalies");
    Tap(Term("Common/CREATE"));
    WaitFor(Locator::Containing("was added to Goalies"));
    // The first showcase was created through this endpoint too, so the newest request is the one
    // for "Goalies".
    const auto made = Requests(CuratedCollectionsService::COLLECTIONS_ENDPOINT).back().Json();
    EXPECT_EQ(made.at("collectible_definition_ids").as_array().size(), 1u);
    // A showcase made from a card's detail starts with that card alone, and the card is also its
    // featured one. It can therefore be saved without the question that an empty new showcase led
    // to above.
    EXPECT_EQ(made.at("featured"), made.at("collectible_definition_ids").at(0));
    // After the message has had three seconds to pass, the choice of lists must still be there.
    StepTime(3s);
    WaitFor(Term("CuratedCollections/ADD_TO_NEW"));
}

/// Everybody's list: its sort and filter are kept, a like that fails goes back, and a copy of somebody's
/// collection is the user's to delete.
TEST_F(CuratedCollections, EverybodysListIsSortedLikedCopiedAndTheCopyDeleted) {
    LaunchSignedIn();
    ASSERT_TRUE(Await(DeepLinkManager::Navigate("curated_collections:public", DeepLinkSource::LINK_WIDGET)));
    WaitFor("Rookies of the Year");
    // A name in markup shows as it was written.
    Type("Search", "Click");
    PressEnter();
    WaitFor("<color=red><link=x>Click</link>");
    EXPECT_EQ(Requests(CuratedCollectionsService::FIND_ENDPOINT).back().Json().at("search"), "Click");
    Screenshot("curated/markup-name");
    // Searching for nothing brings the whole list back, which the rest of the test needs.
    Type("Search", "");
    PressEnter();
    WaitFor("Rookies of the Year");

    Tap("SortFilter");
    WaitFor(Term("Common/ZA"));
    Tap(Term("Common/ZA"));
    Tap(Term("Common/HAVE_LIKES"));
    Tap(Term("Common/Ok"));
    WaitUntilGone(Term("Common/ZA"));
    StepTime(1s);
    const auto sorted = Requests(CuratedCollectionsService::FIND_ENDPOINT).back().Json();
    // Z to A is sent as a sort on name with false, meaning not ascending.
    EXPECT_EQ(boost::json::serialize(sorted.at("sorts")), R"([{"name":false}])");
    // "Have likes" becomes a condition on the number of likers, greater than 0, so a collection
    // with one like passes and one with none does not.
    EXPECT_EQ(sorted.at("filter_fields").at("num_likers").at("gt"), 0);
    // The choice is written to the settings as well as sent, which is how it can be kept.
    EXPECT_EQ(AppSettings::AllCuratedCollectionsSortFilter.Value(), R"({"s":5,"f":[0]})");
    EXPECT_TRUE(Sees(Term("Common/HAVE_LIKES")));
    Screenshot("curated/all-sorted");

    // Offline, the like goes back and the failure is shown.
    sandbox.DropNext(CuratedCollectionsService::LIKE_ENDPOINT);
    ExpectProblem("can't connect");
    WaitFor("Rookies of the Year");
    Tap(Locator("Like").Nth(0));
    WaitFor(Term("Common/Ok"));
    Screenshot("curated/like-failed");
    Tap(Term("Common/Ok"));
    // The count is 4 again, as it was before the tap, so the failed like has left nothing behind.
    WaitFor("4");

    Tap("Rookies of the Year");
    WaitFor("CopyCollection");
    StepTime(1s);
    Tap("CopyCollection");
    WaitFor(Term("CuratedCollections/TITLE_CHOOSE_COLLECTION_NAME"));
    Type(Locator::Term("CuratedCollections/ENTER_TITLE_PLACEHOLDER"), "Mine");
    Tap(Term("Common/DUPLICATE"));
    WaitFor("CollectionMenu");
    // Copying has an endpoint of its own and is done in one request. The screen then shows the
    // copy under its new name, not the original.
    EXPECT_EQ(Requests(CuratedCollectionsService::COPY_ENDPOINT).size(), 1u);
    EXPECT_EQ(TextOf("CollectionTitle"), "Mine");
    StepTime(1s);
    Screenshot("curated/copy");

    Tap("CollectionMenu");
    WaitFor(Term("CuratedCollections/DELETE"));
    Tap(Term("CuratedCollections/DELETE"));
    WaitFor(Term("CuratedCollections/MSG_SURE_TO_DELETE_COLLECTION"));
    Tap(Term("Common/DELETE"));
    WaitFor("Rookies of the Year");
    // Deleting uses the endpoint that creating uses, so the method is what tells them apart. The
    // collection to delete is named by id in the filter.
    const auto deleted = Requests(CuratedCollectionsService::COLLECTIONS_ENDPOINT).back();
    EXPECT_EQ(deleted.method, "DELETE");
    EXPECT_TRUE(deleted.Json().at("filter_fields").at("id").is_string());
}

/// The name popup answers only callers that are still there: one that has gone while it was open hears
/// nothing, though its collection is made, and one that stays hears its cancel.
TEST_F(CuratedCollections, ANamePopupAnswersOnlyTheCallersStillThere) {
    LaunchSignedIn();
    /// Writes what it hears where the test reads it, so that a call after its end would show.
    struct Caller : LifetimeOwner {
        explicit Caller(QStringList& heard) {
            // Each callback is paired with this object, whose end is what silences it. The lambdas
            // write to the caller's list and not to a member, so the list can still be read after
            // the object has gone.
            Curated::CuratedCollectionsController::CreateCollection(
                std::nullopt, std::nullopt, {}, {},
                {this, [&heard](Curated::CreateCollectionResultCode, QString, QString,
                                QString) { heard << "failed"; }},
                {this, [&heard] { heard << "cancelled"; }},
                {this, [&heard](const Curated::CollectionInfoPtr& made) { heard << made->Name(); }});
        }
    };
    QStringList heardByGone;
    // Built in place, because the callbacks are tied to the object's own address and a moved or
    // copied Caller would be a different owner. The optional lets the test end it at a chosen
    // moment.
    std::optional<Caller> gone(std::in_place, heardByGone);
    WaitFor(Term("CuratedCollections/TITLE_CHOOSE_COLLECTION_NAME"));
    Screenshot("curated/name-popup");
    // The caller ends while its popup is still open, and the popup is then completed as usual.
    gone.reset();
    Type(Locator::Term("CuratedCollections/ENTER_TITLE_PLACEHOLDER"), "Left Behind");
    Tap(Term("Common/CREATE"));
    WaitUntilGone(Term("CuratedCollections/TITLE_CHOOSE_COLLECTION_NAME"));
    StepTime(1s);
    // The collection is still created once, so the end of the caller silences the answer but does
    // not stop the work.
    EXPECT_EQ(Requests(CuratedCollectionsService::COLLECTIONS_ENDPOINT).size(), 1u);
    EXPECT_TRUE(heardByGone.isEmpty()) << heardByGone.join(", ").toStdString();

    QStringList heardByStaying;
    // This one lives to the end of the test, so it is still there when the popup is cancelled.
    const Caller staying(heardByStaying);
    WaitFor(Term("CuratedCollections/TITLE_CHOOSE_COLLECTION_NAME"));
    Tap(Term("Common/Cancel"));
    WaitUntilGone(Term("CuratedCollections/TITLE_CHOOSE_COLLECTION_NAME"));
    StepTime(1s);
    // Comparing the whole list shows that the cancel was heard once and that neither of the other
    // callbacks ran.
    EXPECT_EQ(heardByStaying, QStringList{"cancelled"});
}

/// Another feature picks one of the user's collections that has a featured card; leaving without one says so.
TEST_F(CuratedCollections, APickOffersTheUsersFeaturedCollectionsAndLeavingCancels) {
    LaunchSignedIn("FoilFinder");
    QString picked;
    int cancelled = 0;
    Navigator::Url()->NavigateToUrl(
        Navigator::LayoutMiddleMain,
        Curated::CuratedCollectionScreens::SelectExistingCuratedCollectionScreen(
            {Lifetime::Forever(),
             [&](const Curated::CollectionInfoPtr& collection) { picked = collection->Name(); }},
            {Lifetime::Forever(), [&] { ++cancelled; }}));
    WaitFor("Rookies of the Year");
    EXPECT_FALSE(Sees("Goalkeepers")) << "it has no featured card";
    EXPECT_TRUE(Sees(Term("CuratedCollections/PICK_A_COLLECTION")));
    const auto body = Requests(CuratedCollectionsService::FIND_ENDPOINT).back().Json();
    // The picker sends the same condition on the featured card as everybody's list, so the server
    // leaves out collections without one.
    EXPECT_TRUE(body.at("filter_fields").at("featured").at("ne").is_null());
    Screenshot("curated/pick");

    Tap("Rookies of the Year");
    StepTime(1s);
    EXPECT_EQ(picked, "Rookies of the Year");
    // Choosing does not count as leaving: the screen stays open and the cancel has not been called
    // yet.
    EXPECT_EQ(cancelled, 0);
    PressBack();
    WaitUntilGone(Term("CuratedCollections/PICK_A_COLLECTION"));
    EXPECT_EQ(cancelled, 1) << "leaving the screen still tells the caller";
}

/// The user's own collection edited and left alone again: the featured card is removed only after a
/// question, leaving asks first, and discarding puts the cards back without a request.
TEST_F(CuratedCollections, EditsAreAskedAboutAndDiscardedWithoutARequest) {
    const QString id = "curated-own-keepers";
    // The record goes in before the launch, owned by the profile that signs in. Its featured card,
    // card-1, is also the first of its two cards, and the removal below depends on that order.
    sandbox.Control("records", {{"collection", "curated_collections"},
                                {"record",
                                 {{"id", id.toStdString()},
                                  {"app", "zezezuve"},
                                  {"profile_id", "democollector-zezezuve"},
                                  {"owner_profile_id", "democollector-zezezuve"},
                                  {"name", "Keepers"},
                                  {"featured", "card-1"},
                                  {"collectible_definition_ids", {"card-1", "card-2"}},
                                  {"likers", boost::json::array()}}}});
    LaunchSignedIn();
    ASSERT_TRUE(Await(DeepLinkManager::Navigate("curated_collections:details:" + id + ":mine",
                                                DeepLinkSource::LINK_WIDGET)));
    WaitFor("CollectionMenu");
    StepTime(2s);
    Tap("CollectionMenu");
    Tap(Term("CuratedCollections/EDIT"));
    WaitFor("Discard");
    // The first card is the featured one, so removing it must raise the question about the
    // featured card.
    Tap(Locator("RemoveCard").Nth(0));
    WaitFor(Term("CuratedCollections/MSG_SURE_TO_REMOVE_FEATURED_COLLECTIBLE"));
    Tap(Term("Common/Yes"));
    WaitFor("AddFeatured");
    // Two cards less the removed one leaves one remove button.
    EXPECT_EQ(CountSeen("RemoveCard"), 1);
    Screenshot("curated/featured-removed");

    PressBack();
    // Back with unsaved changes asks before leaving, and No must return to the same edit with
    // Discard still offered.
    WaitFor(Term("CuratedCollections/MSG_SURE_TO_LEAVE_PAGE"));
    Tap(Term("Common/No"));
    WaitFor("Discard");
    Tap("Discard");
    WaitFor(Term("CuratedCollections/MSG_SURE_TO_CANCEL_CHANGES"));
    Tap(Term("Common/Yes"));
    WaitFor("CollectionMenu");
    StepTime(2s);
    // The empty featured slot is gone, so discarding has put card-1 back as the featured card, and
    // no update was sent for it.
    EXPECT_FALSE(Sees("AddFeatured"));
    EXPECT_TRUE(Requests(CuratedCollectionsService::UPDATE_ENDPOINT).empty());

    // The look chosen for the cards is every collection's.
    Tap("ViewMode");
    StepTime(1s);
    Screenshot("curated/grid");
    Tap("ViewMode");
    StepTime(1s);
    // Each tap moves on to the next look, the grid after the first and icons after the second. The
    // setting holds one value and not one per collection.
    EXPECT_EQ(AppSettings::CuratedCollectionViewMode.Value(), 2);
    Screenshot("curated/icons");
}

/// A collection holds at most ten cards: with nine the picker offers one more, with ten adding is refused.
TEST_F(CuratedCollections, ThePickerOffersWhatIsLeftOfTheLimit) {
    // Makes two collections, curated-own-9 with card-1 to card-9 and curated-own-10 with card-1 to
    // card-10, so that one is a card short of the limit and the other is at it.
    for (const int count : {9, 10}) {
        boost::json::array cards;
        for (int index = 1; index <= count; ++index) {
            cards.push_back(boost::json::value(("card-" + std::to_string(index)).c_str()));
        }
        sandbox.Control("records", {{"collection", "curated_collections"},
                                    {"record",
                                     {{"id", "curated-own-" + std::to_string(count)},
                                      {"app", "zezezuve"},
                                      {"profile_id", "democollector-zezezuve"},
                                      {"owner_profile_id", "democollector-zezezuve"},
                                      {"name", "Holds " + std::to_string(count)},
                                      {"featured", "card-1"},
                                      {"collectible_definition_ids", cards},
                                      {"likers", boost::json::array()}}}});
    }
    LaunchSignedIn();
    ASSERT_TRUE(Await(DeepLinkManager::Navigate("curated_collections:details:curated-own-9:mine",
                                                DeepLinkSource::LINK_WIDGET)));
    WaitFor("CollectionMenu");
    StepTime(1s);
    Tap("CollectionMenu");
    Tap(Term("CuratedCollections/EDIT"));
    Tap("AddCards");
    WaitFor("SelectionAdd");
    // Ten allowed less nine held leaves one, and none is chosen yet, hence 0/1.
    EXPECT_TRUE(Sees("0/1")) << "one card is left of the limit";
    Screenshot("curated/picker-one-left");

    ASSERT_TRUE(Await(DeepLinkManager::Navigate("curated_collections:details:curated-own-10:mine",
                                                DeepLinkSource::LINK_WIDGET)));
    WaitFor("Holds 10");
    StepTime(1s);
    Tap("CollectionMenu");
    Tap(Term("CuratedCollections/EDIT"));
    Tap("AddCards");
    // At the limit, AddCards answers with a message that names it.
    WaitFor(Locator::Containing("up to 10 cards"));
    Screenshot("curated/full");
}

} // namespace
} // namespace Vexlin::Testing
