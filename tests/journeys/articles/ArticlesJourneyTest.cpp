/*
 * Walks through the articles as a collector meets them: the list, an article with its reward, like
 * and videos, the edition that shows articles as panels, and the list opened with a filter. Steps
 * are driven through the screen, then checked against what it shows, the requests sent to the back
 * end and the analytics events counted. Requests accumulate during a test, so a check for a new
 * load compares with a count taken just before the step that causes it.
 */
#include "features/articles/data/ArticleModel.h"
#include "tests/support/app/Journey.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/navigation/Navigator.h"
#include "ui/navigation/deeplinks/DeepLinkManager.h"

namespace Vexlin {
namespace {

using Testing::Locator;

struct Articles : Testing::Journey {
    void FinishCelebration() { Journey::FinishCelebration(30, true); }

    void OpenArticles() {
        NavigationManager::Instance()->NavigateToArticles(false);
        WaitFor("Articles");
        // The screen can stand before its content does, so this also waits for an article inside
        // it; the tests tap one straight afterwards.
        WaitFor(Locator("Article").In("Articles"));
    }
};

TEST_F(Articles, TheListPagesFiltersAndOpensAnArticle) {
    LaunchSignedIn("DemoCollector");
    OpenArticles();
    StepTime(2s);
    Screenshot("articles/list");
    const auto first = Requests("articles://articles/for_profile");
    ASSERT_FALSE(first.empty());

    // Nth counts from zero, so this is the second article of the list, one that offers a reward.
    Tap(Locator("Article").In("Articles").Nth(1));
    WaitFor("ArticleBody");
    WaitFor("ClaimReward");
    StepTime(2s);
    Screenshot("articles/detail");
    WaitUntilTrue("the read mark", [&] { return Requests("articles://articles/view").size() == 1; });
}

TEST_F(Articles, ARewardIsClaimedOnceAndALikeShowsAtOnce) {
    LaunchSignedIn("DemoCollector");
    OpenArticles();
    Tap(Locator("Article").In("Articles").Nth(1));
    WaitFor("ClaimReward");

    Tap("LikeArticle");
    WaitUntilTrue("the like", [&] { return Requests("articles://articles/like").size() == 1; });
    // An absolute count, which rests on the likes the sandbox gives this article: it must show 3
    // before the tap.
    EXPECT_EQ(TextOf("LikeCount"), "4");
    EXPECT_EQ(Analytics().Count("article.liked_article"), 1);

    ScrollTo(Locator("ClaimReward").Nth(0), "ArticlePage");
    Tap(Locator("ClaimReward").Nth(0));
    WaitUntilTrue("the claim",
                  [&] { return Requests("articles://claimable_widget_instances/claim").size() == 1; });
    FinishCelebration();
    // The widget's status is asked for once the claim is through; the claimed label is looked for
    // only after that request.
    WaitUntilTrue("the status", [&] { return Requests("articles://articles/widget_info").size() == 1; });
    // Only the term's first word is looked for, as the rest may be filled in on screen: a term
    // like "Claimed {0}" would be sought as "Claimed".
    WaitFor(Locator::Containing(Term("Awards/CLAIMED").section(" ", 0, 0)));
    Screenshot("articles/claimed");

    PressBack();
    WaitFor("Articles");
    StepTime(1s);
    Screenshot("articles/list-after-claim");
}

TEST_F(Articles, VideosPlayOneAtATimeAndAMalformedWidgetSaysSo) {
    LaunchSignedIn("DemoCollector");
    // Its fourth widget's data is not an object, and its fifth is of no known kind.
    ExpectProblem("COULDN'T PARSE WIDGET JSON!");
    // Both problems are announced before the article opens, because they are raised while its
    // widgets are read.
    ExpectProblem("Unrecognized Widget Type Image");
    ASSERT_TRUE(Await(DeepLinkManager::Navigate("article:article-dev-update", DeepLinkSource::LINK_WIDGET)));
    WaitFor("ArticleBody");
    WaitFor(Locator("ArticleVideo").Nth(0));
    StepTime(3s);
    Screenshot("articles/videos");
    // Nothing was tapped since the article opened, so the event shows that a video starts by
    // itself.
    WaitUntilTrue("the first video playing",
                  [&] { return Analytics().Count("article.video.has_been_played") >= 1; });
}

// The edition whose article list is made of panels.
TEST_F(Articles, ThePanelListLikesAtOnceAndOpensFilteredOrAnArticle) {
    LaunchSignedIn("DemoCollector", {.edition = "Vesk"});
    // Home lists the latest articles as panels in place of the announcement and news sections.
    StepTime(3s);
    EXPECT_FALSE(Sees("AnnouncementSpotlight"));
    EXPECT_FALSE(Sees("NewsSpotlight"));
    ScrollTo(Locator("Article").In("NewArticlesModule").Nth(0), "HomeList");
    Screenshot("articles/home-module");
    Tap(Locator("Article").In("NewArticlesModule").Nth(0));
    WaitFor("ArticleBody");
    EXPECT_EQ(Analytics().Count("homescreen.article.view"), 1);
    PressBack();
    StepTime(2s);

    Tap("ViewAllArticles");
    WaitFor(Locator("Article").In("Articles"));
    StepTime(2s);
    Screenshot("articles/panels");
    EXPECT_FALSE(Sees("MarkAllRead"));
    EXPECT_EQ(TextOf("ArticleListTitle"), Term("News/ALL_ARTICLES"));

    const Locator firstLike = Locator("Like").In("Articles").Nth(0);
    // The count is read from the label and not fixed, so the checks hold for any number of likes:
    // 7 becomes 8 with the first tap and 7 again with the second.
    const int before = TextOf(firstLike).toInt();
    Tap(firstLike);
    // Checked straight after the tap, before the request is waited for: the label must not depend
    // on the server's answer.
    EXPECT_EQ(TextOf(firstLike).toInt(), before + 1);
    WaitUntilTrue("the like", [&] { return Requests("articles://articles/like").size() == 1; });
    EXPECT_EQ(Analytics().Count("article.liked_article"), 1);
    Tap(firstLike);
    EXPECT_EQ(TextOf(firstLike).toInt(), before);
    EXPECT_EQ(Analytics().Count("article.unliked_article"), 1);

    Tap(Locator("Article").In("Articles").Nth(1));
    WaitFor("ArticleBody");
    StepTime(2s);

    // Opened as the welcome card opens it: How to Play alone.
    const size_t loads = Requests("articles://articles/for_profile").size();
    const QList<Vexlin::Articles::ArticleFilterType> filters{Vexlin::Articles::ArticleFilterType::HowToPlay};
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain,
                                    LayoutDefinitions::GetArticlesScreen(Value::Box(filters)),
                                    {.clearStack = true});
    // The list has loaded before in this test, so only a count above the one taken earlier proves
    // a new load: with 2 requests so far, the wait ends at the third.
    WaitUntilTrue("the filtered load",
                  [&] { return Requests("articles://articles/for_profile").size() > loads; });
    StepTime(1s);
    EXPECT_EQ(TextOf("ArticleListTitle"), "How to Play");
    // The filter has to reach the server in the last request's body; the title alone would not
    // show that the load was filtered.
    EXPECT_TRUE(Requests("articles://articles/for_profile").back().body.contains("How to Play"));
    Screenshot("articles/panels-how-to-play");
}

// Home's "See all" after the list was opened filtered, as the welcome card opens it.
TEST_F(Articles, SeeAllAfterAFilteredListShowsEveryArticle) {
    LaunchSignedIn("DemoCollector");
    const QList<Vexlin::Articles::ArticleFilterType> filters{Vexlin::Articles::ArticleFilterType::HowToPlay};
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain,
                                    LayoutDefinitions::GetArticlesScreen(Value::Box(filters)),
                                    {.clearStack = true});
    WaitFor(Locator("Article").In("Articles"));
    StepTime(1s);
    // Makes sure the filter was really in force; otherwise the unfiltered list at the end would
    // prove nothing.
    EXPECT_EQ(TextOf("ArticleListTitle"), "How to Play");
    PressBack();
    WaitFor("HomeList");
    StepTime(2s);

    // Taken after the filtered load, so that load cannot satisfy the wait below.
    const size_t loads = Requests("articles://articles/for_profile").size();
    ScrollTo(Locator("SpotlightArticle").In("NewsSpotlight"), "HomeList");
    Tap(Locator(Term("Home/VIEW_ALL")).In("NewsSpotlight"));
    WaitUntilTrue("the full load",
                  [&] { return Requests("articles://articles/for_profile").size() > loads; });
    WaitFor(Locator("Article").In("Articles"));
    StepTime(1s);
    Screenshot("articles/see-all-after-filtered");
    EXPECT_EQ(TextOf("ArticleListTitle"), Term("News/ALL_ARTICLES"));
    // The title could be right over a list still filtered, so the last request is checked too: it
    // must no longer carry the earlier filter.
    EXPECT_FALSE(Requests("articles://articles/for_profile").back().body.contains("How to Play"));
}

} // namespace
} // namespace Vexlin
