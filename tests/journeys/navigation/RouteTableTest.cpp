#include "tests/support/app/Journey.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/navigation/deeplinks/DeepLinkManager.h"
#include "ui/navigation/deeplinks/DeepLinkRoutes.h"
#include "ui/popups/PopupManager.h"

namespace Vexlin {
namespace {

/// A link of each host of the table that the edition of journeys has, with arguments where the route needs
/// them.
const QStringList& Links() {
    static const QStringList links{
        "threads",
        "article:article-how-to-sets",
        "progressions",
        "wheel",
        "trophies",
        "campaigns",
        "awards",
        "currencystore",
        "ads:menu",
        "crafting2",
        "fusion",
        "profile",
        "upgrades",
        "news",
        "trade",
        "sets",
        "tradefeed",
        "collection",
        "store:front",
        "inbox",
        "product:product-starter-bundle",
        "missions",
        "curated_collections:public",
        "contests:upcoming",
        "home",
    };
    return links;
}

/// The hosts whose screens only some editions have, with such an edition.
const QList<std::pair<QString, QString>>& EditionLinks() {
    static const QList<std::pair<QString, QString>> links{{"timeline", "Tavion"}};
    return links;
}

struct RouteTable : Testing::Journey {
    /// Follows each link from home, and sees a screen or a tray open for it.
    void Walk(const QStringList& links) {
        const QString home = NavigationManager::Instance()->CurrentURL();
        for (const QString& link : links) {
            SCOPED_TRACE(qPrintable(link));
            EXPECT_TRUE(Await(DeepLinkManager::Navigate(link, DeepLinkSource::LINK_WIDGET)));
            StepTime(2s);
            WaitForTheNewScreen();
            const auto navigation = NavigationManager::Instance();
            const auto popups = PopupManager::Instance();
            const bool tray = navigation->IsPopupVisible() || popups->PopupsAreNowShown();
            EXPECT_TRUE(navigation->CurrentURL() != home || tray || link == "home")
                << qPrintable(navigation->CurrentURL());
            if (tray) {
                PressBack();
                StepTime(1s);
            }
            NavigationManager::Instance()->NavigateHome(true);
            StepTime(2s);
            WaitForTheNewScreen();
        }
    }
};

TEST_F(RouteTable, EveryHostOfTheTableHasALinkHere) {
    // A host that the table gains needs a link here; the in-app message host only sends its event.
    QStringList hosts;
    for (const QString& link : Links()) {
        hosts.append(link.section(':', 0, 0));
    }
    for (const auto& [link, edition] : EditionLinks()) {
        hosts.append(link.section(':', 0, 0));
    }
    for (const QString& host : DeepLinkRoutes::Hosts()) {
        if (host != "iam") {
            EXPECT_TRUE(hosts.contains(host)) << qPrintable(host);
        }
    }
}

/// The links are followed in groups, each group from a launch of its own, so that no one journey walks
/// them all for minutes.
constexpr int LinkGroups = 4;

class RouteTableGroup : public RouteTable, public testing::WithParamInterface<int> {};

TEST_P(RouteTableGroup, EveryHostOpensAScreenOrATrayInAnEditionWithEveryFeature) {
    QStringList group;
    for (qsizetype index = GetParam(); index < Links().size(); index += LinkGroups) {
        group.append(Links()[index]);
    }
    LaunchSignedIn();
    Walk(group);
}

INSTANTIATE_TEST_SUITE_P(Links, RouteTableGroup, testing::Range(0, LinkGroups));

TEST_F(RouteTable, TheHostsOfSomeEditionsOpenTheirScreens) {
    for (const auto& [link, edition] : EditionLinks()) {
        LaunchSignedIn("DemoCollector", {.edition = edition});
        Walk({link});
    }
}

TEST_F(RouteTable, AnArticleOrAProductThatIsGoneIsSaidSoAndTheBareHostsOpenTheirLists) {
    LaunchSignedIn();
    const auto follow = [this](const QString& link) {
        return Await(DeepLinkManager::Navigate(link, DeepLinkSource::LINK_WIDGET));
    };
    const struct {
        QString link;
        QString message;
    } gone[]{{"article:no-such-article", Term("News/ARTICLE_NOT_FOUND")},
             {"product:no-such-product", Term("Store/NO_PRODUCT_FOUND")}};
    for (const auto& each : gone) {
        EXPECT_FALSE(follow(each.link)) << qPrintable(each.link);
        WaitFor(each.message);
        Tap(Term("Common/Ok"));
        WaitUntilGone(each.message);
    }
    Walk({"article", "product"});
}

} // namespace
} // namespace Vexlin
