// The popups that features open by their own entry points.

#include "core/config/FeatureStateSettings.h"
#include "core/localization/I2Loc.h"
#include "core/localization/StringAndParams.h"
#include "core/prefs/NorkaPlayerPrefs.h"
#include "core/session/AuthorizationManager.h"
#include "engine/geometry/RectTransform.h"
#include "engine/typography/RichText.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupPanel.h"
#include "ui/popups/choices/ButtonListWithImagePopup.h"
#include "ui/popups/choices/DropdownPopup.h"
#include "ui/popups/choices/MenuPopup.h"
#include "ui/popups/choices/ToggleListPopup.h"
#include "ui/popups/comments/CommentEntryPopup.h"
#include "ui/popups/comments/InputFieldPopup.h"
#include "ui/popups/info/AttachWindowPopup.h"
#include "ui/popups/info/ContestRestrictedPopup.h"
#include "ui/popups/info/CraftingRequirementsPopup.h"
#include "ui/popups/info/DisplayPopup.h"
#include "ui/popups/info/GeneratingImagePopup.h"
#include "ui/popups/info/MailItemPopup.h"
#include "ui/popups/info/NotificationDetailsPopup.h"
#include "ui/popups/info/SignupGiveawaysBonusPopup.h"
#include "ui/popups/report/ReportController.h"
#include "ui/popups/sortfilter/SortFilterPopup.h"
#include "ui/popups/trays/PopupWindow.h"

