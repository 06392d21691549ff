#include "core/session/AuthorizationManager.h"
#include "engine/geometry/ScreenSpace.h"
#include "engine/objects/Application.h"
#include "engine/objects/Engine.h"
#include "engine/objects/Scenes.h"
#include "features/ftue/presentation/FTUEViewStateController.h"
#include "features/home/presentation/HomeScreenController.h"
#include "features/profile/business/ProfileManager.h"
#include "tests/support/app/ChildRun.h"
#include "tests/support/app/Journey.h"
#include "tests/support/app/Sight.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/loading/LoadingManager.h"
#include "ui/navigation/BackButtonManager.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/navigation/Navigator.h"
#include "ui/navigation/ScreenUrls.h"
#include "ui/navigation/deeplinks/DeepLinkManager.h"
#include "ui/popups/PopupManager.h"

#include <QFile>

#include <deque>
#include <iostream>
#include <random>

namespace Vexlin::Testing {
namespace {

/// The families of endpoints whose answers the chaos spoils; the sandbox's controls are left alone.
const QStringList Families = {"auth://*",         "users://*",    "collectibles://*", "collections://*",
                              "store://*",        "packs://*",    "mail://*",         "gateway://*",
                              "legacy://*",       "config://*",   "discovery://*",    "dispensary://*",
                              "minigames://*",    "assets://*",   "leaderboards://*", "contests://*",
                              "trading://*",      "feed://*",     "social://*",       "campaigns://*",
                              "progressions://*", "articles://*", "crafting://*",     "fusion://*",
                              "quests://*",       "arcade://*",   "giveaways://*"};

/// Where the app's links lead: with these the monkey's taps start from every screen now and then, the ones
/// that a random walk from home seldom reaches among them. "settings" stands for the settings screen.
const QStringList Screens = {"trade",     "tradefeed",  "contests",
                             "campaigns", "timeline",   "progressions",
                             "missions",  "news",       "curated_collections",
                             "threads",   "crafting2",  "fusion",
                             "store",     "collection", "profile",
                             "inbox",     "wheel",      "upgrades",
                             "trophies",  "awards",     "sets",
                             "settings"};

/// Error codes of the app's services that a refused request may carry.
constexpr std::array ErrorCodes = {0, 10001, 10002, 10004, 10005, 10011, 10012};

/// What the server holds for a profile, or what the app believes of it.
struct Holdings {
    bool operator==(const Holdings&) const = default;

    int coins = 0;
    int gems = 0;
    int cards = 0;
};

std::ostream& operator<<(std::ostream& out, const Holdings& holdings) {
    return out << holdings.coins << " coins, " << holdings.gems << " gems and " << holdings.cards << " cards";
}

/// How long a game lasts and how it starts. `tools/monkey` sets both through the environment; `./test` plays
/// a short game.
struct Game {
    static Game FromEnvironment(quint32 seed, int events) {
        if (qEnvironmentVariableIsSet("VEXLIN_MONKEY_SEED")) {
            seed = qEnvironmentVariable("VEXLIN_MONKEY_SEED").toUInt();
        }
        if (qEnvironmentVariableIsSet("VEXLIN_MONKEY_EVENTS")) {
            events = qEnvironmentVariableIntValue("VEXLIN_MONKEY_EVENTS");
        }
        return {seed, events};
    }

    quint32 seed;
    int events;
};

/// The first to be asked for a back press, which it takes when the press would close the app.
class BackKeyHold : public QObject {
public:
    explicit BackKeyHold(std::function<bool()> wouldClose) : wouldClose(std::move(wouldClose)) {}

    bool Take() {
        taken = wouldClose();
        return taken;
    }

    bool taken = false;

private:
    std::function<bool()> wouldClose;
};

/// Plays the app at random, as a restless user would: taps, drags, flings, long presses, wheels, types and
/// presses back, and lets time pass. With chaos on, the sandbox meanwhile delays, drops, garbles and fails
/// answers, expires tokens, closes sockets and goes in and out of maintenance. A seed plays the same game
/// each time.
class MonkeyPlay : public Journey {
protected:
    void StartMonkey(quint32 seed, bool chaos) {
        random.seed(seed);
        withChaos = chaos;
        // A tap beside the payment sheet cancels the payment, which the store reports as a failed purchase.
        AllowProblem("The user cancelled the payment");
        // A refused, broken or lost answer is reported where it arrives; that is the app doing its job.
        if (chaos) {
            AllowErrorLines();
        }
    }

