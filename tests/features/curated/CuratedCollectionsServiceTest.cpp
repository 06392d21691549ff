/*
 * Runs the curated collections service against the sandbox server and checks both sides: the
 * bodies it sends and the result codes, values and error texts it returns. The helpers sign users
 * in, await a call and expect it to succeed, while refusals are awaited directly in the tests.
 * LastBody and LastJson read the newest request of an endpoint, so they must be called before
 * another call to that endpoint. What a test creates, likes or deletes stays on the sandbox for
 * its later steps, so the order of the steps matters.
 */
#include "features/curated/business/CuratedCollectionsService.h"
#include "engine/records/JsonText.h"
#include "features/profile/business/ProfileManager.h"
#include "tests/support/app/ServerTest.h"

namespace Vexlin::Testing {
namespace {

using namespace Curated;
using Service = CuratedCollectionsService;

// Prepares the sandbox, the profile manager and the service. No user is signed in until a test
// calls SignIn.
class CuratedCollectionsServiceTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        // The sandbox's reasons for what it refuses are logged as they come.
        for (const char* reason :
             {"of that name", "needs a name", "not allowed", "at most 10 cards", "as allowed", "may not make",
              "another user", "duplicate key value", "can't connect", "under maintenance"}) {
            AllowProblem(reason);
        }
        profiles = Profile::ProfileManager::Create();
        service = Service::Create();
    }

    // Returns the new user's profile id. Start-up is awaited after every sign-in, also when a test
    // changes users, so that the profile manager holds the new user before the next service call.
    QString SignIn(const QString& user) {
        const QString id = SignInAs(user);
        Await(profiles->StartupAsync());
        return id;
    }

    // Reads page 1 with 25 entries. A failed call is recorded and gives an empty page, so the test
    // can go on. The arguments are in another order than the service's: filter and sorts come
    // before the search here.
    CollectionsPage Page(QString profileId = {}, ValueMap filter = {}, Service::Sorts sorts = {},
                         QString search = {}) {
        const auto result = Await(service->GetCollectionsInfo(1, 25, profileId, search, sorts, filter, {}));
        EXPECT_EQ(result.Code, GetCollectionsResultCode::SUCCESS) << result.Error.toStdString();
        return result.Value.value_or(CollectionsPage{});
    }

    // Makes a collection with one card that is also its featured one unless told otherwise. On a
    // refusal the result may be null, so tests that use it assert it first.
    CollectionInfoPtr Create(const QString& name, QStringList cards = {"card-1"},
                             QString featured = "card-1") {
        const auto result = Await(service->CreateCollection(name, featured, cards, {}));
        EXPECT_EQ(result.Code, CreateCollectionResultCode::SUCCESS) << result.Error.toStdString();
        return result.Value;
    }

    // Gives null when the call fails or finds nothing. Only the first entry is returned, as one id
    // is asked for.
    CollectionDetailedInfoPtr Detailed(const QString& id) {
        const auto result = Await(service->GetCollectionsDetailedInfo({id}, {}));
        EXPECT_EQ(result.Code, GetCollectionsResultCode::SUCCESS) << result.Error.toStdString();
        return result.Value && !result.Value->isEmpty() ? result.Value->first() : nullptr;
    }

    // At least one request must have reached the endpoint, since back() on an empty list is
    // undefined. The raw text shows key order and written nulls.
    QString LastBody(const char* endpoint) { return sandbox.Requests(endpoint).back().body; }
    Value LastJson(const char* endpoint) { return ParseJson(LastBody(endpoint).toUtf8()); }

    SingletonRef<Profile::ProfileManager> profiles;
    SingletonRef<Service> service;
};

