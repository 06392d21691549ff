#pragma once

#include "core/config/CurrencyType.h"
#include "core/network/ResponseInfo.h"
#include "core/startup/MonoBehaviourSingleton.h"
#include "engine/geometry/Vector2.h"
#include "engine/objects/ObjectTemplate.h"
#include "engine/text/DateTime.h"
#include "ui/popups/PopupData.h"
#include "ui/popups/PopupFactory.h"

#include <QQueue>

namespace Vexlin {

class AttachWindowPopup;
class ButtonListPopup;
class ButtonListWithImagePopup;
class CommentEntryPopup;
class CommunityGuidelinesPopup;
class DropdownPopup;
class EarnCurrencyPopup;
class ToggleGroupListPopup;
class TheaterModePopup;
class ToggleListPopup;
class GeneratingImagePopup;
class InputFieldPopup;
class MailItemPopup;
class NotificationDetailsPopup;
class MenuPopup;
class RectTransform;
class ReportController;
class SignupGiveawaysBonusPopup;
class SortFilterPopup;
struct ButtonListWithImageData;
struct CommunityGuidelinesPopupData;
struct CraftingRequirementsPopupData;
struct DropdownPopupData;
struct ToggleGroupListPopupData;
struct InputFieldPopupData;
struct MailItemPopupData;
struct MenuEntry;
class PopupPanel;
class PopupWindow;
struct PopupWindowData;

namespace SortFilter {
class SortFilterData;
} // namespace SortFilter

/// Owns everything modal that is drawn above the screens: it makes popups under its canvas, fills the
/// generic one, shows notices that close by themselves and the one server-error popup, and refuses all of
/// them while the maintenance or forced-update screen is up.
class PopupManager : public MonoBehaviourSingleton<PopupManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    /// In rising severity: a more serious failure takes the place of the popup on screen.
    enum class ServerErrorType { GENERAL_ERROR, NO_INTERNET, UNDER_MAINTENANCE, CLOCK_ERROR };
    /// What the missing currency was for.
    enum class CurrencyExpenseType { PURCHASE, ACTION };

    static constexpr float PASSIVE_POPUP_DEFAULT_DURATION = 1.5F;
    /// The social notices stay a little longer.
    static constexpr float SocialNoticeDuration = 2;

    /// Raised with true once a manager has woken, and with false when it goes.
    static inline Event<bool> Available;

    /// Whether any popup is open.
    bool PopupsAreNowShown() const;

    void Instantiate(const QString& message, const std::optional<QString>& title = {},
                     const std::optional<QString>& confirmText = {},
                     const std::optional<QString>& cancelText = {}, PopupCallback confirmCallback = {},
                     PopupCallback cancelCallback = {});
    void Instantiate(const PopupData& popupData);
    /// Empty when the popup was refused or could not be made. During start-up a popup whose template is
    /// not ready yet is tried a few more times.
    Task<Ref<PopupPanel>> InstantiatePopupAsync(PopupData popupData);
    Ref<PopupPanel> InstantiateImmediate(const PopupData& popupData);
    void InitPopup(const Ref<PopupPanel>& popup, const PopupData& popupData);
    void ShowPassive(const QString& text, float durationInSeconds = PASSIVE_POPUP_DEFAULT_DURATION,
                     const std::optional<QString>& title = {}, PopupCallback dismissCallback = {},
                     PopupCallback timoutCallback = {});
    /// Closes every open popup.
    void ClearAllPopups();
    void ShowSwrveScrim();
    void HideSwrveScrim();

    // Server errors.
    bool IsServerErrorPopupEnabled() const { return isServerErrorPopupEnabled; }
    void SetIsServerErrorPopupEnabled(bool enabled);
    /// The no-connection kind while there is no network, else the general kind.
    void DisplayServerErrorPopup(PopupCallback confirmCallback = {});
    /// `description` goes before the error in the log.
    void DisplayServerErrorPopup(const Error* responseError, const QString& description = {},
                                 PopupCallback confirmCallback = {});
    void DisplayServerErrorPopup(const ResponseInfoBase& responseInfo, const QString& description = {},
                                 PopupCallback confirmCallback = {});
    void DisplayServerErrorPopup(ServerErrorType serverErrorType, PopupCallback confirmCallback,
                                 bool showTryAgain = false);
    /// Of the worst kind recorded while the popup was switched off.
    void DisplayTryAgainServerErrorPopup(PopupCallback confirmCallback = {});
    Ref<PopupPanel> InstantiateServerErrorPopup(ServerErrorType serverErrorType,
                                                PopupCallback confirmCallback,
                                                const std::optional<QString>& confirmText = {});