    void PlayOne() {
        ++played;
        const int roll = Between(0, 99);
        if (roll < 35) {
            TapAControl();
        } else if (roll < 48) {
            const Vector2 point = RandomPoint();
            Note(QString("tap at %1, %2").arg(point.x).arg(point.y));
            hands.Tap(point);
        } else if (roll < 56) {
            const Vector2 from = RandomPoint();
            const Vector2 to = RandomPoint();
            const bool fling = Chance(0.5);
            Note(QString("%1 from %2, %3 to %4, %5")
                     .arg(fling ? "fling" : "drag")
                     .arg(from.x)
                     .arg(from.y)
                     .arg(to.x)
                     .arg(to.y));
            fling ? hands.Fling(from, to, Between(2, 10)) : hands.Drag(from, to, Between(4, 16));
        } else if (roll < 59) {
            const Vector2 point = RandomPoint();
            Note(QString("long press at %1, %2").arg(point.x).arg(point.y));
            hands.Press(point);
            StepTime(Seconds(Between(6, 15) / 10.0));
            hands.Release();
        } else if (roll < 62) {
            const Vector2 point = RandomPoint();
            const int notches = Between(-4, 4);
            Note(QString("wheel %1 at %2, %3").arg(notches).arg(point.x).arg(point.y));
            hands.TurnWheel(point, {0, float(notches)});
        } else if (roll < 70) {
            const QString text = RandomText();
            Note("type \"" + text + "\"");
            hands.Type(text);
            if (Chance(0.3)) {
                PressEnter();
            }
        } else if (roll < 78) {
            PressBackUnlessItClosesTheApp();
        } else if (roll < 80) {
            VisitAScreen();
        } else if (roll < 92 || !withChaos) {
            const Seconds pause = Chance(0.05) ? Seconds(Between(10, 90)) : Seconds(Between(1, 30) / 10.0);
            Note(QString("wait %1 s").arg(pause.count()));
            Wait(pause);
        } else {
            Disturb();
        }
        StepFrames();
    }

    /// On home or the first-time pages, with nothing over them, the back key closes the app. On a phone the
    /// app would then be gone; in a game it would go on as an app that is closing, which no longer
    /// reconnects, cleans up or shows its cards' effect states, and so the rest of the game would play a
    /// lesser app.
    void PressBackUnlessItClosesTheApp() {
        if (BackClosesTheApp()) {
            Note("back, held: it would close the app");
            return;
        }
        Note("back");
        PressBackHeldWhereItCloses();
        if (Application::IsQuitting() && closedAt == 0) {
            closedAt = played;
            Note("the back key closed the app; the rest of the game plays an app that is closing");
        }
    }

    /// The key is read in the next frame, by when home may have come and taken it: it is asked again then,
    /// before anything else of the app takes the press.
    void PressBackHeldWhereItCloses() {
        BackKeyHold hold([this] { return BackClosesTheApp(); });
        BackButtonManager::AddHandler(&hold, &BackKeyHold::Take);
        PressBack();
        StepFrames();
        if (hold.taken) {
            Note("back, held as it was read: it would have closed the app");
        }
    }

    /// Home and the first-time pages take the back key to close the app while they are enabled, unless
    /// something over them takes it first. A popup does; for a menu or a tray over them the key is held too.
    /// The key is read a frame after the press, so home counts from the moment the bottom bar marks it,
    /// which is before its screen has loaded and taken the key.
    bool BackClosesTheApp() const {
        if (PopupManager::Instance()->PopupsAreNowShown()) {
            return false;
        }
        const auto enabled = [](const auto& controllers) {
            return std::ranges::any_of(controllers, [](const auto& controller) {
                return controller && controller->IsActiveAndEnabled();
            });
        };
        return HomeIsSelected() || enabled(Scenes::FindComponents<Home::HomeScreenController>()) ||
               enabled(Scenes::FindComponents<FTUE::FTUEViewStateController>());
    }

