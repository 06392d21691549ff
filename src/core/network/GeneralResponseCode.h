#pragma once

#include "engine/text/EnumNames.h"

namespace Vexlin {

/// How a server call ended, in the terms that every feature shares.
enum class GeneralResponseCode {
    SUCCESS,
    CANCELLED,
    UNKNOWN_ERROR,
    NO_INTERNET,
    UNDER_MAINTENANCE,
    CLOCK_ERROR
};

/// The member of a feature's own result codes that has the same name; their numbers differ.
template <class TCode>
TCode CastResponseCode(GeneralResponseCode code, TCode fallback = TCode::UNKNOWN_ERROR) {
    return ParseEnum<TCode>(EnumName(code)).value_or(fallback);
}

} // namespace Vexlin
