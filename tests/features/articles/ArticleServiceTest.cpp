/*
 * Drives the article and widget services against the sandbox and checks two sides of each
 * exchange: the models that come back and the JSON body that was sent. A fixture signs in before
 * each test, and its helpers block on the asynchronous calls so the tests read as plain steps.
 * Steps inside a test build on each other, because likes, read marks, claims and the sandbox clock
 * carry over from one call to the next. The widget fixture extends the article one and reaches
 * claimable widgets through the articles that hold them.
 */
#include "engine/records/Json.h"
#include "features/articles/business/ArticleManager.h"
#include "features/articles/data/WidgetService.h"

#include "tests/support/app/ServerTest.h"
#include <boost/json/serialize.hpp>

namespace Vexlin::Testing {
namespace {

using namespace Articles;
namespace json = boost::json;

class ArticleServiceTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        SignInAs("DemoCollector");
    }

    // Waits for the find and turns a missing result into an empty list, so a failed find and one
    // without matches look alike to the caller. A test that must tell them apart awaits the
    // optional itself.
    ArticleList Page(std::shared_ptr<PagedRequest> request, bool pageOverride = false) {
        const auto page =
            Await(ArticleService::Instance()->FindArticlesForProfileAsync(request, pageOverride));
        return page.value_or(ArticleList());
    }

    // Asks the manager on each call instead of keeping a model, so a test can compare the state
    // before and after a change. Null means that the find failed or matched nothing.
    ArticleModelPtr ById(const QString& id) {
        const auto found = Await(ArticleManager::Instance()->FetchArticlesByIdAsync({id}));
        return found && !found->isEmpty() ? found->first() : nullptr;
    }

    // The endpoint must have received at least one request, since back() on an empty list is
    // undefined. The object is returned by value, so it stays usable after later requests.
    json::object LastBody(const QString& endpoint) {
        return sandbox.Requests(endpoint).back().Json().as_object();
    }

    // Member initialisers run while the fixture is constructed, so the manager exists before SetUp
    // signs in.
    SingletonRef<ArticleManager> manager = ArticleManager::Create();
};

TEST_F(ArticleServiceTest, ListsComeNewestFirstInPagesOfTwentyWhateverTheRequestAsks) {
    auto request = std::make_shared<ArticleService::ArticlesRequest>();
    // The 50 asked for here is sent as 20, because Page leaves the override off by default.
    request->PageCount = 50;
    const ArticleList first = Page(request);
    ASSERT_EQ(first.size(), 20);
    const json::object body = LastBody(ArticleService::FIND_ARTICLES_FOR_PROFILE_ENDPOINT);
    EXPECT_EQ(body.at("page").as_int64(), 1);
    EXPECT_EQ(body.at("page_count").as_int64(), 20);
    EXPECT_EQ(json::serialize(body.at("sorts")), R"([{"calculated_date":false}])");
    // The pinned article ranks first, the rest by date.
    EXPECT_EQ(first[0]->ArticleId(), "article-welcome-pinned");
    EXPECT_TRUE(first[0]->IsPinned());
    EXPECT_EQ(first[1]->ArticleId(), "article-season-opener");

    // The profile sees 26 articles: 20 fill the first page, which leaves 26 - 20 = 6 for the
    // second.
    request->Page = 2;
    EXPECT_EQ(Page(request).size(), 6);

    // A fresh request starts at page 1 again, while the first one now stands at page 2. With the
    // override on, the 50 is kept and the 26 articles fit in one page.
    auto whole = std::make_shared<ArticleService::ArticlesRequest>();
    whole->PageCount = 50;
    EXPECT_EQ(Page(whole, true).size(), 26);
}

