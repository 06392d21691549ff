#pragma once

#include "core/events/IEvent.h"

namespace Vexlin {

/// Published whenever a server-error popup is shown or another failure joins it.
struct ErrorPopupEvent : IEvent {};

} // namespace Vexlin
