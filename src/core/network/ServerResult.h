#pragma once

#include "core/network/ResponseCheck.h"

namespace Vexlin {

template <class T = void>
struct ServerResult;

/// A checked call to the main back end. It tests true on success.
template <>
struct ServerResult<void> : ResponseCheck {
    /// The send's own result, for the server-error popup and for what else the envelope says.
    ResponseInfoBase Answer;
};

template <class T>
struct ServerResult : ServerResult<> {
    /// Absent on failure, and when the server sent none.
    Payload<T> Data;
};

} // namespace Vexlin
