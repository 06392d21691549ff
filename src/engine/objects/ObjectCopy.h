#pragma once

#include "engine/objects/SceneObject.h"

namespace Vexlin {

/// Copies an authored object that no template describes: a new object of the same QML type under `parent`,
/// with the original's written values, and the same done for the items and components that the type itself
/// makes. Bindings are copied as their present values, and children added around the type are left out.
/// None, and logged, when the type cannot be made again.
Ref<SceneObject> CopyObject(const Ref<SceneObject>& original, const Ref<QObject>& parent);

} // namespace Vexlin
