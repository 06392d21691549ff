/*
 * Checks deep links from the raw address to the screen action they run. Parsing splits a link into
 * a host and arguments, extraction finds the link inside an outside address and names its sender,
 * and the routes then decide by feature state, installed action, guest status and navigation lock.
 * The fixture switches a few features on or off and replaces destinations with recorders, so a
 * test follows a link and compares the calls noted. Refusals are told apart by their log lines,
 * because they all return false.
 */
#include "ui/navigation/deeplinks/DeepLinkManager.h"

#include "core/config/GameConfig.h"
#include "core/prefs/NorkaPlayerPrefs.h"
#include "engine/records/Json.h"
#include "platform/analytics/AttributionLinks.h"
#include "tests/support/app/TestSettings.h"
#include "tests/support/app/TrackedEvents.h"
#include "tests/support/engine/EngineTest.h"
#include "ui/navigation/IDeepLinkLockable.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/navigation/NavigationPorts.h"
#include "ui/navigation/deeplinks/DeepLinkRoutes.h"
#include "ui/navigation/deeplinks/DeeplinkDTO.h"
#include "ui/navigation/deeplinks/SingularDeeplinkManager.h"

namespace Vexlin {
namespace {

using Testing::UseSettings;
using Source = DeepLinkSource;

struct DeepLinks : Testing::EngineTest {
    DeepLinks() {
        // The features cover all three states, On, TempOff and Off, so that each kind of refusal
        // can be reached.
        UseSettings("[FeatureStates]\nStore = On\nSets = TempOff\nFusion = Off\nTrade = On");
        NorkaPlayerPrefs::FtueCompleted.SetValue(true);
    }

    // Routes and the guest popup hook are static and capture parts of a test, so they must be
    // cleared before those parts are gone.
    ~DeepLinks() override {
        NavigationPorts::ShowGuestPopup = {};
        for (const char* host : {"store", "trade", "product", "sets"}) {
            DeepLinkRoutes::RemoveAction(host);
        }
    }

    /// Installs an action that records what it was given.
    void Record(const QString& host, bool result = true) {
        DeepLinkRoutes::SetAction(host, [this, host, result](QStringList args, bool clearStack) {
            opened.append(host + '(' + args.join(',') + (clearStack ? ")!" : ")"));
            return Task<bool>::Completed(result);
        });
    }

    // The default sender is one from inside the app, for which the stack is not cleared.
    bool Follow(const QString& link, Source source = Source::TOASTER) {
        return Await(DeepLinkManager::Navigate(link, source));
    }

