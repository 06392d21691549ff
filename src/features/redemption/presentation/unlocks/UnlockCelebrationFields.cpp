/*
 * Hands the unlocked avatar or trophy of a redemption record to the celebration sequence behind
 * the field's step. SetValue checks the record's type, wraps what it holds in the celebration's
 * own data together with a theme from ThemeFor, and stores that on the step; Cleanup takes it away
 * again. A value of the wrong type fails before the step is touched.
 */
#include "features/redemption/presentation/unlocks/UnlockCelebrationFields.h"

#include "engine/text/Format.h"
#include "features/redemption/business/RedemptionSequenceData.h"
#include "features/redemption/presentation/unlocks/CustomizationCelebrationSequence.h"
#include "features/redemption/presentation/unlocks/TrophyCelebrationSequence.h"
#include "ui/directors/DirectorSetMaps.h"
#include "ui/sequences/SequenceActionDirectorSetSequence.h"

namespace Vexlin::Redemption {
namespace {

/// The step's theme where the celebration has a look of its own for it; otherwise the plain look.
QString ThemeFor(const Ref<SequenceActionDirectorSetSequence>& step, const QString& group,
                 const QString& theme) {
    const Ref<DirectorSetSequence> sequence = step->Sequence();
    const Ref<DirectorSetSequenceGroupMap> groups = sequence ? sequence->GroupMap() : nullptr;
    if (theme.isEmpty() || !groups) {
        return {};
    }
    // With group Avatar and theme Gold the map is asked for Avatar_Gold; if it has no such entry,
    // the theme is dropped.
    return groups->Lookup().contains(Format("{0}_{1}", group, theme)) ? theme : QString();
}

} // namespace

Task<TaskOutcome> CustomizationCelebrationPropertyField::SetValue(Value value) {
    const auto record = value.AsObject<AvatarRedemptionSequenceData>();
    if (!record) {
        return Done(WrongValue(value, "AvatarRedemptionSequenceData"));
    }
    CustomizationUnlockMap unlocks;
    // A record without an avatar is not an error: the celebration gets an empty map.
    if (record->Avatar()) {
        unlocks.Set(CustomizationCelebrationData::AVATAR_TYPE, QStringList{record->Avatar()->Id()});
    }
    const QString theme =
        ThemeFor(step, CustomizationCelebrationSequence::AVATAR_GROUP_KEY, record->OverrideKey);
    step->SetData(std::make_shared<CustomizationCelebrationData>(std::move(unlocks), theme));
    return Done();
}

void CustomizationCelebrationPropertyField::Cleanup() {
    step->SetData(nullptr);
}

Task<TaskOutcome> TrophyCelebrationPropertyField::SetValue(Value value) {
    const auto record = value.AsObject<TrophyRedemptionSequenceData>();
    if (!record) {
        return Done(WrongValue(value, "TrophyRedemptionSequenceData"));
    }
    QList<Trophies::TrophyModelPtr> trophies;
    // Without a trophy the list stays empty, and the celebration then completes as soon as it is
    // played.
    if (record->Trophy()) {
        trophies.append(record->Trophy());
    }
    const QString theme = ThemeFor(step, TrophyCelebrationSequence::TROPHY_GROUP_KEY, record->OverrideKey);
    step->SetData(std::make_shared<TrophyCelebrationData>(std::move(trophies), theme));
    return Done();
}

void TrophyCelebrationPropertyField::Cleanup() {
    step->SetData(nullptr);
}

} // namespace Vexlin::Redemption
