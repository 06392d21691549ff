#pragma once

#include "sandbox/collectibles/Holdings.h"

namespace Vexlin::Sandbox {

// What the default scoring rubric gives for one of each statistic, whatever the designation.
inline constexpr double GoalPoints = 3;
inline constexpr double AssistPoints = 2;
inline constexpr double ShotPoints = 0.5;

/// Refuses the request when the catalogue has no such card.
const Card& RequireCard(const Call& call, const QString& cardId);

/// What one copy adds to a collection's score.
double CollectionValue(const Catalogue& catalogue, const Card& card);

/// The names that a search finds a card by.
QStringList SearchFields(const Catalogue& catalogue, const Card& card);

/// A card's definition as answers carry it, with the owner's count and marks and the caller's count.
Object DescribeCard(const Call& call, const Card& card, const QString& ownerId);

} // namespace Vexlin::Sandbox