    /// Lets time pass as a user who puts the phone down would. The first second runs at the display's rate,
    /// so that what moves runs its course as on a phone; the rest of a longer pause goes in longer frames,
    /// which bring the time-outs, countdowns and delayed answers due as surely, in a fraction of the frames.
    void Wait(Seconds pause) {
        const Seconds lively = std::min<Seconds>(pause, 1s);
        StepTime(lively);
        StepTime(pause - lively, RestingFrame);
    }

    /// Clears the sandbox's faults and switches, and sends the answers that it kept back.
    void EndChaos() {
        sandbox.ClearFaults();
        sandbox.ReleaseAnswers();
        if (std::exchange(inMaintenance, false)) {
            sandbox.SetMaintenance(false);
        }
    }

    /// Closes what is open as a user would, until the home screen shows with nothing over it and still does
    /// once home's own requests have been answered: a session whose tokens ran out ends only when the app
    /// next asks the server, which may be home's first request. Gives up after a minute and a half of the
    /// app's time.
    void GoHome() {
        for (int attempt = 0; attempt < 90; ++attempt) {
            StepTime(1s);
            if (IsHome()) {
                StepTime(2s);
                if (IsHome()) {
                    break;
                }
                // Looked at again a second later, before anything is pressed.
                continue;
            }
            if (IsSignedOut()) {
                SignInAgain();
            } else if (attempt % 3 == 2 && Sees(Term("NavBar/HOME"))) {
                hands.Tap(Find<QQuickItem>(Term("NavBar/HOME")));
            } else if (!PopupManager::Instance()->PopupsAreNowShown() && Sees("TrayGrip")) {
                // A tray, such as the campaigns' over home, takes no back key: it closes when flung down by
                // its grip. A popup over it, such as the notice that a session has ended, is answered first:
                // its backdrop takes the fling.
                const Vector2 grip = Hands::CentreOf(Find<QQuickItem>("TrayGrip"));
                hands.Fling(grip, {grip.x, 1}, 4);
            } else {
                // Not held: the rule that holds it is broad, and here it would also keep a web page or a menu
                // over the sign-in from closing.
                PressBack();
            }
        }
    }

    /// On the first-time pages, the sign-up pages or the sign-in form, as after a session that ended.
    bool IsSignedOut() const {
        return Sees("Skip") || Sees(Term("FTUE/SIGN_IN")) || Sees("Username") ||
               Sees(Term("Login/HAVE_ACCOUNT"));
    }

    /// Goes through the first-time pages, or what is left of them, and signs in as DemoCollector.
    void SignInAgain() {
        // A session whose profile has not loaded leaves the sign-in form showing, and the app goes home once
        // the profile comes, as after maintenance: a form filled meanwhile can leave under the typing.
        if (AuthorizationManager::IsLoggedIn() && StepUntil([this] { return !IsSignedOut(); }, 5s)) {
            return;
        }
        for (int step = 0; step < 10 && IsSignedOut(); ++step) {
            if (PopupManager::Instance()->PopupsAreNowShown()) {
                // Such as a failed sign-in's message over the form; the back key answers it.
                PressBack();
            } else if (Sees("SignIn")) {
                Type("Username", "DemoCollector");
                Type("Password", "Collect2026");
                Tap("SignIn");
                WaitUntilTrue("the sign-in ends", [&] { return Sees("ProfileHeader") || !Sees("SignIn"); });
            } else if (Sees(Term("Login/HAVE_ACCOUNT"))) {
                // The sign-up pages, which also ask for a username, lead to the sign-in form.
                Tap(Term("Login/HAVE_ACCOUNT"));
            } else if (Sees(Term("FTUE/SIGN_IN"))) {
                Tap(Term("FTUE/SIGN_IN"));
            } else {
                Tap("Skip");
            }
            StepTime(1s);
        }
    }

    bool IsHome() {
        const auto navigation = NavigationManager::Instance();
        return navigation && !navigation->Navigating() && HomeIsSelected() && Sees("ProfileHeader") &&
               !NavigationManager::NavigationLocked() &&
               !LoadingManager::IsFullScreenLoadingScreenDisplayed() &&
               !PopupManager::Instance()->PopupsAreNowShown();
    }

