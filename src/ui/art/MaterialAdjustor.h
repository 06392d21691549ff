#pragma once

#include "engine/objects/Component.h"
#include "engine/text/Color.h"

#include <QColor>
#include <QVector4D>

namespace Vexlin {

class CanvasGroup;
class Graphic;
class Material;
class ParticleSystem;

namespace Fields {
class RendererIndexedMaterial;
} // namespace Fields

/// Gives a list of graphics one material of their own, made from a chosen shader with the kind's settings.
class MaterialAdjustor : public Component {
    Q_OBJECT

public:
    enum class BlendMode { Transparency = 0, Add = 10, Multiply = 30, Multiply2X = 40 };
    Q_ENUM(BlendMode)

    using Component::Component;

    /// Makes the material the first time, then brings its settings up to date.
    Q_INVOKABLE void UpdateMaterial();
    void SetBlendMode();
    Ref<Material> InstancedMaterial() const;

protected:
    void OnDestroy() override;
    virtual void SetMaterialProperties() = 0;

    Ref<Material> instancedMaterial;

private:
    AUTHORED_LIST(Graphic, graphics);
    AUTHORED(BlendMode, blendMode, BlendMode::Transparency);
    /// The shader's name.
    AUTHORED(QString, assignedShader);
};

/// Colours a picture through a ramp of two to five colours, by the brightness of chosen channels.
class UiGradientMaterialAdjustor : public MaterialAdjustor {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class ColorMask { Red, Green, Blue };
    Q_ENUM(ColorMask)

    using MaterialAdjustor::MaterialAdjustor;

protected:
    void SetMaterialProperties() override;

private:
    AUTHORED(float, add, 0);
    AUTHORED(float, multiply, 1);
    AUTHORED(QList<int>, colorMasks);
    /// From 2 to 5.
    AUTHORED(int, macColorCount, 2);
    AUTHORED(QColor, color1, Qt::black);
    AUTHORED(QColor, color2, Qt::white);
    AUTHORED(QColor, color3, Qt::white);
    AUTHORED(QColor, color4, Qt::white);
    AUTHORED(QColor, color5, Qt::white);
    /// Pixels less opaque than this are left out.
    AUTHORED(float, cutOffValue, 0.01F);
};

/// A picture with colour controls: greyscale, inverted channels, and how the graphic's colour applies.
class UiImageBaseMaterialAdjustor : public MaterialAdjustor {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class GraphicColorMode { Multiply, Add, Gradient };
    Q_ENUM(GraphicColorMode)
    enum class GraphicAlphaMode { Multiply, Add, Gradient };
    Q_ENUM(GraphicAlphaMode)
    enum class GreyscaleMode {
        None = 0,
        Greyscale = 100,
        GreyscaleRed = 200,
        GreyscaleGreen = 300,
        GreyscaleBlue = 400
    };
    Q_ENUM(GreyscaleMode)
    enum class InvertMode { InvertRed = 0, InvertGreen = 100, InvertBlue = 200, InvertAlpha = 300 };
    Q_ENUM(InvertMode)

    using MaterialAdjustor::MaterialAdjustor;

    QVector4D GreyscaleWeights() const { return greyscaleWeights; }

protected:
    void SetMaterialProperties() override;

private:
    AUTHORED(GraphicColorMode, graphicColorMode, GraphicColorMode::Multiply);
    AUTHORED(GraphicAlphaMode, graphicAlphaMode, GraphicAlphaMode::Multiply);
    AUTHORED(QList<int>, invertModes);
    AUTHORED(QColor, multiplyColor, Qt::white);
    AUTHORED(QColor, addColor, QColor(0, 0, 0, 255));
    AUTHORED(bool, setGreyScale, false);
    AUTHORED(bool, setGreyscaleAsAlpha, false);
    AUTHORED(GreyscaleMode, greyscaleMode, GreyscaleMode::None);
    AUTHORED(QVector4D, greyscaleWeights, QVector4D(0.299F, 0.587F, 0.114F, 1));
};

/// Puts one value into a shader property of graphics, materials and renderers whenever it changes, as an
/// animation drives it.
class AnimateMaterialProperty : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class ValueType { FLOAT, VECTOR, COLOR };
    Q_ENUM(ValueType)

    using Component::Component;

protected:
    void Update() override;

private:
    void Apply(const std::function<void(Material&)>& set) const;

    AUTHORED(QString, property);
    AUTHORED(ValueType, valueType, ValueType::FLOAT);
    AUTHORED_LIST(Graphic, graphics);
    AUTHORED_LIST(Fields::RendererIndexedMaterial, renderers);
    AUTHORED_LIST(Material, materials);
    AUTHORED(float, floatValue, 0);
    AUTHORED(QVector4D, vectorValue);
    AUTHORED(QColor, colorValue, QColor(0, 0, 0, 0));

    float deltaFloatValue = 0;
    QVector4D deltaVectorValue;
    Color deltaColorValue;
};

/// Particle systems that fade with a canvas group.
class UiGroupParticleSystemGroup : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class BlendOptions { Transparency, Additive };
    Q_ENUM(BlendOptions)

    using QObject::QObject;

    void Init();
    void SetParticlesActive(bool state);
    void UpdateParticle(float alpha);

    AUTHORED_LIST(ParticleSystem, particles);
    AUTHORED(BlendOptions, option, BlendOptions::Transparency);
    AUTHORED(bool, overrideMaterialProperty, false);
    AUTHORED(QString, overrideMaterialPropertyName);

private:
    QString ColorProperty() const;

    QList<std::pair<Ref<Material>, Color>> colorLookup;
};

/// Fades the materials of particle systems with a canvas group, and stops them while it is invisible.
class UiGroupParticleSystemController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void SetParticlesActive(bool state);
    void UpdateParticles(float alpha);

protected:
    void Awake() override;
    void Update() override;

private:
    AUTHORED_REF(CanvasGroup, canvasGroup);
    AUTHORED_LIST(UiGroupParticleSystemGroup, particleGroups);

    float deltaAlpha = 0;
    bool particlesDisabled = false;
};

/// Turns the sky of the camera beside it with time.
class RotateSky : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

protected:
    void Update() override;

private:
    /// Degrees a second.
    AUTHORED(float, rotateSpeed, 1.2F);
};

} // namespace Vexlin
