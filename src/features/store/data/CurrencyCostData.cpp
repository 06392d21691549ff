/*
 * Gets the price text through a port, so that this data type needs no purchasing code of its own.
 */
#include "features/store/data/CurrencyCostData.h"

#include "features/store/data/StorePorts.h"

namespace Vexlin::Store {

QString CurrencyCostData::Price() const {
    // An unset port gives an empty price.
    if (!IsIap() || !StorePorts::DisplayPrice) {
        return {};
    }
    return StorePorts::DisplayPrice(IapCode);
}

QString CurrencyCostData::ToString() const {
    return QString("\nFree=%1\nGems=%2\nCoins=%3\nTickets=%4\nIapCode=%5\nPrice=%6")
        .arg(Free ? "True" : "False")
        .arg(Gems)
        .arg(Coins)
        .arg(Tickets)
        .arg(IapCode, Price());
}

} // namespace Vexlin::Store
