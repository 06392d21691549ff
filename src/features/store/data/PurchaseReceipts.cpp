/*
 * Unpacks a receipt in two layers, as the payload is JSON whose json field holds further JSON as
 * text.
 */
#include "features/store/data/PurchaseReceipts.h"

#include "engine/records/Json.h"

namespace Vexlin::Store {

std::optional<GooglePlayReceiptData> GooglePlayReceiptData::FromPayload(const QString& payloadText) {
    const auto payload = TryFromJson<GooglePlayReceiptPayload>(payloadText.toUtf8());
    if (!payload) {
        return std::nullopt;
    }
    GooglePlayReceiptData data;
    // If the inner text fails to parse, the fields keep their defaults and the payload is still
    // returned.
    if (const auto inner = TryFromJson<GooglePlayReceiptData>(payload->json.toUtf8())) {
        data = *inner;
    }
    // Must follow the assignment above, which overwrites the whole record.
    data.receiptPayload = *payload;
    return data;
}

QString GooglePlayReceiptData::ToString() const {
    return "packageName=" + packageName + " productId=" + productId + " purchaseTime=" + purchaseTime +
           " purchaseState=" + purchaseState + " purchaseToken=" + purchaseToken + " orderId=" + orderId;
}

} // namespace Vexlin::Store
