#pragma once

#include "sandbox/catalogue/Clubs.h"

#include <QStringList>

#include <vector>

namespace Vexlin::Sandbox {

/// The chance, as a fraction, that a card drawn from a pack is of one parallel.
struct ParallelOdds {
    QString parallelId;
    double odds = 0;
};

struct Pack {
    QString id; ///< Also names the wrapper and the opening backdrop.
    QString name;
    QString description;
    QString setId;
    QString coverPlayerId; ///< Empty where the wrapper shows a crest.
    Rgb color = 0;
    int cardCount = 0;
    int coinPrice = 0;
    QStringList cardIds;            ///< All that it can hold.
    std::vector<ParallelOdds> odds; ///< Adds up to 1.
};

/// A profile picture: a team's crest, or a player's portrait.
struct Avatar {
    QString id; ///< Also names the image.
    QString name;
    QString teamId;
    QString playerId; ///< Empty for a crest.
    bool isDefault = false;
    bool requiresUnlock = false;
    QString lockedVisibility; ///< "disabled", "unknown" or "hidden".
};

enum class TrophyShape { Cup, Medal, Star };

struct Trophy {
    QString id; ///< Also names the image.
    QString name;
    TrophyShape shape = TrophyShape::Cup;
    Rgb metal = 0;
    Rgb ribbon = 0;
};

} // namespace Vexlin::Sandbox
