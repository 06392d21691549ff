#pragma once

#include "sandbox/frame/Call.h"

namespace Vexlin::Sandbox {

/// Takes the body's "receipt" as payment of `cost` (its "iap" product): signed by the store, for that
/// product, and never granted before. Refuses the request otherwise.
void RedeemPlatformReceipt(Call& call, const Object& cost);

} // namespace Vexlin::Sandbox
