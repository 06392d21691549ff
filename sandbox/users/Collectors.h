#pragma once

#include "sandbox/frame/Call.h"

namespace Vexlin::Sandbox {

/// The profile of the demo account in the call's edition, such as "democollector-soccer".
QString DemoProfileId(const Call& call);

/// The profiles of the other seeded collectors, always in the same order.
QStringList CollectorProfileIds(const Call& call);

} // namespace Vexlin::Sandbox