TEST_F(ArticleServiceTest, TypesAreAlternativesInOrderAndTheSearchLooksAtTitles) {
    // Each type becomes its own object under "or", in the order of the list, so an article needs
    // to match just one of them.
    const auto filtered = std::make_shared<ArticleService::ArticleTypeFindRequest>(
        QStringList{"Misc", "How to Play"}, QString(), false);
    const ArticleList articles = Page(filtered);
    EXPECT_EQ(json::serialize(
                  LastBody(ArticleService::FIND_ARTICLES_FOR_PROFILE_ENDPOINT).at("filter_fields").at("or")),
              R"([{"type":"Misc"},{"type":"How to Play"}])");
    ASSERT_EQ(articles.size(), 9);
    for (const ArticleModelPtr& article : articles) {
        EXPECT_TRUE(article->Type() == "Misc" || article->Type() == "How to Play")
            << article->Type().toStdString();
    }

    // With no types given, the filter holds the title alone and no empty "or". The check on the
    // titles ignores case, so "Pack" counts as a match for "pack".
    const ArticleList found =
        Page(std::make_shared<ArticleService::ArticleTypeFindRequest>(QStringList(), "pack", false));
    EXPECT_EQ(
        json::serialize(LastBody(ArticleService::FIND_ARTICLES_FOR_PROFILE_ENDPOINT).at("filter_fields")),
        R"({"title":{"like":"pack"}})");
    ASSERT_FALSE(found.isEmpty());
    for (const ArticleModelPtr& article : found) {
        EXPECT_TRUE(article->Title().contains("pack", Qt::CaseInsensitive)) << article->Title().toStdString();
    }

    EXPECT_TRUE(Page(std::make_shared<ArticleService::ArticleTypeFindRequest>(QStringList(), "zzz", false))
                    .isEmpty());
    // With neither types nor a search text, filter_fields is still sent, as an empty object. at()
    // would throw if the key were left out.
    const auto none =
        std::make_shared<ArticleService::ArticleTypeFindRequest>(QStringList(), QString(), false);
    Page(none);
    EXPECT_EQ(
        json::serialize(LastBody(ArticleService::FIND_ARTICLES_FOR_PROFILE_ENDPOINT).at("filter_fields")),
        "{}");
}

