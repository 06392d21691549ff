#pragma once

#include "cards/effects/ShaderProperty.h"
#include "cards/effects/steps/CollectibleVfxAttribute.h"
#include "engine/rendering/Texture.h"

#include <QColor>
#include <QUrl>

#include <optional>

namespace Vexlin {
class Renderer;
namespace Fields {
class KeyMaterialPair;
}
} // namespace Vexlin

namespace Vexlin::Collectibles {

/// Gives one of the effect's material slots to renderers, graphics and particle bindings.
class VfxAttributeAssignMaterial : public CollectibleVfxAttribute {
    Q_OBJECT
    QML_ELEMENT

public:
    using CollectibleVfxAttribute::CollectibleVfxAttribute;

protected:
    Task<TaskOutcome> EvaluateAttributeAsync(CollectibleVfxDataPtr groupData) override;

private:
    AUTHORED(Vexlin::Collectibles::VfxGroups::MaterialOptions, selectedMaterial,
             MaterialOptions::LocalMaterial);
    AUTHORED(QList<int>, selectedRenderGroups);
    AUTHORED(QList<int>, selectedGraphicGroups);
    AUTHORED(QList<int>, selectedParticleGroups);
};

/// Has the card faces that the effect's view lends (`VfxView.faces`) draw the light of the effect's sheets in
/// their own pass: one surface filled in place of two. While a sheet's material adds light, the face draws it
/// through `faceShader` on top of its own picture and the sheet draws nothing; in another blend, or while the
/// sheet or the face is switched off, each draws as before. Resetting the step gives each face back its own
/// drawing. A view that lends no face leaves the sheets as they are.
class VfxAttributeLightOnFace : public CollectibleVfxAttribute {
    Q_OBJECT
    QML_ELEMENT

public:
    using CollectibleVfxAttribute::CollectibleVfxAttribute;

    void Reset() override;

protected:
    Task<TaskOutcome> EvaluateAttributeAsync(CollectibleVfxDataPtr groupData) override;

private:
    AUTHORED(QList<int>, selectedRenderGroups);
    /// The variant of the sheet's shader that draws the face's picture with the light on top.
    AUTHORED(QString, faceShader);

    QList<Ref<Renderer>> lending;
};

/// Gives graphics, particles and renderers the material that a card's text picks from an authored table.
class VfxAttributeAssignMaterialFromKeyMap : public CollectibleVfxAttribute {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class StringOptions { None = 0, DataStringAttribute = 100 };
    Q_ENUM(StringOptions)

    using CollectibleVfxAttribute::CollectibleVfxAttribute;

    void Cleanup() override;
    QString GetString(const CollectibleVfxDataPtr& groupData) const;
    Ref<Material> GetMaterial(const QString& key);

protected:
    Task<TaskOutcome> EvaluateAttributeAsync(CollectibleVfxDataPtr groupData) override;

private:
    AUTHORED(QList<int>, selectedGraphicGroup);
    AUTHORED(QList<int>, selectedRendererGroup);
    AUTHORED(QList<int>, selectedParticleGroup);
    AUTHORED(StringOptions, stringOption, StringOptions::None);
    AUTHORED(QString, attributeKey);
    AUTHORED(QString, defaultOption);
    AUTHORED_LIST(Vexlin::Fields::KeyMaterialPair, keyMaterialList);
    AUTHORED(bool, applyIfNull, false);
    AUTHORED(bool, useMaterialIndex, false);
    AUTHORED(int, materialIndex, 0);

    QHash<QString, Ref<Material>> materialLookup;
    bool isInialized = false;
};

/// The base of the steps that put a texture on something: their own, or a picture the card data names,
/// downloaded and held until the next evaluation or reset.
class VfxAttributeTextureSetter : public CollectibleVfxAttribute {
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum class StringOptions { None = 0, DataStringAttribute = 100 };
    Q_ENUM(StringOptions)

    struct TextureFetch {
        TexturePtr texture;
        bool success = false;
        QString error;
    };

