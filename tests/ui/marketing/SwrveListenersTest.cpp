/*
 * Checks what the app does when a marketing message shows, is dismissed or has a button pressed.
 * The button tests open scenes through real navigation and read the log to see whether a link was
 * kept as pending. The message tests call the listener's steps by hand and watch the scrim and the
 * answer to the onboarding question. The last test starts the marketing manager and looks at the
 * listeners its client received.
 */
#include "ui/marketing/SwrveListeners.h"

#include "core/config/SceneNames.h"
#include "core/marketing/SwrveManager.h"
#include "engine/objects/Scenes.h"
#include "platform/marketing/LocalMarketingClient.h"
#include "tests/support/app/TestSettings.h"
#include "tests/support/engine/EngineTest.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/navigation/Navigator.h"
#include "ui/popups/PopupManager.h"

namespace Vexlin::Testing {
namespace {

struct MessageButtons : EngineTest {
    MessageButtons() {
        UseSettings("");
        navigation = SceneObject::Create("Navigation")->AddComponent<NavigationManager>();
    }

    /// Opens "<name>/Canvas/<name>Screen" in a scene of its own.
    void Open(const QString& name) {
        // The canvas and screen names must match the address navigated to below: "Trade" gives
        // "Trade/Canvas/TradeScreen".
        const QString qml =
            QString(R"(Scene { Canvas { objectName: "Canvas"; Item { objectName: "%1Screen" } } })")
                .arg(name);
        Scenes::Load(SceneNames::GetAppSceneName(name), TemplateFrom(qml));
        Navigator::Url()->NavigateToUrl(name + "/Canvas/" + name + "Screen");
        StepFrames(3);
    }

    // The log line is the evidence that a link was accepted, so the text here must match the
    // logged one exactly, quotes included.
    bool Kept(const QString& link) const {
        return LogLines().contains("Pending SWRVE deeplink navigation: '" + link + "'");
    }

    Ref<NavigationManager> navigation;
    SwrveButtonListener listener;
};

TEST_F(MessageButtons, FollowTheirActionOnlyFromTheHomeScreen) {
    listener.OnAction("store:before");
    EXPECT_TRUE(Kept("store:before")) << "before any screen was viewed";

    Open("Trade");
    ASSERT_EQ(navigation->GetMostRecentlyViewedSceneName(), SceneNames::GetAppSceneName("Trade"));
    listener.OnAction("store:trade");
    // The same kind of link that was kept before any screen was viewed is dropped once a screen
    // other than home is the latest one.
    EXPECT_FALSE(Kept("store:trade"));

    Open(SceneNames::HomeScene);
    listener.OnAction("store:home");
    EXPECT_TRUE(Kept("store:home"));
}

TEST_F(MessageButtons, AreIgnoredWithoutNavigation) {
    // The button is pressed only after a frame has passed, so that the manager's removal can take
    // effect first.
    Destroy(SceneObject::Of(navigation));
    StepFrames();
    listener.OnAction("store");
    EXPECT_FALSE(Kept("store"));
}

// As a lifetime owner the fixture can pass itself as the life of its veto handler, which ties a
// handler on a static event to one test.
struct Messages : EngineTest, LifetimeOwner {
    Messages() {
        popups = Instantiate<PopupManager>(R"(Item {
            PopupManager { swrveScrim: scrim }
            Item { id: scrim; objectName: "MessageScrim"; visible: false }
        })");
        scrim = SceneObject::Of(popups)->FindDescendant("MessageScrim");
    }

    // Puts the question the way onboarding would: the listener may block the argument, and Allow()
    // then reads the outcome.
    bool OnboardingMayStart() const {
        const VetoEventBaseArg question;
        listener.CheckForAllowOnboardingStart(question);
        return question.Allow();
    }

    Ref<PopupManager> popups;
    Ref<SceneObject> scrim;
    SwrveMessageListener listener;
};

TEST_F(Messages, DimTheAppAndHoldOnboardingBackWhileTheyShow) {
    listener.OnShow();
    listener.OnShowing();
    EXPECT_TRUE(scrim->IsActive());
    EXPECT_TRUE(listener.ShowingSwrveMessage());
    EXPECT_FALSE(OnboardingMayStart());

    listener.OnDismiss();
    EXPECT_FALSE(scrim->IsActive());
    EXPECT_FALSE(listener.ShowingSwrveMessage());
    EXPECT_TRUE(OnboardingMayStart());
}

TEST_F(Messages, AVetoedMessageLeavesTheAppUndimmedButItsDismissalStillClears) {
    SwrveMessageListener::AllowSwrveMessage.TheVetoEvent.Add(
        this, [](const VetoEventBaseArg& arg) { arg.Block(); });
    listener.OnShow();
    EXPECT_FALSE(scrim->IsActive());
    EXPECT_FALSE(listener.ShowingSwrveMessage());

    // The scrim is switched on by hand because the vetoed message never dimmed it; without this
    // the check after the dismissal would hold whatever OnDismiss did.
    scrim->SetActive(true);
    listener.OnDismiss();
    EXPECT_FALSE(scrim->IsActive());
    EXPECT_FALSE(listener.ShowingSwrveMessage());
}

TEST_F(Messages, TheMarketingClientIsGivenBothListeners) {
    // Both factories must be in place before the manager starts, as the client's settings are read
    // right after start-up. They are static, so the test empties them again at its end.
    SwrveManager::MakeMessageListener = [] { return std::make_shared<SwrveMessageListener>(); };
    SwrveManager::MakeButtonListener = [] { return std::make_shared<SwrveButtonListener>(); };
    UseSettings("");
    const Ref<SwrveManager> manager = Instantiate<SwrveManager>("Item { SwrveManager {} }");
    manager->StartupAsync();
    // Casting to a reference throws std::bad_cast if the manager runs another client, so the test
    // fails here rather than reading wrong settings.
    const auto& settings = dynamic_cast<const LocalMarketingClient&>(manager->Client()).Settings();
    EXPECT_TRUE(std::dynamic_pointer_cast<SwrveMessageListener>(settings.MessageListener));
    EXPECT_TRUE(std::dynamic_pointer_cast<SwrveButtonListener>(settings.ButtonListener));
    SwrveManager::MakeMessageListener = {};
    SwrveManager::MakeButtonListener = {};
}

} // namespace
} // namespace Vexlin::Testing