TEST_F(CuratedCollectionsServiceTest, PagesAskForWhoseCollectionsAndOnlyOthersNeedAFeaturedCard) {
    const QString me = SignIn("DemoCollector");
    // Both refusals happen before anything is sent, which the empty request list below confirms.
    // Pages are counted from 1.
    EXPECT_EQ(Await(service->GetCollectionsInfo(0, 25, {}, {}, {}, {}, {})).Error,
              "Page cannot be less than 1");
    EXPECT_EQ(Await(service->GetCollectionsInfo(1, -1, {}, {}, {}, {}, {})).Error,
              "Page cannot be less than 0");
    EXPECT_TRUE(sandbox.Requests(Service::FIND_ENDPOINT).empty());

    // The user's own list is filtered by owner alone, so collections without a featured card are
    // included. With no sort given, created_at is sent.
    EXPECT_EQ(Page(me).TotalCount, 0);
    Value body = LastJson(Service::FIND_ENDPOINT);
    EXPECT_EQ(ToJson(body["filter_fields"]), QString(R"({"owner_profile_id":"%1"})").arg(me));
    EXPECT_EQ(ToJson(body["sorts"]), R"([{"created_at":true}])");
    EXPECT_EQ(body["search"].ToString(), "");
    EXPECT_EQ(body["page_count"].To<int>(), 25);
    EXPECT_EQ(ToJson(body["select_fields"]),
              R"(["id","owner_profile_id","name","featured","created_at","modified_at","num_likers"])");

    // Everybody's: only those with a featured card, the null written out.
    const CollectionsPage all = Page();
    // The raw body is searched because the null must really be written: the condition means "has a
    // featured card".
    EXPECT_TRUE(LastBody(Service::FIND_ENDPOINT).contains(R"("filter_fields":{"featured":{"ne":null}})"));
    // The total counts every match, 31, while the page holds no more than the 25 asked for.
    EXPECT_EQ(all.TotalCount, 31);
    ASSERT_TRUE(all.Collections);
    EXPECT_EQ(all.Collections->size(), 25);
    EXPECT_EQ(all.MaxCount, 10);

    // Another user's: "Goalkeepers" has no featured card and does not show; a caller's filter wins.
    const QString foil = "foilfinder-zezezuve";
    // The sort given here replaces the default created_at, and the owner condition is joined by
    // the one on the featured card.
    const CollectionsPage theirs = Page(foil, {}, {{{"name", false}}});
    ASSERT_TRUE(theirs.Collections);
    ASSERT_EQ(theirs.Collections->size(), 1);
    const CollectionInfoPtr rookies = theirs.Collections->first();
    EXPECT_EQ(rookies->Name(), "Rookies of the Year");
    EXPECT_EQ(rookies->OwnerProfileId(), foil);
    EXPECT_EQ(rookies->LikeCount(), 4);
    EXPECT_FALSE(rookies->Liked());
    EXPECT_FALSE(rookies->FeaturedCollectibleId().isEmpty());
    body = LastJson(Service::FIND_ENDPOINT);
    EXPECT_EQ(ToJson(body["sorts"]), R"([{"name":false}])");
    EXPECT_EQ(ToJson(body["filter_fields"]),
              QString(R"({"owner_profile_id":"%1","featured":{"ne":null}})").arg(foil));
    // The server keeps the draft to its owner whatever the filter asks.
    EXPECT_EQ(Page(foil, {{"featured", ValueMap{{"ne", QString("x")}}}}).TotalCount, 1);
    // The caller's condition on "featured" takes the place of the default one under the same key,
    // and the owner condition stays beside it.
    EXPECT_EQ(ToJson(LastJson(Service::FIND_ENDPOINT)["filter_fields"]),
              QString(R"({"owner_profile_id":"%1","featured":{"ne":"x"}})").arg(foil));
    // The search text and the filter apply together: of everybody's liked collections one matches
    // "rookies".
    EXPECT_EQ(Page({}, {{"num_likers", ValueMap{{"gt", 0}}}}, {}, "rookies").TotalCount, 1);
}

