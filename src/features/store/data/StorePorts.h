#pragma once

#include "engine/events/OwnedCallback.h"

#include <QStringList>

#include <functional>

namespace Vexlin::Store {

/// What the store's records and services need of features above them; `app/` fills these in.
struct StorePorts {
    /// The tags of the signed-in user's profile, which decide who may see a product.
    static inline std::function<QStringList()> CurrentUserTags;
    /// The price that the billing service shows for a purchase code; empty while it knows none.
    static inline std::function<QString(const QString& iapCode)> DisplayPrice;
    /// The desktop billing service's payment sheet, with the price; exactly one of the two callbacks runs.
    static inline std::function<void(QString price, OwnedCallback<> onPay, OwnedCallback<> onCancel)>
        ShowPaymentSheet;
};

} // namespace Vexlin::Store
