/*
 * Answers the views' lookups by field key, so that a layout can bind to a variant's progress
 * without calling the typed getters. Each answer is worked out from those getters at the time of
 * the call and nothing is cached.
 */
#include "features/sets/business/VariantProgressModel.h"

#include "core/utility/ProgressValue.h"
#include "engine/text/Format.h"

namespace Vexlin::Sets {

Value VariantProgressModel::GetPropertyFieldValue(VariantProgressProperty key) const {
    const bool noWave = WaveName().isEmpty();
    switch (key) {
    case VariantProgressProperty::Name_Set:
        return SetName();
    case VariantProgressProperty::Name_Wave:
        return WaveName();
    case VariantProgressProperty::Name_Variant:
        return VariantName();
    // With set "A", wave "B" and variant "C" this gives "A - B - C"; with an empty wave name it
    // gives "A - C", so no separator is left hanging.
    case VariantProgressProperty::Name_SetWaveVariant:
        return noWave ? Format("{0} - {1}", SetName(), VariantName())
                      : Format("{0} - {1} - {2}", SetName(), WaveName(), VariantName());
    case VariantProgressProperty::Name_WaveVariant:
        return noWave ? VariantName() : Format("{0} - {1}", WaveName(), VariantName());
    case VariantProgressProperty::Progress_Complete:
        return IsComplete();
    case VariantProgressProperty::Progress_Previous:
        return PreviousOwnedCount();
    case VariantProgressProperty::Progress_Current:
        return CurrentOwnedCount();
    case VariantProgressProperty::Progress_Total:
        return TotalCount();
    case VariantProgressProperty::Progress_Change:
        return ProgressChange();
    // Boxes the three counts together, so one key carries the whole step: 7 before, 10 now, 12 in
    // total.
    case VariantProgressProperty::Progress_OverTime:
        return Value::Box(ProgressValue{
            .Total = TotalCount(), .Current = CurrentOwnedCount(), .Previous = PreviousOwnedCount()});
    }
    // Reached only when the key holds a number outside the enumerators, since every named case
    // returns.
    return {};
}

} // namespace Vexlin::Sets
