/*
 * Looks up the listed flags each time the object is enabled and sets it active only when they all
 * pass, which an empty list does.
 */
#include "core/config/FeatureStateObject.h"

#include "core/config/FeatureStateSettings.h"

#include <algorithm>

namespace Vexlin {

void FeatureStateObject::OnEnable() {
    SetActive(std::ranges::all_of(featureStates, [this](const QString& feature) { return Passes(feature); }));
}

bool FeatureStateObject::Passes(const QString& feature) const {
    // An empty name blocks nothing, so it is never looked up as a key.
    if (feature.isEmpty()) {
        return true;
    }
    const FeatureState state = FeatureStateSettings::GetFeatureState(feature);
    return stateToEnable == FeatureState::TempOff ? state != FeatureState::Off : state == stateToEnable;
}

} // namespace Vexlin
