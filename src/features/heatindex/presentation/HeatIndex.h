#pragma once

#include "engine/objects/Component.h"

#include <QColor>

namespace Vexlin {
class SceneObject;
} // namespace Vexlin

namespace Vexlin::HeatIndex {

/// A player's heat drawn as up to four coloured boxes: the hotter the tier, the more boxes fill, in a hotter
/// colour. Each box has a child "Fill" whose image takes the colour.
class HeatIndex : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// Takes the tier number before the first "-" of `heat`: "1" fills four boxes, "4" one; anything else
    /// fills none.
    Q_INVOKABLE void SetValue(const QString& heat);

private:
    AUTHORED_LIST(SceneObject, heatBoxes);
    /// From the coolest to the hottest; at least four.
    AUTHORED(QList<QColor>, heatColors);
};

} // namespace Vexlin::HeatIndex
