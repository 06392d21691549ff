#pragma once

#include "sandbox/catalogue/Catalogue.h"
#include "sandbox/frame/Call.h"

namespace Vexlin::Sandbox {

/// The award of a variant with the caller's instance fields, as a one-item list; empty for a variant that
/// earns nothing.
Array AwardsOfVariant(Call& call, const CardSet& set, const Wave& wave, const Variant& variant);

/// Grants the caller an award instance for each variant they have completed and hold none for yet.
void GrantEarnedAwards(Call& call);

} // namespace Vexlin::Sandbox
