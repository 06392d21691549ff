#pragma once

#include "engine/text/DateTime.h"
#include "features/awards/data/AwardModel.h"
#include "features/sets/data/SetRecords.h"

#include <QHash>

#include <memory>

namespace Vexlin::Sets {

/// One wave of a set, built once from its record.
class WaveModel {
public:
    /// The empty wave that stands for all the waves of a set.
    WaveModel() = default;
    explicit WaveModel(const WaveData& data);

    QString id;
    QString setId;
    QString name;
    PublishStatus publishStatus = PublishStatus::pending;
    DateTime lastModified;
    DateTime creationDate;
    bool HasClaimableAward = false;
};
using WaveModelPtr = std::shared_ptr<const WaveModel>;

/// One set with its waves, built once from its record; a refresh builds a new one.
class SetModel {
public:
    explicit SetModel(const SetData& data);

    bool IsSingleWave() const { return waves.size() == 1; }

    QString id;
    PublishStatus publishStatus = PublishStatus::pending;
    QString name;
    QString image;
    QString year;
    QString description;
    DateTime lastModified;
    DateTime creationDate;
    QList<WaveModelPtr> waves;
    QHash<QString, WaveModelPtr> waveLookup;
    bool HasClaimableAward = false;
    bool upgradable = false;
};
using SetModelPtr = std::shared_ptr<const SetModel>;

/// One variant of a wave, with its cards and the user's progress on it.
class VariantModel {
public:
    explicit VariantModel(const VariantData& data);

    QString id;
    QString name;
    PublishStatus publishStatus = PublishStatus::published;
    qint32 totalCollectibleCount = 0;
    qint32 ownedCollectibleCount = 0;
    QStringList cardIds;
    bool hasClaimableAward = false;
    qint32 traitRarity = -1;
    qint32 traitRarityIndex = -1;
    std::optional<qint32> sortKey;
    /// Shared with the award views, which update them after a claim.
    QList<Awards::AwardModelPtr> awards;

    bool HasAwards() const { return !awards.isEmpty(); }
};
using VariantModelPtr = std::shared_ptr<const VariantModel>;

/// What the set detail screen opens with: a set, and optionally the wave and variant to show first.
struct SetDetailInitializationData {
    SetModelPtr Set;
    std::optional<QString> WaveId;
    std::optional<QString> VariantId;
};

/// Matches a status text against the names of PublishStatus exactly; `error`, logged, for anything else.
/// `problem` opens the first of the two log lines.
PublishStatus ParsePublishStatus(const std::optional<QString>& text, const char* problem);

} // namespace Vexlin::Sets
