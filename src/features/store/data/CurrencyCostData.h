#pragma once

#include "engine/records/Record.h"

namespace Vexlin::Store {

/// The price of anything the user buys. Views read it in one order: free, then gems, then coins, then the
/// platform's price of `IapCode`.
struct CurrencyCostData {
    RECORD(CurrencyCostData);
    FIELD(bool, Free, "free");
    FIELD(int, Gems, "gems");
    FIELD(int, Coins, "coins");
    /// Read only by the arcade.
    FIELD(int, Tickets, "tickets");
    /// The platform purchase code; when set the item is bought with real money.
    FIELD(QString, IapCode, "iap");

    bool IsIap() const { return !IapCode.isEmpty(); }
    /// The platform's localised price of `IapCode`; empty while the platform does not know the code.
    QString Price() const;

    /// For diagnostic lines.
    QString ToString() const;
};

} // namespace Vexlin::Store
