#pragma once

#include "engine/records/Record.h"
#include "engine/tasks/Task.h"
#include "platform/billing/PlatformBilling.h"

#include <memory>

namespace Vexlin::Store {

/// Why platform purchasing is not ready.
enum class InitFailureReason {
    Unknown = 0,
    PurchasingUnavailable = 1,
    AppNotKnown = 2,
    NoProductsAvailable = 3,
    NoIapCodes = 4
};

/// The app's own reasons for a failed purchase, each with a support code that the user can quote.
class PurchasingError {
public:
    enum class FailReason {
        None = 0,
        Unknown = 1,
        PurchasingUnavailable = 2,
        ExistingPurchasePending = 3,
        IapProductUnavailable = 4,
        SignatureInvalid = 5,
        UserCancelled = 6,
        PaymentDeclined = 7,
        DuplicateTransaction = 8,
        TimedOut = 9,
        InvalidStorePlatform = 10
    };

    /// What the purchase path's log lines begin with.
    static constexpr auto LogPrefix = "<color=Pink>[IapManager]</color> ";
    static constexpr auto KEY = "0001-";
    // Not in value order: support staff know them by these numbers.
    static constexpr auto FailReason_None = "0001-0001";
    static constexpr auto FailReason_Unknown = "0001-0002";
    static constexpr auto FailReason_IapProductUnavailable = "0001-0003";
    static constexpr auto FailReason_SignatureInvalid = "0001-0004";
    static constexpr auto FailReason_DuplicateTransaction = "0001-0005";
    static constexpr auto FailReason_ExistingPurchasePending = "0001-0006";
    static constexpr auto FailReason_PurchasingUnavailable = "0001-0007";
    static constexpr auto FailReason_PaymentDeclined = "0001-0008";
    static constexpr auto FailReason_TimedOut = "0001-0009";
    static constexpr auto FailReason_UserCancelled = "0001-0010";
    static constexpr auto FailReason_InvalidStorePlatform = "0001-0011";

    static FailReason ConvertFailReasonPembleToVexlin(BillingPurchaseFailure platformReason);
    static QString GetCode(FailReason failReason);
    /// What the user is told when platform purchasing could not start, and why.
    static QString GetIapNotInitializedPopupMessage(std::optional<InitFailureReason> reason);
    /// The failure popup with its support code; completes when the user has closed it.
    static Task<> ProcessFailedPurchaseAsync(bool isPurchasingInitializedForIt, FailReason failReason,
                                             QString failMessage);
};

using FailReason = PurchasingError::FailReason;

/// The platform's receipt of a purchase, as the app relays it.
struct ReceiptData {
    /// Google Play: the purchase token; Apple: the transaction id.
    QString PurchaseId;
    QString Payload;
    /// Empty where the store has none.
    QString OrderId;
};

/// The result of every purchase path.
struct IapCbData {
    IapCbData() = default;
    IapCbData(bool success, FailReason reason, QString message, std::optional<ReceiptData> receipt)
        : Success(success), Reason(reason), FailMessage(std::move(message)), Receipt(std::move(receipt)) {}
    virtual ~IapCbData() = default;

    /// A failed result; the reason and message are logged as an error.
    static IapCbData GenerateFailed(FailReason reason, const QString& message);

    bool Success = false;
    FailReason Reason = FailReason::None;
    QString FailMessage;
    std::optional<ReceiptData> Receipt;
};

/// A purchase result with the server's answer to the purchase request.
template <class TPurchaseResponse>
struct ResponseIapCbData : IapCbData {
    ResponseIapCbData() = default;
    ResponseIapCbData(bool success, FailReason reason, QString message,
                      std::shared_ptr<TPurchaseResponse> response, std::optional<ReceiptData> receipt)
        : IapCbData(success, reason, std::move(message), std::move(receipt)), Response(std::move(response)) {}
    ResponseIapCbData(const IapCbData& result) : IapCbData(result) {}

    std::shared_ptr<TPurchaseResponse> Response;
};

} // namespace Vexlin::Store
