#pragma once

#include "engine/objects/Component.h"
#include "ui/popups/tooltips/TooltipData.h"

namespace Vexlin {

/// One row of a blueprint: its kind, and the record of that kind.
class TooltipBlueprintData : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The record that the row's kind reads.
    Ref<TooltipBlockData> Record() const;

    AUTHORED(Vexlin::TooltipTypes::BlockType, type, BlockType::Title);
    AUTHORED_REF(TooltipTextBlockData, titleData);
    AUTHORED_REF(TooltipTextBlockData, bodyData);
    AUTHORED_REF(TooltipImageBlockData, imageData);
    AUTHORED_REF(TooltipDividerBlockData, dividerData);
    AUTHORED_REF(TooltipPrefabBlockData, prefabData);
    AUTHORED_REF(TooltipButtonBlockData, buttonGroupData);
};

/// A tooltip's content as authored rows.
class TooltipBlueprint : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "blueprintData")

public:
    /// The rows' own records, in order.
    TooltipData GetData() const;

protected:
    void SetRows(const QList<Ref<TooltipBlueprintData>>& rows) { blueprintData.Items() = rows; }

private:
    AUTHORED_LIST(TooltipBlueprintData, blueprintData);
};

/// A blueprint with two sets of rows, such as for a user who is ignored and one who is not.
class TooltipBlueprintToggler : public TooltipBlueprint {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetActiveBlueprint(bool active) { SetRows(active ? activeBlueprintData : inactiveBlueprintData); }

private:
    AUTHORED_LIST(TooltipBlueprintData, activeBlueprintData);
    AUTHORED_LIST(TooltipBlueprintData, inactiveBlueprintData);
};

} // namespace Vexlin
