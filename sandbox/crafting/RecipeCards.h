#pragma once

#include "sandbox/collectibles/Holdings.h"
#include "sandbox/storage/Collection.h"

#include <QHash>

namespace Vexlin::Sandbox {

// What the crafting hub and fusion share: a requirement names specific cards in "definitions" (maps of card
// id to count) and a pool of "num_required" cards of its "parallels", "years" or "tags".

constexpr int CannotCraft = 13000;
constexpr int LockedCards = 13008;
constexpr int NotEnoughCards = 13009;
constexpr int NotEnoughBecauseLocks = 13010;

/// Whether a set or group is offered in the caller's edition: one without an "app" is offered in all.
bool OfferedTo(const Call& call, const Object& record);

/// A run's state as the app reads it: one that has crafted its time is claimable, as the server would have
/// stored it by then.
QString RunState(const Call& call, const Object& run);

/// How many of the caller's runs of a collection can be claimed, as a count answer.
Json ClaimableRunCount(const Call& call, const Collection& runs);

/// The copies that a map of given cards names for one of its cards, refused outside one to 500.
int GivenCopies(const Object& cards, std::string_view cardId);

/// Whether a card may stand in a requirement's pool: one of its parallels and years, never an award.
bool FitsPool(const Call& call, const Object& requirement, const QString& cardId);

/// What the owner has towards a requirement, counted from unlocked copies.
Object RequirementProgress(const Call& call, const Holdings::ByCard& owned, const Object& requirement);

/// Refuses cards that do not meet the requirement: its specific cards, then exactly its pool.
void RequireMet(const Call& call, const Object& requirement, QHash<QString, int> given);

/// Refuses cards that the caller lacks or has locked, and takes them away.
void TakeCards(Call& call, const QHash<QString, int>& copies);

/// The catalogue's `skip`th plain card of a parallel, for seeds that must not depend on its size.
QString CatalogueCard(const Call& call, const QString& parallelId, int skip = 0);

/// A card id with a count, the form of a reward's cards and of a requirement's specific cards.
Object CardCount(const QString& cardId, int count);

} // namespace Vexlin::Sandbox
