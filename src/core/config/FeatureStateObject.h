#pragma once

#include "core/config/FeatureState.h"
#include "engine/objects/Component.h"

#include <QStringList>

namespace Vexlin {

/// Hides its object, each time it is enabled, unless every listed feature flag passes.
class FeatureStateObject : public Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnEnable() override;

private:
    bool Passes(const QString& feature) const;

    AUTHORED(QStringList, featureStates);
    /// On and Off pass only that very state; TempOff passes whatever is not Off.
    AUTHORED(Vexlin::FeatureStates::FeatureState, stateToEnable, FeatureState::TempOff);
};

} // namespace Vexlin
