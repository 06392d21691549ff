#pragma once

#include "engine/objects/SceneObject.h"

/// Runs layout now rather than before the next frame: the toolkit's groups, Qt's layouts and positioners, and
/// text.
namespace Vexlin::LayoutRebuilder {

/// Afterwards the object and all inside it have their final sizes, so a row just filled can be measured.
void ForceRebuild(const Ref<QObject>& object);

/// Does the same for everything on the screen.
void ForceRebuildAll();

/// Runs only the layout that `item` and the items inside it have asked for.
void Settle(QQuickItem* item);

} // namespace Vexlin::LayoutRebuilder
