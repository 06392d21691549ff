#pragma once

#include "engine/objects/Ref.h"

namespace Vexlin {

class Scene;

/// Shows or hides the layout container of a loaded scene, while the scene itself stays active.
namespace MiddleLayoutUtility {

/// The first container among the scene's roots, hidden ones included, is shown or hidden. A scene without one
/// is logged.
void ToggleContainerVisiblity(const Ref<Scene>& scene, bool enable);

} // namespace MiddleLayoutUtility
} // namespace Vexlin