    using CollectibleVfxAttribute::CollectibleVfxAttribute;

    void Reset() override;
    Task<TextureFetch> GetTextureAsync(CollectibleVfxDataPtr groupData, CancellationToken token);
    Task<TexturePtr> GetTexture(CollectibleVfxDataPtr groupData, CancellationToken token);
    void ClearTexture();

protected:
    Task<TaskOutcome> EvaluateAttributeAsync(CollectibleVfxDataPtr groupData) override;
    virtual void SetTexture(const CollectibleVfxDataPtr& groupData, const TexturePtr& texture) = 0;

private:
    QString OptionName() const;
    QUrl AuthoredDefault() const { return authoredDefault; }
    void SetAuthoredDefault(const QUrl& address);

    Q_PROPERTY(QUrl defaultValue READ AuthoredDefault WRITE SetAuthoredDefault)
    AUTHORED(StringOptions, option, StringOptions::None);
    AUTHORED(QString, attributeKey);

    QUrl authoredDefault;
    TexturePtr defaultValue;
    QString url;
    TexturePtr loadedTexture;
};

/// Shows the texture on the raw images of some graphic groups.
class VfxAttributeGraphicTexture : public VfxAttributeTextureSetter {
    Q_OBJECT
    QML_ELEMENT

public:
    using VfxAttributeTextureSetter::VfxAttributeTextureSetter;

protected:
    void SetTexture(const CollectibleVfxDataPtr& groupData, const TexturePtr& texture) override;

private:
    AUTHORED(QList<int>, selectedGraphicGroup);
};

/// Colours graphics: its own colour, a keyed colour of the definition, or a colour text attribute.
class VfxAttributeGraphicColor : public CollectibleVfxAttribute {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class ColorOptions { None = 0, DataColor = 100, DataColorAttribute = 200 };
    Q_ENUM(ColorOptions)

    using CollectibleVfxAttribute::CollectibleVfxAttribute;

protected:
    Task<TaskOutcome> EvaluateAttributeAsync(CollectibleVfxDataPtr groupData) override;

private:
    AUTHORED(QList<int>, selectedGraphicGroup);
    AUTHORED(QColor, color, Qt::white);
    AUTHORED(bool, useDataColor, false);
    AUTHORED(ColorOptions, option, ColorOptions::None);
    AUTHORED(int, dataKey, 0);
    AUTHORED(QString, attributeKey);
};

/// Copies what one graphic shows into a texture parameter of some renderers' property block.
class VfxAttributeRawImageToMaterialShaderControl : public CollectibleVfxAttribute {
    Q_OBJECT
    QML_ELEMENT

public:
    using CollectibleVfxAttribute::CollectibleVfxAttribute;

    void Cleanup() override;

protected:
    Task<TaskOutcome> EvaluateAttributeAsync(CollectibleVfxDataPtr groupData) override;

private:
    void SetBlock();

    AUTHORED(Vexlin::Collectibles::VfxGroups::GraphicGroupOptions, selectedGraphic,
             GraphicGroupOptions::TransferedGraphics);
    AUTHORED(int, usedIndex, 0);
    AUTHORED(QList<int>, selectedRenderers);
    AUTHORED(Vexlin::Collectibles::VfxGroups::MaterialOptions, materialPropertyBlockReference,
             MaterialOptions::LocalMaterial);
    AUTHORED_SHADER_PROPERTY(shaderProperty);

    CollectibleVfxData::BlockPtr block;
    QList<Ref<Renderer>> renderers;
};

/// A step that templates keep in their lists; it succeeds at once and changes nothing.
class VfxAttributeTransferGraphicImage : public CollectibleVfxAttribute {
    Q_OBJECT
    QML_ELEMENT

public:
    using CollectibleVfxAttribute::CollectibleVfxAttribute;

protected:
    Task<TaskOutcome> EvaluateAttributeAsync(CollectibleVfxDataPtr) override;
};

} // namespace Vexlin::Collectibles
