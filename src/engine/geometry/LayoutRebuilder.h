#pragma once

#include "engine/objects/SceneObject.h"

#include <QRectF>

/// Runs layout now rather than before the next frame: the toolkit's groups, Qt's layouts and positioners, and
/// text.
namespace Vexlin::LayoutRebuilder {

/// Afterwards the object and all inside it have their final sizes, so a row just filled can be measured.
void ForceRebuild(const Ref<QObject>& object);

/// Does the same for everything on the screen.
void ForceRebuildAll();

/// Runs only the layout that `item` and the items inside it have asked for.
void Settle(QQuickItem* item);

/// Where `item` lies on its window, in the window's coordinates, once the layout that it and the items above
/// it wait for has run: that layout runs now. An item on no window has no place there, and gives an empty
/// rectangle.
QRectF PlaceInWindow(QQuickItem* item);

/// Arranges at once each of Qt's layouts nested in `layout` whose arrangement its children have outdated
/// while it counts as arranged; run before `layout`'s polish.
///
/// A nested layout that is given a size before its outer layout's pending polish runs arranges its old list
/// of children and counts as arranged. The outer layout's polish then brings that list up to date, but gives
/// the nested layout the same size as before, so the layout is never arranged again: a child shown since
/// stays where it was made, and a hidden one keeps its place.
void ArrangeOutdatedLayouts(QQuickItem* layout);

} // namespace Vexlin::LayoutRebuilder
