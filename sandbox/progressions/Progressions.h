#pragma once

#include "sandbox/frame/Call.h"

namespace Vexlin::Sandbox {

/// Adds experience to the profile's running seasons and VIP points to its running VIP ladders.
void AccrueProgressions(Call& call, const QString& profileId, int xp, int vip);

} // namespace Vexlin::Sandbox
