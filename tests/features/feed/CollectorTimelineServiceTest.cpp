/*
 * Checks the collector timeline service end to end against a sandboxed server: paging, adding,
 * liking, muting, flagging and deleting posts, and how received posts are turned into models. The
 * fixture signs in, starts the profile manager and then creates the service, and its helpers fetch
 * a first page or read back the last request body. Most checks pair a result code with the JSON
 * that was sent or with a fresh page that shows the effect. The final test needs no endpoint, as
 * it builds posts by hand and converts them directly.
 */
#include "features/feed/business/CollectorTimelineService.h"
#include "engine/records/JsonText.h"
#include "features/profile/business/ProfileManager.h"
#include "tests/support/app/ServerTest.h"

namespace Vexlin::Testing {
namespace {

using namespace Feed;
using Redemption::RedeemableItemData;
using ItemType = RedeemableItemData::Type;

/// A post as the editor makes one.
struct NewPost : ITimelinePostBaseInfo {
    QString Text() const override { return text; }
    std::optional<QList<ItemPtr>> Items() const override { return items; }
    QString CuratedCollectionId() const override { return {}; }
    std::optional<int> TotalNumber() const override { return total; }
    TimelinePostInfoType Type() const override { return type; }

    QString text;
    std::optional<QList<ItemPtr>> items;
    // Kept apart from the list, so a test that appends an item after the post is built has to
    // raise this as well.
    std::optional<int> total;
    TimelinePostInfoType type = TimelinePostInfoType::Regular;
};

// Builds a post with numbered collectibles: a count of 2 gives card-1 and card-2 and a total of 2.
std::shared_ptr<NewPost> Cards(int count, QString text = {}) {
    auto post = std::make_shared<NewPost>();
    post->text = std::move(text);
    // The optional must hold a list before anything is appended, so a count of 0 gives an empty
    // list and not a missing one.
    post->items.emplace();
    for (int index = 0; index < count; ++index) {
        post->items->append(std::make_shared<RedeemableItemData>(ItemType::Collectible,
                                                                 QString("card-%1").arg(index + 1), 1));
    }
    post->total = count;
    return post;
}

class CollectorTimelineServiceTest : public ServerTest {
protected:
    CollectorTimelineServiceTest() : ServerTest({}, "Tavion") {}

    void SetUp() override {
        ServerTest::SetUp();
        // The id is kept so that tests can tell the signed-in user's posts and likes from those of
        // others.
        me = SignInAs("DemoCollector");
        profiles = Profile::ProfileManager::Create();
        Await(profiles->StartupAsync());
        service = CollectorTimelineService::Create();
    }

    // Fetches page 1 with the given page size. ASSERT macros need a void function, so a failure is
    // recorded with EXPECT and the caller receives a default page.
    CollectorTimelineService::PostsPage Page(QString profileId = {}, ValueMap filter = {},
                                             int pageCount = 30) {
        const auto result = Await(service->GetPostsInfo(1, pageCount, profileId, {}, {}, filter, {}));
        EXPECT_EQ(result.Code, GetPostsInfoResultCode::SUCCESS) << result.Error.toStdString();
        return result.Value.value_or(CollectorTimelineService::PostsPage{});
    }

    // Reads the newest request to an endpoint, so at least one must have been sent, and it has to
    // be called before another request goes to the same endpoint.
    Value LastBody(const char* endpoint) {
        return ParseJson(sandbox.Requests(endpoint).back().body.toUtf8());
    }

