#pragma once

#include "app/App.h"
#include "core/localization/I2Loc.h"
#include "tests/support/app/SandboxTest.h"
#include "tests/support/app/TrackedEvents.h"
#include "tests/support/app/User.h"

namespace Vexlin::Testing {

struct JourneySetup {
    QString edition = "Zezezuve";
    /// Settings text, laid over the edition's and the sandbox's own.
    QString settings;
    QString deepLink;
    /// Whether the back end offers the guides and the sign-up bonus. Journeys about other things go without.
    bool onboarding = false;
};

/// The app and its data folder. As a journey's first base, they outlive its engine.
struct InstalledApp {
    QTemporaryDir ownFolder;
    std::optional<App> app;
};

/// The fixture that drives the real app, with a fresh data folder, against a sandbox of its own whose clock
/// keeps pace. User has its actions. Besides what LogWatch reports, it fails on a missing term and on a
/// request for an endpoint that the sandbox lacks. See docs/journeys.md.
class Journey : private InstalledApp, public SandboxTest, public User {
protected:
    enum class Ending { Quit, Kill };

    Journey();
    ~Journey() override;

    /// Starts the app as the program does.
    void Launch(const JourneySetup& setup = {});

    /// Starts the app, passes the first-run pages and signs in with the sandbox's password, through the
    /// screens; ends on the home screen, once it has come out from under the change of screen.
    void LaunchSignedIn(const QString& username = "DemoCollector", const JourneySetup& setup = {});
    /// Fills the sign-in form with the sandbox's password and sends it.
    void SignInThroughTheForm(const QString& username = "DemoCollector");
    /// Starts the app and passes the first-run pages as a guest; ends on the home screen, likewise.
    void LaunchAsGuest(const JourneySetup& setup = {});

    /// Start-up reads the push notifications' settings about half a second in, once the push token is
    /// registered, and does not wait for it; a journey that ends the session or raises maintenance or an
    /// update demand as soon as home shows may have that read meet it, which logs the read's error.
    void AllowTheNotificationSettingsToMeetAGate() {
        AllowProblem("notification_preferences/get_notification_settings returned an error");
    }

    /// Whether a full-screen change of screen covers the screen, or is still coming over it or leaving it.
    /// A control beneath may be in reach and at rest, but a tap then can land on the cover.
    static bool ChangesScreen();
    /// Waits until no change of screen shows, as a person would before touching the new screen.
    void WaitForTheNewScreen();

    /// Starts it without its first scene, and so without start-up: there are settings, texts and a request
    /// pipeline, and `SignInAs` gives a session. `Show` and `ShowScene` do this if the test has not.
    void LaunchBare(const JourneySetup& setup = {});

    /// Puts QML items on a canvas that fills the screen, and gives that canvas.
    Ref<SceneObject> Show(const QString& items);
    Ref<Scene> ShowScene(const QString& name);

    /// Plays `story`, which launches the app, in a process of its own on this journey's data folder and
    /// sandbox. That process runs the test from its start: what comes before the last call of this must be
    /// safe to repeat. A `phone` names another device, with a data folder of its own that the runs naming it
    /// share, as a second user's app on the same back end.
    void EarlierRun(const std::function<void()>& story, Ending ending = Ending::Quit,
                    const QString& phone = {});

    /// Sends the app to the background, and brings it back after a while.
    void LeaveFor(Seconds duration);
    /// Skips or taps through a reward celebration until it is gone, if one shows; with `revealCards`, also
    /// turns each card that waits to be revealed.
    void FinishCelebration(int taps = 30, bool revealCards = false);
    /// Buys the store front's `product` with its first price, through its page and the confirmation, and
    /// waits until the purchase has been sent.
    void BuyFromStoreFront(const QString& product);

    std::vector<SandboxRequest> Requests(const QString& endpoint = {}) { return sandbox.Requests(endpoint); }
    TrackedEvents Analytics() const { return TrackedEvents(); }

    /// The text that the screens show for a term, such as "Common/Ok".
    static QString Term(const QString& term) { return I2Loc::Get(term); }
    static QString Term(const QString& term, const ValueList& args) { return I2Loc::Get(term, args); }

    /// The addresses that the app handed to the system.
    QStringList openedUrls;

private:
    QString DataRoot() const;
    void Install(const JourneySetup& setup);
    void KeepSandboxInTime(Seconds allowedLag);
    void Conclude();

    /// The engine's real time, as the sandbox last heard it.
    double sandboxTime;
    int runCount = 0;
    QObject listener;
};

} // namespace Vexlin::Testing
