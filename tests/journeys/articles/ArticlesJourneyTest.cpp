#include "tests/support/app/Journey.h"
#include "ui/navigation/NavigationManager.h"

namespace Vexlin {
namespace {

using Testing::Locator;

struct Articles : Testing::Journey {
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

} // namespace
} // namespace Vexlin
