/*
 * Gives session tests a fixture in which the popups, the profile and the sign-in screen are
 * replaced by one shared recorder. The constructor puts the recorder into the static SessionPorts,
 * where the session code finds it; a test then reads `popups` and `calls` to see what was asked
 * for and in which order.
 */
#pragma once

#include "core/session/SessionPorts.h"
#include "tests/support/app/ServerTest.h"

namespace Vexlin::Testing {

/// Stands in for the popups and the profile manager, and notes what the session asks of them.
struct SessionSurroundings : ISessionPopups, ISessionProfile {
    void SetServerErrorPopupEnabled(bool isEnabled) override { showsServerErrors = isEnabled; }
    void ClearAllPopups() override { popups.clear(); }
    void ShowMessage(const QString&, const QString& message) override { popups.append(message); }

    void ShowNotice(const QString& message, const QString&, std::function<void()> onConfirm) override {
        popups.append(message);
        // Kept rather than called, so that a test decides when the notice is confirmed.
        confirm = std::move(onConfirm);
    }

    void DisplayServerErrorPopup() override { popups.append("server error"); }
    void DisplayServerErrorPopup(const Error&) override { DisplayServerErrorPopup(); }
    void DisplayServerErrorPopup(const ResponseInfoBase&, const QString&) override {
        DisplayServerErrorPopup();
    }

    void SetCurrentProfileId(const QString&) override { calls.append("id"); }
    Task<bool> FetchBundleCurrentProfile() override {
        // The argument is evaluated first, so anything `profileRead` notes stands before "profile"
        // in the list.
        return Note("profile", profileRead ? profileRead() : true);
    }
    // Counts down the failures still to come: with 2, the first two reads fail and the third
    // succeeds, as do those after it.
    Task<bool> GetPreferences() override { return Note("preferences", preferenceFailures-- <= 0); }
    void SetProfileStatusAsActive(const CancellationToken&) override { calls.append("active"); }

    Task<bool> Note(const char* call, bool succeeds) {
        calls.append(call);
        return Task<bool>::Completed(succeeds);
    }

    // Empties the list as well, so each check sees just the calls since the last one.
    QString TakeCalls() { return std::exchange(calls, {}).join(' '); }

    QStringList popups;
    QStringList calls;
    std::function<void()> confirm;
    /// What happens while the profile is read, and whether it loads.
    std::function<bool()> profileRead;
    bool showsServerErrors = false;
    int preferenceFailures = 0;
};

class SessionTest : public ServerTest {
protected:
    static constexpr auto Refresh = "auth://auth/refresh_jwt";

    explicit SessionTest(const QString& settings = {}, const QString& edition = "Zezezuve")
        : ServerTest(settings, edition) {
        SessionPorts::Popups = around;
        SessionPorts::Profile = around;
        SessionPorts::OpenSignIn = [this] { around->calls.append("sign-in screen"); };
    }

    // Initialised before the constructor's body, which hands it to the ports.
    std::shared_ptr<SessionSurroundings> around = std::make_shared<SessionSurroundings>();
};

} // namespace Vexlin::Testing
