#include "tests/bench/AppRun.h"

#include "app/App.h"
#include "core/prefs/NorkaPlayerPrefs.h"
#include "engine/objects/Engine.h"
#include "engine/tasks/PendingWork.h"
#include "engine/time/FrameLoop.h"
#include "features/login/business/NorkaLoginManager.h"
#include "platform/http/HttpClient.h"
#include "tests/bench/FrameProbe.h"
#include "tests/bench/LiveObjects.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/navigation/Navigator.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QTimer>

#include <cstdio>

namespace Vexlin::Bench {
namespace {

constexpr int UsageError = 2;
/// The local back end's demo account, which its seed data always has.
constexpr auto DemoUser = "DemoCollector";
constexpr auto DemoPassword = "Collect2026";
constexpr double StillSeconds = 10;
/// The home screen's arrival plays animations of its own (the splash fading, the spotlights coming in), after
/// which the screen is still.
constexpr int StillAfterMilliseconds = 3000;
/// A screen has settled once this many frames in a row have had no transfer under way.
constexpr int QuietFrames = 5;
constexpr int WarmUpRounds = 10;

bool TransferUnderWay() {
    const QStringList outstanding = PendingWork::Outstanding();
    return std::ranges::any_of(outstanding,
                               [](const QString& work) { return work.startsWith(HttpClient::WorkLabel); });
}

bool ShowsVisibleItem(const QQuickItem* root, const QString& objectName) {
    if (!root->isVisible()) {
        return false;
    }
    if (root->objectName() == objectName) {
        return true;
    }
    const QList<QQuickItem*> children = root->childItems();
    return std::ranges::any_of(children,
                               [&](const QQuickItem* child) { return ShowsVisibleItem(child, objectName); });
}

/// The screens of one round, each opened as its tab in the bottom bar opens it.
QList<std::function<LayoutTemplateDataPtr()>> RoundScreens() {
    return {
        [] { return LayoutDefinitions::GetStoreScreen(); },
        [] { return LayoutDefinitions::GetUserCollectionScreen({}, nullptr); },
        [] { return LayoutDefinitions::GetHomeScreen(); },
    };
}

/// Watches the running app, frame by frame, and does what its goal asks.
class Probe : public QObject {
public:
    Probe(QString goal, int count) : goal(std::move(goal)), count(count), frames(Engine::Window()) {
        FrameLoop::Ending.Add(this, [this] { OnFrameEnded(); });
        NavigationManager::FinishedNavigatingEvent.Add(this, [this] { ++navigationsFinished; });
        if (this->goal == "first-frame") {
            frames.firstFrame = [] { FrameProbe::Finish(); };
        }
    }

private:
    void OnFrameEnded() {
        quietFrames = TransferUnderWay() ? 0 : quietFrames + 1;
        if (signInSent == false && goal == "sign-in" && NavigationManager::Instance() &&
            NavigationManager::Instance()->AnyValidSceneLoaded()) {
            signInSent = true;
            Login::NorkaLoginManager::SigninNorkaAuth(DemoUser, DemoPassword);
        }
        if (!reachedHome) {
            if (HomeIsUsable()) {
                reachedHome = true;
                OnHome();
            }
            return;
        }
        if (roundStep >= 0 && ScreenSettled()) {
            NextRoundStep();
        }
        if (openingCollection && ScreenSettled()) {
            OnCollectionSettled();
        }
    }

    /// The home screen's list shows, the splash and the loading cover have gone, nothing holds navigation
    /// and the first answers have come.
    bool HomeIsUsable() const {
        const QQuickItem* stage = Engine::Stage();
        return ScreenSettled() && !NavigationManager::NavigationLocked() &&
               ShowsVisibleItem(stage, "HomeList") && !ShowsVisibleItem(stage, "SplashCanvas") &&
               !ShowsVisibleItem(stage, "FullScreenLoading");
    }

    /// The navigation asked for last has finished, and its screen's first answers have come.
    bool ScreenSettled() const {
        const Ref<NavigationManager> navigation = NavigationManager::Instance();
        return navigation && !navigation->Navigating() && navigationsFinished >= navigationsAsked &&
               quietFrames >= QuietFrames;
    }

    void Navigate(const LayoutTemplateDataPtr& screen) {
        quietFrames = 0;
        ++navigationsAsked;
        Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain, screen, {.clearStack = true});
    }

    void OnHome() {
        FrameProbe::Report("home");
        if (goal == "home" || goal == "sign-in") {
            FrameProbe::Finish();
        } else if (goal == "still") {
            QTimer::singleShot(StillAfterMilliseconds, this, [this] { frames.WatchStill(StillSeconds); });
        } else if (goal == "rounds") {
            roundStep = 0;
        } else if (goal == "fling") {
            OpenCollection();
        }
    }

    /// Opens the collection as its tab does, and flings its grid once the first page has come and shows.
    void OpenCollection() {
        openingCollection = true;
        Navigate(RoundScreens()[1]());
    }

    void OnCollectionSettled() {
        openingCollection = false;
        QTimer::singleShot(FrameProbe::SettleMilliseconds, this,
                           [this] { frames.Fling(FrameProbe::FlingSeconds); });
    }

    void NextRoundStep() {
        const QList<std::function<LayoutTemplateDataPtr()>> screens = RoundScreens();
        const int round = roundStep / int(screens.size());
        if (roundStep % screens.size() == 0) {
            if (round == WarmUpRounds) {
                FrameProbe::Report("resident-before", FrameProbe::ResidentBytes());
                FrameProbe::Report("objects-before", double(LiveObjects::Count()));
            }
            if (round == WarmUpRounds + count) {
                FrameProbe::Report("resident-after", FrameProbe::ResidentBytes());
                FrameProbe::Report("objects-after", double(LiveObjects::Count()));
                roundStep = -1;
                FrameProbe::Finish();
                return;
            }
        }
        const LayoutTemplateDataPtr screen = screens[roundStep % screens.size()]();
        ++roundStep;
        Navigate(screen);
    }

    QString goal;
    int count;
    FrameProbe frames;
    bool signInSent = false;
    bool reachedHome = false;
    bool openingCollection = false;
    int navigationsAsked = 0;
    int navigationsFinished = 0;
    int quietFrames = 0;
    /// The next navigation of the rounds, counted from the first; -1 when not going round.
    int roundStep = -1;
};

} // namespace

int RunApp(int argc, char** argv, const QStringList& arguments) {
    const QString goal = arguments.value(0);
    const bool counts = goal == "rounds";
    const int count = counts ? arguments.value(1).toInt() : 0;
    const QStringList folders = arguments.mid(counts ? 2 : 1);
    static const QStringList goals{"first-frame", "sign-in", "home", "still", "rounds", "fling"};
    if (!goals.contains(goal) || folders.size() != 2) {
        std::fputs("Usage: vexlin-bench app first-frame|sign-in|home|still|fling|rounds COUNT DATA_FOLDER "
                   "SETTINGS\n",
                   stderr);
        return UsageError;
    }

    LiveObjects::Install();
    Engine::PrepareProcess();
    const QGuiApplication application(argc, argv);
    App app(LaunchOptions{.dataFolder = folders[0], .settingsFile = folders[1]});
    if (goal == "sign-in") {
        // Straight to the sign-in, past the first-time pages.
        NorkaPlayerPrefs::FtueCompleted.SetValue(true);
    }
    Engine engine;
    const Probe probe(goal, count);
    app.Boot();
    return engine.Run();
}

} // namespace Vexlin::Bench
