#pragma once

#include "engine/controls/Graphic.h"
#include "engine/objects/Component.h"

namespace Vexlin {

/// Switches graphics and objects between a highlighted and a plain look.
class HighlightToggle : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class HighlightField { Alpha, Color, Layers };

    /// Switches the graphics, by colour or by alpha, and then the objects.
    void SetHighlightState(bool highlight);
    void SetHighlightState(bool highlight, HighlightField highlightField);

private:
    AUTHORED_LIST(Graphic, highlightGraphics);
    AUTHORED_LIST(SceneObject, highlightObjectsOn);
    AUTHORED_LIST(SceneObject, highlightObjectsOff);
    AUTHORED(bool, controlHighlightColors, false);
    AUTHORED(QColor, onColor, Qt::white);
    AUTHORED(QColor, offColor, Qt::white);
};

} // namespace Vexlin
