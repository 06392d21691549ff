/*
 * Follows timeline deep links and checks where each one lands, or that a refused one leaves the
 * app where it was. The fixture adds two steps to the journey: Follow waits for the navigation's
 * result, and GoHome returns to the home screen so that the next link starts from there. An
 * accepted link is judged by the page request and the tab it brings up, a refused one by an
 * unchanged URL and no new page request.
 */
#include "engine/records/JsonText.h"
#include "features/feed/business/CollectorTimelineService.h"
#include "features/profile/business/ProfileManager.h"
#include "tests/support/app/Journey.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/navigation/deeplinks/DeepLinkManager.h"

namespace Vexlin::Testing {
namespace {

using Feed::CollectorTimelineService;

struct TimelineLink : Journey {
    bool Follow(const QString& link) {
        return Await(DeepLinkManager::Navigate(link, DeepLinkSource::LINK_WIDGET));
    }

    void GoHome() {
        NavigationManager::Instance()->NavigateHome(true);
        StepTime(2s);
        WaitForTheNewScreen();
    }
};

TEST_F(TimelineLink, OpensThePublicOrTheOwnTimelineAndRefusesAnyOtherKind) {
    LaunchSignedIn("DemoCollector", {.edition = "Tavion"});
    const QString own = Profile::ProfileManager::Instance()->ProfileId();
    // An empty id would turn the case built from it into a bare "timeline:", which would no longer
    // test a profile id.
    ASSERT_FALSE(own.isEmpty());
    // The tab that a link opens, or none when it is refused.
    const struct {
        // The part after the first colon is the kind, matched without regard to case and taken as
        // public when missing or empty. Whatever follows a second colon does not change the tab.
        QString link;
        QString tab;
    } cases[]{
        {"timeline", "PublicTimeline"},
        {"timeline:public", "PublicTimeline"},
        {"timeline:Public:timeline-post-1", "PublicTimeline"},
        {"timeline::timeline-post-1", "PublicTimeline"},
        {"timeline:personal", "PersonalTimeline"},
        {"TIMELINE:PERSONAL:timeline-post-1", "PersonalTimeline"},
        {"timeline:personal:", "PersonalTimeline"},
        // A profile id is no kind of timeline, the user's own included.
        {"timeline:" + own, {}},
        {"timeline:mine", {}},
    };
    int shot = 0;
    for (const auto& each : cases) {
        SCOPED_TRACE(qPrintable(each.link));
        const QString home = NavigationManager::Instance()->CurrentURL();
        // Requests pile up over the whole test, so each case takes its own baseline.
        const size_t pages = Requests(CollectorTimelineService::FIND_ENDPOINT).size();
        if (each.tab.isEmpty()) {
            // section drops the first field and keeps the rest, so "timeline:mine" is reported as
            // 'mine'.
            ExpectProblem("Bad timeline deeplink arguments received: '" + each.link.section(':', 1) + "'");
            EXPECT_FALSE(Follow(each.link));
            // Time passes before the checks so that a late navigation or page request would still
            // be caught.
            StepTime(2s);
            EXPECT_EQ(NavigationManager::Instance()->CurrentURL(), home);
            EXPECT_EQ(Requests(CollectorTimelineService::FIND_ENDPOINT).size(), pages);
            continue;
        }
        ASSERT_TRUE(Follow(each.link));
        WaitForTheNewScreen();
        WaitUntilTrue("the timeline asks for its first page",
                      [&] { return Requests(CollectorTimelineService::FIND_ENDPOINT).size() > pages; });
        StepTime(2s);
        const Value page = ParseJson(Requests(CollectorTimelineService::FIND_ENDPOINT).back().body.toUtf8());
        const bool personal = each.tab == "PersonalTimeline";
        EXPECT_EQ(ToJson(page["filter_fields"]["personal"]), personal ? "true" : "false");
        EXPECT_EQ(ToJson(page["page"]), "1");
        EXPECT_TRUE(Sees(Locator("AddTimelinePost").In(each.tab)));
        EXPECT_FALSE(Sees(Locator("AddTimelinePost").In(personal ? "PublicTimeline" : "PersonalTimeline")));
        // The number rises only for accepted links, so the seven of them give pictures 1 to 7.
        Screenshot(QString("feed/timeline-link-%1").arg(++shot));
        GoHome();
    }
}

TEST_F(TimelineLink, IsRefusedWithoutALogInAnEditionWithoutTheTimeline) {
    LaunchSignedIn("DemoCollector", {.edition = "Zezezuve"});
    const QString home = NavigationManager::Instance()->CurrentURL();
    for (const QString link : {"timeline", "timeline:personal", "timeline:elsewhere"}) {
        SCOPED_TRACE(qPrintable(link));
        // No problem is declared here, unlike for the refused kinds in the test above: in this
        // edition a refusal stays out of the log, even for the unknown kind "elsewhere".
        EXPECT_FALSE(Follow(link));
        StepTime(1s);
        EXPECT_EQ(NavigationManager::Instance()->CurrentURL(), home);
    }
    EXPECT_TRUE(Requests(CollectorTimelineService::FIND_ENDPOINT).empty());
}

} // namespace
} // namespace Vexlin::Testing