    QStringList opened;
};

// Has no content because only its address matters: navigation is unlocked with the same object
// that locked it.
struct Holder : IDeepLinkLockable {};

TEST_F(DeepLinks, ParseIntoALowerCaseHostAndItsArgumentsInOrder) {
    struct Case {
        QString link;
        ParsedDeepLink parsed;
    };
    // The colon parts the host from the arguments and the arguments from each other. Surrounding
    // blanks go and the host is lowered, but arguments keep their case, so "  STORE:Product7 \n"
    // gives store and Product7. Empty arguments keep their place, so "sets::wave2" has two. A web
    // address is split the same way, with https as its host.
    const Case cases[] = {
        {"contests:details:c1", {"contests", {"details", "c1"}}},
        {"  STORE:Product7 \n", {"store", {"Product7"}}},
        {"sets::wave2", {"sets", {"", "wave2"}}},
        {"home", {"home", {}}},
        {"", {"", {}}},
        {"https://www.vexlin.test/help", {"https", {"//www.vexlin.test/help"}}},
        {"upgrades:set:s1:", {"upgrades", {"set", "s1", ""}}},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(DeepLinkManager::ParseDeepLink(each.link), each.parsed) << qPrintable(each.link);
    }
    EXPECT_EQ(DeepLinkManager::GetDeepLinkWithoutArgument("Trade:x"), "trade");
}

TEST_F(DeepLinks, BuildLeavesEmptyArgumentsOut) {
    // Building is not the reverse of parsing: empty arguments are dropped, so a, an empty one and
    // b become "sets:a:b", and b moves from third place to second. An empty host gives an empty
    // link whatever the arguments.
    EXPECT_EQ(DeepLinkManager::GenerateDeepLinkWithArguments("sets", {"a", "", "b"}), "sets:a:b");
    EXPECT_EQ(DeepLinkManager::GenerateDeepLinkWithArguments("sets", {"", ""}), "sets");
    EXPECT_EQ(DeepLinkManager::GenerateDeepLinkWithArguments("sets", {}), "sets");
    EXPECT_EQ(DeepLinkManager::GenerateDeepLinkWithArguments("", {"a"}), "");

    EXPECT_FALSE(DeepLinkManager::HasArguments("store"));
    EXPECT_FALSE(DeepLinkManager::HasArguments(""));
    // The colon alone decides, even with nothing behind it.
    EXPECT_TRUE(DeepLinkManager::HasArguments("store:"));

    // The check takes the host word that parsing yields, not a whole address, and accepts only
    // https in lower case.
    EXPECT_TRUE(DeepLinkManager::CheckIfValidWebUrl("https"));
    EXPECT_FALSE(DeepLinkManager::CheckIfValidWebUrl("HTTPS"));
    EXPECT_FALSE(DeepLinkManager::CheckIfValidWebUrl("https://www.vexlin.test"));
    EXPECT_FALSE(DeepLinkManager::CheckIfValidWebUrl("http"));
}

TEST_F(DeepLinks, OutsideAddressesGiveTheirDeepLinkAndSender) {
    const QString scheme = GameConfig::URLScheme();
    struct Case {
        QString url;
        std::optional<ExtractedDeepLink> found;
    };
    // The sender follows from the form of the address: the app's scheme, a singular link, a web
    // page's deeplink parameter or a payload with a target address. On a web page the parameter is
    // found right after the question mark but not behind x=1. In the escaped case,
    // "store%3Aitem%201" is read as "store:item 1" and ends at the blank, which leaves
    // "store:item".
    const Case cases[] = {
        {scheme + "://product:p1", ExtractedDeepLink{"product:p1", Source::APP_LINK}},
        {"singular-link-" + scheme + "://store", ExtractedDeepLink{"store", Source::APP_LINK}},
        {"singular-link-" + scheme + "://go.vexlin.test/x?_dl=singular-links://sets:s1&b=2",
         ExtractedDeepLink{"sets:s1", Source::SINGULAR_LINK}},
        {"https://www.vexlin.test/open?deeplink=contests:joined&x=1",
         ExtractedDeepLink{"contests:joined", Source::UNIVERSAL_LINK}},
        {"https://www.vexlin.test/open?x=1&deeplink=store", std::nullopt},
        {R"(x://?al_applink_data={"target_url":"https:\/\/a.test\/?dl=trade","v":1})",
         ExtractedDeepLink{"trade", Source::FB_APP_LINK}},
        // Percent escapes are read first, and a payload ends before the first character it cannot hold.
        {scheme + "://store%3Aitem%201", ExtractedDeepLink{"store:item", Source::APP_LINK}},
        {scheme + "://1store", std::nullopt},
        {"otherapp://store", std::nullopt},
        {"", std::nullopt},
        {"%%%%", std::nullopt},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(DeepLinkManager::ExtractDeepLink(each.url), each.found) << qPrintable(each.url);
    }
    // What follows the link in the address is logged as parameters and does not become part of the
    // link.
    EXPECT_TRUE(LogLines().contains("Singular Link: sets:s1, parameters: [b=2]"));
}

TEST_F(DeepLinks, RoutesRunWhenTheirFlagIsOnAndTheActionIsInstalled) {
    Record("store");
    Record("sets");
    EXPECT_TRUE(Follow("store:front"));
    EXPECT_EQ(opened, QStringList{"store(front)"});

    // An action is installed for sets, so the refusal comes from its TempOff state alone.
    EXPECT_FALSE(Follow("sets:s1"));
    EXPECT_TRUE(LogLines().contains("Deeplink disabled: host='sets', args=['s1'], clearStack=False"));

    // A destination that no feature has installed yet is refused like a switched-off one.
    EXPECT_FALSE(Follow("missions"));
    EXPECT_TRUE(LogLines().contains("Deeplink disabled: host='missions', args=[''], clearStack=False"));

    // These go straight to the routes and skip the checks that come before them when a link is
    // followed.
    for (const char* unrouted : {"claim:x", "nowhere", "http"}) {
        EXPECT_FALSE(Await(DeepLinkRoutes::ProcessDeepLink(unrouted, {}, false))) << unrouted;
    }
    EXPECT_TRUE(LogLines().contains("Bad deeplink received: host='nowhere', args=[''], clearStack=False"));

    // Fusion refuses without a word.
    const qsizetype before = LogLines().size();
    EXPECT_FALSE(Await(DeepLinkRoutes::ProcessDeepLink("fusion", {}, false)));
    EXPECT_EQ(LogLines().size(), before + 1);
}

TEST_F(DeepLinks, GuestsMeetTheSignUpPopupBeforeTrade) {
    Record("trade");
    QStringList asked;
    // Returning true means that the popup took over, so the route stops and the link counts as not
    // followed. Returning false lets the same link through further down.
    NavigationPorts::ShowGuestPopup = [&](const QString& feature) {
        asked.append(feature);
        return true;
    };
    EXPECT_FALSE(Follow("trade"));
    EXPECT_FALSE(Follow("tradefeed"));
    EXPECT_EQ(asked, (QStringList{"attempt_to_go_to_trade_section", "attempt_to_go_to_tradefeed_section"}));
    NavigationPorts::ShowGuestPopup = [](const QString&) { return false; };
    EXPECT_TRUE(Follow("trade"));
}

TEST_F(DeepLinks, OutsideSendersClearPopupsAndTheStack) {
    Record("store");
    Record("product");
    Follow("store", Source::NOTIFICATION);
    Follow("ads:coins_video", Source::NOTIFICATION);
    Follow("store", Source::APP_LINK);
    Follow("product:p2", Source::MISSION);
    // The notification and the app link clear the stack, the mission does not. The ads link ends
    // up at the store as well, without passing its argument on.
    EXPECT_EQ(opened, (QStringList{"store()!", "store()!", "product(p2)"}));
}

TEST_F(DeepLinks, AreRefusedWhileLockedOrBeforeTheFirstTimePagesEnd) {
    Record("store");
    Holder loading;
    NavigationManager::LockNavigation(&loading);
    ExpectProblem("<color=Pink>Deeplink TOASTER navigation locked: 'store'</color>");
    EXPECT_FALSE(Follow("store"));
    // The lock is released before the flag is changed, so that the next refusal can only come from
    // the unfinished first-time pages.
    NavigationManager::UnlockNavigation(&loading);

    NorkaPlayerPrefs::FtueCompleted.SetValue(false);
    EXPECT_FALSE(Follow("store", Source::APP_LINK));
    EXPECT_TRUE(LogLines().contains(
        "<color=Pink>Deeplink APP_LINK navigation forbidden during FTUE: 'store'</color>"));
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(DeepLinks, WebLinksNeverReachTheRoutes) {
    EXPECT_FALSE(Follow("http://www.vexlin.test/help"));
    EXPECT_TRUE(LogLines().contains("Unsupported WebUrl host=http - This link will not work"));
    // Without the browser's scene the page has nowhere to open, and that is all.
    ExpectProblem("No web browser to open https://www.vexlin.test/help");
    const Ref<SceneObject> host = SceneObject::Create("Navigation");
    host->AddComponent<NavigationManager>();
    EXPECT_FALSE(Follow("https://www.vexlin.test/help"));
}

TEST_F(DeepLinks, EmptyHugeOrMalformedLinksOpenNothing) {
    Record("store");
    // The inputs cover missing, blank and separator-only links, a very long host and a host with a
    // stray percent sign. None of them names a route, so the installed store action must stay
    // unused.
    for (const QString& link : {QString(), QString("   "), QString(":::"), QString(100000, 'x'),
                                "st%re" + QString(":%").repeated(5000), QString("\u0000store")}) {
        EXPECT_FALSE(Follow(link)) << link.left(20).toStdString();
    }
    EXPECT_EQ(opened.size(), 0);
    // Odd arguments are the route's to judge.
    EXPECT_TRUE(Follow("store" + QString(":%").repeated(5000)));
    for (const QString& url :
         {GameConfig::URLScheme() + "://" + QString(100000, '%'), QString(100000, '/')}) {
        // The result is not compared, as the point is that such long input returns at all.
        DeepLinkManager::ExtractDeepLink(url);
    }
}

TEST_F(DeepLinks, AnInAppMessageLinkOnlySendsItsEvent) {
    // The call returns false even when the event is sent, since no screen is opened. The second
    // call has no argument and so no event to send, which keeps the count at one.
    EXPECT_FALSE(Await(DeepLinkRoutes::ProcessDeepLink("iam", {"iam.offer_seen"}, false)));
    EXPECT_FALSE(Await(DeepLinkRoutes::ProcessDeepLink("iam", {}, false)));
    EXPECT_EQ(Testing::TrackedEvents().Count("iam.offer_seen"), 1);
}

TEST_F(DeepLinks, FeatureStatesFollowTheFlagOfTheRouteWord) {
    struct Case {
        QString link;
        FeatureState state;
    };
    // The lookup takes the word as it stands: "Store" is unknown and therefore Off, although a
    // followed link would have been lowered to "store" first. Unknown words count as Off, while
    // https and home are On without a setting here.
    const Case cases[] = {
        {"store", FeatureState::On},      {"product", FeatureState::On}, {"sets", FeatureState::TempOff},
        {"crafting2", FeatureState::Off}, {"home", FeatureState::On},    {"https", FeatureState::On},
        {"claim", FeatureState::Off},     {"Store", FeatureState::Off},  {"nowhere", FeatureState::Off},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(DeepLinkRoutes::GetDeepLinkFeatureState(each.link), each.state) << qPrintable(each.link);
    }
    EXPECT_TRUE(LogLines().contains("Deeplink 'Store' Not found"));
}

TEST_F(DeepLinks, ServerRecordsKeepEmptyTextsAndMissingLists) {
    const auto dto =
        std::make_shared<DeeplinkDTO>(FromJson<DeeplinkDTO>(R"({"url": "sets", "args": ["s1", ""]})"));
    const DeeplinkModel model(dto);
    EXPECT_EQ(model.Title(), "");
    // In Qt a null text also equals "", so only this check shows that a title missing from the
    // record becomes an empty text rather than a null one.
    EXPECT_FALSE(model.Title().isNull());
    EXPECT_TRUE(model.Meta().IsNull());
    // The record's second argument is empty and is left out when the link is built.
    EXPECT_EQ(model.Link(), "sets:s1");

    const DeeplinkModel bare("store");
    EXPECT_FALSE(bare.Args());
    // Without a server record the texts stay null and there is no argument list at all, in
    // contrast to the model above.
    EXPECT_TRUE(bare.Title().isNull());
    EXPECT_EQ(bare.Link(), "store");
    EXPECT_TRUE(DeeplinkModel().Url().isNull());
}

TEST_F(DeepLinks, AttributionLinksWaitAsThePendingLink) {
    const Ref<SceneObject> host = SceneObject::Create("Navigation");
    host->AddComponent<NavigationManager>();
    const Ref<SingularDeeplinkManager> attribution = host->AddComponent<SingularDeeplinkManager>();
    Await(attribution->StartupAsync());
    Record("store");
    Record("product");

    const SingularLinkParams empty;
    // Parameters without a link and a null pointer both have to be accepted, and neither counts as
    // a link.
    AttributionLinks::Deliver(&empty);
    AttributionLinks::Deliver(nullptr);
    const SingularLinkParams first{.Deeplink = "store"};
    const SingularLinkParams second{.Deeplink = "product:p1"};
    AttributionLinks::Deliver(&first);
    AttributionLinks::Deliver(&second);
    EXPECT_TRUE(LogLines().contains("Pending SINGULAR_LINK deeplink navigation: 'product:p1'"));

    // The hand-over after start-up follows the latest one alone.
    Await(NavigationManager::Instance()->PostStartupNavigateAsync({}));
    // Had both links been queued, the store would have been opened as well. The mark at the end
    // shows that this sender clears the stack.
    EXPECT_EQ(opened, QStringList{"product(p1)!"});

    // Once the manager has gone, a link resolved late reaches nobody.
    Destroy(host);
    StepFrames(1);
    // The earlier pending lines are still in the log, so the count before and after is compared
    // instead of looking for one line.
    const qsizetype pending = LogLines().filter("Pending SINGULAR_LINK").size();
    AttributionLinks::Deliver(&first);
    EXPECT_EQ(LogLines().filter("Pending SINGULAR_LINK").size(), pending);
}

} // namespace
} // namespace Vexlin
