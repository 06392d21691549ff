#pragma once

#include "cards/effects/ShaderProperty.h"
#include "cards/effects/layers/CollectibleLayerCreationData.h"
#include "cards/effects/steps/CollectibleAttribute.h"
#include "engine/records/Value.h"
#include "engine/rendering/Texture.h"

#include <QHash>

namespace Vexlin {
class Graphic;
class RawImage;
class SceneObject;
class TextItem;
namespace Fields {
class KeyGameObjectArrayPair;
class RendererIndexedMaterial;
} // namespace Fields
} // namespace Vexlin

namespace Vexlin::Collectibles {

class CollectiblePrefabController;
class EmbeddedVfx;
class ObjectStateController;

/// A card component that reads one option of its upgrade layer's server definition and applies it: objects
/// switched, a state, a tint, a downloaded picture, an effect. Owners evaluate all of a layer's attributes
/// together when the card is built and clean them up when the card view is recycled.
class CollectibleLayerAttribute : public CollectibleAttribute {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using CollectibleAttribute::CollectibleAttribute;

    /// Reads the option from the layer definition and applies it.
    Task<TaskOutcome> Evaluate(CollectibleModelPtr model, CollectibleLayerCreationDataPtr creationData,
                               CancellationToken ctx);

protected:
    virtual Task<TaskOutcome> SetValue(Value value, CollectibleModelPtr model,
                                       CollectibleLayerCreationDataPtr creationData,
                                       CancellationToken ctx) = 0;
    /// "'Object' Type": how several member messages begin.
    QString NamePrefix() const;
    QString ObjectName() const;

private:
    AUTHORED(QString, componentName);
    AUTHORED(QString, optionName);
    /// A missing component or option, or a failed value, then counts as success; the text is kept.
    AUTHORED(bool, skipIfNotFound, false);
};

/// Shows one list of objects and hides another by a flag option.
class CollectibleLayerAttributeToggle : public CollectibleLayerAttribute {
    Q_OBJECT
    QML_ELEMENT

public:
    using CollectibleLayerAttribute::CollectibleLayerAttribute;

protected:
    Task<TaskOutcome> SetValue(Value value, CollectibleModelPtr, CollectibleLayerCreationDataPtr,
                               CancellationToken) override;

private:
    AUTHORED_LIST(SceneObject, showIfTrue);
    AUTHORED_LIST(SceneObject, showIfFalse);
};

/// Shows the objects that a text option names, after hiding all of them once.
class CollectibleLayerAttributeStringSelectionToggle : public CollectibleLayerAttribute {
    Q_OBJECT
    QML_ELEMENT

public:
    using CollectibleLayerAttribute::CollectibleLayerAttribute;

    void Cleanup() override;

protected:
    Task<TaskOutcome> SetValue(Value value, CollectibleModelPtr, CollectibleLayerCreationDataPtr,
                               CancellationToken) override;

private:
    AUTHORED_LIST(Vexlin::Fields::KeyGameObjectArrayPair, objectPairs);

    QHash<QString, QList<Ref<SceneObject>>> objectLookup;
    bool isInitialized = false;
};

/// Loads the state that a text option names on its state controllers, or a default one.
class CollectibleLayerAttributeObjectState : public CollectibleLayerAttribute {
    Q_OBJECT
    QML_ELEMENT

public:
    using CollectibleLayerAttribute::CollectibleLayerAttribute;

    void Cleanup() override;

protected:
    Task<TaskOutcome> SetValue(Value value, CollectibleModelPtr, CollectibleLayerCreationDataPtr,
                               CancellationToken) override;

private:
    AUTHORED(bool, useDefaultIfDataNotFound, false);
    AUTHORED(QString, defaultValue);
    AUTHORED_LIST(ObjectStateController, objectStateControllers);
};

/// Tints graphics, renderer materials and texts by a colour option, and puts their colours back on clean-up.
class CollectibleLayerAttributeSetColor : public CollectibleLayerAttribute {
    Q_OBJECT
    QML_ELEMENT

public:
    using CollectibleLayerAttribute::CollectibleLayerAttribute;

