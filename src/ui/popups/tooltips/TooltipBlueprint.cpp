/*
 * Turns authored rows into the TooltipData that panels show, keeping their order and taking from
 * each row the record that matches its type.
 */
#include "ui/popups/tooltips/TooltipBlueprint.h"

namespace Vexlin {

Ref<TooltipBlockData> TooltipBlueprintData::Record() const {
    switch (type) {
    case BlockType::Title:
        return titleData.GetRef();
    case BlockType::Body:
        return bodyData.GetRef();
    case BlockType::Image:
        return imageData.GetRef();
    case BlockType::Divider:
        return dividerData.GetRef();
    case BlockType::ButtonGroup:
        return buttonGroupData.GetRef();
    case BlockType::Prefab:
        return prefabData.GetRef();
    }
    return nullptr;
}

TooltipData TooltipBlueprint::GetData() const {
    TooltipData data;
    for (const Ref<TooltipBlueprintData>& row : blueprintData) {
        // Picks the Ref overload, which leaves ownedData null: the tooltip data shares no
        // ownership of these records.
        data.AddBlock(row->type, row->Record());
    }
    return data;
}

} // namespace Vexlin
