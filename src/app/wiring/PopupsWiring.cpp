/*
 * Puts the popup manager behind the hooks of the session, start-up, press-outside handling and
 * sort filter. The session's port follows the manager's Available event and is null while there is
 * no manager; the other hooks that need the manager look it up on each call. The try-again popup
 * is turned into a task, so that its caller can await the user's confirmation.
 */
#include "app/wiring/Wiring.h"
#include "core/events/GlobalEventDispatcher.h"
#include "core/session/SessionPorts.h"
#include "core/startup/StartupPorts.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "features/redemption/business/RedemptionCelebrationData.h"
#include "ui/loading/LoadingManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupPanel.h"
#include "ui/popups/PopupPorts.h"
#include "ui/sortfilter/SortFilterPopups.h"
#include "ui/widgets/panels/PressOutsideHandler.h"

namespace Vexlin {
namespace {

/// The session's popups, shown by the popup manager while there is one.
class SessionPopups : public ISessionPopups {
public:
    void SetServerErrorPopupEnabled(bool isEnabled) override {
        if (const Ref<PopupManager> manager = PopupManager::Instance()) {
            manager->SetIsServerErrorPopupEnabled(isEnabled);
        }
    }

    void ClearAllPopups() override {
        if (const Ref<PopupManager> manager = PopupManager::Instance()) {
            manager->ClearAllPopups();
        }
    }

    void ShowMessage(const QString& title, const QString& message) override {
        // The port takes the title first, while Instantiate takes the message first, so the
        // arguments change places here. Both are strings, so the compiler would not notice a
        // mix-up.
        if (const Ref<PopupManager> manager = PopupManager::Instance()) {
            manager->Instantiate(message, title);
        }
    }

    void ShowNotice(const QString& message, const QString& confirmText,
                    std::function<void()> onConfirm) override {
        if (const Ref<PopupManager> manager = PopupManager::Instance()) {
            // The empty braces hold the places of the title and of the argument after the confirm
            // text, so that the callback lands in the right position. Its lifetime is Forever, so
            // no shorter-lived owner can end it before the user answers.
            manager->Instantiate(message, {}, confirmText, {}, {Lifetime::Forever(), std::move(onConfirm)});
        }
    }

    // This asks the class and not an instance, so it has an answer even while no manager exists.
    bool RefusesPopups() const override { return PopupManager::IsRefused(); }

    void DisplayServerErrorPopup() override {
        if (const Ref<PopupManager> manager = PopupManager::Instance()) {
            manager->DisplayServerErrorPopup();
        }
    }

    void DisplayServerErrorPopup(const Error& error) override {
        if (const Ref<PopupManager> manager = PopupManager::Instance()) {
            // This overload of the manager takes a pointer. It points at the caller's own error,
            // which is neither copied nor owned here.
            manager->DisplayServerErrorPopup(&error);
        }
    }

    void DisplayServerErrorPopup(const ResponseInfoBase& result, const QString& description) override {
        if (const Ref<PopupManager> manager = PopupManager::Instance()) {
            manager->DisplayServerErrorPopup(result, description);
        }
    }
};

/// Ends when the user confirms; cancelled if the popup is refused or cleared away unanswered.
Task<> DisplayTryAgainServerErrorPopup() {
    const Ref<PopupManager> manager = PopupManager::Instance();
    if (!manager) {
        return {};
    }
    // The user has to reach the popup: an overlay that a sign-in left up until start-up ends goes first.
    while (LoadingManager::HasDetachedRequest()) {
        LoadingManager::HideFullScreenLoadingScreen();
    }
    const TaskCompletionSource<> confirmed;
    manager->DisplayTryAgainServerErrorPopup(
        {Lifetime::Forever(), [confirmed] { confirmed.TrySetResult(); }});
    return confirmed.GetTask();
}

const Wiring popups([] {
    PopupManager::Available.Add(Lifetime::Forever(), [](bool available) {
        // SessionPopups has no state of its own, so making a new one each time the manager becomes
        // available loses nothing.
        SessionPorts::Popups = available ? std::make_shared<SessionPopups>() : nullptr;
    });
    StartupPorts::DisplayTryAgainServerErrorPopup = &DisplayTryAgainServerErrorPopup;
    // The popup itself is registered as the listener of both events, so the start and the
    // completion of a celebration reach the same panel.
    PopupPorts::ListenToCelebrations = [](PopupPanel& popup) {
        EventDispatcher& bus = GlobalEventDispatcher::Dispatcher();
        bus.AddListener<Redemption::RedemptionCelebrationStartedEvent>(&popup,
                                                                       &PopupPanel::OnCelebrationStarted);
        bus.AddListener<Redemption::RedemptionCelebrationCompletedEvent>(&popup,
                                                                         &PopupPanel::OnCelebrationCompleted);
    };
    PressOutsideHandler::PopupsAreNowShown = [] {
        const Ref<PopupManager> manager = PopupManager::Instance();
        // Without a manager the answer is false, as no popup of its can be showing.
        return manager && manager->PopupsAreNowShown();
    };
    SortFilter::SortFilterPopups::Show = [](const SortFilter::SortFilterDataPtr& data,
                                            SortFilter::SortFilterPopups::Accept accept) {
        // Without a manager nothing is shown, and the accept callback is dropped without being
        // called.
        if (const Ref<PopupManager> manager = PopupManager::Instance()) {
            manager->InstantiateSortFilterPopup(data, std::move(accept));
        }
    };
});

} // namespace
} // namespace Vexlin
