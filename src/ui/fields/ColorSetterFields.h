#pragma once

#include "ui/fields/KeyPairLookup.h"
#include "ui/fields/KeyPairs.h"
#include "ui/fields/PropertyField.h"

#include "engine/text/Color.h"

namespace Vexlin {
class Graphic;
class SequenceActionColorSetterTransition;
class Light;
class ParticleImage;
class ParticleSystem;
} // namespace Vexlin

namespace Vexlin::Fields {

/// A set of parts tinted with one colour: graphics, particle systems, lights and particle emitters. The
/// colour is applied at once, or blended from a snapshot of the parts' colours by a progress.
class ColorPropertyFieldSetter : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    /// The colours the parts had, for blending from.
    struct ColorStore {
        QList<Color> graphicsColors;
        QList<Color> particleSystemsColors;
        QList<Color> lightsColors;
    };

    void ApplyColor(Color color);
    void ApplyColor(Color color, const ColorStore& store, float progress);
    ColorStore GenerateColorStore() const;

    AUTHORED(bool, overrideAlpha, false);
    AUTHORED(float, alpha, 1);
    AUTHORED_LIST(Graphic, graphics);
    AUTHORED_LIST(ParticleSystem, particleSystems);
    AUTHORED_LIST(Light, lights);
    AUTHORED_LIST(ParticleImage, particleImages);
};

/// Tints its setters with the colour the value is, or spells ("#RRGGBB" and the like). With a `transition`,
/// the colour goes to that step instead, which blends the setters towards it when its sequence plays.
class ColorSetterPropertyField : public PropertyField {
    Q_OBJECT
    QML_ELEMENT

public:
    using PropertyField::PropertyField;

    Task<TaskOutcome> SetValue(Value value) override;
    void ApplyColor(Color color);

private:
    AUTHORED_REF(SequenceActionColorSetterTransition, transition);
    AUTHORED_LIST(ColorPropertyFieldSetter, colorSetters);
};

/// Tints its setters with the colour that the value's key maps to, else `defaultColor`; with a `transition`,
/// when its sequence plays.
class ColorSetterMapPropertyField : public PropertyField {
    Q_OBJECT
    QML_ELEMENT

public:
    using PropertyField::PropertyField;

    Task<TaskOutcome> SetValue(Value value) override;
    void ApplyColor(Color color);

private:
    AUTHORED_REF(SequenceActionColorSetterTransition, transition);
    AUTHORED(QColor, defaultColor, Qt::white);
    AUTHORED_LIST(ColorPropertyFieldSetter, colorSetters);
    AUTHORED_LIST(KeyColorPair, keyPairs);
    KeyPairLookup<QColor> lookup;
};

/// Hands the colour to the transition when there is one, else tints the setters at once.
void HandOver(const Ref<SequenceActionColorSetterTransition>& transition,
              const QList<Ref<ColorPropertyFieldSetter>>& setters, Color color);

/// A colour with the 8-bit channels that the maps and the field boundary use: each channel clamped and
/// rounded to the nearest step, halves to even.
Color ToByteColor(Color color);

} // namespace Vexlin::Fields
