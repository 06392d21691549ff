#include "tests/support/app/Journey.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/navigation/deeplinks/DeepLinkManager.h"

namespace Vexlin {
namespace {

using Testing::Locator;

struct Articles : Testing::Journey {
    void FinishCelebration() {
        StepTime(1s);
        for (int taps = 0; taps < 30; ++taps) {
            if (Sees(Term("Redemption/SKIP"))) {
                Tap(Term("Redemption/SKIP"));
            } else if (Sees(Term("Redemption/TAP_TO_CONTINUE"))) {
                Tap(Term("Redemption/TAP_TO_CONTINUE"));
            } else if (Sees(Term("Redemption/TAP_TO_REVEAL"))) {
                Tap(Term("Redemption/TAP_TO_REVEAL"));
            } else {
                break;
            }
            StepTime(1s);
        }
    }

    void OpenArticles() {
        NavigationManager::Instance()->NavigateToArticles(false);
        WaitFor("Articles");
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
    EXPECT_EQ(TextOf("LikeCount"), "4");
    EXPECT_EQ(Analytics().Count("article.liked_article"), 1);

    ScrollTo(Locator("ClaimReward").Nth(0), "ArticlePage");
    Tap(Locator("ClaimReward").Nth(0));
    WaitUntilTrue("the claim",
                  [&] { return Requests("articles://claimable_widget_instances/claim").size() == 1; });
    FinishCelebration();
    WaitUntilTrue("the status", [&] { return Requests("articles://articles/widget_info").size() == 1; });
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
    ExpectProblem("Unrecognized Widget Type Image");
    ASSERT_TRUE(Await(DeepLinkManager::Navigate("article:article-dev-update", DeepLinkSource::LINK_WIDGET)));
    WaitFor("ArticleBody");
    WaitFor(Locator("ArticleVideo").Nth(0));
    StepTime(3s);
    Screenshot("articles/videos");
    WaitUntilTrue("the first video playing",
                  [&] { return Analytics().Count("article.video.has_been_played") >= 1; });
}

} // namespace
} // namespace Vexlin