TEST_F(ArticleServiceTest, AbsentKeysReadAsTheirDefaults) {
    // The empty header image is given on purpose: an empty name has to count as no image, just
    // like an absent key. A missing "viewed" reads as true, so such an article does not show up as
    // unread.
    const auto data =
        std::make_shared<ArticleData>(FromJson<ArticleData>(R"({"id": "a", "header_image": ""})"));
    const ArticleModel bare(data);
    EXPECT_TRUE(bare.Viewed());
    EXPECT_FALSE(bare.UniqueViews());
    EXPECT_FALSE(bare.TotalViews());
    EXPECT_EQ(bare.CommentCount(), 0);
    EXPECT_FALSE(bare.HasHeaderImage());
    EXPECT_FALSE(bare.HasDetailData());

    const ArticleModel full(std::make_shared<ArticleData>(FromJson<ArticleData>(
        R"({"id": "b", "viewed": false, "views": {"total_views": 9, "unique_views": 4}, "header_image": "b.jpg",
            "feed_definition": {"root_post_count": 3, "reply_post_count": 5}, "widgets": [{"type": "text"}]})")));
    EXPECT_FALSE(full.Viewed());
    EXPECT_EQ(full.UniqueViews(), 4);
    EXPECT_EQ(full.TotalViews(), 9);
    // The comment count adds root posts and replies: 3 + 5 = 8.
    EXPECT_EQ(full.CommentCount(), 8);
    EXPECT_TRUE(full.HasHeaderImage());
    EXPECT_TRUE(full.HasDetailData());

    // Every model of one record sees a like made through another.
    ArticleModel other(data);
    // The record names no likes, so the count starts at 0 and one like makes it 1.
    other.ForceIncrementLikes(true);
    EXPECT_TRUE(bare.Liked());
    EXPECT_EQ(bare.Likes(), 1);
}

TEST_F(ArticleServiceTest, LikesReadMarksAndTheUnreadCount) {
    ArticleService& service = *ArticleService::Instance();
    EXPECT_EQ(Await(service.GetUnreadArticleCount(false)), 12);
    // The repeated call is answered from the count already held, which is why just one request is
    // seen for the two calls.
    EXPECT_EQ(Await(service.GetUnreadArticleCount(false)), 12);
    EXPECT_EQ(sandbox.Requests(ArticleService::UNVIEWED_COUNT_FOR_ARTICLE_ENDPOINT).size(), 1u);

    // This model is the baseline for the like counts below. It has to keep the values it was
    // fetched with, so the checks after a like fetch the article again and compare with it.
    const ArticleModelPtr before = ById("article-pack-odds");
    ASSERT_TRUE(before && before->HasDetailData());
    EXPECT_FALSE(before->Viewed());
    EXPECT_TRUE(Await(manager->LikeArticleAsync("article-pack-odds", true)));
    EXPECT_EQ(LastBody(ArticleService::LIKE_ARTICLE_ENDPOINT).at("article_id").as_string(),
              "article-pack-odds");
    EXPECT_EQ(ById("article-pack-odds")->Likes(), before->Likes() + 1);
    EXPECT_TRUE(ById("article-pack-odds")->Liked());
    // Taking the like back has to return the count to the baseline, not merely clear the liked
    // flag.
    EXPECT_TRUE(Await(manager->LikeArticleAsync("article-pack-odds", false)));
    EXPECT_EQ(ById("article-pack-odds")->Likes(), before->Likes());

    EXPECT_TRUE(Await(manager->MarkArticleViewedAsync("article-pack-odds")));
    EXPECT_TRUE(ById("article-pack-odds")->Viewed());
    // Marking changes nothing cached: only a forced count asks again.
    EXPECT_EQ(Await(service.GetUnreadArticleCount(false)), 12);
    // One of the 12 unread articles was read, so the forced count gives 11.
    EXPECT_EQ(Await(service.GetUnreadArticleCount(true)), 11);

    // When a forced count fails, the last known number is returned, here the 11 from the call
    // before.
    sandbox.FailNext(ArticleService::UNVIEWED_COUNT_FOR_ARTICLE_ENDPOINT);
    EXPECT_EQ(Await(service.GetUnreadArticleCount(true)), 11);

    // The result is how many articles were newly marked: first the 11 still unread, then 0 because
    // none are left.
    EXPECT_EQ(Await(manager->MarkAllAsReadAsync()), 11);
    EXPECT_EQ(Await(manager->MarkAllAsReadAsync()), 0);
    EXPECT_EQ(Await(service.GetUnreadArticleCount(true)), 0);
    // A lost answer gives -1, which keeps it apart from the 0 of a call that found nothing to
    // mark.
    sandbox.DropNext(ArticleService::MARK_ALL_AS_READ_ENDPOINT);
    ExpectProblem("Mark all as read returned null");
    EXPECT_EQ(Await(manager->MarkAllAsReadAsync()), -1);
}

TEST_F(ArticleServiceTest, RecentArticlesAndFailedFinds) {
    const auto recent = Await(manager->FetchRecentArticlesAsync());
    ASSERT_TRUE(recent);
    EXPECT_EQ(recent->size(), 5);

    // Here the optional is checked directly: a find without an answer gives no list at all, not an
    // empty one.
    sandbox.DropNext(ArticleService::FIND_ARTICLES_FOR_PROFILE_ENDPOINT);
    ExpectProblem("Find articles returned null");
    EXPECT_FALSE(Await(manager->FetchArticlesByIdAsync({"article-pack-odds"})));

    // The task is started first and cancelled before it is awaited. Awaiting it still finishes,
    // with no list.
    CancellationSource cancel;
    Task<std::optional<ArticleList>> cancelled =
        manager->FetchArticlesAsync(std::make_shared<ArticleService::ArticlesRequest>(), cancel.Token());
    cancel.Cancel();
    EXPECT_FALSE(Await(cancelled));
}

class WidgetServiceTest : public ArticleServiceTest {
protected:
    // Builds a claimable record in memory whose end lies far ahead, so that only the status and
    // the opening time decide the outcome. Without an opening time the key is left out altogether.
    static WidgetData Claimable(const QString& status, std::optional<QString> availableAt) {
        WidgetData data;
        data.Id = "w";
        data.Type = WidgetTypes::Claimable;
        data.Status = status;
        ValueMap fields{{"title", "Gift"},
                        {"expires_at", "2099-01-01T00:00:00Z"},
                        {"redeemable", ValueMap{{"coins", 5}}}};
        if (availableAt) {
            fields.Set("available_at", *availableAt);
        }
        data.Data = fields;
        return data;
    }

    // The index is the widget's position in the article. The cast gives null when the widget there
    // is of another kind, so callers must know the article's layout.
    std::shared_ptr<ClaimableWidgetModel> WidgetOf(const ArticleModelPtr& article, int index) {
        return std::dynamic_pointer_cast<ClaimableWidgetModel>(
            CreateTypedModel(article->Widgets().at(index)));
    }
};

TEST_F(WidgetServiceTest, StatusesFollowTheRecordUnlessTheRewardOpensLater) {
    using Status = ClaimableWidgetModel::StatusCode;
    // The last two rows show the precedence: an opening time still ahead gives COMING_SOON even
    // when the record says "claimed".
    const struct {
        QString status;
        std::optional<QString> availableAt;
        Status expected;
    } cases[] = {
        {"unclaimed", std::nullopt, Status::UNCLAIMED},
        {"claimed", std::nullopt, Status::ALREADY_CLAIMED},
        {"expired", std::nullopt, Status::EXPIRED},
        {"unclaimed", "2099-01-01T00:00:00Z", Status::COMING_SOON},
        {"claimed", "2099-01-01T00:00:00Z", Status::COMING_SOON},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(ClaimableWidgetModel(Claimable(each.status, each.availableAt)).Status, each.expected)
            << each.status.toStdString();
    }
    // A status that is not known is reported and then treated as expired.
    ExpectProblem("Claimable widget status code: pending");
    EXPECT_EQ(ClaimableWidgetModel(Claimable("pending", std::nullopt)).Status, Status::EXPIRED);

    // Only the exact kinds are known; a model whose data does not read is empty.
    WidgetData capitalised;
    capitalised.Type = "Image";
    EXPECT_FALSE(CreateTypedModel(capitalised));
    WidgetData broken;
    broken.Type = WidgetTypes::Text;
    broken.Data = "not an object";
    ExpectProblem("COULDN'T PARSE WIDGET JSON!");
    const auto text = std::dynamic_pointer_cast<TextWidgetModel>(CreateTypedModel(broken));
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->TextData().isEmpty());
}

