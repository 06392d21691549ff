#pragma once

#include "cards/effects/setters/ShaderValueSetters.h"
#include "core/images/TextureResult.h"
#include "engine/events/Event.h"

#include <QUrl>

namespace Vexlin::Collectibles {

/// Puts a texture into a shader parameter: its own, the card's freshly drawn face, a mask of the effect data,
/// or a picture that an attribute names. Downloads are the setter's until its next reset. It can set the
/// texture's wrap modes, keeps the card's face current on later redraws, and tells listeners about what it
/// downloaded.
class ShaderTextureSetter : public ShaderValueSetter<TexturePtr> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString shaderProperty READ ReadShaderProperty WRITE WriteShaderProperty)
    Q_PROPERTY(QUrl value READ AuthoredValue WRITE SetAuthoredValue)

public:
    enum class TextureOptions { None = 0, RenderTexture = 100, DataMask = 200, DataAttribute = 300 };
    Q_ENUM(TextureOptions)
    enum class TextureWrapOptions { Ignore = 0, Repeat = 1, Mirror = 2, Clamp = 3 };
    Q_ENUM(TextureWrapOptions)

    struct TextureFetch {
        TexturePtr texture;
        bool success = false;
        QString error;
    };

    explicit ShaderTextureSetter(QObject* parent = nullptr);

    TexturePtr Value() const override { return value; }
    void SetValue(const TexturePtr& texture) { value = texture; }

    bool SetterUpdate(const ShaderSetterData& setterData, const CollectibleVfxDataPtr& groupData) override;
    void Reset() override;

    Task<TextureFetch> GetTextureAsync(CollectibleVfxDataPtr groupData, CancellationToken cancellationToken);
    Task<TexturePtr> GetTexture(CollectibleVfxDataPtr groupData, CancellationToken cancellationToken);

    TextureWrapOptions GetWrap(const QString& key, const CollectibleVfxDataPtr& groupData) const;
    static TextureWrapMode SetWrap(TextureWrapOptions option);
    void SetTextureWrap(Texture& texture, const CollectibleVfxDataPtr& groupData) const;

    /// Adds a listener of downloaded textures and returns the one held now; a missing listener adds nothing.
    template <class Owner>
    TexturePtr RegisterForStoredTexture(Owner* owner, void (Owner::*listener)(const TexturePtr&)) {
        if (!owner) {
            return nullptr;
        }
        OnTextureStored.Add(owner, listener);
        return loadedTexture;
    }
    template <class Owner>
    bool DeregisterForStoredTexture(Owner* owner, void (Owner::*listener)(const TexturePtr&)) {
        if (!owner) {
            return false;
        }
        OnTextureStored.Remove(owner, listener);
        return true;
    }
    /// Keeps a downloaded texture and tells the listeners, also when the download gave none.
    void StoreTexture(const TexturePtr& texture);

    TexturePtr LoadedTexture() const { return loadedTexture; }

    /// Raised whenever a downloaded texture is stored.
    Event<TexturePtr> OnTextureStored;

protected:
    Task<TaskOutcome> Apply(ShaderSetterDataPtr setterData, CollectibleVfxDataPtr groupData,
                            CancellationToken cancellationToken) override;

private:
    Task<TexturePtr> FromRenderTexture(CollectibleVfxDataPtr groupData, CancellationToken cancellationToken);
    Task<TexturePtr> FromMask(CollectibleVfxDataPtr groupData, CancellationToken cancellationToken);
    Task<TexturePtr> FromAttribute(CollectibleVfxDataPtr groupData, CancellationToken cancellationToken);
    /// Downloads into `loadedTexture`; none when it failed or was cancelled, with the failure's text.
    Task<TextureResult> Download(QString address, CancellationToken cancellationToken);
    QString FailureLine(const QString& what, const CollectibleVfxDataPtr& groupData) const;

    QUrl AuthoredValue() const { return authoredValue; }
    void SetAuthoredValue(const QUrl& url);

    TexturePtr value;
    QUrl authoredValue;
    AUTHORED(QString, attributeKey);
    AUTHORED(TextureOptions, textureOption, TextureOptions::None);
    /// The mask read by `DataMask`: 0 the primary one, 1 its transparent twin.
    AUTHORED(int, dataKey, 0);
    AUTHORED(bool, useAttributeKeyForWrap, false);
    AUTHORED(TextureWrapOptions, defaultWrapUOption, TextureWrapOptions::Ignore);
    AUTHORED(TextureWrapOptions, defaultWrapVOption, TextureWrapOptions::Ignore);
    AUTHORED(QString, attributeWrapUKey);
    AUTHORED(QString, attributeWrapVKey);

    QString url;
    TexturePtr loadedTexture;
};

} // namespace Vexlin::Collectibles
