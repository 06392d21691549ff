#pragma once

#include "core/startup/Singleton.h"

namespace Vexlin {

/// The base of every server client: `StoreService::Instance()->...`.
template <class TService>
using Service = Singleton<TService>;

} // namespace Vexlin
