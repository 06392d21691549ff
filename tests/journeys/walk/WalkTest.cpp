#include "engine/objects/Engine.h"
#include "engine/objects/PhoneWindow.h"
#include "features/profile/business/ProfileManager.h"
#include "features/profile/presentation/ProfileHeaderView.h"
#include "platform/device/Device.h"
#include "tests/journeys/redemption/CelebrationTaps.h"
#include "tests/support/app/CardDetail.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/navigation/deeplinks/DeepLinkManager.h"

namespace Vexlin::Testing {
namespace {

/// One way of looking at the app: an edition, in a language, in a window of the phone's size or twice it.
struct Look {
    const char* edition;
    int scale = 1;
    const char* language = "English";
};

/// Every screen that a collector reaches, pictured under walk/ for a designer's eye: the first pages and
/// signing in, the bars and the menu, the collection and a card, the store and a pack, the social screens and
/// the games, the reading and the settings. A screen that the edition switches off is passed over.
class Walk : public CelebrationTaps, public testing::WithParamInterface<Look> {
protected:
    Walk() { Device::Override().language = GetParam().language; }

    QString Folder() const {
        const Look look = GetParam();
        return QString("walk/%1-%2-%3x").arg(look.edition, look.language).arg(look.scale);
    }
    JourneySetup Start() const { return {.edition = GetParam().edition}; }

    /// At twice the phone's size the stage is drawn at twice the pixels, where a picture too small shows.
    void Enlarge() {
        Engine::Window()->SetSize(PhoneWindow::DefaultSize * GetParam().scale);
        StepFrames(2);
    }

    void SignIn() {
        LaunchSignedIn("DemoCollector", Start());
        Enlarge();
        StepTime(2s);
    }

    void Step(const QString& name) {
        StepTime(1s);
        Screenshot(Folder() + "/" + name);
    }

    /// Opens a screen by its link, as a widget or a message would, and pictures it; says whether it opened.
    bool Visit(const QString& link, const QString& name) {
        if (!Await(DeepLinkManager::Navigate(link, DeepLinkSource::LINK_WIDGET))) {
            return false;
        }
        WaitForTheNewScreen();
        StepTime(3s);
        Step(name);
        return true;
    }

    /// Taps what opens a panel or a popup, pictures it and puts it away with the back key.
    void Glance(const Locator& opener, const QString& name) {
        Tap(opener);
        StepTime(1s);
        Step(name);
        PressBack();
        StepTime(1s);
    }

