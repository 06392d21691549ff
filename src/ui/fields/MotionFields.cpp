/*
 * Maps a value's key to an animator trigger, a trigger list or a level, and passes it on at once,
 * except that a trigger for a hidden object is parked until `OnEnable`.
 */
#include "ui/fields/MotionFields.h"

#include "engine/animation/Animator.h"
#include "ui/art/AnimatorTriggers.h"
#include "ui/enhanceables/Enhanceable.h"

namespace Vexlin::Fields {

Task<TaskOutcome> AnimatorTriggerPropertyField::SetValue(Value value) {
    const QString key = value.ToString();
    const QHash<QString, QString>& map =
        lookup.Get([this] { return PairsOf<QString>(keyPairs, &KeyStringPair::value); });
    if (!key.isEmpty() && map.contains(key)) {
        SetTrigger(map.value(key));
        return Done();
    }
    if (defaultValue.isEmpty()) {
        return Done(TaskOutcome::Failure());
    }
    SetTrigger(defaultValue);
    return Done();
}

void AnimatorTriggerPropertyField::SetTrigger(const QString& trigger) {
    if (!IsActiveInTree()) {
        // Only one trigger is parked, so a later value replaces an earlier one.
        enableTrigger = trigger;
        return;
    }
    // Drops a parked trigger, which would otherwise fire at the next enable after this newer one.
    enableTrigger.clear();
    animator->SetTrigger(trigger);
}

void AnimatorTriggerPropertyField::OnEnable() {
    if (!enableTrigger.isEmpty()) {
        // The exchange empties the slot before the call, so a parked trigger fires once.
        animator->SetTrigger(std::exchange(enableTrigger, {}));
    }
}

Task<TaskOutcome> AnimatorTriggerGroupMapPropertyField::SetValue(Value value) {
    const QString key = value.ToString();
    const QHash<QString, QStringList>& map =
        lookup.Get([this] { return PairsOf<QStringList>(keyPairs, &KeyStringArrayPair::value); });
    animatorTriggerGroup->SetTriggers(!key.isEmpty() && map.contains(key) ? map.value(key) : defaultValues);
    return Done();
}

Task<TaskOutcome> EnhanceableValueMapPropertyField::SetValue(Value value) {
    const QString key = value.ToString();
    const QHash<QString, float>& map =
        lookup.Get([this] { return PairsOf<float>(keyPairs, &KeyFloatPair::value); });
    // `contains` decides, not the number, so a key paired with 0 gives 0 and not `defaultValue`.
    enhanceable->Enhance(!key.isEmpty() && map.contains(key) ? map.value(key) : defaultValue);
    return Done();
}

} // namespace Vexlin::Fields
