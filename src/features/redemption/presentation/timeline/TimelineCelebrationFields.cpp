/*
 * Checks the value a step hands over, wraps it with the authored theme in the data type its
 * celebration expects, and stores it there with SetData. A value of the wrong type returns a
 * failure and leaves the celebration's data as it was; Cleanup clears that data.
 */
#include "features/redemption/presentation/timeline/TimelineCelebrationFields.h"

#include "features/redemption/presentation/timeline/CelebrationSummarySequence.h"
#include "features/redemption/presentation/timeline/ContainerCelebrationSequence.h"
#include "features/redemption/presentation/timeline/CurrencyCelebrationSequence.h"
#include "ui/sequences/SequenceActionDirectorSetSequence.h"

namespace Vexlin::Redemption {

void TimelineCelebrationPropertyField::Cleanup() {
    celebration->SetData(nullptr);
}

Ref<SequenceActionDirectorSetSequence> TimelineCelebrationPropertyField::Celebration() const {
    return celebration;
}

Task<TaskOutcome> CurrencyCelebrationPropertyField::SetValue(Value value) {
    // The amount is read as 64 bits and then checked against int, so 3000000000 is refused instead
    // of being cut short by the cast below.
    const std::optional<qint64> amount = value.IsInteger() ? value.TryTo<qint64>() : std::nullopt;
    if (!amount || !std::in_range<int>(*amount)) {
        return Done(WrongValue(value, "a whole number"));
    }
    const bool coins = currency == CurrencyCelebrationSequence::COIN_GROUP_KEY;
    if (!coins && currency != CurrencyCelebrationSequence::GEM_GROUP_KEY) {
        return Done(TaskOutcome::Failure(Label() + " shows neither coins nor gems"));
    }
    const int given = int(*amount);
    // The other currency gets 0 and so no group of its own: 30 with "Gem" becomes 0 coins and 30
    // gems.
    Celebration()->SetData(
        std::make_shared<CurrencyCelebrationData>(coins ? given : 0, coins ? 0 : given, Theme()));
    return Done();
}

Task<TaskOutcome> ContainerCelebrationPropertyField::SetValue(Value value) {
    auto container = value.AsObject<ContainerRedemptionSequenceData>();
    if (!container) {
        return Done(WrongValue(value, "a container"));
    }
    Celebration()->SetData(std::make_shared<ContainerCelebrationData>(QList{std::move(container)}, Theme()));
    return Done();
}

Task<TaskOutcome> SummaryCelebrationPropertyField::SetValue(Value value) {
    const ValueList* elements = value.AsList();
    if (!elements) {
        return Done(WrongValue(value, "a list of set variants"));
    }
    VariantProgressList progress;
    // Elements of another type are left out without failing the step, so the summary may hold
    // fewer entries than the list, or none.
    for (const Value& element : *elements) {
        if (auto variant = element.AsObject<Sets::VariantProgressModel>()) {
            progress.append(std::move(variant));
        }
    }
    Celebration()->SetData(std::make_shared<CelebrationSummaryData>(std::move(progress), Theme()));
    return Done();
}

} // namespace Vexlin::Redemption
