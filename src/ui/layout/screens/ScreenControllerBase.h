#pragma once

#include "engine/objects/Component.h"
#include "engine/tasks/Cancellation.h"
#include "engine/text/EnumNames.h"
#include "engine/text/Format.h"
#include "ui/popups/PopupData.h"

#include <concepts>

namespace Vexlin {

class Canvas;
class PopupManager;
class PopupPanel;

/// The base of a feature screen that fetches its data while it shows. It notices late in each frame that its
/// canvas was switched on or off, runs one cancellable update while it is visible, shows the screen's
/// standard error and confirmation popups one at a time, and goes back, or home when there is nothing to go
/// back to.
class ScreenControllerBase : public Component {
    Q_OBJECT

public:
    /// The kinds of standard popup; any other number shows the caller's texts.
    enum class GeneralResponseErrorCode { UNKNOWN, NO_INTERNET, UNDER_MAINTENANCE, CLOCK_ERROR };

    void Init(const Ref<PopupManager>& popupManager);

    /// The running update's token; none while no update runs.
    std::optional<CancellationToken> GetCancellationToken() const;

    void StartUpdateData() { StartUpdateDataAsync(); }
    /// Cancels the running update.
    void StopUpdateData();

    template <class Code>
    void ShowError(Code errorCode, const QString& description, const QString& error,
                   PopupCallback onClose = {}) {
        ShowPopup(errorCode, {}, description, error, std::move(onClose), {}, "Common/Ok", {});
    }

    template <class Code>
    void ShowMessage(Code code, const QString& title, const QString& description, const QString& message,
                     PopupCallback onClose = {}) {
        ShowPopup(code, title, description, message, std::move(onClose), {}, "Common/Ok", {});
    }

    /// The description of a failed fetch that every screen gives: which screen failed to do what, the code
    /// unless it is the unknown error, and the server's text.
    template <Enumeration Code>
    static QString FailureText(const QString& screenName, Code code, const QString& failedTo,
                               const QString& error) {
        if constexpr (requires { Code::UNKNOWN_ERROR; }) {
            if (code == Code::UNKNOWN_ERROR) {
                return Format("{0} failed to {1} because of an error: <#818181>{2}", screenName, failedTo,
                              error);
            }
        }
        return Format("{0} failed to {1} because of an error: [{2}]<#818181> - {3}", screenName, failedTo,
                      EnumName(code), error);
    }

    /// Whether a fetch may go on: a success may, a cancelled one stops quietly, "coming soon" says so, and
    /// any other failure shows the error popup of its code. The FailureText goes to the log; the collector
    /// reads the standard words, never the server's.
    template <Enumeration Code>
    bool CheckResult(Code code, const QString& screenName, const QString& failedTo, const QString& error) {
        if (code == Code::SUCCESS) {
            return true;
        }
        if constexpr (requires { Code::CANCELLED; }) {
            if (code == Code::CANCELLED) {
                return false;
            }
        }
        if constexpr (requires { Code::COMING_SOON; }) {
            if (code == Code::COMING_SOON) {
                ShowComingSoon();
                return false;
            }
        }
        ShowError(code, FailureText(screenName, code, failedTo, error), QString());
        return false;
    }

    /// Says that what the screen shows is coming soon.
    virtual void ShowComingSoon();

    void ShowConfirmation(const QString& title, const QString& description, const QString& message,
                          PopupCallback onConfirmed, PopupCallback onCanceled, const QString& confirmText,
                          const QString& cancelText) {
        ShowPopup(0, title, description, message, std::move(onConfirmed), std::move(onCanceled), confirmText,
                  cancelText);
    }

    /// The code is a feature's result code or a number. Its name picks the kind: a code named NO_INTERNET
    /// shows the no-connection popup whatever its number.
    template <class Code>
    void ShowPopup(Code code, const QString& title, const QString& description, const QString& message,
                   PopupCallback onConfirmed, PopupCallback onCanceled, const QString& confirmText,
                   const QString& cancelText) {
        ShowKindOfPopup(TryCastResponseCode(GeneralResponseErrorCode::UNKNOWN, code), title, description,
                        message, std::move(onConfirmed), std::move(onCanceled), confirmText, cancelText);
    }

    /// `value` read as an enumerator of `fallback`'s type by its name, or by its number when it has none;
    /// `fallback` when that fails.
    template <Enumeration Target, class Source>
    static Target TryCastResponseCode(Target fallback, Source value) {
        QString text;
        if constexpr (Enumeration<Source>) {
            text = EnumName(value);
        } else {
            static_assert(std::integral<Source>, "A response code is an enumerator or a number.");
            text = QString::number(value);
        }
        return ParseEnum<Target>(text).value_or(fallback);
    }

    /// Replaces this screen's popup by a new one.
    void InstantiateErrorPopup(const PopupData& popupData);

    void NavigateBack() { NavigateBack({}, {}); }
    void NavigateBack(const QString& transitionAnimationInName, const QString& transitionAnimationOutName);

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    /// Cancels the update before it, and runs UpdateDataAsync.
    virtual Task<bool> StartUpdateDataAsync();
    /// Fetches the screen's data, and gives up quietly once the token is cancelled.
    virtual Task<bool> UpdateDataAsync(CancellationToken token);
    virtual void ShowDataLoading() = 0;
    virtual void OnCanvasVisible() {}
    virtual void OnCanvasInvisible() {}
    /// A standard popup closed without a callback of its own.
    virtual void OnPopupClosed() {}

    bool IsCanvasVisible() const { return canvasVisible; }

    /// A token for a fetch of cards to show in card detail. It cancels the fetch before it, and is cancelled
    /// when the screen goes out of sight or away, so that such a fetch opens nothing then.
    CancellationToken RenewCollectibleDetailsToken();

    AUTHORED(bool, updateOnCanvasBecomeVisible, true);
    /// The fetch that a derived screen awaits.
    Task<bool> updateDataTask;

private:
    void ShowKindOfPopup(GeneralResponseErrorCode kind, const QString& title, const QString& description,
                         const QString& message, PopupCallback onConfirmed, PopupCallback onCanceled,
                         const QString& confirmText, const QString& cancelText);
    PopupData StandardPopup(QString title, QString message, PopupCallback onConfirmed);
    PopupCallback Closing(PopupCallback callback);
    void DestroyPopup();
    void BecomeVisible();
    void BecomeInvisible();
    Ref<PopupManager> Popups() const;

    AUTHORED_EXPECTED(Canvas, canvas);

    bool canvasVisible = false;
    Ref<PopupPanel> errorPopupPanel;
    std::optional<CancellationSource> cancellationTokenSource;
    CancellationSource collectibleDetailsCancellationTokenSource;
    Ref<PopupManager> popupManager;
};

} // namespace Vexlin
