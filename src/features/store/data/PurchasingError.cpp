/*
 * Turns a failed purchase into what the user is shown and what the log keeps. A billing failure is
 * first converted to the app's own FailReason, and one switch then maps that reason to a support
 * code and two localisation keys, so the code lookup and the popup read the same table. The popup
 * coroutine suspends until one of its button callbacks completes a task, which lets the purchase
 * path wait for the user. Failed results come from a factory that logs as it builds.
 */
#include "features/store/data/PurchasingError.h"

#include "core/localization/I2Loc.h"
#include "core/logging/VELog.h"
#include "core/network/NetworkUtility.h"
#include "engine/tasks/Tasks.h"
#include "ui/popups/PopupManager.h"

namespace Vexlin::Store {
namespace {

// The title and message are localisation keys, to be passed through I2Loc before display. They are
// set for every reason, while code is null for a value that the switch below does not know.
struct FailureTexts {
    const char* code;
    const char* title;
    const char* message;
};

constexpr auto FailedTitle = "Store/PURCHASE_FAILED_TITLE";
constexpr auto FailedMessage = "Store/PURCHASE_FAILED_MESSAGE";
// Keeps made-up codes clear of the listed ones: an unlisted reason with value 11 gives
// "0001-1011", whereas "0001-0011" already belongs to InvalidStorePlatform.
constexpr int FallbackCodeOffset = 1000;

FailureTexts TextsOf(FailReason reason) {
    switch (reason) {
    case FailReason::None:
        return {PurchasingError::FailReason_None, FailedTitle, FailedMessage};
    case FailReason::Unknown:
        return {PurchasingError::FailReason_Unknown, FailedTitle, FailedMessage};
    case FailReason::PurchasingUnavailable:
        return {PurchasingError::FailReason_PurchasingUnavailable, "Store/PURCHASE_UNAVAILABLE_TITLE",
                "Store/PURCHASE_UNAVAILABLE_MESSAGE"};
    case FailReason::ExistingPurchasePending:
        return {PurchasingError::FailReason_ExistingPurchasePending, FailedTitle, FailedMessage};
    case FailReason::IapProductUnavailable:
        return {PurchasingError::FailReason_IapProductUnavailable, FailedTitle, FailedMessage};
    case FailReason::SignatureInvalid:
        return {PurchasingError::FailReason_SignatureInvalid, FailedTitle, FailedMessage};
    case FailReason::UserCancelled:
        return {PurchasingError::FailReason_UserCancelled, "Store/PURCHASE_CANCELED_TITLE",
                "Store/PURCHASE_CANCELED_MESSAGE"};
    case FailReason::PaymentDeclined:
        return {PurchasingError::FailReason_PaymentDeclined, "Store/PURCHASE_DECLINED_TITLE",
                "Store/PURCHASE_DECLINED_MESSAGE"};
    case FailReason::DuplicateTransaction:
        return {PurchasingError::FailReason_DuplicateTransaction, FailedTitle, FailedMessage};
    case FailReason::TimedOut:
        return {PurchasingError::FailReason_TimedOut, FailedTitle, "Store/PURCHASE_TIMED_OUT_MESSAGE"};
    case FailReason::InvalidStorePlatform:
        return {PurchasingError::FailReason_InvalidStorePlatform, FailedTitle, FailedMessage};
    }
    // Reached only by a value outside the enumerators, since each case returns. The switch has no
    // default label, so a compiler that warns about unhandled enumerators can point out a newly
    // added reason.
    return {nullptr, FailedTitle, FailedMessage};
}

} // namespace

// TimedOut and InvalidStorePlatform are never produced here, because no billing failure maps to
// them. Values that the switch does not list end as Unknown, like Unknown itself.
FailReason PurchasingError::ConvertFailReasonPembleToVexlin(BillingPurchaseFailure platformReason) {
    switch (platformReason) {
    case BillingPurchaseFailure::PurchasingUnavailable:
        return FailReason::PurchasingUnavailable;
    case BillingPurchaseFailure::ExistingPurchasePending:
        return FailReason::ExistingPurchasePending;
    case BillingPurchaseFailure::ProductUnavailable:
        return FailReason::IapProductUnavailable;
    case BillingPurchaseFailure::SignatureInvalid:
        return FailReason::SignatureInvalid;
    case BillingPurchaseFailure::UserCancelled:
        return FailReason::UserCancelled;
    case BillingPurchaseFailure::PaymentDeclined:
        return FailReason::PaymentDeclined;
    case BillingPurchaseFailure::DuplicateTransaction:
        return FailReason::DuplicateTransaction;
    case BillingPurchaseFailure::Unknown:
        break;
    }
    return FailReason::Unknown;
}

QString PurchasingError::GetCode(FailReason failReason) {
    if (const char* code = TextsOf(failReason).code) {
        return code;
    }
    VELog::LogError(QString("PopupManager failed to get %1 error code for '%2' fail reason")
                        .arg("StoreService")
                        .arg(static_cast<int>(failReason)));
    return KEY + QString::number(static_cast<int>(failReason) + FallbackCodeOffset);
}

Task<> PurchasingError::ProcessFailedPurchaseAsync(bool isPurchasingInitializedForIt, FailReason failReason,
                                                   QString failMessage) {
    const FailureTexts texts = TextsOf(failReason);
    PopupData popupData;
    popupData.title = I2Loc::Get(texts.title);
    // Only the message depends on the initialisation state; the title stays that of the reason.
    // When purchasing never started, the helper also takes the network state into account.
    popupData.message = failReason == FailReason::PurchasingUnavailable && !isPurchasingInitializedForIt
                            ? GetIapNotInitializedPopupMessage(InitFailureReason::PurchasingUnavailable)
                            : I2Loc::Get(texts.message);
    popupData.confirmText = I2Loc::Get("Common/Ok");
    // Both callbacks capture this source and complete the one task that the coroutine awaits at
    // its end.
    const TaskCompletionSource<> closed;
    popupData.confirmCallback = {Lifetime::Forever(), [closed] { closed.TrySetResult(); }};
    // Leaving through the info button ends the purchase flow too.
    popupData.cancelCallback = {Lifetime::Forever(), [closed] { closed.TrySetResult(); }};
    // An empty failMessage drops the callback set just above, so that confirmCallback alone can
    // then complete the task.
    if (failMessage.isEmpty()) {
        popupData.cancelCallback = {};
    }
    const Ref<PopupManager> popups = PopupManager::Instance();
    // Must return before the await: with no popup there is no button to complete the task.
    if (!popups) {
        co_return;
    }
    popups->InstantiateErrorPopup(popupData, GetCode(failReason), failMessage);
    co_await closed.GetTask();
}

QString PurchasingError::GetIapNotInitializedPopupMessage(std::optional<InitFailureReason> reason) {
    const bool reachable = NetworkUtility::IsInternetReachable();
    // An empty optional equals no reason, so it gets the general text. So does
    // PurchasingUnavailable while offline, with the connection hint appended.
    if (reason == InitFailureReason::PurchasingUnavailable && reachable) {
        return I2Loc::Get("Store/GOOGLE_PLAY_PURCHASING_UNAVAILABLE_MSG");
    }
    QString message = I2Loc::Get("Store/FAILED_TO_INIT_PURCHASING_MSG");
    if (!reachable) {
        message += " " + I2Loc::Get("Common/Cannot Connect");
    }
    return message;
}

// Logging happens at construction, so a result that is built and then dropped still leaves an
// error line.
IapCbData IapCbData::GenerateFailed(FailReason reason, const QString& message) {
    VELog::LogError(PurchasingError::LogPrefix +
                        QString("Failure reason=%1 message=%2").arg(EnumName(reason), message),
                    VETag::VETAG_IAP);
    return IapCbData(false, reason, message, std::nullopt);
}

} // namespace Vexlin::Store
