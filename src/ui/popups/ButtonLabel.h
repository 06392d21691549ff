#pragma once

#include "engine/objects/SceneObject.h"

namespace Vexlin {

/// Shows words on a button that a popup made. A shared button takes them as its own `text`; another shows
/// them in its first text, which an empty text hides.
void SetButtonLabel(const Ref<SceneObject>& button, const QString& words);

} // namespace Vexlin
