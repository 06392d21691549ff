#pragma once

#include "ui/fields/PropertyField.h"

namespace Vexlin {
class Graphic;
class SceneObject;
class TextItem;
} // namespace Vexlin

namespace Vexlin::HeatIndex {

/// A card's heat tier, named and in its colour, from the tier's id; nothing shows for a card without a tier,
/// or one whose tier the edition does not know.
class HeatPropertyField : public Fields::PropertyField {
    Q_OBJECT
    QML_ELEMENT

public:
    using PropertyField::PropertyField;

    Task<TaskOutcome> SetValue(Value value) override;
    void SetDisplayVisability(bool state);

private:
    AUTHORED_LIST(SceneObject, heatIndexDisplayObjects);
    AUTHORED_REF(TextItem, heatIndexDisplayText);
    AUTHORED_REF(Graphic, heatIndexColor);
};

} // namespace Vexlin::HeatIndex