    using ErrorMessage = std::pair<ServerErrorType, QString>;
    static std::optional<ErrorMessage> GetNorkaErrorMessage(const Error* error);
    static ErrorMessage GetErrorMessage(const ResponseInfoBase& responseInfo);
    static ErrorMessage GetGeneralErrorMessage(const ResponseInfoBase& responseInfo);
    /// Whether the body's one "timestamp" lies more than two minutes ahead of this device's clock.
    static bool IsTimestampInvalid(const QString& json);

    /// Without an error, the server-error popup; with one, a popup that shows it.
    void InstantiateSomethingWentWrongPopup(const QString& error = {});
    /// In a debug build with debug mode on, "More Details..." shows the description.
    void ShowError(const QString& title, const QString& description, const QString& message,
                   PopupCallback onClose = {});
    /// A failed purchase: the code under the message, and the error behind "Info".
    void InstantiateErrorPopup(PopupData popupData, const QString& errorCode, const QString& errorMessage);
    static QString AppendErrorCode(const QString& message, const QString& errorCode);

    // Popups made from their own templates.
    Ref<PopupPanel> InstantiateBlueButtons();
    Ref<PopupPanel> InstantiateFTUEPopup();
    Ref<PopupPanel> InstantiateNotEnoughGemsPopup();
    bool HasNotEnoughGemsPopup() const;
    Ref<EarnCurrencyPopup> InstantiateNotEnoughCurrencyPopup();
    bool HasNotEnoughCurrencyPopup() const;
    Ref<PopupPanel> InstantiateBlueButtons(const PopupData& popupData);
    Ref<PopupPanel> InstantiateFTUEPopup(const PopupData& popupData);
    /// Offers the currency store, or says why it cannot.
    void InstantiateGetMoreCurrencyPopup(int currencyNeeded, CurrencyType currencyType,
                                         CurrencyExpenseType currencyExpenseType,
                                         PopupCallback confirmCallback = {},
                                         PopupCallback cancelCallback = {});

    /// A new popup of class `T` under the canvas, not yet filled; none without a template. The typed
    /// popups of the features are made with this.
    template <class T>
    Ref<T> Instantiate() {
        return popupFactory && canvas ? popupFactory->CreatePopup<T>(canvas.GetRef()) : nullptr;
    }

    /// A popup of a feature's own, which the factory does not know: made from the template of that name under
    /// the canvas. None without a canvas or a template.
    template <class T>
    Ref<T> InstantiateNamed(const QString& templateName) {
        const ObjectTemplate source = ObjectTemplate::Named(templateName);
        return source && canvas ? source.Instantiate<T>(canvas.GetRef()) : nullptr;
    }

