#pragma once

#include "engine/objects/Authored.h"

#include <QColor>
#include <QObject>

namespace Vexlin {

/// Four corner colours that tint a text, blended across its area. `GradientText` shows it.
class VertexGradient : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    OBSERVABLE(QColor, topLeft, TopLeft, Qt::white);
    OBSERVABLE(QColor, topRight, TopRight, Qt::white);
    OBSERVABLE(QColor, bottomLeft, BottomLeft, Qt::white);
    OBSERVABLE(QColor, bottomRight, BottomRight, Qt::white);
};

/// A gradient authored in a file of its own, so that many texts share it. A text shows its preset's
/// gradient rather than its own.
class TextGradientPreset : public VertexGradient {
    Q_OBJECT
    QML_ELEMENT

public:
    using VertexGradient::VertexGradient;
};

} // namespace Vexlin
