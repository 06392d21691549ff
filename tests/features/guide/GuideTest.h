/*
 * Sets up the app, a guest and four probe guides for the guide tests, and records what the manager
 * announces. Open must run before anything else, since it creates the manager and the listeners
 * that fill the event list. After that a test triggers guides through the global event bus and
 * reads back the events and the reports the sandbox received.
 */
#pragma once

#include "core/events/GlobalEventDispatcher.h"
#include "features/guide/business/GuideManager.h"
#include "features/profile/business/ProfileManager.h"
#include "tests/support/app/Journey.h"
#include "ui/guide/GuideAssets.h"
#include "ui/guide/GuideScriptSO.h"

#include <boost/json/parse.hpp>

namespace Vexlin::Testing {

using namespace Guide;

inline EventDispatcher& Bus() {
    return GlobalEventDispatcher::Dispatcher();
}

/// The guide manager against the sandbox, with the loading, popup and tooltip scenes, for a guest who is
/// offered the probe guides of this folder beside the seeded ones.
class GuideTest : public Journey {
protected:
    // Gives the bus listeners below an owner to be registered under.
    struct Listeners : LifetimeOwner {};

    // The order matters. The guest is signed in and the profile loaded first, then the probe
    // records are added, then the hook runs, and only then does the manager start up and fetch the
    // definitions. A record or failure added later would miss that fetch.
    void Open(const QString& settings = {}, const std::function<void()>& beforeStartup = {}) {
        LaunchBare({.settings = settings, .onboarding = true});
        ShowScene("Loading");
        ShowScene("Popup");
        ShowScene("Tooltips");
        SignInAsGuest();
        profiles = Profile::ProfileManager::Create();
        Await(profiles->StartupAsync());
        for (const char* type : {"ProbeTips", "ProbeStore", "ProbeClaim", "ProbeTracked"}) {
            sandbox.Control("records", {{"collection", "guide_definitions"},
                                        {"record",
                                         {{"id", "guide-probe-" + QString(type).toLower().toStdString()},
                                          {"app", "zezezuve"},
                                          {"guide_type", type},
                                          {"version", 1},
                                          {"active", true}}}});
        }
        if (beforeStartup) {
            beforeStartup();
        }
        manager = GuideManager::Create();
        ASSERT_TRUE(Await(manager->StartupAsync()));
        // Listening begins after start-up, so the list holds only what the test itself sets off,
        // in the order it was raised.
        Bus().AddListener<GuideStartedEvent>(&listeners, [this](const GuideStartedEvent& event) {
            events << "started " + event.Guide->GuideType();
        });
        Bus().AddListener<GuideStepCompleteEvent>(&listeners, [this](const GuideStepCompleteEvent& event) {
            events << QString("step %1").arg(event.Step);
        });
        Bus().AddListener<GuideCompleteEvent>(&listeners, [this](const GuideCompleteEvent& event) {
            events << "complete " + event.Guide->GuideType();
        });
    }

    /// What an element that carries the guide's script publishes when it is reached.
    static void Reach(const QString& type) {
        // The script is found by path: for ProbeTips the folder is followed by ZezezuveProbeTips.
        Bus().Dispatch(GuideInteractionEvent(
            GuideAssets::Script(QString(GuideAssets::ScriptFolder) + "Zezezuve" + type)));
    }

    // Parses the body of each recorded step report, in the order Requests returns them, so a test
    // can compare them by index.
    std::vector<boost::json::value> Reports() {
        std::vector<boost::json::value> reports;
        for (const SandboxRequest& request : Requests(GuideService::GUIDE_STEP_COMPLETED)) {
            reports.push_back(boost::json::parse(request.body.toStdString()));
        }
        return reports;
    }

    void Close() { Tap(Locator::Term("Common/Ok")); }

    Listeners listeners;
    QStringList events;
    SingletonRef<Profile::ProfileManager> profiles;
    SingletonRef<GuideManager> manager;
};

} // namespace Vexlin::Testing