    void Cleanup() override;

protected:
    Task<TaskOutcome> SetValue(Value value, CollectibleModelPtr, CollectibleLayerCreationDataPtr,
                               CancellationToken) override;

private:
    void RecordInitialColors();

    AUTHORED_LIST(Graphic, graphios);
    AUTHORED_LIST(Vexlin::Fields::RendererIndexedMaterial, renderMaterials);
    AUTHORED_LIST(TextItem, texts);

    QList<std::pair<Ref<Graphic>, Color>> graphicColors;
    QList<std::pair<Ref<Fields::RendererIndexedMaterial>, Color>> materialColors;
    QList<std::pair<Ref<TextItem>, Color>> textColors;
    bool isInitalized = false;
};

/// The base of the attributes that show a set picture named by a text option. The picture is the
/// attribute's until its next reset.
class CollectibleLayerAttributeTexture : public CollectibleLayerAttribute {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using CollectibleLayerAttribute::CollectibleLayerAttribute;

    void Reset() override;

protected:
    Task<TaskOutcome> SetValue(Value value, CollectibleModelPtr model,
                               CollectibleLayerCreationDataPtr creationData, CancellationToken ctx) override;
    virtual TaskOutcome SetTexture(const TexturePtr& texture, const CollectibleModelPtr& model,
                                   const CollectibleLayerCreationDataPtr& creationData) = 0;

private:
    QString url;
    TexturePtr loadedTexture;
};

/// Puts the picture on raw images and on renderer materials.
class CollectibleLayerAttributeTextureSetter : public CollectibleLayerAttributeTexture {
    Q_OBJECT
    QML_ELEMENT

public:
    using CollectibleLayerAttributeTexture::CollectibleLayerAttributeTexture;

    int GetOffset() override;
    int SetRenderQueue(int queue) override;

protected:
    TaskOutcome SetTexture(const TexturePtr& texture, const CollectibleModelPtr&,
                           const CollectibleLayerCreationDataPtr&) override;

private:
    AUTHORED(int, renderQueueOffset, 0);
    AUTHORED_SHADER_PROPERTY(shaderProperty);
    AUTHORED_LIST(Vexlin::Fields::RendererIndexedMaterial, renderers);
    AUTHORED_LIST(RawImage, rawImages);
    /// Wrap modes as the engine numbers them: 0 repeat, 1 clamp, 2 mirror.
    AUTHORED(int, textureWrapU, static_cast<int>(TextureWrapMode::Clamp));
    AUTHORED(int, textureWrapV, static_cast<int>(TextureWrapMode::Clamp));
};

/// Gives the picture to embedded effects as texture attributes.
class CollectibleLayerAttributeVfxTextureSetter : public CollectibleLayerAttributeTexture {
    Q_OBJECT
    QML_ELEMENT

public:
    using CollectibleLayerAttributeTexture::CollectibleLayerAttributeTexture;

protected:
    TaskOutcome SetTexture(const TexturePtr& texture, const CollectibleModelPtr&,
                           const CollectibleLayerCreationDataPtr&) override;

private:
    AUTHORED_LIST(EmbeddedVfx, embeddedVfxList);
    AUTHORED_REF(CollectiblePrefabController, prefabController);
    AUTHORED(QStringList, vfxAttributeKeys);
};

/// Gives the layer's embedded effects the effect definition that an option names, with the textures of its
/// texture setters, and initialises them.
class CollectibleLayerAttributeSetVfx : public CollectibleLayerAttribute {
    Q_OBJECT
    QML_ELEMENT

public:
    using CollectibleLayerAttribute::CollectibleLayerAttribute;

    void Cleanup() override;

protected:
    Task<TaskOutcome> SetValue(Value value, CollectibleModelPtr model,
                               CollectibleLayerCreationDataPtr creationData, CancellationToken ctx) override;

private:
    AUTHORED_LIST(EmbeddedVfx, embeddedVfxs);
    AUTHORED_REF(CollectiblePrefabController, prefabLoader);
    AUTHORED_LIST(CollectibleLayerAttributeVfxTextureSetter, vfxTextureSetters);

    QList<Ref<EmbeddedVfx>> foundVfx;
};

} // namespace Vexlin::Collectibles