    /// Pictures a list's later pages too.
    void StepThrough(const QString& list, const QString& name, int pages) {
        Step(name);
        for (int page = 1; page < pages && Sees(list); ++page) {
            Swipe(list, Direction::Up);
            StepTime(1s);
            Step(QString("%1-%2").arg(name).arg(page + 1));
        }
    }
};

TEST_P(Walk, FirstPagesHomeCollectionStoreAndAPack) {
    Launch(Start());
    Enlarge();
    WaitFor(Term("FTUE/FLOW1_PAGE1_TITLE"));
    Step("01-welcome");
    Swipe(Term("FTUE/FLOW1_PAGE1_BODY"), Direction::Left);
    WaitFor(Term("FTUE/FLOW1_PAGE2_TITLE"));
    Step("02-second-page");
    Tap("Skip");
    WaitFor(Term("FTUE/CONTINUE_AS_GUEST"));
    Step("03-login-selection");
    Tap(Term("FTUE/SIGN_IN"));
    WaitFor("Username");
    Step("04-sign-in");
    Type("Username", "DemoCollector");
    Type("Password", "Collect2026");
    Tap("SignIn");
    WaitFor("ProfileHeader");
    WaitForTheNewScreen();
    StepTime(2s);
    StepThrough("HomeList", "05-home", 4);

    Glance(Term("NavBar/MORE"), "06-more");
    Glance(Term("NavMenu/MENU"), "07-menu");

    Tap(Term("NavBar/COLLECTION"));
    WaitFor(Locator("CollectibleThumbnail").Nth(0));
    Step("08-collection");
    Tap(Locator("CollectibleThumbnail").Nth(0));
    WaitFor("Mode");
    Step("09-card-detail");
    OpenInspectMode(*this);
    StepTime(1s);
    TurnInspectedCard(*this);
    Step("10-card-in-3d");
    Tap("InspectExit");
    WaitFor("Mode");
    PressBack();
    StepTime(1s);
    if (Visit("sets", "11-sets")) {
        Swipe("SetGrid", Direction::Up);
        StepTime(1s);
        Step("11-sets-2");
    }

    Tap(Term("NavBar/STORE"));
    WaitFor("StoreFront");
    Step("12-store");
    const QString pack = sandbox.PackName(GetParam().edition, "pack-premier");
    ScrollTo(pack, "StoreFront");
    Tap(pack);
    WaitFor(Term("Store/BUY"));
    Step("13-product");
    Tap(Locator(Term("Store/BUY")).Nth(0));
    WaitFor(Term("Store/PURCHASE_CONFIRMATION_TITLE"));
    Step("14-purchase-confirmation");
    Tap(Term("Common/Ok"));
    WaitFor("PackStep");
    Step("15-pack");
    bool revealed = false;
    for (int tap = 0; tap < TapsToEnd && !Sees(Term("Store/BUY")); ++tap) {
        if (!revealed && Sees("RevealStage")) {
            Step("16-pack-reveal");
            revealed = true;
        }
        if (CelebrationShows()) {
            TapCelebration();
        }
        StepTime(1s);
    }
    WaitFor(Term("Store/BUY"));
}

TEST_P(Walk, ProfilesTradesCraftingAndTheGames) {
    SignIn();
    // The avatar offers a sheet of options in some editions, the avatars in others.
    Glance(Term("Profiles/AVATAR"), "20-avatar");
    Tap(Term("NavMenu/MENU"));
    Tap(Locator::Term("NavMenu/PROFILE").In(Locator("NavMenuPanel")));
    WaitForTheNewScreen();
    StepTime(3s);
    Step("21-own-profile");

    const QString other = "foilfinder-" + QString(GetParam().edition).toLower();
    const Profile::ProfileViewModel theirs =
        Await(Profile::ProfileManager::Instance()->GetProfileWithId(other));
    Profile::ProfileHeaderView::OpenProfileScreen(theirs, false);
    WaitFor(Locator("FoilFinder").Nth(0));
    StepTime(2s);
    Step("22-other-profile");

    Visit("trade", "23-trades");
    Visit("tradefeed", "24-trade-feed");
    Visit("crafting2", "25-crafting");
    Visit("fusion", "26-fusion");
    Visit("upgrades", "27-upgrades");
    if (Visit("contests", "28-contests")) {
        Visit("contests:lineup:welcome-cup:edit:2", "28-lineup-editor");
    }
    if (Visit("campaigns", "29-campaigns")) {
        Tap(Locator("CampaignHubItem").Nth(0));
        WaitForTheNewScreen();
        StepTime(3s);
        StepThrough("JourneyPage", "29-campaign-journey", 2);
    }
    Visit("progressions", "30-season");
    Visit("missions", "31-missions");
    Visit("wheel", "32-wheel");
    Visit("awards", "33-awards");
}

TEST_P(Walk, TheFeedTimelineThreadsCollectionsArticlesAndSettings) {
    SignIn();
    Visit("news", "40-feed");
    NavigationManager::Instance()->NavigateToArticles(false);
    WaitFor(Locator("Article").In("Articles"));
    StepTime(2s);
    Step("41-articles");
    Tap(Locator("Article").In("Articles").Nth(1));
    WaitFor("ArticleBody");
    StepTime(2s);
    Step("42-article");
    Visit("timeline", "43-timeline");
    Visit("threads", "44-threads");
    Visit("curated_collections", "45-curated-collections");
    Visit("inbox", "46-inbox");

    Tap(Term("NavBar/HOME"));
    WaitForTheNewScreen();
    Tap(Term("NavMenu/SETTINGS"));
    WaitFor("SettingsList");
    StepThrough("SettingsList", "47-settings", 3);
    const QString languages = Term("Settings/LANGUAGE");
    ScrollTo(languages, "SettingsList", Direction::Down);
    Tap(languages);
    WaitFor(Term("Settings/LANGUAGE_SPANISH_SPAIN"));
    Step("48-languages");
}

INSTANTIATE_TEST_SUITE_P(Looks, Walk,
                         testing::Values(Look{"Zezezuve"}, Look{"Zezezuve", 2}, Look{"Tavion"},
                                         Look{"Tavion", 2}, Look{"Halcyra"}, Look{"Halcyra", 2},
                                         Look{"Zezezuve", 1, "German"}, Look{"Zezezuve", 1, "Spanish"},
                                         Look{"Zezezuve", 2, "German"}, Look{"Zezezuve", 2, "Spanish"},
                                         Look{"Tavion", 1, "German"}, Look{"Tavion", 1, "Spanish"},
                                         Look{"Tavion", 2, "German"}, Look{"Tavion", 2, "Spanish"}),
                         [](const testing::TestParamInfo<Look>& info) {
                             return QString("%1%2%3x")
                                 .arg(info.param.edition, info.param.language)
                                 .arg(info.param.scale)
                                 .toStdString();
                         });

} // namespace
} // namespace Vexlin::Testing
