#pragma once

#include "engine/records/Record.h"

#include <optional>

namespace Vexlin::Store {

/// The billing service's receipt text of a bought product.
struct PemblePurchaseReceipt {
    RECORD(PemblePurchaseReceipt);
    /// "GooglePlay" or "AppleAppStore"; other stores are refused.
    FIELD(QString, Store);
    FIELD(QString, TransactionID);
    /// The store's own payload; for Google Play a JSON text.
    FIELD(QString, Payload);

    QString ToString() const {
        return "Store=" + Store + " TransactionID=" + TransactionID + " Payload=" + Payload;
    }
};

/// The payload of a Google Play receipt.
struct GooglePlayReceiptPayload {
    RECORD(GooglePlayReceiptPayload);
    /// The purchase data, itself JSON.
    FIELD(QString, json);
    FIELD(QString, signature);

    QString ToString() const { return "json=" + json + " signature=" + signature; }
};

/// Google Play's purchase data.
struct GooglePlayReceiptData {
    RECORD(GooglePlayReceiptData);
    FIELD(QString, packageName);
    FIELD(QString, productId);
    FIELD(QString, purchaseTime);
    FIELD(QString, purchaseState);
    FIELD(QString, purchaseToken);
    FIELD(QString, orderId);

    GooglePlayReceiptPayload receiptPayload;

    /// Reads the payload, then its purchase data; none when the payload itself cannot be read. Purchase
    /// data that cannot be read leaves the six fields empty.
    static std::optional<GooglePlayReceiptData> FromPayload(const QString& payloadText);
    QString ToString() const;
};

/// An Apple receipt, as the app would relay one.
struct AppleReceiptData {
    QString purchaseId;
    QString data;
    int version = 2;

    QString ToString() const {
        return QString("purchaseId=%1 data=%2 version=%3").arg(purchaseId, data).arg(version);
    }
};

/// The receipt that goes to the server with every platform purchase. The payload itself stays on the device.
struct VexlinReceiptData {
    RECORD(VexlinReceiptData);
    static constexpr int VersionApple = 3;
    static constexpr int VersionGoogle = 2;
    static constexpr int VersionInvalid = -1;

    /// The platform purchase code.
    FIELD(QString, product_id);
    FIELD(QString, purchase_id);
    FIELD(QString, order_id);
    FIELD(int, version, "version", VersionGoogle);

    QString ToString() const {
        return QString("product_id=%1 purchase_id=%2 order_id=%3 version=%4")
            .arg(product_id, purchase_id, order_id)
            .arg(version);
    }
};

} // namespace Vexlin::Store
