#pragma once

#include "ui/fields/PropertyField.h"

#include "engine/rendering/ShaderProperties.h"
#include "engine/rendering/Texture.h"
#include "engine/tasks/Cancellation.h"

#include <QUrl>

#include <optional>

namespace Vexlin {
class Material;
class RawImage;
class Renderer;
class TextureFetchAsync;
} // namespace Vexlin

namespace Vexlin::Fields {

/// Where a downloaded picture goes: a raw image, or else one material slot of a renderer.
class TexturePropertyFieldSetter : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    /// An empty texture takes the picture away.
    void SetTexture(const TexturePtr& texture);

    AUTHORED_REF(RawImage, rawImage);
    AUTHORED_REF(Renderer, meshRenderer);
    AUTHORED(int, materialIndex, 0);
};

/// A renderer and the slot of its material list that takes a picture. Every change goes to the renderer's
/// own material in that slot, never to a material that others share.
class RendererIndexedMaterial : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    /// Asked once: a slot authored without a renderer stays without one.
    bool HasRenderer();
    /// The renderer's own material in the slot; empty without a renderer.
    Ref<Material> GetMaterial();
    void SetMainTexture(const TexturePtr& texture);
    /// The queue a material of this slot draws at.
    static int GetRenderQueue(const Ref<Material>& material);
    int GetOffset() const { return renderQueueOffset; }
    /// Draws the slot at `queue` plus its own offset, and returns that queue, with or without a renderer.
    int SetRenderQueue(int queue);

    AUTHORED_REF(Renderer, renderer);
    AUTHORED(int, materialIndex, 0);
    AUTHORED(int, renderQueueOffset, 0);

private:
    std::optional<bool> hasRenderer;
};

/// Downloads the picture at the value's address and hands it to its setters, or `defaultTexture` when there
/// is no address or the download fails. It owns what it downloaded until the next value or `Cleanup`.
///
/// Where only plain images show the picture, it is asked for at the size in pixels that the largest of them
/// shows it at, and may be decoded that much smaller than its file; shown larger later, it is fetched again
/// at the new size, and the smaller one shows until then.
class TextureFetchPropertyField : public PropertyField {
    Q_OBJECT
    QML_ELEMENT

public:
    using PropertyField::PropertyField;

    Task<TaskOutcome> SetValue(Value value) override;
    /// Takes the picture off the setters, cancels the download under way and gives the picture back.
    void Cleanup() override;

    /// The size in pixels that the setters show the picture at, as the stage is scaled now; empty, for the
    /// whole picture, where a setter has no size yet, draws off the screen (into a face that may be shown at
    /// any size) or draws the picture otherwise than as it is (through a material, whose shader may read its
    /// texels, a sliced image, a renderer).
    QSize ShownAt() const;

private:
    Task<TaskOutcome> Download(QString address, CancellationToken token);
    void SetTextures(const TexturePtr& texture);
    /// Watches the setters' sizes and the stage's scale, once.
    void FollowShownSize();
    /// Fetches the picture again, at the size it is shown at, while the one it has is smaller.
    Task<> Sharpen(QString address, CancellationToken token);

    /// A picture that ships with the app; empty for none.
    AUTHORED(QUrl, defaultTexture);
    AUTHORED(bool, checkHash, false);
    AUTHORED_LIST(TexturePropertyFieldSetter, textureSetters);

    std::optional<CancellationSource> cancellationTokenSource;
    QString url;
    TexturePtr loadedTexture;
    bool followsShownSize = false;
    bool sharpening = false;
};

/// Fetches the picture at the value's address through a texture fetch, which shows it in `rawImage` and owns
/// it, and copies it to further images and renderer materials.
class TextureFetchAsyncPropertyField : public PropertyField {
    Q_OBJECT
    QML_ELEMENT

public:
    using PropertyField::PropertyField;

    Task<TaskOutcome> SetValue(Value value) override;
    void Cleanup() override;

private:
    void SetTextures(const TexturePtr& texture, bool includingMain);

    AUTHORED(QUrl, defaultTexture);
    AUTHORED_REF(RawImage, rawImage);
    AUTHORED_REQUIRED(TextureFetchAsync, textureFetchAsync);
    AUTHORED_LIST(RawImage, additionalRawImages);
    AUTHORED(QString, shaderProperty, ShaderProperties::MainTexture);
    AUTHORED_LIST(RendererIndexedMaterial, renderers);
};

/// Fetches the picture at the value's address into one texture property of a material.
class MaterialTextureFetchPropertyField : public PropertyField {
    Q_OBJECT
    QML_ELEMENT

public:
    using PropertyField::PropertyField;

    Task<TaskOutcome> SetValue(Value value) override;
    void Cleanup() override;

private:
    AUTHORED_REF(Material, material);
    AUTHORED(QString, shaderPropertyName, ShaderProperties::MainTexture);
    AUTHORED_REQUIRED(TextureFetchAsync, textureFetchAsync);
};

/// "'Name' Kind error - ...", for a fetch that brought no picture.
QString FetchError(const PropertyField& field, const QString& url, const QString& error);

/// An image address, with whether to cache it: a text, or a list of a text and a flag.
struct ImageAddress {
    QString url;
    bool caching = true;

    /// No address for any other value.
    static ImageAddress Of(const Value& value);
};

} // namespace Vexlin::Fields
