/*
 * Runs a platform purchase from the dialog to the server's grant and returns one outcome for both.
 * PurchaseIapRelay stores the relay, races the platform's answer against a countdown and hands a
 * result that came in time to ProcessReceiptAsync, which posts the receipt and turns the answer
 * into success or failure. RedeemPendingPurchase takes the second route, for a receipt that no
 * caller awaits, and rebuilds the request from the stored relay. Both routes post through
 * SendRelay and close the relay with CompleteRelay once the server has granted the receipt, so a
 * relay must be stored before its purchase starts.
 */
#include "core/config/ConfigManager.h"
#include "core/network/NetworkUtility.h"
#include "engine/objects/Application.h"
#include "engine/tasks/Tasks.h"
#include "engine/time/Clock.h"
#include "features/store/business/IapManager.h"
#include "features/store/data/PurchaseReceipts.h"

// The end-to-end platform purchase: the platform's dialog within a time limit, then the receipt's relay to
// the server, each stage reported to analytics.
namespace Vexlin::Store {
namespace {

constexpr int DefaultPurchaseTimeoutSeconds = 60;

/// Reasons after which nothing was paid, so that nothing waits to be relayed.
bool NothingWasPaid(FailReason reason) {
    switch (reason) {
    case FailReason::PurchasingUnavailable:
    case FailReason::IapProductUnavailable:
    case FailReason::UserCancelled:
    case FailReason::PaymentDeclined:
    case FailReason::SignatureInvalid:
    case FailReason::InvalidStorePlatform:
        return true;
    // Any other reason, such as Unknown or TimedOut, leaves open whether money moved, so the relay
    // is kept. A new reason belongs in the list above only if it rules out a payment.
    default:
        return false;
    }
}

/// Counts focused frame time up to `delay`; never fires for a delay of 0 or less.
Task<> PurchaseTimeout(Seconds delay, TaskCompletionSource<float> elapsedSource, CancellationToken token) {
    // The source then stays incomplete, and PurchaseIapRelay waits for the platform without a
    // limit.
    if (delay.count() <= 0) {
        co_return;
    }
    float elapsed = 0;
    while (elapsed < delay.count()) {
        co_await NextFrame(token);
        // Time without focus does not count: with a limit of 60, 50 seconds in focus, five minutes
        // away and 10 more in focus end the wait, not the minutes away.
        if (Application::IsFocused()) {
            elapsed += Clock::DeltaTime();
        }
    }
    // Done before the source completes, so that whoever waits on it resumes with the product list
    // already marked stale.
    IapManager::Instance()->ResetInitialization(InitFailureReason::Unknown);
    elapsedSource.TrySetResult(elapsed);
}

// Adds the pairs of one analytics event to a copy of the purchase's metadata, so that the values
// of one stage do not carry over into the next.
ValueMap Metadata(const IapRelay& relay, ValueMap pairs) {
    ValueMap metadata = relay.Metadata;
    for (const auto& [key, value] : pairs) {
        metadata.Set(key, value);
    }
    return metadata;
}

// The separator is added only together with a fail message, so an empty one leaves the text
// without a dangling " msg=".
QString WithFailMessage(QString message, const QString& separator, const QString& failMessage) {
    if (!failMessage.isEmpty()) {
        message += separator + failMessage;
    }
    return message;
}

Task<ResponseInfo<Response<Value>>> SendRelay(const IapRelay& relay, const ReceiptData& receipt) {
    // The receipt goes into a copy, which leaves the relay's own body as it was stored and fit for
    // another attempt. The product id is read from the relay, so its IapCode must be set before
    // this call.
    ValueMap body = relay.Body;
    body.Set("receipt", ToValue(VexlinReceiptData{.product_id = relay.IapCode,
                                                  .purchase_id = receipt.PurchaseId,
                                                  .order_id = receipt.OrderId,
                                                  .version = VexlinReceiptData::VersionGoogle}));
    return NetworkUtility::CreatePostWebRequest<Response<Value>>(relay.Endpoint, body, Server::Drovel)
        .SendAsync({});
}

bool AlreadyGranted(const ResponseInfoBase& answer) {
    const Error* error = answer.ServerError();
    return error && error->Reason == IapManager::AlreadyGrantedReason;
}

/// Turns the platform's result into the server's answer.
Task<IapManager::RelayOutcome> ProcessReceiptAsync(std::optional<IapCbData> receiptData, IapRelay relay,
                                                   bool timedOut) {
    const QString transactionId =
        receiptData && receiptData->Receipt ? receiptData->Receipt->PurchaseId : QString();
    const QString failMessage = receiptData ? receiptData->FailMessage : QString();
    const FailReason failReason = receiptData ? receiptData->Reason : FailReason::Unknown;
    const std::optional<ReceiptData> receipt = receiptData ? receiptData->Receipt : std::nullopt;
    // Three cases end here before any request is sent: no platform result at all, a failed one,
    // and a success that carries no receipt.
    if (!receiptData || !receiptData->Success || !receipt) {
        const QString message = WithFailMessage(
            "InitiateIapBuyAction : PurchaseIap failed to receive a valid receipt.", " msg=", failMessage);
        IapManager::LogError(message);
        AnalyticsManager::ImmediateTrackEventMetadata(
            "iap.response_fail", Metadata(relay, {{"transaction_id", transactionId},
                                                  {"step_num", "0"},
                                                  {"successful", "false"},
                                                  {"unity_error", EnumName(failReason)},
                                                  {"drovel_error", "Receipt data is invalid"}}));
        co_return {IapCbData(false, failReason, message, receipt), std::nullopt};
    }
    IapManager::Log("PurchaseIap received a receipt. Processing...");
    AnalyticsManager::ImmediateTrackEventMetadata(
        "iap.request", Metadata(relay, {{"transaction_id", transactionId}, {"step_num", "2"}}));
    const ResponseInfo<Response<Value>> answer = co_await SendRelay(relay, *receipt);
    const auto& envelope = answer.Response;
    if (!envelope) {
        // The relay stays kept: the next start sends it again.
        const QString message = WithFailMessage("InitiateIapBuyAction: Invalid Response: PurchaseIap failed "
                                                "to process the receipt because of an error: " +
                                                    (answer.Info ? answer.Info->Error() : QString()),
                                                " msg=", failMessage);
        IapManager::LogError(message);
        AnalyticsManager::ImmediateTrackEventMetadata(
            "iap.response", Metadata(relay, {{"transaction_id", transactionId},
                                             {"step_num", "3"},
                                             {"successful", "false"},
                                             {"unity_error", EnumName(failReason)},
                                             {"drovel_error", "Response is null"}}));
        co_return {IapCbData(false, failReason, message, receipt), std::nullopt};
    }
    // Data alone decides success; an envelope without it takes the failure path even if it holds
    // no error either.
    const bool successful = envelope->Data.has_value();
    const Error* error = envelope->Error ? &*envelope->Error : nullptr;
    const QString drovelError = error ? QString("%1 %2 %3")
                                            .arg(error->Reason, error->CustomMessage)
                                            .arg(error->Code ? error->Code->Code : 0)
                                      : QString();
    AnalyticsManager::ImmediateTrackEventMetadata(
        "iap.response", Metadata(relay, {{"transaction_id", transactionId},
                                         {"step_num", "3"},
                                         {"successful", successful ? "True" : "False"},
                                         {"unity_error", EnumName(failReason)},
                                         {"drovel_error", drovelError}}));
    // A receipt granted earlier also closes the relay, since sending it again would gain nothing.
    // Without data in the answer, the call still ends in the failed result below.
    if (successful || AlreadyGranted(answer)) {
        IapManager::Instance()->CompleteRelay(relay.IapCode);
    }
    // Reached when the countdown ran out but the platform's result was there by the time it was
    // checked. The goods were granted, so the outcome stays a success with its data and only the
    // message tells of the time-out.
    if (successful && timedOut) {
        const QString message =
            WithFailMessage("InitiateIapBuyAction : PurchaseIap interpreted successful purchase as timed out",
                            ", msg=", failMessage);
        IapManager::LogError(message);
        co_return {IapCbData(true, failReason, message, receipt), envelope->Data};
    }
    if (successful) {
        IapManager::Log("PurchaseIap successfully processed the receipt");
        co_return {IapCbData(true, failReason, {}, receipt), envelope->Data};
    }
    const QString message = WithFailMessage(
        QString("PurchaseIap failed to process the receipt because of an error. Info: '%1', reason: '%2', "
                "message: '%3', code: %4")
            .arg(answer.Info ? answer.Info->Error() : QString(), error ? error->Reason : QString(),
                 error ? error->CustomMessage : QString(),
                 error ? QString::number(error->NorkaCode) : QString()),
        ", msg=", failMessage);
    IapManager::LogError(message);
    co_return {IapCbData(false, failReason, message, receipt), std::nullopt};
}

} // namespace

Task<IapManager::RelayOutcome> IapManager::PurchaseIapRelay(QString uuid, QString iapCode, IapRelay relay) {
    Log("PurchaseIap initialization...");
    const int timeout =
        ConfigManager::Get(ConfigSection::Config, "IapPurchaseTimeout", DefaultPurchaseTimeoutSeconds);
    relay.IapCode = iapCode;
    // A relay already stored under this code may belong to an earlier purchase that was paid but
    // not granted. It is then neither replaced here nor dropped when this attempt fails, for
    // instance when the user cancels.
    const bool keptHere = !Instance()->FindRelay(iapCode);
    if (keptHere) {
        Instance()->KeepRelay(relay);
    }
    // PurchaseTimeout gets a copy that shares its completion with this one, which is how the
    // expiry becomes visible here.
    const TaskCompletionSource<float> elapsedSource;
    CancellationSource timeoutCancel;
    const Task<> timeoutRoutine = PurchaseTimeout(Seconds(timeout), elapsedSource, timeoutCancel.Token());
    const Task<std::optional<IapCbData>> purchaseTask = Instance()->InitiatePurchaseAsync(uuid, iapCode);
    co_await WhenAny(purchaseTask, elapsedSource.GetTask());
    // Stops the countdown once the race is decided, so that it does not mark the products stale
    // while the receipt is being processed.
    timeoutCancel.Cancel();
    const bool timedOut = elapsedSource.IsCompleted();
    // If both have finished, the platform's result wins and its receipt is processed. Past this
    // branch the purchase task is complete, which the call to Result below relies on.
    if (timedOut && !purchaseTask.IsCompleted()) {
        const QString message = QString("DelayedTerminatePurchase : PurchaseIap timed out %1 sec.")
                                    .arg(elapsedSource.GetTask().Result());
        LogError(message);
        // Its receipt, should it still come, is relayed then.
        Instance()->AbandonCurrentPurchase();
        co_return {IapCbData(false, FailReason::TimedOut, message, std::nullopt), std::nullopt};
    }
    const std::optional<IapCbData> platformResult = purchaseTask.Result();
    if (keptHere && platformResult && !platformResult->Success && NothingWasPaid(platformResult->Reason)) {
        Instance()->ForgetRelay(iapCode);
    }
    co_return co_await ProcessReceiptAsync(platformResult, std::move(relay), timedOut);
}

Task<> IapManager::RedeemPendingPurchase(QString iapCode, ReceiptData receipt) {
    // The platform may deliver the same product again while its request is still running.
    if (relaying.contains(iapCode)) {
        co_return;
    }
    // This is a copy, so its endpoint can still be read below after CompleteRelay has forgotten
    // the stored one.
    const std::optional<IapRelay> relay = FindRelay(iapCode);
    if (!relay) {
        LogError("A purchase of " + iapCode + " has no relay; it stays with the platform");
        co_return;
    }
    // Marked before the first suspension, so a second delivery already sees it. The guard clears
    // the mark on every way out, an exception included, or the code would stay blocked for later
    // deliveries.
    relaying.insert(iapCode);
    const ScopeGuard done([this, iapCode] { relaying.remove(iapCode); });
    Log("Relaying a purchase that no screen waits for: " + iapCode);
    const ResponseInfo<Response<Value>> answer = co_await SendRelay(*relay, receipt);
    if (answer.Response && answer.Response->Data) {
        // The relay is closed before the event is raised, so listeners find the purchase already
        // settled.
        CompleteRelay(iapCode);
        LatePurchaseRedeemed.Raise(relay->Endpoint, *answer.Response->Data);
        co_return;
    }
    // This answer brought no data to hand on, so the relay is closed without raising the event.
    if (AlreadyGranted(answer)) {
        CompleteRelay(iapCode);
        co_return;
    }
    LogWarning("The purchase of " + iapCode + " was not granted yet; it is sent again at the next start");
}

} // namespace Vexlin::Store
