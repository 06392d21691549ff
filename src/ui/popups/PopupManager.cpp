/*
 * Makes the generic popup from a PopupData and decides whether it gets buttons or closes by
 * itself. Requests pass through InstantiatePopupAsync, which retries during start-up, or go
 * straight to InstantiateImmediate for a single attempt; both turn to IsRefused first, and a popup
 * that was made is filled by FillPopup. Open popups are not listed anywhere: the canvas's children
 * are the record, which PopupsAreNowShown and ClearAllPopups read.
 */
#include "ui/popups/PopupManager.h"

#include "core/localization/I2Loc.h"
#include "core/startup/StartupManager.h"
#include "core/startup/StartupPorts.h"
#include "engine/events/EngineLog.h"
#include "engine/tasks/Tasks.h"
#include "ui/loading/LoadingManager.h"
#include "ui/popups/PopupPanel.h"
#include "ui/utility/UIUtility.h"

namespace Vexlin {
namespace {

/// While a popup cannot be made during start-up, it is tried again this often, and this many more times.
constexpr auto RetryInterval = 500ms;
constexpr int MaxFailedAttempts = 4;

} // namespace

bool PopupManager::PopupsAreNowShown() const {
    if (!canvas) {
        return false;
    }
    const QList<Ref<SceneObject>> children = canvas->Children();
    return std::ranges::any_of(children,
                               [](const Ref<SceneObject>& child) { return child->IsActiveInTree(); });
}

void PopupManager::Instantiate(const QString& message, const std::optional<QString>& title,
                               const std::optional<QString>& confirmText,
                               const std::optional<QString>& cancelText, PopupCallback confirmCallback,
                               PopupCallback cancelCallback) {
    // The duration stays 0, so this overload gives a popup with buttons.
    PopupData data;
    data.message = message;
    data.title = title;
    data.confirmText = confirmText;
    data.cancelText = cancelText;
    data.confirmCallback = std::move(confirmCallback);
    data.cancelCallback = std::move(cancelCallback);
    Instantiate(data);
}

void PopupManager::Instantiate(const PopupData& popupData) {
    // The task is dropped, so a caller of this overload does not learn whether the popup was
    // refused or could not be made.
    InstantiatePopupAsync(popupData);
}

// The data is taken by value because the coroutine can outlive the caller's object while it waits
// between attempts.
Task<Ref<PopupPanel>> PopupManager::InstantiatePopupAsync(PopupData popupData) {
    if (IsRefused()) {
        co_return nullptr;
    }
    int failedAttempts = 0;
    while (true) {
        if (const Ref<PopupPanel> popup = InstantiateImmediate(popupData)) {
            co_return popup;
        }
        // The count is compared before it is raised, so failures with counts 0 to 4 wait and the
        // sixth failure gives up, after five waits or about 2.5 seconds. Once start-up is over,
        // the first failure is final.
        if (StartupManager::IsStarted() || failedAttempts++ > MaxFailedAttempts) {
            co_return nullptr;
        }
        // The guard lives until the end of this pass, so it is held during the wait and released
        // before the next attempt.
        const LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
        co_await Delay(RetryInterval);
    }
}

Ref<PopupPanel> PopupManager::InstantiateImmediate(const PopupData& popupData) {
    // Asked again on each attempt, since a maintenance or update screen may have come up during a
    // wait.
    if (IsRefused()) {
        return nullptr;
    }
    Ref<PopupPanel> popup;
    try {
        popup = Instantiate<PopupPanel>();
    } catch (const std::exception& error) {
        // A template that cannot be made counts as none.
        EngineLog::Warning(QString("The generic popup could not be made: %1").arg(error.what()));
    }
    if (popup) {
        // Filling lies outside the try block, so an exception from it reaches the caller instead
        // of counting as a missing template.
        InitPopup(popup, popupData);
    }
    return popup;
}

void PopupManager::InitPopup(const Ref<PopupPanel>& popup, const PopupData& popupData) {
    FillPopup(popup, popupData, true);
}

void PopupManager::FillPopup(const Ref<PopupPanel>& popup, const PopupData& popupData, bool processLinks) {
    // Only an absent text becomes the standard label; an empty one is passed on as it is.
    const QString confirmLabel = popupData.confirmText.value_or(I2Loc::Get("Common/Ok"));
    QString cancelLabel = popupData.cancelText.value_or(QString());
    // A cancel callback with no label still needs a button to run it, so the standard label steps
    // in. With neither, the label stays empty.
    if (cancelLabel.isEmpty() && popupData.cancelCallback) {
        cancelLabel = I2Loc::Get("Common/Cancel");
    }
    const QString message = popupData.message.value_or(QString());
    popup->SetTitle(popupData.title.value_or(QString()));
    popup->SetMessage(processLinks ? UIUtility::ProcessHyperlinks(message, hyperlinkTemplate) : message);
    // The two kinds use different callbacks: a passive popup ignores the confirm, cancel and mail
    // callbacks, and one with buttons ignores the dismiss and time-out callbacks. A duration of 0
    // or less gives buttons.
    if (popupData.duration > 0) {
        popup->SetPassive(true);
        popup->SetFullscreenDismissHandler(popupData.fullscreenDismissCallback);
        WaitToDismissPopup(popup, popupData.duration, popupData.timoutCallback);
    } else {
        popup->SetConfirmText(confirmLabel);
        popup->SetCancelText(cancelLabel, popupData.cancelButtonReactsOnEscape);
        popup->SetConfirmCallback(popupData.confirmCallback);
        popup->SetCancelCallback(popupData.cancelCallback, false);
        if (processLinks) {
            popup->AddSendEmailHandlers(popupData.sendEmailCallbacks);
        }
    }
    popup->SetActive(true);
}

void PopupManager::ShowPassive(const QString& text, float durationInSeconds,
                               const std::optional<QString>& title, PopupCallback dismissCallback,
                               PopupCallback timoutCallback) {
    PopupData data;
    data.message = text;
    data.title = title;
    // FillPopup treats the popup as passive only if this is above 0; otherwise it shows buttons
    // and neither callback given here is attached.
    data.duration = durationInSeconds;
    data.fullscreenDismissCallback = std::move(dismissCallback);
    data.timoutCallback = std::move(timoutCallback);
    InstantiatePopupAsync(data);
}

Routine PopupManager::WaitToDismissPopup(Ref<PopupPanel> popup, float duration,
                                         PopupCallback timoutCallback) {
    co_await Delay(Seconds(duration));
    // The popup may have been closed during the wait. The time-out callback is then skipped, so it
    // runs only when the time limit is what closed the popup.
    if (!popup || IsBeingDestroyed(popup)) {
        co_return;
    }
    popup->Destroy();
    timoutCallback();
}

void PopupManager::ClearAllPopups() {
    if (!canvas) {
        return;
    }
    for (const Ref<SceneObject>& child : canvas->Children()) {
        if (child->IsActive()) {
            // Switched off before it is destroyed, so that PopupsAreNowShown stops counting it at
            // once, however long the destruction takes.
            child->SetActive(false);
            Destroy(child);
        }
    }
}

void PopupManager::ShowSwrveScrim() {
    swrveScrim->SetActive(true);
}

void PopupManager::HideSwrveScrim() {
    swrveScrim->SetActive(false);
}

void PopupManager::Awake() {
    MonoBehaviourSingleton::Awake();
    // Raised after the base class has woken, so listeners do not hear of a manager whose base
    // set-up is still to come.
    Available.Raise(true);
}

void PopupManager::OnDestroy() {
    Available.Raise(false);
}

bool PopupManager::IsRefused() {
    // Without a maintenance gate there is nothing to wait for.
    const auto& maintenance = StartupPorts::ShowingMaintenanceMode;
    const auto& forceUpdate = StartupPorts::ShowingForceUpdate;
    // Each port is tested before it is called, and one that is not set refuses nothing. Either
    // screen alone is enough to refuse.
    return (maintenance && maintenance() != false) || (forceUpdate && forceUpdate());
}

// Joins two callbacks into one that runs them in order. The wrapper itself never expires, so the
// end of one owner does not silence the other's half.
PopupCallback PopupManager::Chain(PopupCallback first, PopupCallback second) {
    // Each half answers to its own owner.
    return PopupCallback(Lifetime::Forever(), [first = std::move(first), second = std::move(second)] {
        first();
        second();
    });
}

} // namespace Vexlin