namespace Vexlin {

// Nothing is returned, so a caller cannot tell whether the window opened; if it cannot be built,
// the call has no effect.
void PopupManager::ShowConfigurablePopup(const PopupWindowData& data) {
    if (const Ref<PopupWindow> window = Instantiate<PopupWindow>()) {
        window->SetActive(true);
        window->Init(data);
    }
}

// Returns null if the popup cannot be built. In that case neither callback is called from here, so
// a caller that waits for an answer has to check the result.
Ref<CommentEntryPopup>
PopupManager::InstantiateCommentEntry(const QString& title, OwnedCallback<QString> onSubmit,
                                      PopupCallback onCancel, const QString& startingText,
                                      DateTime submitAvailabilityDate, bool setInputFieldActive) {
    const Ref<CommentEntryPopup> popup = Instantiate<CommentEntryPopup>();
    if (popup) {
        popup->SetActive(true);
        popup->Init(title, std::move(onSubmit), std::move(onCancel), startingText, submitAvailabilityDate,
                    setInputFieldActive);
    }
    return popup;
}

// The form gets its profile id before it is activated, so it does not become active without
// knowing whom the report is about.
Ref<ReportController> PopupManager::ReportPopup(const QString& profileId) {
    const Ref<ReportController> form = Instantiate<ReportController>();
    if (form) {
        form->Init(profileId);
        form->SetActive(true);
    }
    return form;
}

// Shows the "Coming Soon" notice while the trade feature is not on. Null is returned when trading
// is on, but also when there is no manager or the popup could not be built, so null alone does not
// prove that trading is open.
Ref<PopupPanel> PopupManager::TradesLockedPopup() {
    const Ref<PopupManager> manager = Instance();
    if (!manager ||
        FeatureStateSettings::GetFeatureState(FeatureStateSettings::FEATURE_KEY_TRADE) == FeatureState::On) {
        return nullptr;
    }
    PopupData data;
    data.message = I2Loc::Get("Common/Coming Soon");
    return manager->InstantiateImmediate(data);
}

void PopupManager::DisplayFollowSuccessPopup(const QString& fanName) {
    ShowSocialNotice("Social/NOW_FOLLOWING", fanName);
}

void PopupManager::DisplayUnfollowSuccessPopup(const QString& fanName) {
    ShowSocialNotice("Social/NO_LONGER_FOLLOWING", fanName);
}

// One entry point serves both directions: true announces a block, false the lifting of one.
void PopupManager::DisplayBlockSuccessPopup(bool blocked, const QString& fanName) {
    ShowSocialNotice(blocked ? "Social/BLOCKED_USER" : "Social/UNBLOCKED_USER", fanName);
}

// Shared by the follow, unfollow and block notices. The term takes the name as its only parameter.
// The notice has no callbacks, so callers do not learn when it goes away.
void PopupManager::ShowSocialNotice(const QString& term, const QString& fanName) {
    PopupData data;
    // Another user's name is plain text, never markup.
    data.message = StringAndParams(term, {RichText::Escape(fanName)}).ToLocalizedString();
    // The notice has a set duration because it asks for no decision, and no button label is given
    // for it here.
    data.duration = SocialNoticeDuration;
    InstantiatePopupAsync(data);
}

// The result tells who carries on. True means that a popup is open and the answer comes through
// one of the callbacks. False means that the user has muted it or it could not be built; neither
// callback is called then, and the caller must decide how to proceed.
bool PopupManager::InstantiateContestRestrictedPopup(PopupCallback onAccept, PopupCallback onCancel) {
    // Tested before anything is instantiated, so a muted popup does not appear even for a moment.
    if (NorkaPlayerPrefs::MuteContestRestrictedPopup.Value()) {
        return false;
    }
    const Ref<ContestRestrictedPopup> popup = Instantiate<ContestRestrictedPopup>();
    if (!popup) {
        return false;
    }
    popup->SetActive(true);
    popup->Init(std::move(onAccept), std::move(onCancel));
    return true;
}

// The callbacks are moved into the popup, and only if it exists. With a null result they are
// dropped without being called.
Ref<ButtonListPopup> PopupManager::InstantiateButtonListPopup(const QStringList& options,
                                                              OwnedCallback<int> acceptCallback,
                                                              PopupCallback cancelCallback, int index) {
    const Ref<ButtonListPopup> popup = Instantiate<ButtonListPopup>();
    if (popup) {
        popup->Initialize(options, std::move(acceptCallback), std::move(cancelCallback), index);
        popup->SetActive(true);
    }
    return popup;
}

// Here the callbacks, if there are any, have to travel inside the data, as there are no separate
// parameters for them.
Ref<ButtonListWithImagePopup>
PopupManager::InstantiateButtonListWithImagePopup(const ButtonListWithImageData& data) {
    const Ref<ButtonListWithImagePopup> popup = Instantiate<ButtonListWithImagePopup>();
    if (popup) {
        popup->Initialize(data);
        popup->SetActive(true);
    }
    return popup;
}

// The attached object still belongs to the caller. What becomes of it when the popup exits is up
// to exitCb, which InstantiateAttachPrefabWindowPopup uses to destroy its copy.
Ref<AttachWindowPopup>
PopupManager::InstantiateAttachWindowPopup(const Ref<RectTransform>& objectToAttach, float timeToResize,
                                           OwnedCallback<const Ref<RectTransform>&> exitCb) {
    const Ref<AttachWindowPopup> popup = Instantiate<AttachWindowPopup>();
    if (popup) {
        popup->SetActive(true);
        popup->Initialize(objectToAttach, timeToResize, std::move(exitCb));
    }
    return popup;
}

// Makes a copy of the template under this manager's object and hands it to the attach popup. The
// copy is made here, so the exit callback has to destroy it; otherwise one more would be left
// behind each time.
Ref<AttachWindowPopup>
PopupManager::InstantiateAttachPrefabWindowPopup(const ObjectTemplate& objectToInstantiate,
                                                 float timeToResize) {
    const Ref<SceneObject> copy = objectToInstantiate ? objectToInstantiate.Instantiate(Object()) : nullptr;
    return InstantiateAttachWindowPopup(copy ? RectTransform::Of(copy) : nullptr, timeToResize,
                                        {this, [](const Ref<RectTransform>& element) {
                                             // The element can be null, for example when the
                                             // template was null and there was no copy to attach.
                                             if (element) {
                                                 Destroy(element->Object());
                                             }
                                         }});
}

// Unlike the popups that take callbacks as parameters, this one copies the texts and callbacks
// from popupData, which the caller can use again afterwards.
Ref<InputFieldPopup> PopupManager::InstantiateInputFieldPopup(const InputFieldPopupData& popupData) {
    const Ref<InputFieldPopup> popup = Instantiate<InputFieldPopup>();
    if (!popup) {
        return nullptr;
    }
    // A missing or negative limit leaves the template's own limit in place: -1 is skipped, while 0
    // is passed on as a real limit.
    if (popupData.characterLimit && *popupData.characterLimit >= 0) {
        popup->SetCharacterLimit(*popupData.characterLimit);
    }
    popup->SetText(popupData.text);
    popup->SetTitle(popupData.title);
    popup->SetMessage(popupData.description);
    popup->SetCancelText(popupData.cancelText);
    popup->SetConfirmText(popupData.confirmText);
    popup->SetPlaceholderText(popupData.placeholderText);
    // Hidden before the popup is activated, so that it does not open with a warning about text the
    // user has not entered yet.
    popup->HideWarningText();
    popup->SetCancelCallback(popupData.cancelCallback);
    popup->SetConfirmCallback(popupData.confirmCallback);
    popup->SetActive(true);
    return popup;
}

// Takes all texts from the caller. The overload with two callbacks fills in the standard
// comment-rules texts and then calls this one.
Ref<CommunityGuidelinesPopup>
PopupManager::InstantiateCommunityGuidelinesPopup(const CommunityGuidelinesPopupData& popupData) {
    const Ref<CommunityGuidelinesPopup> popup = Instantiate<CommunityGuidelinesPopup>();
    if (!popup) {
        return nullptr;
    }
    popup->SetTitle(popupData.title);
    popup->SetMessage(popupData.description);
    popup->SetCancelText(popupData.cancelText);
    popup->SetConfirmText(popupData.confirmText);
    popup->SetCommunityGuidelinesText(popupData.communityGuidelinesText);
    popup->SetCancelCallback(popupData.cancelCallback);
    popup->SetConfirmCallback(popupData.confirmCallback);
    popup->SetActive(true);
    return popup;
}

Ref<CommunityGuidelinesPopup>
PopupManager::InstantiateCommunityGuidelinesPopup(PopupCallback confirmCallback,
                                                  PopupCallback cancellCallback) {
    CommunityGuidelinesPopupData data;
    data.title = I2Loc::Get("Feed/GUIDELINES_WARNING_TITLE");
    data.description = I2Loc::Get("Feed/GUIDELINES_WARNING_BODY");
    data.confirmText = I2Loc::Get("Common/Agree");
    data.cancelText = I2Loc::Get("Common/Decline");
    data.communityGuidelinesText = I2Loc::Get("Social/View Community Policy");
    // Only agreeing records that the user has been warned; declining leaves the flag as it was.
    // The flag is set before the caller's callback, so code started from there already sees it.
    // Without a session nothing is recorded, but the callback still runs.
    data.confirmCallback = PopupCallback(this, [confirmCallback] {
        if (const auto session = AuthorizationManager::Instance()) {
            session->HasWarnedCommentRules.SetValue(true);
        }
        confirmCallback();
    });
    data.cancelCallback = std::move(cancellCallback);
    return InstantiateCommunityGuidelinesPopup(data);
}

// Builds a mail popup in which a missing text becomes an empty string, so the template's sample
// text cannot show through.
Ref<MailItemPopup> PopupManager::InstantiateMailPopup(const MailItemPopupData& popupData) {
    const Ref<MailItemPopup> popup = Instantiate<MailItemPopup>();
    if (!popup) {
        return nullptr;
    }
    // Unlike the generic popup, the texts stand as given: no default labels and no links.
    popup->SetConfirmText(popupData.confirmText.value_or(QString()));
    popup->SetCancelText(popupData.cancelText.value_or(QString()), popupData.cancelButtonReactsOnEscape);
    popup->SetDateText(popupData.dateText.value_or(QString()));
    popup->SetTitle(popupData.title.value_or(QString()));
    popup->SetMessage(popupData.message.value_or(QString()));
    popup->SetConfirmCallback(popupData.confirmCallback);
    popup->SetCancelCallback(popupData.cancelCallback, true);
    popup->SetConfirmButtonVisuals(popupData.confirmType);
    // The deep-link callback is set only if at least one link was really added. The order of the
    // tests matters: the list is dereferenced only once it is known to exist and to hold
    // something.
    if (popupData.deeplinkModels && !popupData.deeplinkModels->isEmpty() &&
        popup->PopulateDeepLinks(*popupData.deeplinkModels) > 0) {
        popup->SetOnDeepLinkCallback(popupData.DeeplinkCallback);
    }
    popup->SetActive(true);
    return popup;
}

// Filled before it is activated, so the requirements are in place when it appears. As nothing is
// returned, a popup that cannot be built goes unnoticed by the caller.
void PopupManager::InstantiateCraftingRequirementsPopup(const CraftingRequirementsPopupData& data) {
    if (const Ref<CraftingRequirementsPopup> popup = Instantiate<CraftingRequirementsPopup>()) {
        popup->Initialize(data);
        popup->SetActive(true);
    }
}

// Takes no callbacks and no data, so the returned reference is what the caller has for working
// with the popup later. Keep it, and expect null if the popup could not be built.
Ref<GeneratingImagePopup> PopupManager::InstantiateGeneratingImagePopup() {
    const Ref<GeneratingImagePopup> popup = Instantiate<GeneratingImagePopup>();
    if (popup) {
        popup->SetActive(true);
    }
    return popup;
}

Ref<NotificationDetailsPopup> PopupManager::ShowNotificationDetailsPopup(const QString& title,
                                                                         const QString& details,
                                                                         const QString& publishDate,
                                                                         const QString& id) {
    // Looked up by template name, unlike the popups here that are found by their type alone, so
    // the name constant and the template's name have to match.
    const Ref<Vexlin::NotificationDetailsPopup> popup =
        InstantiateNamed<Vexlin::NotificationDetailsPopup>(Vexlin::NotificationDetailsPopup::TemplateName);
    if (popup) {
        popup->Init(title, details, publishDate, id);
        popup->SetActive(true);
    }
    return popup;
}

Ref<SignupGiveawaysBonusPopup> PopupManager::InstantiateSignupGiveawaysBonusPopup() {
    const Ref<SignupGiveawaysBonusPopup> popup = Instantiate<SignupGiveawaysBonusPopup>();
    if (popup) {
        popup->SetActive(true);
    }
    return popup;
}

// If the popup cannot be built, the cancel callback is called at once, before this function
// returns. A caller waiting for a choice is thus always answered, but its cancel code must be
// ready to run during the call. The dropdown and toggle popups do not do this; they only return
// null.
Ref<MenuPopup> PopupManager::InstantiateMenuPopup(const QList<MenuEntry>& buttons,
                                                  std::optional<Vector2> screenPoint,
                                                  OwnedCallback<int> acceptCallback,
                                                  PopupCallback cancelCallback) {
    const Ref<MenuPopup> popup = Instantiate<MenuPopup>();
    if (!popup) {
        cancelCallback();
        return nullptr;
    }
    popup->Initialize(buttons, screenPoint, std::move(acceptCallback), std::move(cancelCallback));
    return popup;
}

// The accept callback receives a whole DropdownPopupData, the same type that goes in, so the
// caller reads the result from its argument and not from the data it passed, which is const here.
Ref<DropdownPopup> PopupManager::InstantiateDropdownPopup(const DropdownPopupData& data,
                                                          OwnedCallback<DropdownPopupData> acceptedCallback,
                                                          PopupCallback cancelCallback) {
    const Ref<DropdownPopup> popup = Instantiate<DropdownPopup>();
    if (popup) {
        popup->Initialize(data, std::move(acceptedCallback), std::move(cancelCallback));
        popup->SetActive(true);
    }
    return popup;
}

// Each option is a label with its starting state, and accepting hands back a list of bools without
// labels. The extra buttons report through their own callback by number, apart from accept and
// cancel.
Ref<ToggleListPopup> PopupManager::InstantiateToggleListPopup(const QString& title,
                                                              const QList<std::pair<QString, bool>>& options,
                                                              const QStringList& buttons,
                                                              OwnedCallback<QList<bool>> acceptCallback,
                                                              OwnedCallback<int> buttonClickCallback,
                                                              PopupCallback cancelCallback) {
    const Ref<ToggleListPopup> popup = Instantiate<ToggleListPopup>();
    if (popup) {
        popup->Initialize(title, options, buttons, std::move(acceptCallback), std::move(buttonClickCallback),
                          std::move(cancelCallback));
        popup->SetActive(true);
    }
    return popup;
}

// Has no return value, so the callbacks are the caller's only link to the popup. If it cannot be
// built, they are dropped without being called.
void PopupManager::InstantiateToggleGroupListPopup(
    const ToggleGroupListPopupData& data, OwnedCallback<const ToggleGroupListPopupData&, bool> acceptCallback,
    PopupCallback cancelCallback) {
    if (const Ref<ToggleGroupListPopup> popup = Instantiate<ToggleGroupListPopup>()) {
        popup->Initialize(data, std::move(acceptCallback), std::move(cancelCallback));
        popup->SetActive(true);
    }
}

// The custom-option callback is separate from the accept callback, so choosing such an option can
// be handled without treating it as an accepted sort or filter.
Ref<SortFilterPopup> PopupManager::InstantiateSortFilterPopup(
    const SortFilter::SortFilterDataPtr& data, SortFilterPopup::AcceptCallback acceptCallback,
    PopupCallback cancelCallback, SortFilterPopup::CustomOptionCallback customOptionSelectedCallback) {
    const Ref<SortFilterPopup> popup = Instantiate<SortFilterPopup>();
    if (popup) {
        popup->Initialize(data, std::move(acceptCallback), std::move(cancelCallback),
                          std::move(customOptionSelectedCallback));
        popup->SetActive(true);
    }
    return popup;
}

// The popup is activated first and receives its exit callback afterwards, as in
// InstantiateAttachWindowPopup. The list popups do it the other way round.
Ref<TheaterModePopup> PopupManager::InstantiateTheaterModePopup(OwnedCallback<> exitCb) {
    const Ref<TheaterModePopup> popup = Instantiate<TheaterModePopup>();
    if (popup) {
        popup->SetActive(true);
        popup->Initialize(std::move(exitCb));
    }
    return popup;
}

// Opens the same kind of popup as the coin shortage in InstantiateGetMoreCurrencyPopup, but builds
// it by type instead of through the factory's own template. The caller supplies the ways to earn,
// which the shortage popup takes from PopupPorts.
Ref<EarnCurrencyPopup> PopupManager::InstantiateFreeCurrencyPopup(std::function<void()> watchVideoCallback,
                                                                  std::function<void()> playAppsCallback,
                                                                  std::function<void()> cancelCallback) {
    const Ref<EarnCurrencyPopup> popup = Instantiate<EarnCurrencyPopup>();
    if (popup) {
        // The last two arguments are the heading and message that the shortage popup fills in.
        // They are left empty here because no shortage is being reported.
        popup->Initialize(std::move(watchVideoCallback), std::move(playAppsCallback),
                          std::move(cancelCallback), {}, {});
        popup->SetActive(true);
    }
    return popup;
}

} // namespace Vexlin
