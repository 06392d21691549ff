#pragma once

#include "core/events/VetoEvent.h"
#include "platform/marketing/MarketingClient.h"

namespace Vexlin {

/// Dims the app behind a visible marketing message, and can hold onboarding back while one is up.
class SwrveMessageListener : public InAppMessageListener {
public:
    /// Asked before the app is dimmed; with no listener, it is.
    static inline VetoEvent<> AllowSwrveMessage;

    void OnShow() override;
    void OnShowing() override {}
    void OnDismiss() override;

    /// A veto listener for whatever asks whether onboarding may start.
    void CheckForAllowOnboardingStart(const VetoEventBaseArg& arg) const;

    bool ShowingSwrveMessage() const { return showingSwrveMessage; }

private:
    bool showingSwrveMessage = false;
};

/// Follows a message button's action as a deep link, but only while the user is on the home screen.
class SwrveButtonListener : public CustomButtonListener {
public:
    void OnAction(const QString& customAction) override;
};

} // namespace Vexlin
