/*
 * Fetches the variants of a wave or of a whole set, sums their counts and finds single variants
 * among them. `InitWave` and `InitVariant` keep the running fetches as tasks that several places
 * can await. A variant given only by id is looked up in the result of `WaveTask`, so `InitWave`
 * must run before `InitVariant`.
 */
#include "features/sets/business/SetDataHelper.h"

#include "engine/tasks/TaskCompletionSource.h"
#include "features/sets/data/SetCollectionService.h"

namespace Vexlin::Sets {

WaveModelData::WaveModelData(WaveModelPtr wave, QList<VariantModelPtr> variants, bool isAllWaves)
    : Wave(std::move(wave)), Variants(std::move(variants)), IsAllWaves(isAllWaves) {
    // Variants owned 3 of 10 and 2 of 5 give a `CurrentCount` of 5 and a `TotalCount` of 15. Null
    // entries stay in `Variants` but add nothing.
    for (const VariantModelPtr& variant : Variants) {
        if (!variant) {
            continue;
        }
        TotalCount += variant->totalCollectibleCount;
        CurrentCount += variant->ownedCollectibleCount;
        const QString key = variant->id.isEmpty() ? variant->name : variant->id;
        if (!key.isEmpty()) {
            VariantLookup.insert(key, variant);
        }
    }
}

Task<WaveModelDataPtr> SetDataHelper::FetchWaveAsync(bool all, WaveModelPtr wave, QString waveId) {
    // A given wave wins over `waveId`; the id is only looked up in the loaded `Set`.
    if (!wave && !waveId.isEmpty() && Set) {
        wave = Set->waveLookup.value(waveId);
    }
    const TaskCompletionSource<std::optional<SetCollectionService::VariantList>> answered;
    const auto complete = [answered](std::optional<SetCollectionService::VariantList> variants) {
        answered.TrySetResult(std::move(variants));
    };
    if (all && Set) {
        SetCollectionService::Instance()->GetAllVariants({.set_id = Set->id}, complete);
    } else if (wave) {
        SetCollectionService::Instance()->GetVariant({.wave_id = wave->id}, complete);
    } else {
        co_return nullptr;
    }
    const std::optional<SetCollectionService::VariantList> variants = co_await answered.GetTask();
    if (!variants) {
        co_return nullptr;
    }
    co_return std::make_shared<const WaveModelData>(wave, *variants, all);
}

Task<VariantModelPtr> SetDataHelper::FetchVariantAsync(VariantModelPtr variant, QString variantId) {
    if (variant || variantId.isEmpty()) {
        co_return variant;
    }
    if (!WaveTask) {
        co_return nullptr;
    }
    // Awaits a copy, since `InitWave` may replace `WaveTask` while this coroutine is suspended.
    const Task<WaveModelDataPtr> wave = *WaveTask;
    const WaveModelDataPtr data = co_await wave;
    co_return data ? data->VariantLookup.value(variantId) : nullptr;
}

void SetDataHelper::InitWave(bool all, WaveModelPtr wave, const QString& waveId) {
    WaveTask = FetchWaveAsync(all, std::move(wave), waveId);
}

void SetDataHelper::InitVariant(VariantModelPtr variant, const QString& variantId) {
    VariantTask = FetchVariantAsync(std::move(variant), variantId);
}

Task<> SetDataHelper::RefreshWavesAndVariants() {
    if (!WaveTask || !VariantTask) {
        co_return;
    }
    const Task<WaveModelDataPtr> oldWave = *WaveTask;
    const Task<VariantModelPtr> oldVariant = *VariantTask;
    const WaveModelDataPtr wave = co_await oldWave;
    const VariantModelPtr variant = co_await oldVariant;
    // Without an old result there is nothing to repeat, so the old task stays and the await below
    // gets its result again.
    if (wave) {
        WaveTask = FetchWaveAsync(wave->IsAllWaves, wave->Wave, wave->Wave ? wave->Wave->id : QString());
    }
    if (variant) {
        // Passes null for the variant, as a given one would be returned unchanged. The id is then
        // looked up in the wave fetch started just above.
        VariantTask = FetchVariantAsync(nullptr, variant->id);
    }
    co_await *WaveTask;
    co_await *VariantTask;
}

} // namespace Vexlin::Sets
