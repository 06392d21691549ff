#pragma once

#include "engine/text/Color.h"
#include "ui/enhanceables/Enhanceable.h"

#include <QColor>

namespace Vexlin {

class Graphic;
class MeshRenderer;
class ParticleSystem;

/// Shows the level as a colour between two others, which an overshooting ease never leaves.
class ColorEnhanceable : public Enhanceable {
    Q_OBJECT
    QML_ELEMENT

public:
    /// These show at the next level.
    void SetMinValue(Color color) { minColor = color; }
    void SetMaxValue(Color color) { maxColor = color; }

protected:
    void RefreshLevel() override;

private:
    AUTHORED_REF(Graphic, textField);
    AUTHORED_REF(Graphic, maskableGraphic);
    AUTHORED_REF(MeshRenderer, meshRenderer);
    AUTHORED_REF(ParticleSystem, particles);
    AUTHORED(QColor, minColor, Qt::white);
    AUTHORED(QColor, maxColor, Qt::white);
};

} // namespace Vexlin
