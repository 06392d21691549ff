/*
 * Reads flags through ConfigManager and merges several into one state by two opposite rules: the
 * joint state is the most available one, the pending state the least. The default stands in for
 * each flag without a value, and for the result when no flags are named.
 */
#include "core/config/FeatureStateSettings.h"

#include "core/config/ConfigManager.h"

namespace Vexlin {

namespace {

QList<FeatureState> StatesOf(const QStringList& features, FeatureState defaultValue) {
    QList<FeatureState> states;
    for (const QString& feature : features) {
        // The default applies flag by flag: with a default of On, one unset flag makes a joint
        // state On even if the others are Off.
        states.append(FeatureStateSettings::GetFeatureState(feature, defaultValue));
    }
    return states;
}

} // namespace

FeatureState FeatureStateSettings::GetFeatureState(const QString& feature, FeatureState defaultValue) {
    return ConfigManager::Get(ConfigSection::FeatureStates, feature, defaultValue);
}

FeatureState FeatureStateSettings::GetFeatureState(const QString& feature, const QString& parentFeature,
                                                   FeatureState defaultValue) {
    // A feature that is On within a parent that is TempOff comes out as TempOff.
    return GetPendingFeaturesState({feature, parentFeature}, defaultValue);
}

FeatureState FeatureStateSettings::GetJointFeaturesState(const QStringList& features,
                                                         FeatureState defaultValue) {
    if (features.isEmpty()) {
        return defaultValue;
    }
    const QList<FeatureState> states = StatesOf(features, defaultValue);
    // Order matters: On is looked for first, so Off, TempOff and On together give On.
    if (states.contains(FeatureState::On)) {
        return FeatureState::On;
    }
    return states.contains(FeatureState::TempOff) ? FeatureState::TempOff : FeatureState::Off;
}

FeatureState FeatureStateSettings::GetPendingFeaturesState(const QStringList& features,
                                                           FeatureState defaultValue) {
    // The empty list is caught here because GetPendingState would answer On for it, whatever the
    // default.
    return features.isEmpty() ? defaultValue : GetPendingState(StatesOf(features, defaultValue));
}

FeatureState FeatureStateSettings::GetPendingState(const QList<FeatureState>& states) {
    if (states.contains(FeatureState::Off)) {
        return FeatureState::Off;
    }
    return states.contains(FeatureState::TempOff) ? FeatureState::TempOff : FeatureState::On;
}

} // namespace Vexlin
