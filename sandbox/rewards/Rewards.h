#pragma once

#include "sandbox/frame/Call.h"

namespace Vexlin::Sandbox {

/// Gives a profile all that a reward bundle holds and returns the redemption that tells the app of it.
///
/// A bundle has any of "coins", "gems", "xp", "vip" and "tickets" (amounts); "collectibles", "packs" and
/// "set_tokens" (counts by id); "trophies", "profile_tags_added" and "profile_tags_removed" (lists); and
/// "customization_unlocks" (lists by type). Packs stay unopened, in "pack_instances"; trophies go to
/// "trophy_instances", each only once.
Object Grant(Call& call, const QString& profileId, const Object& bundle);

/// Takes "coins", "gems" or "tickets" from the caller, or refuses the request when there are too few.
void Spend(Call& call, std::string_view currency, int amount);

int SetTokensOf(const Call& call, const QString& profileId, const QString& setId);

/// A negative amount takes tokens away, or refuses the request when there are too few.
void AddSetTokens(Call& call, const QString& profileId, const QString& setId, int amount);

} // namespace Vexlin::Sandbox