    /// The bottom bar marks the screen that it shows.
    bool HomeIsSelected() const {
        const Locator home = Term("NavBar/HOME");
        return Sees(home) && std::ranges::any_of(home.Matches(), [](QQuickItem* item) {
                   return item->property("highlighted").toBool();
               });
    }

    /// Home is up, nothing covers it or holds navigation, and the app's wallet and card count are the
    /// server's.
    void ExpectHomeWithTheServersHoldings() {
        const auto navigation = NavigationManager::Instance();
        ASSERT_TRUE(navigation);
        const QList<QQuickItem*> homeButtons = Locator(Term("NavBar/HOME")).Matches();
        EXPECT_TRUE(HomeIsSelected())
            << "the screen is " << qPrintable(navigation->CurrentURL()) << ", and the home button "
            << qPrintable(homeButtons.isEmpty() ? QString("is not there")
                                                : Sight::WhyNotTappable(homeButtons[0]));
        EXPECT_TRUE(Sees("ProfileHeader"));
        EXPECT_FALSE(NavigationManager::NavigationLocked()) << "navigation is still locked";
        EXPECT_FALSE(LoadingManager::IsFullScreenLoadingScreenDisplayed())
            << "the loading screen is still up";
        EXPECT_FALSE(PopupManager::Instance()->PopupsAreNowShown()) << "a popup is still open";
        const Profile::ProfileModelPtr profile = Profile::ProfileManager::CurrentProfile();
        ASSERT_TRUE(profile) << "nobody is signed in";
        // A profile stays in memory after its session has ended; the screens behind it then only fail.
        EXPECT_TRUE(AuthorizationManager::IsLoggedIn()) << "home shows, but the session has ended";
        // A read of the profile that met a spoiled answer is tried again, half a minute later at most.
        Holdings server = ServerHoldings(profile->Id());
        for (int second = 0; second < 35 && AppHoldings() != server; ++second) {
            StepTime(1s);
            server = ServerHoldings(profile->Id());
        }
        EXPECT_EQ(AppHoldings(), server);
    }

    static Holdings AppHoldings() {
        const Profile::ProfileModelPtr profile = Profile::ProfileManager::CurrentProfile();
        return {profile->Coins(), profile->Gems(), profile->TotalInstanceCollectibleCount()};
    }

    Holdings ServerHoldings(const QString& profileId) {
        SandboxClient client = sandbox.NewClient();
        client.SignIn("FoilFinder");
        const SandboxAnswer answer =
            client.Post("users://profiles/find_one", {{"id", profileId.toStdString()}});
        // Another collector is not told the user's coins and gems: those come from the back end's own record.
        const auto wallet = sandbox.Record("profiles", profileId);
        const auto purse = [&](std::string_view field) {
            return wallet ? int(wallet->at(field).to_number<double>()) : -1;
        };
        return {purse("coins"), purse("gems"),
                int(answer.At("/data/profile/collectible_instance_count").to_number<double>())};
    }

    QString History() const {
        QStringList lines;
        for (const QString& event : history) {
            lines.append("  " + event);
        }
        return lines.join('\n');
    }

    int Between(int low, int high) { return std::uniform_int_distribution(low, high)(random); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(random); }

    std::mt19937 random;
    int played = 0;
    /// The event whose back key closed the app, if one did.
    int closedAt = 0;

private:
    static constexpr size_t Remembered = 40;
    static constexpr Seconds RestingFrame = 100ms;

    void Note(const QString& event) {
        // Printed as it happens, among the app's own lines, which tell what it did of it.
        std::cout << "[monkey] " << played << ": " << event.toStdString() << std::endl;
        history.push_back(QString("%1: %2").arg(played).arg(event));
        if (history.size() > Remembered) {
            history.pop_front();
        }
    }

    Vector2 RandomPoint() {
        const Vector2 size = ScreenSpace::Size();
        return {float(Between(0, int(size.x) - 1)), float(Between(0, int(size.y) - 1))};
    }

    QString RandomText() {
        static const QStringList pieces = {"a",    "Z", "7",  " ",  "DemoCollector", "Collect2026", "é",
                                           "日本", "'", "\"", "%s", "<b>",           "{{x}}",       "-1",
                                           "\\",   "😀"};
        QString text;
        for (int count = Between(1, 6); count > 0; --count) {
            text += pieces[Between(0, int(pieces.size()) - 1)];
        }
        return text;
    }

