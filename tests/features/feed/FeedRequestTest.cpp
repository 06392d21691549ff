/*
 * Checks the feed's request bodies and models without a server, by building them in memory and
 * comparing the JSON or the resulting fields. The first tests cover how sorts, filters and sources
 * end up in a request. The later ones feed hand-made post data into the models and check authors,
 * replies, viewed state, comment text and cooldowns. The tests share no state, and several walk a
 * table of cases.
 */
#include "engine/records/Json.h"
#include "engine/records/JsonText.h"
#include "features/feed/business/FeedManager.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Testing {
namespace {

using namespace Feed;
using Sort = FeedService::CommentSortType;
using Filter = FeedService::CommentFilterType;
using FeedRequestTest = EngineTest;

// The sorts are optional and read without a check, so a request must have at least one before it
// is passed here.
QString Sorts(const Request& request) {
    return ToJson(*request.Sorts);
}

TEST_F(FeedRequestTest, SortAndFilterRewriteKeepsOnlyTheLastChoice) {
    struct Case {
        Sort sort;
        std::optional<QList<Filter>> filters;
        const char* sorts;
        bool following;
        bool admins;
    };
    // In the expected sorts, false means descending: newest has created_at false, oldest has it
    // true. Most liked puts the like count first and uses the newest date to break ties.
    const Case cases[] = {
        {Sort::NEWEST, QList<Filter>{Filter::ADMINS}, R"([{"name":true},{"created_at":false}])", false, true},
        {Sort::OLDEST, QList<Filter>{Filter::FOLLOWED_USERS}, R"([{"name":true},{"created_at":true}])", true,
         false},
        {Sort::MOST_LIKED, QList<Filter>{Filter::FOLLOWED_USERS, Filter::ADMINS},
         R"([{"name":true},{"likers_count":false},{"created_at":false}])", true, true},
        {Sort::NEWEST, std::nullopt, R"([{"name":true},{"created_at":false}])", false, false},
    };
    for (const Case& sample : cases) {
        FeedService::FindFeedRequest request(FeedType::Articles, "article-1");
        // This sort does not come from the comment choice, so it has to survive both calls below
        // and stay in first place.
        request.AddSort("name", true);
        // A first choice, with both filters on, that the second replaces.
        request.SetCommentSortFilterInfo(Sort::MOST_LIKED,
                                         QList<Filter>{Filter::FOLLOWED_USERS, Filter::ADMINS});
        request.SetCommentSortFilterInfo(sample.sort, sample.filters);
        EXPECT_EQ(Sorts(request), sample.sorts);
        // A filter that is not chosen must be absent from the fields, not present as false, so the
        // test looks for the key itself.
        EXPECT_EQ(request.FilterFields->Find("following") != nullptr, sample.following);
        EXPECT_EQ(request.FilterFields->Find("admins") != nullptr, sample.admins);
        // The source was set by the constructor, and replacing the filters must not remove it.
        EXPECT_EQ(request.FilterFields->Get("source").ToString(), "article");
    }
}

TEST_F(FeedRequestTest, BodiesCarryTheirSourceAndEdition) {
    FeedService::FindFeedRequest bySource(FeedType::Contests, "contest-7");
    bySource.SetCommentSortFilterInfo(Sort::NEWEST, QList<Filter>{Filter::ADMINS});
    const Value body = ParseJson(ToJsonBytes(bySource));
    EXPECT_EQ(body["filter_fields"]["source"].ToString(), "contest");
    EXPECT_FALSE(body["filter_fields"]["app"].ToString().isEmpty());
    EXPECT_EQ(body["filter_fields"]["admins"].To<bool>(), true);
    EXPECT_EQ(body["source_id"].ToString(), "contest-7");
    // A request made by source still carries a definition id, as an empty text. The page count of
    // 150 is what a request holds when nobody sets one.
    EXPECT_EQ(body["feed_definition_id"].ToString(), "");
    EXPECT_EQ(body["page_count"].To<int>(), 150);

    const Value mine = ParseJson(ToJsonBytes(FeedService::FindFeedRequest("definition-1", true)));
    EXPECT_EQ(mine["feed_definition_id"].ToString(), "definition-1");
    EXPECT_EQ(mine["filter_fields"]["my_posts_only"].To<bool>(), true);

    // A value outside the table filters on an empty source rather than on none.
    EXPECT_EQ(FeedService::SourceTypeToString(static_cast<FeedType>(9)), "");
    EXPECT_EQ(
        FeedService::FeedPostRequest(static_cast<FeedType>(9), "x").FilterFields->Get("source").ToString(),
        "");
}

// Leaving out the activity gives a post with none, which counts as viewed.
FeedPostData Post(const QString& id, const QString& author, std::optional<ActivityData> activity = {}) {
    FeedPostData post;
    post.PrimaryId = id;
    post.ProfileId = author;
    post.Activity = std::move(activity);
    return post;
}

TEST_F(FeedRequestTest, PagesKeepPostsWithoutAuthorsAndTheirReplies) {
    FeedData data;
    Profile::ProfileMap profiles;
    // Only author-1 gets a profile, so every post by author-2 tests the case of a missing author.
    profiles.Set("author-1", Profile::ProfileData{});
    data.ProfileDataDictionary = profiles;
    FeedPostData withReply = Post("post-1", "author-1");
    withReply.FeedPosts.append(Post("reply-1", "author-2"));
    data.FeedPosts = {withReply, Post("post-2", "author-2")};

    const FeedModel page(data, std::nullopt);
    ASSERT_EQ(page.FeedPosts.size(), 2);
    // The stored profile was empty, so its id comes from the key it was filed under.
    EXPECT_EQ(page.FeedPosts[0]->ProfileData->Id, "author-1");
    EXPECT_EQ(page.FeedPosts[0]->FeedPostData.FeedPosts.size(), 1);
    // A post without a known author is kept with a null profile, so code that shows posts has to
    // check it.
    EXPECT_FALSE(page.FeedPosts[1]->ProfileData);
    EXPECT_FALSE(page.FeedDefinitionModel);

    // Either half may be missing: a definition without posts gives an empty page, and missing feed
    // data still leaves the definition.
    EXPECT_TRUE(FeedModel(FeedData{}, FeedDefinitionData{}).FeedPosts.isEmpty());
    EXPECT_TRUE(FeedModel(std::nullopt, FeedDefinitionData{}).FeedDefinitionModel);
}

TEST_F(FeedRequestTest, AThreadIsUnreadOnlyWhenItChangedSinceItWasOpened) {
    struct Case {
        std::optional<ActivityData> activity;
        bool viewed;
    };
    // The second time is the last view. Viewed at the moment of the change counts as read, viewed
    // an hour earlier does not, and an empty view time means never opened. Without any activity
    // the thread counts as read.
    const Case cases[] = {
        {std::nullopt, true},
        {ActivityData{"2026-05-01T10:00:00Z", "2026-05-01T10:00:00Z"}, true},
        {ActivityData{"2026-05-01T10:00:00Z", "2026-05-01T09:00:00Z"}, false},
        {ActivityData{"2026-05-01T10:00:00Z", ""}, false},
        {ActivityData{"2026-05-01T10:00:00Z", "2026-05-02T08:00:00Z"}, true},
    };
    for (const Case& sample : cases) {
        FeedPostModel post(Post("post", "author", sample.activity), std::nullopt);
        EXPECT_EQ(post.HasBeenViewed(), sample.viewed)
            << (sample.activity ? sample.activity->LastViewedAt : "").toStdString();
        // Marking has to work from each starting state, including a post that has no activity at
        // all.
        post.MarkAsViewed();
        EXPECT_TRUE(post.HasBeenViewed());
    }
}

TEST_F(FeedRequestTest, CommentsAreReadWithoutTheirTags) {
    FeedPostData data = Post("post", "author");
    data.CommentText = "<b>Gold</b> parallel";
    data.Journey = JourneyFeedDTO{"journey-1", "campaign-1", "Summer", "live"};
    const FeedPostModel post(data, std::nullopt);
    // The tags are removed in the plain text alone; the original comment stays as it was received.
    EXPECT_EQ(post.PlainCommentText(), "Gold parallel");
    EXPECT_EQ(post.CommentText(), "<b>Gold</b> parallel");
    EXPECT_EQ(post.JourneyStatus, CampaignStatus::Live);
    EXPECT_EQ(post.CampaignSourceId(), "campaign-1");
    EXPECT_EQ(post.ArticleTitle(), "");
    // A post without a creation time gets the minimum date and does not fail.
    EXPECT_TRUE(post.CreatedAt.IsMinValue());
}

TEST_F(FeedRequestTest, CooldownComesFromTheFeedUnlessNoneIsKnown) {
    FeedDefinitionData silent;
    silent.PostCooldownTime = 0;
    // A cooldown of 0 is a real setting and is kept. The 30 is used when there is no definition at
    // all.
    EXPECT_EQ(FeedManager::CooldownOf(FeedDefinitionModel(silent)), 0);
    EXPECT_EQ(FeedManager::CooldownOf(std::nullopt), 30);

    EXPECT_EQ(FeedManager::GetLastCommentTimePlayerPrefsFor(FeedType::Articles)->Key(), "last_news_post");
    // Two calls for the same feed type must return the same object, so the stored time is shared.
    EXPECT_EQ(FeedManager::GetLastCommentTimePlayerPrefsFor(FeedType::Trade),
              FeedManager::GetLastCommentTimePlayerPrefsFor(FeedType::Trade));
    // A feed type without an entry gives null, so callers must check before they use the key.
    EXPECT_EQ(FeedManager::GetLastCommentTimePlayerPrefsFor(static_cast<FeedType>(4)), nullptr);
}

} // namespace
} // namespace Vexlin::Testing
