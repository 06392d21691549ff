#pragma once

#include "engine/events/OwnedCallback.h"

namespace Vexlin {

/// What a popup calls back when it is answered or dismissed.
using PopupCallback = OwnedCallback<>;

} // namespace Vexlin
