import QtQuick
import Vexlin

// The setter that a touch paint effect puts on each touchable surface: it reads the brush size and the trail
// from the effect data ("brush_size", "paint_trail"), sends the mask to the effect's look, and draws with the
// effect's brush material.
SpaceObject {
    objectName: "TouchPaintSetter"

    TouchPaintViewSetter {
        view: paintView
        selectedMaterialOption: VfxGroups.PrimaryMaterial
        selectedBrushMaterialOption: VfxGroups.SecondaryMaterial
        brushSizeAttributeKey: "brush_size"
        paintTypeAttributeKey: "paint_trail"
        defaultPaintTrailType: TouchPaintViewSetter.LongTrail
        cdvHighlightPaintMaskProperty: "_PaintMask"
        cdvHighlightPaintImageProperty: "_PaintImage"
    }
    TouchPaintViewTemplate { id: paintView }
}
