/*
 * Holds back a real-money purchase until the player has answered a warning, and turns the tapped
 * button into a bool. The current profile decides whether a warning is needed and which one; both
 * warnings run through one coroutine that shows a popup and waits on a completion source. Only the
 * continue button answers true. The third button answers false and then opens sign-up or
 * verification.
 */
#include "features/store/business/IapWarnings.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/localization/I2Loc.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "features/login/business/LoginNavigation.h"
#include "features/profile/business/ProfileManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/trays/PopupWindowData.h"

namespace Vexlin::Store {
namespace {

struct WarningTexts {
    const char* body;
    const char* prefix;
    const char* thirdButton;
};

void Track(const QString& eventName) {
    AnalyticsManager::ImmediateTrackEventMetadata(eventName, {{"feature", "iap_purchase_attempt"}});
}

/// Cancel, continue, and a third button that leads away from the purchase.
Task<bool> ShowWarning(WarningTexts texts, std::function<void()> onThird) {
    const QString prefix = texts.prefix;
    // The prefix separates the two warnings in analytics: "guest" gives
    // "guest.gate_popup.displayed", and the button events are built the same way.
    Track(prefix + ".gate_popup.displayed");
    const Ref<PopupManager> popups = PopupManager::Instance();
    // With no popup manager nobody can be asked, so the answer is false and the purchase does not
    // go on.
    if (!popups) {
        co_return false;
    }
    // The button callbacks capture this by copy, and the copies share one result, so whichever
    // button is tapped ends the wait below.
    const TaskCompletionSource<bool> chosen;
    const auto choose = [chosen](const QString& eventName, bool answer) {
        return PopupCallback(Lifetime::Forever(), [chosen, eventName, answer] {
            Track(eventName);
            chosen.TrySetResult(answer);
        });
    };
    const PopupCallback third(Lifetime::Forever(), [chosen, prefix, texts, onThird] {
        Track(prefix + (QString(texts.thirdButton) == "Profiles/Sign Up" ? ".gate_popup.signup"
                                                                         : ".gate_popup.verify"));
        // The purchase is answered first, because this button leaves it for another screen and the
        // waiting coroutine would otherwise get no answer.
        chosen.TrySetResult(false);
        onThird();
    });
    PopupWindowData data(
        I2Loc::Get("Store/IAP_WARNING_TITLE"), I2Loc::Get(texts.body), {},
        {PopupButtonData(I2Loc::Get("Common/Cancel"), choose(prefix + ".gate_popup.cancel", false),
                         PopupButtonData::Style::Muted, true),
         PopupButtonData(I2Loc::Get("Store/CONTINUE_PURCHASE"),
                         choose(prefix + ".gate_popup.continue", true)),
         PopupButtonData(I2Loc::Get(texts.thirdButton), std::move(third), PopupButtonData::Style::Muted)});
    popups->ShowConfigurablePopup(data);
    co_return co_await chosen.GetTask();
}

} // namespace

Task<bool> IapWarnings::CheckForIapWarningPopup() {
    const auto profile = Profile::ProfileManager::CurrentProfile();
    if (profile && profile->RegisteredAndVerified()) {
        co_return true;
    }
    // A missing profile counts as a guest, so the last warning is reached only with a profile that
    // exists and is no guest.
    if (!profile || profile->IsGuest()) {
        co_return co_await ShowGuestIapWarning();
    }
    co_return co_await ShowUnverifiedIapWarning();
}

Task<bool> IapWarnings::ShowGuestIapWarning() {
    return ShowWarning({"Store/GUEST_IAP_WARNING_BODY", "guest", "Profiles/Sign Up"},
                       [] { Login::LoginNavigation::OpenLogin(Login::ViewState::SignupSelection); });
}

Task<bool> IapWarnings::ShowUnverifiedIapWarning() {
    return ShowWarning({"Store/UNVERIFIED_IAP_WARNING_BODY", "unverified", "Profiles/CHECK_VERIFY"},
                       [] { Login::LoginNavigationHandler::InstantiateVerificationResultPopup(); });
}

} // namespace Vexlin::Store
