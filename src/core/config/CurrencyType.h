#pragma once

namespace Vexlin {

/// The two currencies of the app.
enum class CurrencyType { None, Coins, Gems };

} // namespace Vexlin