TEST_F(CuratedCollectionsServiceTest, CreationSendsItsCardsAndTellsTheServersReasons) {
    SignIn("DemoCollector");
    // The featured id is two spaces. A blank id is sent as null and read back as empty.
    const CollectionInfoPtr created = Create("My First", {"card-1", "card-2"}, "  ");
    ASSERT_TRUE(created);
    EXPECT_EQ(created->Name(), "My First");
    EXPECT_TRUE(created->FeaturedCollectibleId().isEmpty());
    EXPECT_EQ(
        LastBody(Service::COLLECTIONS_ENDPOINT),
        R"({"name":"My First","collectible_definition_ids":["card-1","card-2"],"featured":null,"tags":null})");

    using Code = CreateCollectionResultCode;
    // "My First" is refused because it was created just above, "<b></b>" because nothing is left
    // without its tags, and 11 cards because a collection takes at most 10.
    const struct {
        QString name;
        int cards;
        Code code;
    } refusals[] = {
        {"My First", 1, Code::NAME_ALREADY_USED},
        {"<b></b>", 1, Code::INVALID_NAME},
        {"Scam cards", 1, Code::INAPPROPRIATE_NAME},
        {"Too many", 11, Code::COLLECTIBLES_LIMIT_EXCEEDED},
    };
    for (const auto& refusal : refusals) {
        QStringList cards;
        // Makes card-1 up to the wanted number, each id different, so that the number of cards is
        // what exceeds the limit.
        for (int index = 1; index <= refusal.cards; ++index) {
            cards.append(QString("card-%1").arg(index));
        }
        const auto result = Await(service->CreateCollection(refusal.name, {}, cards, {}));
        EXPECT_EQ(result.Code, refusal.code) << refusal.name.toStdString();
        EXPECT_FALSE(result.Value);
        // The fixed opening tells which action failed. The code above tells why.
        EXPECT_TRUE(result.Error.startsWith("Failed to create curated collection: "));
    }

    // Copies count against the limit as well; the copy is the caller's.
    const auto copy = Await(service->DuplicateCollection("curated-zezezuve-rookies", "Rookies"));
    ASSERT_EQ(copy.Code, Code::SUCCESS) << copy.Error.toStdString();
    // The source belongs to another user, but the copy must carry the signed-in profile's id.
    EXPECT_EQ(copy.Value->OwnerProfileId(), profiles->ProfileId());
    EXPECT_EQ(Await(service->DuplicateCollection({}, "x")).Error, "The collection ID cannot be empty");

    // This user already has as many collections as allowed, so creating and copying are both
    // refused with the same code.
    SignIn("MintCondition");
    EXPECT_EQ(Await(service->CreateCollection("Eleventh", {}, {}, {})).Code,
              Code::COLLECTIONS_LIMIT_EXCEEDED);
    EXPECT_EQ(Await(service->DuplicateCollection("curated-zezezuve-rookies", "Rookies")).Code,
              Code::COLLECTIONS_LIMIT_EXCEEDED);
    // Locks creation for one user through a record on the sandbox. It has to be in place before
    // the attempt below, which then gives a code different from the one for a full list.
    sandbox.Control("records", {{"collection", "curated_collection_limits"},
                                {"record", {{"id", "packripper-zezezuve"}, {"creation_locked", true}}}});
    SignIn("PackRipper");
    EXPECT_EQ(Await(service->CreateCollection("Mine", {}, {}, {})).Code, Code::COLLECTIONS_CREATION_LIMITED);
}

TEST_F(CuratedCollectionsServiceTest, DetailsCountTheCardsAndMissingOnesAreReported) {
    SignIn("DemoCollector");
    // Unlike the pages, this request also selects collectible_definition_ids, from which the three
    // cards come.
    const CollectionDetailedInfoPtr rookies = Detailed("curated-zezezuve-rookies");
    ASSERT_TRUE(rookies);
    EXPECT_EQ(rookies->TotalCount(), 3);
    EXPECT_EQ(rookies->CollectibleIdList().value_or(QStringList()).size(), 3);
    EXPECT_EQ(rookies->MaxCount(), 10);
    // Only the lower bound is checked, as the number of cards the user owns is not fixed by this
    // test.
    EXPECT_GE(rookies->OwnedCount(), 0);
    EXPECT_EQ(ToJson(LastJson(Service::FIND_ENDPOINT)["filter_fields"]),
              R"({"id":["curated-zezezuve-rookies"]})");
    EXPECT_EQ(ToJson(LastJson(Service::FIND_ENDPOINT)["select_fields"]),
              R"(["collectible_definition_ids","id","owner_profile_id","name","featured","created_at",)"
              R"("modified_at","num_likers"])");

    // Two ids are asked for but they name one collection, so the answer falls short and counts as
    // incomplete. Callers must pass each id once.
    const auto twice = Await(
        service->GetCollectionsDetailedInfo({"curated-zezezuve-rookies", "curated-zezezuve-rookies"}, {}));
    EXPECT_EQ(twice.Code, GetCollectionsResultCode::NOT_EXISTS);
    EXPECT_EQ(twice.Error, "Some collections you are trying to get does not exist");
    // When nothing at all is found, the code is the same but the text differs from the partial
    // case.
    const auto missing = Await(service->GetCollectionsDetailedInfo({"gone"}, {}));
    EXPECT_EQ(missing.Code, GetCollectionsResultCode::NOT_EXISTS);
    EXPECT_EQ(missing.Error, "The collections you are trying to get do not exist");
    EXPECT_EQ(Await(service->GetCollectionsDetailedInfo({}, {})).Error,
              "The collection ID list cannot be empty");
}

