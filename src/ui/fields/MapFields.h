#pragma once

#include "ui/fields/KeyPairLookup.h"
#include "ui/fields/KeyPairs.h"
#include "ui/fields/PropertyField.h"

#include "engine/controls/Sprite.h"
#include "engine/particles/ColorGradient.h"

#include "ui/fields/GenericFieldKinds.h"

namespace Vexlin {
class Graphic;
class MaterialAdjustor;
class Image;
class ParticleImage;
class Renderer;
} // namespace Vexlin

namespace Vexlin::Fields {

/// Shows the picture that the value's key maps to, else `defaultSprite`.
class ImageSpriteMapPropertyField : public PropertyField {
    Q_OBJECT
    QML_ELEMENT

public:
    using PropertyField::PropertyField;

    Task<TaskOutcome> SetValue(Value value) override;
    void SetSprite(const Sprite& sprite);

private:
    AUTHORED_REF(Image, image);
    AUTHORED_LIST(Image, additionalImages);
    /// Empty for none.
    AUTHORED(QUrl, defaultSprite);
    AUTHORED_LIST(KeySpritePair, keyPairs);
    KeyPairLookup<QUrl> lookup;
};

/// Gives its images the material that the value's key maps to, else `defaultMaterial`.
class ImageMaterialMapPropertyField : public PropertyField {
    Q_OBJECT
    QML_ELEMENT

public:
    using PropertyField::PropertyField;

    Task<TaskOutcome> SetValue(Value value) override;
    void SetMaterial(const Ref<Material>& material);

private:
    AUTHORED_LIST(Image, images);
    AUTHORED_REF(Material, defaultMaterial);
    AUTHORED_LIST(KeyMaterialPair, keyPairs);
    KeyPairLookup<Ref<Material>> lookup;
};

/// Puts the material that the value's key maps to (or `defaultKey`'s) into one slot of a renderer.
class RendererMaterialMapPropertyField : public PropertyField {
    Q_OBJECT
    QML_ELEMENT

public:
    using PropertyField::PropertyField;

    Task<TaskOutcome> SetValue(Value value) override;

private:
    AUTHORED_REF(Renderer, objectRenderer);
    AUTHORED(int, materialIndex, 0);
    AUTHORED(QString, defaultKey);
    AUTHORED_LIST(KeyMaterialPair, keyPairs);
    KeyPairLookup<Ref<Material>> lookup;
};

/// Colours its graphics with the colour that the value's key maps to, else `defaultColor`.
class GraphicColorMapPropertyField : public PropertyField {
    Q_OBJECT
    QML_ELEMENT

public:
    using PropertyField::PropertyField;

    Task<TaskOutcome> SetValue(Value value) override;

private:
    AUTHORED(QColor, defaultColor, Qt::white);
    AUTHORED_LIST(Graphic, graphics);
    AUTHORED_LIST(KeyColorPair, keyPairs);
    KeyPairLookup<QColor> lookup;
};

/// Colours its graphics with the colour that the value's text spells ("#RRGGBB" and the like).
class GraphicColorPropertyField : public PropertyField {
    Q_OBJECT
    QML_ELEMENT

public:
    using PropertyField::PropertyField;

    Task<TaskOutcome> SetValue(Value value) override;

private:
    AUTHORED_LIST(Graphic, graphics);
};

/// Gives its particle emitters the start colours that the value's key maps to, else `defaultGradient`, and
/// starts them again.
class ParticleImageColorMapPropertyField : public PropertyField {
    Q_OBJECT
    QML_ELEMENT

public:
    using PropertyField::PropertyField;

    Task<TaskOutcome> SetValue(Value value) override;

private:
    AUTHORED(QVariant, defaultGradient);
    AUTHORED_LIST(ParticleImage, particleImages);
    AUTHORED_LIST(KeyGradientPair, keyPairs);
    KeyPairLookup<QVariant> lookup;
};

/// The adjustors that a key refreshes.
class KeyMaterialAdjustorPair : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    AUTHORED(QString, key);
    AUTHORED_LIST(MaterialAdjustor, value);
};

/// Refreshes the materials of the adjustors that the value's key maps to, else those of `defaultValue`. The
/// dictionary is rebuilt after each `Cleanup`.
class MaterialAdjustorMapPropertyField : public GenericMapPropertyField<QList<Ref<MaterialAdjustor>>> {
    Q_OBJECT
    QML_ELEMENT

public:
    using GenericMapPropertyField::GenericMapPropertyField;

protected:
    Task<TaskOutcome> SetMapValue(Value value) override;
    QList<std::pair<QString, QList<Ref<MaterialAdjustor>>>> KeyPairs() const override;

private:
    AUTHORED_LIST(MaterialAdjustor, defaultValue);
    AUTHORED_LIST(KeyMaterialAdjustorPair, keyPairs);
};

/// The warning of a map that has neither the key nor a default, in the form the kinds share.
QString NoKeyWarning(const PropertyField& field, const QString& key);

} // namespace Vexlin::Fields
