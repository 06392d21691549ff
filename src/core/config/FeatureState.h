#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Vexlin {

namespace FeatureStates {
Q_NAMESPACE
QML_NAMED_ELEMENT(FeatureState)

/// The value of a feature flag. A feature that is temporarily off stays visible, but cannot be used.
enum class FeatureState { On, Off, TempOff };
Q_ENUM_NS(FeatureState)

} // namespace FeatureStates

using FeatureStates::FeatureState;

} // namespace Vexlin
