// The server-error popup and the other popups that report failures.

#include "core/events/GlobalEventDispatcher.h"
#include "core/localization/I2Loc.h"
#include "core/localization/StringAndParams.h"
#include "core/logging/VELog.h"
#include "core/network/NetworkUtility.h"
#include "core/utility/DebugManager.h"
#include "engine/text/Format.h"
#include "engine/time/Clock.h"
#include "ui/popups/ErrorPopupEvent.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupPanel.h"

#include <QRegularExpression>

namespace Vexlin {
namespace {

using ServerErrorType = PopupManager::ServerErrorType;

constexpr int MaintenanceCode = 10007;
constexpr int Unauthorized = 401;
constexpr int Forbidden = 403;
/// How far ahead of this device's clock a request's time may lie.
constexpr qint64 AllowedClockLeadMs = 120000;
// The same limit as the one in milliseconds, 120000 / 1000 = 120. Change both together, or the
// verdict will depend on the unit a timestamp comes in.
constexpr qint64 AllowedClockLeadS = 120;
// Compared with the server's message for exact equality, so any difference in wording turns a
// clock error into a general one.
constexpr auto TamperedMessage =
    "This request was received too long after its create and could have been tampered with";

QString TitleOf(ServerErrorType type) {
    switch (type) {
    case ServerErrorType::NO_INTERNET:
        return I2Loc::Get("Common/No Connection");
    case ServerErrorType::UNDER_MAINTENANCE:
        return I2Loc::Get("Common/MAINTENANCE_TITLE");
    case ServerErrorType::CLOCK_ERROR:
        return I2Loc::Get("Common/CLOCK_ERROR");
    default:
        return I2Loc::Get("Common/Error");
    }
}

// Goes with TitleOf: a type that gets its own case in one needs it in the other, or the popup
// pairs a specific title with the general text.
QString MessageOf(ServerErrorType type) {
    switch (type) {
    case ServerErrorType::NO_INTERNET:
        return StringAndParams("Common/Cannot Connect").ToLocalizedString();
    case ServerErrorType::UNDER_MAINTENANCE:
        return StringAndParams("Common/MAINTENANCE_BODY").ToLocalizedString();
    case ServerErrorType::CLOCK_ERROR:
        return I2Loc::Get("Common/MSG_CLOCK_ERROR");
    default:
        return I2Loc::Get("Common/MSG_APP_ENCOUNTERED_ERROR");
    }
}

// A missing connection overrides whatever type was asked for, since it explains the failure better
// than a general error does.
ServerErrorType ReachableOr(ServerErrorType type) {
    return NetworkUtility::IsInternetReachable() ? type : ServerErrorType::NO_INTERNET;
}

void LogFailure(const QString& description, const QString& text) {
    VELog::LogError(description.isEmpty() ? text : Format("{0}: {1}", description, text));
}

} // namespace

// The signal is emitted on each call, even if the value stays the same. Switching off forgets the
// recorded type unless a popup is still on screen, whose type is needed for later comparisons.
void PopupManager::SetIsServerErrorPopupEnabled(bool enabled) {
    isServerErrorPopupEnabled = enabled;
    Q_EMIT isServerErrorPopupEnabledChanged();
    // A later try-again popup then shows only the worst failure recorded while this was off.
    if (!enabled && !ServerErrorPopupIsShown()) {
        currentServerErrorType = ServerErrorType::GENERAL_ERROR;
    }
}

void PopupManager::DisplayServerErrorPopup(PopupCallback confirmCallback) {
    DisplayServerErrorPopup(ReachableOr(ServerErrorType::GENERAL_ERROR), std::move(confirmCallback));
}

// A null error is accepted and is reported as a general error with the text "Unknown error". The
// error's text goes to the log only; the popup shows the localized text of its type.
void PopupManager::DisplayServerErrorPopup(const Error* responseError, const QString& description,
                                           PopupCallback confirmCallback) {
    const ErrorMessage error = GetNorkaErrorMessage(responseError)
                                   .value_or(ErrorMessage{ServerErrorType::GENERAL_ERROR, "Unknown error"});
    LogFailure(description, error.second);
    DisplayServerErrorPopup(error.first, std::move(confirmCallback));
}

void PopupManager::DisplayServerErrorPopup(const ResponseInfoBase& responseInfo, const QString& description,
                                           PopupCallback confirmCallback) {
    const ErrorMessage error = GetErrorMessage(responseInfo);
    LogFailure(description, error.second);
    DisplayServerErrorPopup(error.first, std::move(confirmCallback));
}

// The other overloads end here. At most one server-error popup is kept: a new failure either
// replaces it or joins it by queueing its callback. If a general error is on screen and another
// one arrives without try-again, the popup stays, and both callbacks run when it closes.
void PopupManager::DisplayServerErrorPopup(ServerErrorType serverErrorType, PopupCallback confirmCallback,
                                           bool showTryAgain) {
    if (!isServerErrorPopupEnabled) {
        // While popups are off, only the highest type is remembered, for
        // DisplayTryAgainServerErrorPopup to pick up. The callback is neither queued nor called.
        currentServerErrorType = std::max(currentServerErrorType, serverErrorType);
        return;
    }
    // Three reasons to build a new popup: the failure ranks higher than the current one, it needs
    // a try-again button that the current one lacks, or nothing is on screen. The ranking is the
    // order of the enum's values, so reordering them changes which failure wins.
    const bool replace = currentServerErrorType < serverErrorType ||
                         (showTryAgain && !currentServerErrorIsTryAgain) || !ServerErrorPopupIsShown();
    if (replace) {
        // The queue is left alone when a popup is replaced, so callbacks that waited for the old
        // popup run when the new one closes.
        if (serverErrorPopup) {
            serverErrorPopup->Destroy();
        }
        const std::optional<QString> label =
            showTryAgain ? std::optional(I2Loc::Get("Error/Try Again")) : std::nullopt;
        // The popup's own confirm callback is OnPopupClosed, not the caller's. Callers' callbacks
        // go through the queue, which lets several of them share one popup.
        serverErrorPopup =
            InstantiateServerErrorPopup(serverErrorType, {this, [this] { OnPopupClosed(); }}, label);
        currentServerErrorType = serverErrorType;
        currentServerErrorIsTryAgain = showTryAgain;
    }
    // A popup that could not be built or is already going away may never report its closing, so
    // nothing is queued on it and no event is sent.
    if (!serverErrorPopup || IsBeingDestroyed(serverErrorPopup)) {
        return;
    }
    if (confirmCallback) {
        serverErrorPopupCallbacks.enqueue(std::move(confirmCallback));
    }
    GlobalEventDispatcher::Dispatcher().Dispatch(ErrorPopupEvent());
}

// Shows the type recorded by earlier failures, including those that came while popups were off,
// unless the device is offline now.
void PopupManager::DisplayTryAgainServerErrorPopup(PopupCallback confirmCallback) {
    DisplayServerErrorPopup(ReachableOr(currentServerErrorType), std::move(confirmCallback), true);
}

Ref<PopupPanel> PopupManager::InstantiateServerErrorPopup(ServerErrorType serverErrorType,
                                                          PopupCallback confirmCallback,
                                                          const std::optional<QString>& confirmText) {
    PopupData data;
    data.title = TitleOf(serverErrorType);
    data.message = MessageOf(serverErrorType);
    data.confirmText = confirmText;
    data.confirmCallback = std::move(confirmCallback);
    return InstantiateImmediate(data);
}

void PopupManager::OnPopupClosed() {
    // The queue and the popup's state are cleared before any callback runs. A callback may report
    // a new failure, which then opens a fresh popup and queues on an empty list instead of the one
    // being walked.
    const QQueue<PopupCallback> callbacks = std::exchange(serverErrorPopupCallbacks, {});
    serverErrorPopup = nullptr;
    currentServerErrorType = ServerErrorType::GENERAL_ERROR;
    for (const PopupCallback& callback : callbacks) {
        callback();
    }
}

// A popup that is being destroyed or is inactive in the tree counts as not shown, so the next
// failure builds a new one.
bool PopupManager::ServerErrorPopupIsShown() const {
    return serverErrorPopup && !IsBeingDestroyed(serverErrorPopup) && serverErrorPopup->IsActiveInTree();
}

// Returns nothing only for a null error, which lets callers supply their own fallback. The
// maintenance code is tested before the message, so it wins when both would match.
std::optional<PopupManager::ErrorMessage> PopupManager::GetNorkaErrorMessage(const Error* error) {
    if (!error) {
        return std::nullopt;
    }
    const QString details = error->CustomMessage + " - " + error->Reason;
    if (error->NorkaCode == MaintenanceCode) {
        return ErrorMessage{ServerErrorType::UNDER_MAINTENANCE, "Under maintenance // " + details};
    }
    if (error->CustomMessage == TamperedMessage) {
        return ErrorMessage{ServerErrorType::CLOCK_ERROR, "Clock error // " + details};
    }
    return ErrorMessage{ServerErrorType::GENERAL_ERROR, details};
}

// The server's own error has priority; the web request's state is used only when there is none.
// The fallback is computed in either case, so it must stay free of side effects.
PopupManager::ErrorMessage PopupManager::GetErrorMessage(const ResponseInfoBase& responseInfo) {
    return GetNorkaErrorMessage(responseInfo.ServerError()).value_or(GetGeneralErrorMessage(responseInfo));
}

PopupManager::ErrorMessage PopupManager::GetGeneralErrorMessage(const ResponseInfoBase& responseInfo) {
    const IWebRequestInfo* const info = responseInfo.Info.get();
    // Without an error on the request there is nothing to classify. The log text still tells an
    // answer that could not be read from a failure with no information at all.
    if (!info || info->Error().isEmpty()) {
        const bool unparsed = info && responseInfo.LacksAnswer;
        return {ServerErrorType::GENERAL_ERROR, unparsed ? "Failed to parse the response" : "Unknown error"};
    }
    const QString error = info->Error();
    const QString text = info->Text();
    const int code = info->ResponseCode();
    // No body and no response code together mean that no server answered. A body or a nonzero code
    // shows that something did, so it is not treated as a lost connection.
    if (text.isEmpty() && code == 0) {
        return {ServerErrorType::NO_INTERNET, "Can't connect - " + error};
    }
    // The special readings of 401 and 403 below apply only to servers other than Drovel. The same
    // codes from Drovel fall through to the general error.
    const bool mainBackEnd = info->GetServer() == Server::Drovel;
    if (!mainBackEnd && code == Unauthorized) {
        return {ServerErrorType::UNDER_MAINTENANCE, Format("{0} - Under maintenance // {1}", code, error)};
    }
    // A 403 alone is not enough: the body has to mention the time or carry a timestamp too far
    // ahead of this device's clock.
    if (!mainBackEnd && code == Forbidden && !text.isEmpty() &&
        (text.contains("Check your time.") || IsTimestampInvalid(text))) {
        return {ServerErrorType::CLOCK_ERROR, Format("{0} - Clock error // {1}", code, error)};
    }
    return {ServerErrorType::GENERAL_ERROR, Format("{0} - {1} // {2}", code, error, text)};
}

// Looks for exactly one unquoted timestamp of 10 or 13 digits in the text, without parsing the
// JSON. None, or more than one, counts as not invalid, because it would be unclear which to judge.
// The delimiter required after the digits keeps an 11-digit number from matching by its first ten.
bool PopupManager::IsTimestampInvalid(const QString& json) {
    static const QRegularExpression pattern(
        R"("timestamp"[ \r\n]*:[ \r\n]*(?<timestamp>\d{13}|\d{10})[, \r\n}\]])");
    QRegularExpressionMatchIterator matches = pattern.globalMatch(json);
    if (!matches.hasNext()) {
        return false;
    }
    const QString digits = matches.next().captured("timestamp");
    if (matches.hasNext()) {
        return false;
    }
    bool parsed = false;
    const qint64 value = digits.toLongLong(&parsed);
    if (!parsed) {
        return false;
    }
    const DateTime now = Clock::UtcNow();
    // Thirteen digits are read as Unix milliseconds, ten as seconds. Only a time ahead of the
    // clock counts: if now is 1700000000, then 1700000121 is 121 seconds ahead and invalid,
    // 1700000120 is still allowed, and an earlier time gives a negative difference and passes.
    if (digits.size() == 13) {
        return value - now.ToUnixMilliseconds() > AllowedClockLeadMs;
    }
    return value - now.ToUnixSeconds() > AllowedClockLeadS;
}

// With no text to show it falls back to the shared server-error popup, and so follows that popup's
// on/off switch and replacement rules. With a text it opens a popup of its own.
void PopupManager::InstantiateSomethingWentWrongPopup(const QString& error) {
    if (error.isEmpty()) {
        return DisplayServerErrorPopup(ReachableOr(ServerErrorType::GENERAL_ERROR), {});
    }
    PopupData data;
    data.title = I2Loc::Get("Common/Error");
    data.message = error;
    data.confirmText = I2Loc::Get("Common/Ok");
    InstantiatePopupAsync(data);
}

// An empty title or message gets a default text. The description is for developers: it is
// reachable only in a debug build with debug mode on, through an extra button.
void PopupManager::ShowError(const QString& title, const QString& description, const QString& message,
                             PopupCallback onClose) {
    PopupData data;
    data.title = title.isEmpty() ? I2Loc::Get("Common/Error") : title;
    data.message = message.isEmpty() ? I2Loc::Get("Common/MSG_APP_ENCOUNTERED_ERROR") : message;
    data.confirmText = I2Loc::Get("Common/Ok");
    data.confirmCallback = onClose;
    // Each popup of one call takes the place of the one before it.
    const auto shown = std::make_shared<Ref<PopupPanel>>();
    // The lambda is copied into the cancel callback below, so the current popup is held through a
    // shared pointer: all copies see the same one and can destroy it.
    const auto show = [this, shown](const PopupData& popup) {
        if (*shown) {
            (*shown)->Destroy();
        }
        *shown = InstantiateImmediate(popup);
    };
    if (DebugManager::IsDebugBuild && DebugManager::IsDebugMode() && !description.isEmpty()) {
        // Copied before the extra button is added, so the details popup has no such button itself.
        // It keeps onClose on its confirm button, so the caller is told when the details are
        // confirmed.
        PopupData details = data;
        details.message = description;
        data.cancelText = "More Details..."; // not a term
        data.cancelCallback = {this, [show, details] { show(details); }};
    }
    show(data);
}

// An error message is used only together with an error code. It is not shown in the first popup
// but in a second one, which the Info button opens.
void PopupManager::InstantiateErrorPopup(PopupData popupData, const QString& errorCode,
                                         const QString& errorMessage) {
    if (!errorCode.isEmpty()) {
        popupData.message = AppendErrorCode(popupData.message.value_or(QString()), errorCode);
        if (!errorMessage.isEmpty()) {
            PopupData details;
            details.title = popupData.title;
            // The colour tag that AppendErrorCode leaves open reaches past the code, so the error
            // message added here has the same colour.
            details.message = *popupData.message + "\n" + errorMessage;
            details.confirmText = I2Loc::Get("Common/Ok");
            popupData.cancelText = I2Loc::Get("Common/Info");
            // A caller's own cancel callback still runs, so that whoever waits for the popup is told.
            popupData.cancelCallback =
                Chain(popupData.cancelCallback, {this, [this, details] { InstantiatePopupAsync(details); }});
        }
    }
    InstantiatePopupAsync(popupData);
}

QString PopupManager::AppendErrorCode(const QString& message, const QString& errorCode) {
    // The colour runs to the end of the text, so the tag stays open.
    return message + "\n\n<#818181>[" + I2Loc::Get("Error/ERROR_CODE_TEMPLATE", {errorCode}) + "]";
}

} // namespace Vexlin