TEST_F(CuratedCollectionsServiceTest, AnUpdateSendsOnlyWhatChangedAndOnlyTheOwnerMayMakeIt) {
    SignIn("DemoCollector");
    const CollectionInfoPtr mine = Create("Keepers", {"card-1"});
    ASSERT_TRUE(mine);
    // Empty arguments mean "leave as it is". Their fields are left out of the body, as the list of
    // keys below shows.
    auto renamed = Await(service->UpdateCollection(mine->Id(), "Goalies", {}, {}, {}));
    ASSERT_EQ(renamed.Code, UpdateCollectionResultCode::SUCCESS) << renamed.Error.toStdString();
    EXPECT_EQ(renamed.Value->Name(), "Goalies");
    Value body = LastJson(Service::UPDATE_ENDPOINT);
    EXPECT_EQ(body.AsMap()->Keys(), (QStringList{"filter_fields", "select_fields", "name"}));

    // Adding card-2 and card-3 and removing card-1 in one request turns {card-1} into {card-2,
    // card-3}. The featured card is one of those added by the same request.
    auto changed =
        Await(service->UpdateCollection(mine->Id(), {}, "card-3", {"card-2", "card-3"}, {"card-1"}));
    ASSERT_EQ(changed.Code, UpdateCollectionResultCode::SUCCESS) << changed.Error.toStdString();
    EXPECT_EQ(changed.Value->CollectibleIdList(), (QStringList{"card-2", "card-3"}));
    EXPECT_EQ(changed.Value->FeaturedCollectibleId(), "card-3");
    EXPECT_EQ(changed.Value->TotalCount(), 2);
    body = LastJson(Service::UPDATE_ENDPOINT);
    EXPECT_EQ(ToJson(body["addCollectibles"]), R"(["card-2","card-3"])");
    EXPECT_EQ(ToJson(body["removeCollectibles"]), R"(["card-1"])");

    using Code = UpdateCollectionResultCode;
    // Exists only so that the rename below meets a name already taken by the same user.
    Create("Strikers");
    EXPECT_EQ(Await(service->UpdateCollection(mine->Id(), "Strikers", {}, {}, {})).Code,
              Code::NAME_ALREADY_USED);
    EXPECT_EQ(Await(service->UpdateCollection(mine->Id(), "<i> </i>", {}, {}, {})).Code, Code::INVALID_NAME);
    // A banned word is no reason an update knows.
    EXPECT_EQ(Await(service->UpdateCollection(mine->Id(), "scam", {}, {}, {})).Code, Code::UNKNOWN_ERROR);
    QStringList many;
    // The collection holds card-2 and card-3 by now. Adding card-1 to card-11 makes 11 different
    // cards, one above the limit of 10.
    for (int index = 1; index <= 11; ++index) {
        many.append(QString("card-%1").arg(index));
    }
    EXPECT_EQ(Await(service->UpdateCollection(mine->Id(), {}, {}, many, {})).Code,
              Code::COLLECTIBLES_LIMIT_EXCEEDED);
    EXPECT_EQ(Await(service->UpdateCollection({}, "x", {}, {}, {})).Error,
              "The collection ID cannot be empty");

    const auto theirs = Await(service->UpdateCollection("curated-zezezuve-rookies", "Mine now", {}, {}, {}));
    // The exact code is left open. What matters is that the update fails and that the name, read
    // back from the server, has not changed.
    EXPECT_NE(theirs.Code, Code::SUCCESS);
    EXPECT_EQ(Detailed("curated-zezezuve-rookies")->Name(), "Rookies of the Year");
}

TEST_F(CuratedCollectionsServiceTest, LikesAreCountedOnceAndTheirLikersListed) {
    const QString me = SignIn("DemoCollector");
    const QString rookies = "curated-zezezuve-rookies";
    // The collection starts with 4 likes and this makes 5. The second attempt is refused and must
    // not make 6, which the later read confirms.
    const auto liked = Await(service->LikeCollection(rookies, true));
    EXPECT_EQ(liked.Code, LikeCollectionResultCode::SUCCESS) << liked.Error.toStdString();
    EXPECT_EQ(LastBody(Service::LIKE_ENDPOINT), QString(R"({"preferences":{"%1":true}})").arg(rookies));
    const auto again = Await(service->LikeCollection(rookies, true));
    EXPECT_EQ(again.Code, LikeCollectionResultCode::ALREADY_LIKED);
    EXPECT_TRUE(again.Error.startsWith("Failed to like curated collections: "));

    const CollectionDetailedInfoPtr read = Detailed(rookies);
    EXPECT_TRUE(read->Liked());
    EXPECT_EQ(read->LikeCount(), 5);
    // Setting the state it already has returns false and changes nothing.
    EXPECT_FALSE(read->SetLiked(true));
    // This changes only the object in hand, 5 to 4, and sends nothing to the server: the likers
    // read next are still five.
    EXPECT_TRUE(read->SetLiked(false));
    EXPECT_EQ(read->LikeCount(), 4);

    const auto likers = Await(service->GetCollectionLikers(rookies, {}));
    ASSERT_EQ(likers.Code, GetCollectionLikersResultCode::SUCCESS);
    ASSERT_TRUE(likers.Value);
    EXPECT_EQ(likers.Value->size(), 5);
    // The newest like comes last in the list.
    EXPECT_EQ(likers.Value->last(), me);
    EXPECT_EQ(ToJson(LastJson(Service::LIKERS_ENDPOINT)["select_fields"]), R"(["liker_profile_id"])");

    // This takes the like back on the server, so a new read gives 4 again.
    EXPECT_EQ(Await(service->LikeCollection(rookies, false)).Code, LikeCollectionResultCode::SUCCESS);
    EXPECT_EQ(Detailed(rookies)->LikeCount(), 4);
    EXPECT_EQ(Await(service->LikeCollection({}, true)).Error, "The collection ID cannot be empty");
}

