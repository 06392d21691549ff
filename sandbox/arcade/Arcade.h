#pragma once

#include "sandbox/frame/Call.h"

namespace Vexlin::Sandbox {

/// Adds energy that a watched video earned to the profile's arcade wallet; refuses it beyond the day's
/// allowance of such videos.
void CreditArcadeEnergy(Call& call, const QString& profileId, int amount);

} // namespace Vexlin::Sandbox
