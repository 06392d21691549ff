#pragma once

#include "sandbox/catalogue/Prizes.h"
#include "sandbox/frame/Call.h"

namespace Vexlin::Sandbox {

/// An avatar of the catalogue as the customization endpoints describe it.
Object DescribeAvatarDefinition(const Call& call, const Avatar& avatar);

} // namespace Vexlin::Sandbox
