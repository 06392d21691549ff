#pragma once

#include "engine/tasks/Task.h"
#include "features/sets/data/SetModel.h"

#include <QHash>

namespace Vexlin::Sets {

/// A wave, or all waves of a set, with its variants and their summed counts.
class WaveModelData {
public:
    WaveModelData(WaveModelPtr wave, QList<VariantModelPtr> variants, bool isAllWaves);

    bool IsSingleVariant() const { return Variants.size() == 1; }

    WaveModelPtr Wave;
    QList<VariantModelPtr> Variants;
    /// By id, or by name for a variant without one; a later variant of the same key wins.
    QHash<QString, VariantModelPtr> VariantLookup;
    int TotalCount = 0;
    int CurrentCount = 0;
    bool IsAllWaves = false;
};
using WaveModelDataPtr = std::shared_ptr<const WaveModelData>;

/// What the set detail screen shows of one set: the set, and the fetches of the current wave's variants and
/// of the current variant, which its steps start in one place and await in several.
class SetDataHelper : public LifetimeOwner {
public:
    /// None for an unknown wave, without a wave, or when the request failed.
    Task<WaveModelDataPtr> FetchWaveAsync(bool all, WaveModelPtr wave, QString waveId);
    /// The given variant, or the one of that id in the current wave.
    Task<VariantModelPtr> FetchVariantAsync(VariantModelPtr variant, QString variantId);
    void InitWave(bool all, WaveModelPtr wave, const QString& waveId);
    void InitVariant(VariantModelPtr variant, const QString& variantId);
    /// Fetches the current wave and variant again, after the set was reloaded.
    Task<> RefreshWavesAndVariants();

    SetModelPtr Set;
    std::optional<Task<WaveModelDataPtr>> WaveTask;
    std::optional<Task<VariantModelPtr>> VariantTask;
};

} // namespace Vexlin::Sets
