#pragma once

#include "core/network/records/Error.h"

namespace Vexlin {

/// The term that tells the user why signing in or registering was refused; null for any other error.
QString TermForAuthError(const Error& error);

} // namespace Vexlin