    /// Taps one of the controls that a finger could reach now, each as likely as any other. Whether a finger
    /// reaches an item takes hit tests, so the items drawn are judged one at a time, in a random order, until
    /// one is in reach: judging them all would cost a second a tap on a screen of thousands of cards.
    void TapAControl() {
        QList<QQuickItem*> candidates;
        AddShownControls(Engine::Stage(), candidates);
        while (!candidates.isEmpty()) {
            const qsizetype index = Between(0, int(candidates.size()) - 1);
            QQuickItem* const item = candidates[index];
            if (Sight::WhyNotTappable(item).isEmpty()) {
                const QString name =
                    SceneObject::Of(item) ? SceneObject::Of(item)->Path() : item->objectName();
                Note("tap " + name);
                hands.Tap(Sight::VisibleRect(item).Center());
                return;
            }
            candidates.swapItemsAt(index, candidates.size() - 1);
            candidates.removeLast();
        }
        Note("tap nothing: no control is in reach");
    }

    /// Follows one of the app's links, as one in a message or a notification would, or opens the settings.
    void VisitAScreen() {
        const QString screen = Screens[Between(0, int(Screens.size()) - 1)];
        Note("visit " + screen);
        if (screen == "settings") {
            Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain,
                                            LayoutDefinitions::GetSettingsScreen());
        } else {
            DeepLinkManager::Navigate(screen, DeepLinkSource::LINK_WIDGET);
        }
    }

    /// The controls in `item` and below it; the children of a hidden item are hidden too.
    static void AddShownControls(QQuickItem* item, QList<QQuickItem*>& controls) {
        if (!item->isVisible()) {
            return;
        }
        if (Sight::IsControl(item)) {
            controls.append(item);
        }
        for (QQuickItem* child : item->childItems()) {
            AddShownControls(child, controls);
        }
    }

    void Disturb() {
        const int roll = Between(0, 99);
        const QString family = Families[Between(0, int(Families.size()) - 1)];
        const int times = Between(1, 3);
        if (roll < 20) {
            const int code = ErrorCodes[Between(0, int(ErrorCodes.size()) - 1)];
            const int status = code == 0 ? 500 : 400;
            Note(QString("chaos: fail %1 with %2 %3, %4 times").arg(family).arg(status).arg(code).arg(times));
            sandbox.FailNext(family, status, code, times);
        } else if (roll < 35) {
            Note(QString("chaos: drop %1, %2 times").arg(family).arg(times));
            sandbox.DropNext(family, times);
        } else if (roll < 50) {
            Note(QString("chaos: garble %1, %2 times").arg(family).arg(times));
            sandbox.GarbleNext(family, times);
        } else if (roll < 65) {
            const int seconds = Between(1, 20);
            Note(QString("chaos: delay %1 by %2 s, %3 times").arg(family).arg(seconds).arg(times));
            sandbox.DelayNext(family, seconds, times);
        } else if (roll < 72) {
            Note(QString("chaos: hold %1, %2 times").arg(family).arg(times));
            sandbox.HoldNext(family, times);
        } else if (roll < 78) {
            Note("chaos: release");
            sandbox.ReleaseAnswers();
        } else if (roll < 85) {
            Note("chaos: expire tokens");
            sandbox.ExpireToken();
        } else if (roll < 86) {
            Note("chaos: expire tokens, the refresh tokens too");
            sandbox.ExpireRefreshToken();
        } else if (roll < 93) {
            inMaintenance = !inMaintenance;
            Note(QString("chaos: maintenance %1").arg(inMaintenance ? "on" : "off"));
            sandbox.SetMaintenance(inMaintenance);
        } else if (roll < 97) {
            Note("chaos: close sockets");
            sandbox.CloseSockets();
        } else {
            Note("chaos: clear faults");
            sandbox.ClearFaults();
        }
    }

