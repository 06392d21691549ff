/*
 * Drives a screen's life from its canvas: LateUpdate compares the canvas with canvasVisible and,
 * on a change, runs BecomeVisible or BecomeInvisible, which start or cancel the data update.
 * StartUpdateDataAsync keeps one cancellation source at a time, so a new update cancels the one
 * before it. Errors go through ShowKindOfPopup, which picks the texts and shows a single panel
 * held in errorPopupPanel. That panel is dropped when the screen appears, when another error
 * replaces it and when the screen is destroyed.
 */
#include "ui/layout/screens/ScreenControllerBase.h"

#include "core/localization/I2Loc.h"
#include "core/localization/StringAndParams.h"
#include "core/session/AuthorizationManager.h"
#include "core/utility/DebugManager.h"
#include "engine/events/EngineLog.h"
#include "engine/geometry/Canvas.h"
#include "engine/tasks/Tasks.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/navigation/Navigator.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupPanel.h"

namespace Vexlin {
namespace {

/// The caller's text, or the translation of the fallback when it is empty.
QString OrTerm(const QString& text, const char* fallbackTerm) {
    // The caller's text is shown as it stands; only the fallback is looked up as a term. Button
    // texts differ: they arrive as terms.
    return text.isEmpty() ? I2Loc::Get(fallbackTerm) : text;
}

/// The translation of a button's term; none leaves the popup's own wording.
std::optional<QString> ButtonText(const QString& term) {
    return term.isEmpty() ? std::nullopt : std::optional(I2Loc::Get(term));
}

} // namespace

void ScreenControllerBase::Init(const Ref<PopupManager>& popups) {
    popupManager = popups;
}

// A manager given to Init wins over the global one. The result can still be null, so callers test
// it.
Ref<PopupManager> ScreenControllerBase::Popups() const {
    return popupManager ? popupManager : PopupManager::Instance();
}

std::optional<CancellationToken> ScreenControllerBase::GetCancellationToken() const {
    return cancellationTokenSource ? std::optional(cancellationTokenSource->Token()) : std::nullopt;
}

// A canvas set beforehand is kept; otherwise the one around this item is used.
void ScreenControllerBase::Awake() {
    if (!canvas) {
        canvas = Ref<Canvas>(Canvas::Around(Item()));
    }
    // Whoever shows the screen switches its canvas on.
    if (canvas) {
        canvas->SetCanvasEnabled(false);
    }
}

// Acts only on a change between two calls, so a canvas switched off and on again in between goes
// unnoticed and starts no new update.
void ScreenControllerBase::LateUpdate() {
    if (!canvas) {
        return;
    }
    if (!canvasVisible && canvas->CanvasEnabled()) {
        canvasVisible = true;
        BecomeVisible();
    } else if (canvasVisible && !canvas->CanvasEnabled()) {
        canvasVisible = false;
        BecomeInvisible();
    }
}

// OnCanvasVisible runs before the update starts, so a screen can prepare its state there first.
void ScreenControllerBase::BecomeVisible() {
    DestroyPopup();
    OnCanvasVisible();
    if (updateOnCanvasBecomeVisible) {
        ShowDataLoading();
        StartUpdateDataAsync();
    }
}

void ScreenControllerBase::BecomeInvisible() {
    StopUpdateData();
    collectibleDetailsCancellationTokenSource.Cancel();
    OnCanvasInvisible();
}

// Clearing canvasVisible makes ShowKindOfPopup return early, so a late failure opens no popup for
// a destroyed screen. OnCanvasInvisible is not called on this path.
void ScreenControllerBase::OnDestroy() {
    canvasVisible = false;
    collectibleDetailsCancellationTokenSource.Cancel();
    StopUpdateData();
    DestroyPopup();
}

Task<bool> ScreenControllerBase::StartUpdateDataAsync() {
    StopUpdateData();
    // The token is taken from the fresh source before the wait, because StopUpdateData may reset
    // that source while the update is still running.
    const CancellationToken token = cancellationTokenSource.emplace().Token();
    co_return co_await UpdateDataAsync(token);
}

// The default loads nothing and reports success.
Task<bool> ScreenControllerBase::UpdateDataAsync(CancellationToken /*token*/) {
    co_return true;
}

void ScreenControllerBase::StopUpdateData() {
    if (cancellationTokenSource) {
        // Cancelling must come before the reset: once the source is gone, GetCancellationToken
        // returns nothing and the running update could no longer be told to stop.
        cancellationTokenSource->Cancel();
    }
    cancellationTokenSource.reset();
    updateDataTask = {};
}

// Detail requests have their own source, so restarting the data update does not cancel them.
// Hiding or destroying the screen does.
CancellationToken ScreenControllerBase::RenewCollectibleDetailsToken() {
    return collectibleDetailsCancellationTokenSource.Renew();
}

void ScreenControllerBase::DestroyPopup() {
    if (errorPopupPanel) {
        Destroy(errorPopupPanel->Object());
    }
    errorPopupPanel = nullptr;
}

void ScreenControllerBase::ShowComingSoon() {
    if (const Ref<PopupManager> popups = PopupManager::Instance()) {
        popups->Instantiate(I2Loc::Get("Common/Coming Soon"));
    }
}

void ScreenControllerBase::InstantiateErrorPopup(const PopupData& popupData) {
    DestroyPopup();
    if (const Ref<PopupManager> popups = Popups()) {
        errorPopupPanel = popups->InstantiateImmediate(popupData);
    }
}

// Wraps a button's callback so that the panel is forgotten when the button is pressed. Without a
// callback, OnPopupClosed runs instead.
PopupCallback ScreenControllerBase::Closing(PopupCallback callback) {
    return PopupCallback(this, [this, callback = std::move(callback)] {
        // Cleared before the callback runs, since the callback may open another error popup.
        // Clearing it afterwards would lose track of that new panel.
        errorPopupPanel = nullptr;
        if (callback) {
            callback();
        } else {
            OnPopupClosed();
        }
    });
}

PopupData ScreenControllerBase::StandardPopup(QString title, QString message, PopupCallback onConfirmed) {
    PopupData popup;
    popup.title = std::move(title);
    popup.message = std::move(message);
    popup.confirmCallback = Closing(std::move(onConfirmed));
    return popup;
}

// Only UNKNOWN uses the description and checks the session. The connection, maintenance and clock
// kinds ignore the caller's title and message, and onCanceled is used only when cancelText is not
// empty.
void ScreenControllerBase::ShowKindOfPopup(GeneralResponseErrorCode kind, const QString& title,
                                           const QString& description, const QString& message,
                                           PopupCallback onConfirmed, PopupCallback onCanceled,
                                           const QString& confirmText, const QString& cancelText) {
    // A hidden screen shows no error, and neither callback is called.
    if (!canvasVisible) {
        return;
    }
    if (kind == GeneralResponseErrorCode::UNKNOWN) {
        const SingletonRef<AuthorizationManager> session = AuthorizationManager::Instance();
        // An expired session replaces the caller's error altogether: nothing is logged and
        // onConfirmed is dropped.
        if (session && session->HasJwtExpired) {
            DestroyPopup();
            if (const Ref<PopupManager> popups = Popups()) {
                popups->DisplayServerErrorPopup();
            }
            return;
        }
        if (!description.isEmpty()) {
            EngineLog::Error(TypeName(typeid(*this)) + ": " + description);
        }
        const QString shownTitle = OrTerm(title, "Common/Error");
        // onConfirmed is copied here, not moved, because the details popup below may need it
        // again.
        PopupData popup =
            StandardPopup(shownTitle, OrTerm(message, "Common/MSG_APP_ENCOUNTERED_ERROR"), onConfirmed);
        popup.confirmText = ButtonText(confirmText);
        if (!cancelText.isEmpty()) {
            popup.cancelText = I2Loc::Get(cancelText);
            popup.cancelCallback = Closing(std::move(onCanceled));
        } else if (DebugManager::IsDebugBuild && DebugManager::IsDebugMode() && !description.isEmpty()) {
            popup.cancelText = "More Details...";
            // Not wrapped in Closing: errorPopupPanel still holds the first popup, and
            // InstantiateErrorPopup destroys it before showing the details.
            popup.cancelCallback =
                PopupCallback(this, [this, shownTitle, description, confirmText, onConfirmed] {
                    PopupData details = StandardPopup(shownTitle, description, onConfirmed);
                    details.confirmText = ButtonText(confirmText);
                    InstantiateErrorPopup(details);
                });
        }
        InstantiateErrorPopup(popup);
        return;
    }

    QString shownTitle;
    QString shownMessage;
    switch (kind) {
    case GeneralResponseErrorCode::NO_INTERNET:
        shownTitle = I2Loc::Get("Common/No Connection");
        shownMessage = StringAndParams("Common/Cannot Connect").ToLocalizedString();
        break;
    case GeneralResponseErrorCode::UNDER_MAINTENANCE:
        shownTitle = I2Loc::Get("Common/MAINTENANCE_TITLE");
        shownMessage = StringAndParams("Common/MAINTENANCE_BODY").ToLocalizedString();
        break;
    case GeneralResponseErrorCode::CLOCK_ERROR:
        shownTitle = I2Loc::Get("Common/CLOCK_ERROR");
        shownMessage = I2Loc::Get("Common/MSG_CLOCK_ERROR");
        break;
    default:
        shownTitle = OrTerm(title, "Common/Error");
        shownMessage = OrTerm(message, "Common/MSG_APP_ENCOUNTERED_ERROR");
        break;
    }
    PopupData popup = StandardPopup(shownTitle, shownMessage, std::move(onConfirmed));
    // Unlike the UNKNOWN case, an empty term here does not leave the popup's own wording but gives
    // the retry text.
    popup.confirmText = I2Loc::Get(confirmText.isEmpty() ? QString("Error/Try Again") : confirmText);
    if (!cancelText.isEmpty()) {
        popup.cancelText = I2Loc::Get(cancelText);
        popup.cancelCallback = Closing(std::move(onCanceled));
    }
    InstantiateErrorPopup(popup);
}

// With no screen to go back to, this goes home and the two animation names are unused. Without a
// navigation manager it does nothing.
void ScreenControllerBase::NavigateBack(const QString& transitionAnimationInName,
                                        const QString& transitionAnimationOutName) {
    const Ref<NavigationManager> navigation = NavigationManager::Instance();
    if (navigation && navigation->CanNavigateBack()) {
        Navigator::NavigateBack(transitionAnimationInName, transitionAnimationOutName);
    } else if (navigation) {
        navigation->NavigateHome(false);
    }
}

} // namespace Vexlin
