#pragma once

#include "engine/text/EnumNames.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The groups of decorative visuals that users can switch off. QML names them as `AdjustableVisuals.Ambient`.
namespace Vexlin::AdjustableVisuals {

Q_NAMESPACE
QML_ELEMENT

enum class KeyType { None = -1, Ambient = 100, CollectibleRedemptionFX = 200 };
Q_ENUM_NS(KeyType)

EnumRange<200, 200> ExtraEnumRange(KeyType);

} // namespace Vexlin::AdjustableVisuals
