#pragma once

#include "engine/objects/Component.h"
#include "engine/rendering/Texture.h"

namespace Vexlin {

class Material;
class RawImage;

namespace Fields {
class RendererIndexedMaterial;
} // namespace Fields

/// Tells whether any picture of some art has a pixel that is not fully opaque. A yes is kept until
/// `ResetCheck`; a no is looked for again every time.
class AlphaChecker : public Component {
    Q_OBJECT

public:
    using Component::Component;

    bool Check();
    void ResetCheck() { foundAlpha = false; }
    /// The pictures that have such a pixel.
    QList<TexturePtr> GetTextures() const;

protected:
    virtual QList<TexturePtr> Textures() const = 0;

private:
    static bool HasAlpha(const TexturePtr& texture);

    bool foundAlpha = false;
};

/// Looks at the pictures of images.
class UiGraphicAlphaChecker : public AlphaChecker {
    Q_OBJECT
    QML_ELEMENT

public:
    using AlphaChecker::AlphaChecker;

protected:
    QList<TexturePtr> Textures() const override;

private:
    AUTHORED_LIST(RawImage, imageList);
};

/// Looks at the main pictures of materials.
class MaterialAlphaChecker : public AlphaChecker {
    Q_OBJECT
    QML_ELEMENT

public:
    using AlphaChecker::AlphaChecker;

protected:
    QList<TexturePtr> Textures() const override;

private:
    AUTHORED_LIST(Material, imageList);
};

/// Looks at the main pictures of renderers' own materials, in the slots given.
class RendererAlphaChecker : public AlphaChecker {
    Q_OBJECT
    QML_ELEMENT

public:
    using AlphaChecker::AlphaChecker;

protected:
    QList<TexturePtr> Textures() const override;

private:
    AUTHORED_LIST(Fields::RendererIndexedMaterial, imageList);
};

} // namespace Vexlin
