#pragma once

#include "engine/geometry/UiElement.h"

namespace Vexlin {

/// A sheet of user interface. It fills its parent unless it is given a size or anchors. It takes the place of
/// Qt's drawing `Canvas` in files that import `Vexlin`.
class Canvas : public UiElement {
    Q_OBJECT
    QML_ELEMENT

public:
    /// A higher order is drawn over a lower one and gets the pointer first: among siblings, and among scenes
    /// for the outermost canvases of a scene.
    OBSERVABLE(int, sortOrder, SortOrder, 0);
    /// A disabled canvas is neither drawn nor touched, but its objects stay active and go on updating.
    OBSERVABLE(bool, canvasEnabled, CanvasEnabled, true);
    /// Drawn into a texture. It is a screen of its own, which the pointer reaches only through a raycaster.
    OBSERVABLE(bool, offscreen, Offscreen, false);

    explicit Canvas(QQuickItem* parent = nullptr);
    ~Canvas() override;

    /// The nearest canvas that is `item` or holds it; null when there is none.
    static Canvas* Around(QQuickItem* item);

    /// Whether every canvas around `item` is enabled, and none is held from drawing.
    static bool IsShown(QQuickItem* item);

    /// Whether `item` is an off-screen canvas. Cheap enough for every step of a walk up the item tree.
    static bool IsOffscreenCanvas(const QQuickItem* item);

    /// Until released, the outermost canvases whose order lies between `above` and `below`, those made
    /// meanwhile too, are not drawn: for screens that are made while a cover has yet to close over them.
    static void HoldDrawingBetween(int above, int below);
    static void ReleaseDrawing();
    static bool HoldsDrawing();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    bool IsHeld() const;
    void ApplySortOrder();
    void ApplyEnabled();
    void ApplyHold();
    void ApplyOffscreen();

    bool held = false;
};

} // namespace Vexlin