    QString me;
    SingletonRef<Profile::ProfileManager> profiles;
    SingletonRef<CollectorTimelineService> service;
};

TEST_F(CollectorTimelineServiceTest, PagesAreCheckedThenAskedForByWhoseTimelineItIs) {
    // Both numbers are checked before anything is sent, which the empty request list below
    // confirms.
    EXPECT_EQ(Await(service->GetPostsInfo(0, 10, {}, {}, {}, {}, {})).Error, "Page cannot be less than 1");
    EXPECT_EQ(Await(service->GetPostsInfo(1, -1, {}, {}, {}, {}, {})).Error,
              "Page count cannot be less than 0");
    EXPECT_TRUE(sandbox.Requests(CollectorTimelineService::FIND_ENDPOINT).empty());

    const auto [posts, total] = Page();
    ASSERT_TRUE(posts);
    EXPECT_EQ(posts->size(), 30);
    // The total counts the whole timeline and not the page: 30 posts arrive out of 45.
    EXPECT_EQ(total, 45);
    const Value body = LastBody(CollectorTimelineService::FIND_ENDPOINT);
    EXPECT_EQ(ToJson(body["filter_fields"]), R"({"personal":false})");
    // True stands for ascending order, so the oldest posts come first.
    EXPECT_EQ(ToJson(body["sorts"]), R"([{"created_at":true}])");
    EXPECT_FALSE(posts->first()->UserName().isEmpty());

    struct Shown {
        int items;
        std::optional<int> total;
        TimelinePostInfoType type;
    };
    QList<Shown> shown;
    for (const TimelinePostPtr& post : *posts) {
        // Items that are not set count as zero here, which lets posts without a list pass through
        // the same comparison.
        shown.append({static_cast<int>(post->Items().value_or(QList<ItemPtr>()).size()), post->TotalNumber(),
                      post->Type()});
    }
    const auto has = [&](int items, int total, TimelinePostInfoType type) {
        return std::ranges::any_of(shown, [&](const Shown& post) {
            return post.items == items && post.total == total && post.type == type;
        });
    };
    EXPECT_TRUE(has(12, 12, TimelinePostInfoType::Regular));
    // A list may announce more than it carries: this one holds 20 items out of a total of 57.
    EXPECT_TRUE(has(20, 57, TimelinePostInfoType::WishList));
    EXPECT_TRUE(has(4, 4, TimelinePostInfoType::TradeList));

    // The user's own id is not sent; it becomes the personal flag. Another profile's id is sent as
    // profile_id, and the caller's filter entries follow it.
    Page(me);
    EXPECT_EQ(ToJson(LastBody(CollectorTimelineService::FIND_ENDPOINT)["filter_fields"]),
              R"({"personal":true})");
    const auto [theirs, theirTotal] = Page("foilfinder-tavion", ValueMap{{"personal", false}});
    EXPECT_EQ(ToJson(LastBody(CollectorTimelineService::FIND_ENDPOINT)["filter_fields"]),
              R"({"profile_id":"foilfinder-tavion","personal":false})");
    ASSERT_TRUE(theirs);
    EXPECT_TRUE(std::ranges::all_of(
        *theirs, [](const auto& post) { return post->ProfileId() == "foilfinder-tavion"; }));
}

TEST_F(CollectorTimelineServiceTest, APostIsAddedOrRefusedWithItsOwnCode) {
    auto avatar = Cards(2);
    avatar->items->append(std::make_shared<RedeemableItemData>(ItemType::Avatar, "avatar-1", 1));
    // The helper set the total to 2, so it is raised by hand to match the appended avatar.
    avatar->total = 3;
    const auto added = Await(service->AddPost(avatar));
    ASSERT_EQ(added.Code, AddPostResultCode::SUCCESS) << added.Error.toStdString();
    EXPECT_EQ(added.Value->Items()->size(), 3);
    EXPECT_EQ(added.Value->Items()->last()->ItemType(), ItemType::Avatar);
    const Value sent = LastBody(CollectorTimelineService::POSTS_ENDPOINT);
    // An empty text and the Regular type both read back as null in the body, not as an empty
    // string or a type name.
    EXPECT_TRUE(sent["post_text"].IsNull());
    EXPECT_TRUE(sent["list_type"].IsNull());
    // Each item is sent as its own object that maps the id to the type, in the order of the list.
    EXPECT_EQ(ToJson(sent["items"]),
              R"([{"card-1":"collectible"},{"card-2":"collectible"},{"avatar-1":"avatar"}])");
    EXPECT_EQ(sent["total_number"].To<int>(), 3);
    // With the oldest first, the new post is the last one, provided the page is large enough to
    // hold the user's whole timeline; hence the size of 100.
    EXPECT_EQ(Page(me, {}, 100).first->last()->Id(), added.Value->Id());

    AllowErrorLines();
    struct Case {
        std::shared_ptr<NewPost> post;
        AddPostResultCode code;
    };
    // Each post breaks a single rule: a refused word, a text of 201 characters, or 21 items.
    const Case refused[] = {
        {Cards(1, "Total scam"), AddPostResultCode::INAPPROPRIATE_TEXT},
        {Cards(1, QString(201, 'a')), AddPostResultCode::TOO_LONG_TEXT},
        {Cards(21), AddPostResultCode::COLLECTIBLES_LIMIT_EXCEEDED},
    };
    for (const Case& sample : refused) {
        const auto result = Await(service->AddPost(sample.post));
        EXPECT_EQ(result.Code, sample.code) << result.Error.toStdString();
        // A refusal carries no post, so callers must look at the code before they use the value.
        EXPECT_FALSE(result.Value);
    }
}

TEST_F(CollectorTimelineServiceTest, LikesMutesAndFlagsAreDoneOnce) {
    AllowErrorLines();
    // The sixth post has to be someone else's, because the steps below mute its author and flag
    // it.
    const TimelinePostPtr post = Page().first->at(5);
    ASSERT_NE(post->ProfileId(), me);
    EXPECT_EQ(Await(service->LikePost(post->Id(), true)).Code, LikePostResultCode::SUCCESS);
    EXPECT_EQ(ToJson(LastBody(CollectorTimelineService::LIKE_ENDPOINT)),
              QString(R"({"preferences":{"%1":true}})").arg(post->Id()));
    // Repeating a like is reported with its own code and not as a second success.
    EXPECT_EQ(Await(service->LikePost(post->Id(), true)).Code, LikePostResultCode::ALREADY_LIKED);
    EXPECT_TRUE(Await(service->GetPostLikers(post->Id(), {})).Value->contains(me));

    QList<std::pair<QStringList, bool>> raised;
    service->UsersMuted.Add(Lifetime::Forever(),
                            [&](const QStringList& ids, bool muted) { raised.append({ids, muted}); });
    const QString author = post->ProfileId();
    EXPECT_EQ(Await(service->MuteUsers({author}, true)).Code, MuteUsersResultCode::SUCCESS);
    EXPECT_EQ(raised, (QList<std::pair<QStringList, bool>>{{{author}, true}}));
    EXPECT_EQ(Await(service->MuteUsers({author}, true)).Code, MuteUsersResultCode::ALREADY_MUTED);
    // The refused second mute raises no event, so listeners hear about a real change once.
    EXPECT_EQ(raised.size(), 1);
    EXPECT_EQ(Await(service->GetMutedUsers({author}, {})).Value, QStringList{author});
    // A page of 50 takes in all 45 posts of the timeline, so the muted author cannot be hiding on
    // a later page.
    EXPECT_TRUE(std::ranges::none_of(*Page({}, {}, 50).first,
                                     [&](const auto& shown) { return shown->ProfileId() == author; }));
    // The author is unmuted before the flag steps. Otherwise the post would be missing from the
    // page because of the mute, and the last flag check would prove nothing.
    EXPECT_EQ(Await(service->MuteUsers({author}, false)).Code, MuteUsersResultCode::SUCCESS);

    // The method takes a list but accepts exactly one id; two are refused with a text.
    EXPECT_EQ(Await(service->FlagPosts({post->Id(), "other"})).Error, "The post ID list count must be 1");
    EXPECT_EQ(Await(service->FlagPosts({post->Id()})).Code, FlagPostsResultCode::SUCCESS);
    EXPECT_EQ(Await(service->FlagPosts({post->Id()})).Code, FlagPostsResultCode::ALREADY_FLAGGED);
    EXPECT_TRUE(std::ranges::none_of(*Page({}, {}, 50).first,
                                     [&](const auto& shown) { return shown->Id() == post->Id(); }));

    // Only the author deletes, and one id goes as a text.
    EXPECT_EQ(Await(service->DeletePosts({Page().first->at(6)->Id()})).Code,
              DeletePostsResultCode::UNKNOWN_ERROR);
    // Adding and deleting use the same endpoint, so this body must be read before the next post is
    // added.
    EXPECT_TRUE(LastBody(CollectorTimelineService::POSTS_ENDPOINT)["filter_fields"]["id"].IsText());
    const auto mine = Await(service->AddPost(Cards(1)));
    EXPECT_EQ(Await(service->DeletePosts({mine.Value->Id()})).Code, DeletePostsResultCode::SUCCESS);
    EXPECT_TRUE(std::ranges::none_of(*Page(me, {}, 100).first,
                                     [&](const auto& shown) { return shown->Id() == mine.Value->Id(); }));
}

// Builds a post as the server would send it. The like count is given separately and may exceed the
// named likers; the liker "other" gets the name "other name" and the avatar "other avatar".
Timeline::Post Received(bool liked, int likes, QStringList likers) {
    Timeline::Post post;
    post.id = "post";
    post.liked_by_me = liked;
    post.num_likers = likes;
    post.most_recent_likers.emplace();
    for (const QString& liker : likers) {
        post.most_recent_likers->append(Timeline::MostRecentLiker{liker, liker + " name", liker + " avatar"});
    }
    return post;
}

TEST_F(CollectorTimelineServiceTest, TheRecentLikerFollowsThisRunsOwnLike) {
    const TimelinePostPtr liked =
        CollectorTimelineService::MakePost(Received(false, 4, {"other"}), std::nullopt);
    // The return value tells whether anything changed: the first call lifts the count from 4 to 5,
    // the second returns false and leaves it there.
    EXPECT_TRUE(liked->SetLiked(true));
    EXPECT_FALSE(liked->SetLiked(true));
    EXPECT_EQ(liked->LikeCount(), 5);
    EXPECT_EQ(liked->RecentLikeProfileId(), me);
    EXPECT_EQ(liked->RecentLikeName(), "DemoCollector");

    const TimelinePostPtr unliked =
        CollectorTimelineService::MakePost(Received(true, 2, {me, "other"}), std::nullopt);
    EXPECT_EQ(unliked->RecentLikeProfileId(), me);
    // The user's own like was part of the 2, so taking it back leaves 1 and the next liker in the
    // list moves up.
    EXPECT_TRUE(unliked->SetLiked(false));
    EXPECT_EQ(unliked->RecentLikeProfileId(), "other");
    EXPECT_EQ(unliked->RecentLikeAvatarId(), "other avatar");
    EXPECT_EQ(unliked->LikeCount(), 1);
    // No profile was passed with the post, so the author's name and score fall back to empty and
    // zero.
    EXPECT_EQ(unliked->UserName(), "");
    EXPECT_EQ(unliked->TradeScore(), 0);

    Timeline::Post legacy;
    // The item list is present but empty, so the items come from the older id list. Its blank
    // entry gives no item but still counts: 2 items, total 3.
    legacy.items.emplace();
    legacy.collectible_definition_ids = QStringList{"card-1", "", "card-2"};
    const TimelinePostPtr old = CollectorTimelineService::MakePost(legacy, std::nullopt);
    EXPECT_EQ(old->Items()->size(), 2);
    EXPECT_EQ(old->TotalNumber(), 3);
    // An unknown list type falls back to Regular and is not treated as an error.
    EXPECT_EQ(CollectorTimelineService::ListTypeOf("Wish"), TimelinePostInfoType::Regular);
}

} // namespace
} // namespace Vexlin::Testing
