#pragma once

#include "engine/objects/Authored.h"
#include "engine/typography/VertexGradient.h"

namespace Vexlin {

/// How one heading is coloured when it takes a gradient: the corner colours for `GradientText`, and a preset
/// that, when set, is shown instead.
class GradientColor : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    AUTHORED_REF(VertexGradient, colorGradient);
    AUTHORED_REF(TextGradientPreset, colorGradientPreset);
};

} // namespace Vexlin
