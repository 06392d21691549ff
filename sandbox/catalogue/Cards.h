#pragma once

#include "sandbox/catalogue/Clubs.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace Vexlin::Sandbox {

/// The surface that a parallel is printed on.
enum class Finish { Paper, Chrome, CrackedIce, Lava, Gold, Prism };

/// A tier of rarity in which the same cards are printed again.
struct Parallel {
    QString id;
    QString name;
    QString abbreviation;
    Rgb color = 0;
    Finish finish = Finish::Paper;
    int printRun = 0; ///< 0 for an open edition.
    double boost = 1;
    double collectionValueBonus = 0;
    bool celebrated = false; ///< Revealing one plays the parallel's effect.
};

/// A card design. Its key tells the app which face shows the card.
struct Design {
    static constexpr int PlainKey = 0;
    static constexpr int ParallaxKey = 5;
    static constexpr int TiltKey = 35;
    static constexpr int VideoKey = 202;

    QString id;
    QString name;
    int key = PlainKey;
    bool isBack = false;
};

/// The pattern behind the subject of a set's cards.
enum class Motif { Shards, Skyline, Streaks, Floodlights, Rays, Halftone, Chevrons, Rings };

/// One of the looks that an upgrade can add to a card.
struct Trait {
    QString layerDefinitionId;
    QString name;
    Rgb color = 0;
    int rarity = 0; ///< 1000 times the trait's place in its level, from 1.
    bool special = false;
};

/// A step above the base card of an upgradeable set.
struct UpgradeLevel {
    int level = 0; ///< From 2.
    QString name;
    std::vector<Trait> traits;
};

/// A list of cards that can be completed: one parallel of a wave or, in an upgradeable set, one trait.
struct Variant {
    QString id;
    QString name;
    QStringList cardIds;
    QString awardCardId; ///< What completing it earns; may be empty.
    int sortKey = 0;     ///< In an upgradeable set, the level.
    std::optional<int> rarity;
};

/// A batch of a set that was released together.
struct Wave {
    QString id;
    QString name;
    std::vector<Variant> variants;
};

struct CardSet {
    QString id; ///< Also names the image.
    QString name;
    QString description;
    int year = 0;
    Motif motif = Motif::Shards;
    Rgb color = 0;
    bool comingSoon = false;
    std::vector<Wave> waves;
    std::vector<UpgradeLevel> upgradeLevels; ///< Empty unless the set is upgradeable.
};

struct CardLayer {
    QString name;
    QString layerDefinitionId;
    int level = 1; ///< Also its drawing order.
    std::optional<int> rarity;
};

/// Where a card of an upgradeable set stands.
struct Upgrade {
    QString baseVariantId; ///< The variant of level 1, which the upgrade levels belong to.
    int level = 1;
    bool isFinal = false;
    bool isStreak = false;
    int burnValue = 0;
    int upgradeCost = 0;
    std::vector<CardLayer> layers; ///< The base layer, then one for each upgrade.
    QStringList nextCardIds;       ///< What upgrading can give, in the order of the next level's traits.
};

struct Card {
    QString id; ///< Also names the images and, where there is one, the video.
    QString internalName;
    QString identifier; ///< Printed on the back, such as "PRE-12".
    QString primaryName;
    QString secondaryName;
    QString biography;
    int year = 0;
    int checklistNumber = 0;

    QString playerId;      ///< Empty on a team card.
    QString designationId; ///< Empty on a team card.
    QString teamId;
    QString parallelId;
    QString setId;
    QString waveId;
    QString variantId;
    QString frontDesignId;
    QString backDesignId;

    QString availability; ///< "for_sale", "sold_out" or "coming_soon".
    int limitedCount = 0;
    int printedCount = 0;
    double boost = 1;
    bool isAward = false; ///< Awards cannot be traded.
    bool isScoring = false;
    bool hasVideo = false;
    std::optional<Upgrade> upgrade;
};

} // namespace Vexlin::Sandbox
