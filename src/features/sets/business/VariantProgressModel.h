/*
 * Joins a variant's summary record, which holds the count owned now, with the count owned before
 * the redemption, and derives completion and change from the two. Both parts are fixed at
 * construction; readers use the typed getters or look a value up by key.
 */
#pragma once

#include "features/sets/data/SetRecords.h"
#include "ui/fields/PropertyFieldModel.h"

namespace Vexlin::Sets {

// Each number is written out, so reordering the lines does not change the value of a key.
enum class VariantProgressProperty {
    Name_Set = 0,
    Name_Wave = 1,
    Name_Variant = 2,
    Name_SetWaveVariant = 3,
    Name_WaveVariant = 4,
    Progress_Complete = 5,
    Progress_Previous = 6,
    Progress_Current = 7,
    Progress_Total = 8,
    Progress_Change = 9,
    Progress_OverTime = 10
};

/// One variant's progress after a redemption, as the celebration views show it.
class VariantProgressModel : public Fields::PropertyFieldModel<VariantProgressProperty> {
public:
    VariantProgressModel(VariantSummaryData data, int prevOwnedCount)
        : summaryData(std::move(data)), previousOwnedCount(prevOwnedCount) {}

    QString SetId() const { return summaryData.SetId; }
    QString SetName() const { return summaryData.SetName; }
    QString WaveId() const { return summaryData.WaveId; }
    QString WaveName() const { return summaryData.WaveName; }
    QString VariantId() const { return summaryData.VariantId; }
    QString VariantName() const { return summaryData.VariantName; }
    int PreviousOwnedCount() const { return previousOwnedCount; }
    int CurrentOwnedCount() const { return summaryData.OwnedCount; }
    int TotalCount() const { return summaryData.MaxCardCount; }
    // An owned count above the maximum still counts as complete, and so does a variant whose
    // maximum is 0.
    bool IsComplete() const { return summaryData.OwnedCount >= summaryData.MaxCardCount; }
    // Not clamped: 7 before and 10 now give 3, while 10 before and 9 now give -1.
    int ProgressChange() const { return summaryData.OwnedCount - previousOwnedCount; }

    using PropertyFieldModel::GetPropertyFieldValue;
    // The using line above keeps the base's other overloads of this name visible; this override
    // alone would hide them.
    Value GetPropertyFieldValue(VariantProgressProperty key) const override;

private:
    VariantSummaryData summaryData;
    int previousOwnedCount = 0;
};

} // namespace Vexlin::Sets