    bool withChaos = false;
    bool inMaintenance = false;
    std::deque<QString> history;
};

using Monkey = MonkeyPlay;

/// Announces how to play the same game again, which ctest shows when the test fails.
void Announce(const QString& command) {
    std::cout << "Replay: " << command.toStdString() << std::endl;
}

TEST_F(Monkey, PlaysThroughChaosAndComesHomeWithTheServersCoinsAndCards) {
    const Game game = Game::FromEnvironment(20261230, 120);
    Announce(QString("tools/monkey %1 %2").arg(game.seed).arg(game.events));
    LaunchSignedIn("DemoCollector");
    StartMonkey(game.seed, true);
    for (int event = 0; event < game.events; ++event) {
        PlayOne();
    }
    EndChaos();
    GoHome();
    ExpectHomeWithTheServersHoldings();
    if (HasFailure()) {
        Screenshot(QString("monkey/failure-%1").arg(game.seed));
        ADD_FAILURE() << "The last events of seed " << game.seed << ":\n" << qPrintable(History());
    }
}

// The way home closes what covers home, the campaigns' tray among them, which takes no back key.
TEST_F(Monkey, ComesHomeFromUnderTheCampaignsTray) {
    LaunchSignedIn("DemoCollector");
    Tap("MyCampaignsButton");
    WaitFor("TrayGrip");
    StepTime(1s);
    EXPECT_FALSE(HomeIsSelected());
    GoHome();
    ExpectHomeWithTheServersHoldings();
}

// A session that ends under the tray puts its notice over it; the way home answers the notice and signs in
// again.
TEST_F(Monkey, ComesHomeFromANoticeOverTheCampaignsTray) {
    LaunchSignedIn("DemoCollector");
    sandbox.ExpireRefreshToken();
    ExpectProblem("FindPCM returned null data");
    AllowTheNotificationSettingsToMeetAGate();
    Tap("MyCampaignsButton");
    WaitFor(Term("Profiles/RELOGIN_DUE_TO_INACTIVITY"));
    ASSERT_TRUE(Sees("TrayGrip"));
    GoHome();
    ExpectHomeWithTheServersHoldings();
}

/// Plays the collector's journey and is killed at a random frame of it, three times over; each start finds
/// the user signed in, with nothing lost.
class Restarts : public MonkeyPlay {
protected:
    static constexpr int Runs = 3;

    /// Where one run leaves word for the next that the user had come home signed in.
    QString SignedInMark() const { return sandbox.DataFolder() + "/signed-in"; }

    /// Launches, and passes the first-time pages and signs in, wherever the last run left them.
    void StartSignedIn() {
        Launch();
        if (QFile::exists(SignedInMark())) {
            WaitFor("ProfileHeader");
            EXPECT_FALSE(Sees("Skip")) << "the first-time pages came back";
        } else {
            ASSERT_TRUE(StepUntil([&] { return Sees("ProfileHeader") || IsSignedOut(); }));
            SignInAgain();
            WaitFor("ProfileHeader");
            QFile(SignedInMark()).open(QIODevice::WriteOnly);
        }
        StepTime(2s);
    }

    void KillAtFrame(int frame) {
        killFrame = frame;
        FrameLoop::Started.Add(&killer, [this] {
            if (++frames == killFrame) {
                // The monkey may have signed out on its way.
                if (!AuthorizationManager::IsLoggedIn()) {
                    QFile::remove(SignedInMark());
                }
                std::cout << "Killed at frame " << frames << ", after " << played << " events" << std::endl;
                std::fflush(nullptr);
                std::_Exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
            }
        });
    }

    int killFrame = 0;
    int frames = 0;
    QObject killer;
};

TEST_F(Restarts, AKillAtAnyMomentStartsAgainSignedInWithNothingLost) {
    const Game game = Game::FromEnvironment(20261229, 60);
    Announce(QString("tools/monkey --kill %1 %2").arg(game.seed).arg(game.events));
    for (int run = 1; run <= Runs; ++run) {
        EarlierRun(
            [&] {
                StartMonkey(game.seed + run, false);
                KillAtFrame(Between(1, 200 + 12 * game.events));
                StartSignedIn();
                ExpectHomeWithTheServersHoldings();
                for (int event = 0; event < game.events; ++event) {
                    PlayOne();
                }
            },
            Ending::Kill);
    }
    StartMonkey(game.seed, false);
    StartSignedIn();
    GoHome();
    ExpectHomeWithTheServersHoldings();
}

} // namespace
} // namespace Vexlin::Testing