TEST_F(CuratedCollectionsServiceTest, DeletionNamesOneCollectionAsATextAndOnlyTheOwnerMay) {
    SignIn("DemoCollector");
    const CollectionInfoPtr first = Create("One");
    const CollectionInfoPtr second = Create("Two");
    const CollectionInfoPtr third = Create("Three");
    // The ids are used below, so a failed creation has to end the test here.
    ASSERT_TRUE(first && second && third);

    EXPECT_EQ(Await(service->DeleteCollections({first->Id()})).Code, DeleteCollectionsResultCode::SUCCESS);
    // Creation and deletion share this endpoint, so the method is checked along with the body.
    const SandboxRequest one = sandbox.Requests(Service::COLLECTIONS_ENDPOINT).back();
    EXPECT_EQ(one.method, "DELETE");
    // One id is sent as a plain text, not as a list of one; two ids are sent as a list.
    EXPECT_EQ(one.body, QString(R"({"filter_fields":{"id":"%1"}})").arg(first->Id()));
    EXPECT_EQ(Await(service->DeleteCollections({second->Id(), third->Id()})).Code,
              DeleteCollectionsResultCode::SUCCESS);
    EXPECT_EQ(LastBody(Service::COLLECTIONS_ENDPOINT),
              QString(R"({"filter_fields":{"id":["%1","%2"]}})").arg(second->Id(), third->Id()));
    // All three are gone, which also shows that the deletion of two took both.
    EXPECT_EQ(Page(profiles->ProfileId()).TotalCount, 0);

    const auto theirs = Await(service->DeleteCollections({"curated-zezezuve-rookies"}));
    EXPECT_FALSE(theirs.Value);
    EXPECT_NE(theirs.Code, DeleteCollectionsResultCode::SUCCESS);
    EXPECT_TRUE(theirs.Error.startsWith("Failed to delete curated collections: "));
    // Reads the collection again, since a refusal code alone would not prove that it is still
    // there.
    EXPECT_TRUE(Detailed("curated-zezezuve-rookies"));
}

TEST_F(CuratedCollectionsServiceTest, FailuresTakeTheSharedCodeOfTheSameName) {
    SignIn("DemoCollector");
    // Drops the next request to this endpoint, so it must be set just before the call it is meant
    // for. The lost request comes back as a code and leaves no value.
    sandbox.DropNext(Service::FIND_ENDPOINT);
    const auto dropped = Await(service->GetCollectionsInfo(1, 25, {}, {}, {}, {}, {}));
    EXPECT_EQ(dropped.Code, GetCollectionsResultCode::NO_INTERNET);
    EXPECT_TRUE(dropped.Error.startsWith("Failed to get curated collections info: "));
    EXPECT_FALSE(dropped.Value);

    // Maintenance lasts until it is switched off, and the last check needs an answer from the
    // sandbox, so it is switched off again below.
    sandbox.SetMaintenance(true);
    EXPECT_EQ(Await(service->LikeCollection("curated-zezezuve-rookies", true)).Code,
              LikeCollectionResultCode::UNDER_MAINTENANCE);
    sandbox.SetMaintenance(false);

    // Another answer's mistakes are not taken for a collection.
    sandbox.AnswerNext(Service::COLLECTIONS_ENDPOINT,
                       {{"status", 200}, {"data", {{"curated_collections", boost::json::array()}}}});
    ExpectProblem("Failed to create curated collection: ");
    // The prepared answer has status 200 but an empty list of collections. A success without the
    // created collection is treated as a failure with no known reason.
    const auto empty = Await(service->CreateCollection("Empty answer", {}, {}, {}));
    EXPECT_EQ(empty.Code, CreateCollectionResultCode::UNKNOWN_ERROR);
}

} // namespace
} // namespace Vexlin::Testing
