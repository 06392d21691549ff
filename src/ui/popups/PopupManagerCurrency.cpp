// The popups of the factory's own templates, and the one that offers more currency.

#include "core/analytics/AnalyticsManager.h"
#include "core/config/FeatureStateSettings.h"
#include "core/localization/I2Loc.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupPanel.h"
#include "ui/popups/PopupPorts.h"
#include "ui/popups/info/DisplayPopup.h"

namespace Vexlin {
namespace {

using ExpenseType = PopupManager::CurrencyExpenseType;

/// The page of the currency store that keeps its gems tab as it is.
constexpr auto GemsStorePage = "do_not_change_gems";

// Picks the localization key of the shortage text, or nothing for a currency that has none, which
// leaves the popup's message unset. For coins only the kind of expense matters. For gems spent on
// an action the store's state decides; for a gem purchase a dedicated gems popup comes first, and
// the store counts only without one. A gem purchase with the store on and no gems popup gives
// Store/GEMS_NEEDED_TO_PERFORM_PURCHASE_BODY.
std::optional<QString> ShortageMessageKey(CurrencyType currency, ExpenseType expense, bool storeAvailable,
                                          bool hasGemsPopup) {
    const bool purchase = expense == ExpenseType::PURCHASE;
    switch (currency) {
    case CurrencyType::Coins:
        return purchase ? "Store/NOT_ENOUGH_COINS_TO_PERFORM_PURCHASE_BODY"
                        : "Store/NOT_ENOUGH_COINS_TO_PERFORM_ACTION_BODY";
    case CurrencyType::Gems:
        if (!purchase) {
            return storeAvailable ? "Store/GEMS_NEEDED_TO_PERFORM_ACTION_BODY"
                                  : "Store/NOT_ENOUGH_GEMS_TO_PERFORM_ACTION_BODY";
        }
        if (hasGemsPopup) {
            return "Store/NOT_ENOUGH_GEMS_BODY";
        }
        return storeAvailable ? "Store/GEMS_NEEDED_TO_PERFORM_PURCHASE_BODY"
                              : "Store/NOT_ENOUGH_GEMS_TO_PERFORM_PURCHASE_BODY";
    case CurrencyType::None:
        break;
    }
    return std::nullopt;
}

} // namespace

// Gives a bare panel that the caller still has to fill, or null while there is no factory or no
// canvas to build it on. The overload that takes PopupData starts from this one.
Ref<PopupPanel> PopupManager::InstantiateBlueButtons() {
    return popupFactory && canvas ? popupFactory->InstantiateBlueButtons(canvas.GetRef()) : nullptr;
}

Ref<PopupPanel> PopupManager::InstantiateFTUEPopup() {
    return popupFactory && canvas ? popupFactory->InstantiateFTUEPopup(canvas.GetRef()) : nullptr;
}

Ref<PopupPanel> PopupManager::InstantiateNotEnoughGemsPopup() {
    return popupFactory && canvas ? popupFactory->InstantiateNotEnoughGemsPopup(canvas.GetRef()) : nullptr;
}

// Asks only about the factory's template and does not look at the canvas. True is therefore no
// promise that InstantiateNotEnoughGemsPopup returns a popup, and callers need a fallback for
// null.
bool PopupManager::HasNotEnoughGemsPopup() const {
    return popupFactory && popupFactory->HasNotEnoughGemsPopup();
}

Ref<EarnCurrencyPopup> PopupManager::InstantiateNotEnoughCurrencyPopup() {
    return popupFactory && canvas ? popupFactory->InstantiateNotEnoughCurrencyPopup(canvas.GetRef())
                                  : nullptr;
}

bool PopupManager::HasNotEnoughCurrencyPopup() const {
    return popupFactory && popupFactory->HasNotEnoughCurrencyPopup();
}

Ref<PopupPanel> PopupManager::InstantiateBlueButtons(const PopupData& popupData) {
    const Ref<PopupPanel> popup = InstantiateBlueButtons();
    if (popup) {
        FillPopup(popup, popupData, false);
    }
    return popup;
}

// Sets the buttons one by one instead of calling FillPopup, so the title and message in popupData
// have no effect here.
Ref<PopupPanel> PopupManager::InstantiateFTUEPopup(const PopupData& popupData) {
    const Ref<PopupPanel> popup = InstantiateFTUEPopup();
    if (!popup) {
        return nullptr;
    }
    QString cancelLabel = popupData.cancelText.value_or(QString());
    // A cancel callback without a label gets the default one, so that its button is not blank.
    // With neither a text nor a callback the label stays empty.
    if (cancelLabel.isEmpty() && popupData.cancelCallback) {
        cancelLabel = I2Loc::Get("Common/Cancel");
    }
    // Its title and message are the template's own.
    popup->SetConfirmText(popupData.confirmText.value_or(I2Loc::Get("Common/Ok")));
    popup->SetCancelText(cancelLabel);
    popup->SetConfirmCallback(popupData.confirmCallback);
    popup->SetCancelCallback(popupData.cancelCallback, false);
    popup->SetActive(true);
    return popup;
}

// Works in two stages. It first fills a PopupData for the generic popup, then tries the dedicated
// coins or gems popup, which reuses parts of that data. If no dedicated popup exists or it cannot
// be built, the generic one is shown with the same data.
void PopupManager::InstantiateGetMoreCurrencyPopup(int currencyNeeded, CurrencyType currencyType,
                                                   CurrencyExpenseType currencyExpenseType,
                                                   PopupCallback confirmCallback,
                                                   PopupCallback cancelCallback) {
    AnalyticsManager::TrackEvent("store.view_get_more_currency");
    const bool storeAvailable = FeatureStateSettings::GetFeatureState(
                                    FeatureStateSettings::FEATURE_KEY_CURRENCY_STORE) == FeatureState::On;

    PopupData data;
    data.title = I2Loc::Get(currencyType == CurrencyType::Gems ? "Store/GEMS_NEEDED_TITLE"
                                                               : "Store/COINS_NEEDED_TITLE");
    data.confirmText = I2Loc::Get("Common/Ok");
    // Read once, because the message key and the later choice of popup have to agree: a gem
    // purchase gets a different text when the dedicated popup is going to show it.
    const bool hasGemsPopup = HasNotEnoughGemsPopup();
    if (const auto key =
            ShortageMessageKey(currencyType, currencyExpenseType, storeAvailable, hasGemsPopup)) {
        data.message = I2Loc::Get(*key, {currencyNeeded});
    }

    if (!storeAvailable) {
        // Confirming means giving up.
        if (cancelCallback) {
            data.confirmCallback = cancelCallback;
        }
    } else if (currencyType == CurrencyType::Gems) {
        data.confirmText = I2Loc::Get("Store/GET_MORE_CURRENCY");
        // The port is tested when the button is pressed, not when the popup is built, so it may be
        // set or cleared while the popup is open.
        const PopupCallback openStore(this, [] {
            if (PopupPorts::OpenCurrencyStore) {
                PopupPorts::OpenCurrencyStore(GemsStorePage);
            }
        });
        data.confirmCallback = Chain(confirmCallback, openStore);
        data.cancelText = I2Loc::Get("Common/Cancel");
        data.cancelCallback = cancelCallback;
    } else if (currencyType == CurrencyType::Coins) {
        // Coins do not lead to the store even when it is available, so the only button gives up
        // here too and runs the cancel callback.
        if (cancelCallback) {
            data.confirmCallback = cancelCallback;
        }
    } else {
        // A currency that is neither gems nor coins gets a notice with a title and an Ok button,
        // and neither of the caller's callbacks is attached to it.
        PopupData plain;
        plain.title = data.title;
        plain.confirmText = data.confirmText;
        InstantiatePopupAsync(plain);
        return;
    }

    if (currencyType == CurrencyType::Coins && HasNotEnoughCurrencyPopup()) {
        if (const Ref<EarnCurrencyPopup> popup = InstantiateNotEnoughCurrencyPopup()) {
            // The popup closes itself before it runs a callback; giving up tells the caller.
            const auto giveUp = [cancelCallback] {
                if (cancelCallback) {
                    cancelCallback();
                }
            };
            popup->Initialize(PopupPorts::AdvertiseWithVideos, PopupPorts::AdvertiseWithAppDownloads, giveUp,
                              I2Loc::Get("Store/NEED_MORE_CURRENCY"), data.message.value_or(QString()));
            popup->SetActive(true);
            return;
        }
    }
    if (currencyType == CurrencyType::Gems && hasGemsPopup) {
        if (const Ref<PopupPanel> popup = InstantiateNotEnoughGemsPopup()) {
            popup->SetTitle(I2Loc::Get("Store/NOT_ENOUGH_GEMS_TITLE"));
            popup->SetMessage(data.message.value_or(QString()));
            // Replaces the generic label chosen above, which is still the one shown if this popup
            // could not be built.
            popup->SetConfirmText(I2Loc::Get("Store/DIAMONDS_STORE"));
            popup->SetConfirmCallback(data.confirmCallback);
            if (storeAvailable) {
                popup->SetCancelCallback(data.cancelCallback, false);
            } else {
                // Without a store there is only the cancel button, and giving up is what it does.
                popup->DestroyConfirmButtonOBJ();
                // The parameter is used, not data.cancelCallback: without a store the caller's
                // cancel callback was put on the confirm button above and data.cancelCallback
                // stayed empty.
                popup->SetCancelCallback(cancelCallback, false);
            }
            popup->SetActive(true);
            return;
        }
    }
    InstantiatePopupAsync(data);
}

} // namespace Vexlin