    // Typed popups.
    void ShowConfigurablePopup(const PopupWindowData& data);
    /// False, and nothing shown, once the user has silenced it.
    bool InstantiateContestRestrictedPopup(PopupCallback onAccept = {}, PopupCallback onCancel = {});
    Ref<ButtonListPopup> InstantiateButtonListPopup(const QStringList& options,
                                                    OwnedCallback<int> acceptCallback,
                                                    PopupCallback cancelCallback, int index = -1);
    Ref<ButtonListWithImagePopup> InstantiateButtonListWithImagePopup(const ButtonListWithImageData& data);
    Ref<AttachWindowPopup> InstantiateAttachWindowPopup(const Ref<RectTransform>& objectToAttach,
                                                        float timeToResize = 0,
                                                        OwnedCallback<const Ref<RectTransform>&> exitCb = {});
    /// Shows a copy of the template, which goes when the window closes.
    Ref<AttachWindowPopup> InstantiateAttachPrefabWindowPopup(const ObjectTemplate& objectToInstantiate,
                                                              float timeToResize = 0);
    Ref<InputFieldPopup> InstantiateInputFieldPopup(const InputFieldPopupData& popupData);
    Ref<CommunityGuidelinesPopup>
    InstantiateCommunityGuidelinesPopup(const CommunityGuidelinesPopupData& popupData);
    /// The standard guidelines popup; accepting it is remembered.
    Ref<CommunityGuidelinesPopup> InstantiateCommunityGuidelinesPopup(PopupCallback confirmCallback,
                                                                      PopupCallback cancellCallback);
    Ref<MailItemPopup> InstantiateMailPopup(const MailItemPopupData& popupData);
    void InstantiateCraftingRequirementsPopup(const CraftingRequirementsPopupData& data);
    Ref<GeneratingImagePopup> InstantiateGeneratingImagePopup();
    /// One of the user's notifications in full; the texts come formatted.
    Ref<NotificationDetailsPopup> ShowNotificationDetailsPopup(const QString& title, const QString& details,
                                                               const QString& publishDate, const QString& id);
    Ref<SignupGiveawaysBonusPopup> InstantiateSignupGiveawaysBonusPopup();
    /// Without a menu the cancel callback runs at once.
    Ref<MenuPopup> InstantiateMenuPopup(const QList<MenuEntry>& buttons, std::optional<Vector2> screenPoint,
                                        OwnedCallback<int> acceptCallback, PopupCallback cancelCallback);
    Ref<DropdownPopup> InstantiateDropdownPopup(const DropdownPopupData& data,
                                                OwnedCallback<DropdownPopupData> acceptedCallback = {},
                                                PopupCallback cancelCallback = {});
    Ref<ToggleListPopup>
    InstantiateToggleListPopup(const QString& title, const QList<std::pair<QString, bool>>& options,
                               const QStringList& buttons, OwnedCallback<QList<bool>> acceptCallback,
                               OwnedCallback<int> buttonClickCallback, PopupCallback cancelCallback);
    void InstantiateToggleGroupListPopup(const ToggleGroupListPopupData& data,
                                         OwnedCallback<const ToggleGroupListPopupData&, bool> acceptCallback,
                                         PopupCallback cancelCallback);
    /// Edits a copy of `data`; accepting hands the copy back with whether it makes the same choice.
    Ref<SortFilterPopup> InstantiateSortFilterPopup(
        const std::shared_ptr<SortFilter::SortFilterData>& data,
        OwnedCallback<const std::shared_ptr<SortFilter::SortFilterData>&, bool> acceptCallback,
        PopupCallback cancelCallback = {}, OwnedCallback<int, bool> customOptionSelectedCallback = {});
    Ref<TheaterModePopup> InstantiateTheaterModePopup(OwnedCallback<> exitCb = {});
    Ref<EarnCurrencyPopup> InstantiateFreeCurrencyPopup(std::function<void()> watchVideoCallback,
                                                        std::function<void()> playAppsCallback,
                                                        std::function<void()> cancelCallback);
    Ref<CommentEntryPopup> InstantiateCommentEntry(const QString& title, OwnedCallback<QString> onSubmit,
                                                   PopupCallback onCancel = {},
                                                   const QString& startingText = {},
                                                   DateTime submitAvailabilityDate = DateTime::MinValue(),
                                                   bool setInputFieldActive = true);
    /// "Coming soon" while trading is switched off; none while it is on.
    static Ref<PopupPanel> TradesLockedPopup();
    /// Whether popups are turned away now: while the maintenance or the update screen shows.
    static bool IsRefused();
    /// The form that reports this profile to the moderators.
    Ref<ReportController> ReportPopup(const QString& profileId);
    void DisplayFollowSuccessPopup(const QString& fanName);
    void DisplayUnfollowSuccessPopup(const QString& fanName);
    void DisplayBlockSuccessPopup(bool blocked, const QString& fanName);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static PopupCallback Chain(PopupCallback first, PopupCallback second);

    Routine WaitToDismissPopup(Ref<PopupPanel> popup, float duration, PopupCallback timoutCallback);
    void FillPopup(const Ref<PopupPanel>& popup, const PopupData& popupData, bool processLinks);
    void ShowSocialNotice(const QString& term, const QString& fanName);
    void OnPopupClosed();
    bool ServerErrorPopupIsShown() const;

    AUTHORED_REF(SceneObject, canvas);
    AUTHORED_REF(PopupFactory, popupFactory);
    AUTHORED_REQUIRED(SceneObject, swrveScrim);
    AUTHORED(QString, hyperlinkTemplate, "<#01CFFF><u>{0}</u></color>");
    AUTHORED(bool, isServerErrorPopupEnabled, true);

    Ref<PopupPanel> serverErrorPopup;
    QQueue<PopupCallback> serverErrorPopupCallbacks;
    ServerErrorType currentServerErrorType = ServerErrorType::GENERAL_ERROR;
    bool currentServerErrorIsTryAgain = false;
};

} // namespace Vexlin