TEST_F(WidgetServiceTest, ARewardIsClaimedOnceWithinItsTime) {
    using Code = WidgetService::ClaimResultCode;
    const ArticleModelPtr opener = ById("article-season-opener");
    ASSERT_TRUE(opener);
    // The positions used below depend on this article's layout: 2 is open, 3 opens later, 4 is
    // past its end and 5 is already claimed.
    ASSERT_EQ(opener->Widgets().size(), 7);
    const auto open = WidgetOf(opener, 2);
    const auto late = WidgetOf(opener, 3);
    const auto past = WidgetOf(opener, 4);
    const auto taken = WidgetOf(opener, 5);
    EXPECT_EQ(open->Status, ClaimableWidgetModel::StatusCode::UNCLAIMED);
    EXPECT_EQ(late->Status, ClaimableWidgetModel::StatusCode::COMING_SOON);
    EXPECT_EQ(taken->Status, ClaimableWidgetModel::StatusCode::ALREADY_CLAIMED);
    EXPECT_TRUE(opener->HasClaimable(true));

    WidgetService& service = *WidgetService::Instance();
    const auto claimed = Await(service.ClaimAsync(WidgetService::ClaimWidgetRequest(open->ID)));
    EXPECT_EQ(claimed.code, Code::SUCCESS);
    ASSERT_TRUE(claimed.data);
    EXPECT_EQ(claimed.data->Coins, 250);
    EXPECT_EQ(json::serialize(LastBody(WidgetService::CLAIM_WIDGET_ENDPOINT).at("filter_fields")),
              R"({"widget_id":")" + open->ID.toStdString() + R"("})");

    // A repeated claim has a code of its own, while too early and too late share CLAIM_FAILED.
    EXPECT_EQ(Await(service.ClaimAsync(WidgetService::ClaimWidgetRequest(open->ID))).code,
              Code::ALREADY_CLAIMED);
    EXPECT_EQ(Await(service.ClaimAsync(WidgetService::ClaimWidgetRequest(late->ID))).code,
              Code::CLAIM_FAILED);
    EXPECT_EQ(Await(service.ClaimAsync(WidgetService::ClaimWidgetRequest(past->ID))).code,
              Code::CLAIM_FAILED);
    // Moving the clock past the opening time lets the claim refused above succeed. The widget is
    // not fetched again, since the request carries only its ID.
    sandbox.AdvanceClock(31);
    EXPECT_EQ(Await(service.ClaimAsync(WidgetService::ClaimWidgetRequest(late->ID))).code, Code::SUCCESS);

    // The refresh selects only the ID and the status, so nothing else in the returned widget
    // should be relied on.
    const auto refreshed =
        Await(service.RefreshClaimStatus(WidgetService::ClaimWidgetRefreshRequest(open->ID)));
    ASSERT_TRUE(refreshed.data);
    EXPECT_EQ(refreshed.data->WidgetUpdate.Status, "claimed");
    EXPECT_EQ(refreshed.data->WidgetUpdate.Id, open->ID);
    const json::object refresh = LastBody(WidgetService::CLAIM_WIDGET_INFO);
    EXPECT_EQ(refresh.at("widget_id").as_string(), open->ID.toStdString());
    EXPECT_EQ(json::serialize(refresh.at("select_fields")), R"(["id","status"])");
    // The article is fetched anew, so this checks the stored status and not the model in open,
    // which was built before the claim.
    EXPECT_EQ(WidgetOf(ById("article-season-opener"), 2)->Status,
              ClaimableWidgetModel::StatusCode::ALREADY_CLAIMED);

    // The widget is already claimed, yet the server error gives UNKNOWN_ERROR: without an answer,
    // nothing is concluded about the claim.
    sandbox.FailNext(WidgetService::CLAIM_WIDGET_ENDPOINT, 500);
    ExpectProblem("Claim widget returned null data");
    EXPECT_EQ(Await(service.ClaimAsync(WidgetService::ClaimWidgetRequest(open->ID))).code,
              Code::UNKNOWN_ERROR);
}

} // namespace
} // namespace Vexlin::Testing
